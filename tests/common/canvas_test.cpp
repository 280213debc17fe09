/*
 * Checks that Canvas records each drawing call with the pen and brush in force at the time, and
 * that those calls land on the target image, which the tests read only after the canvas's scope
 * has ended. Also checks how ImageBox makes a bitmap for a canvas and follows its picture's size.
 */
#include "common/canvas.h"
#include "common/image_box.h"

#include <gtest/gtest.h>

#include <limits>

using common::Canvas;
using common::CanvasOp;

namespace {

TEST(Canvas, LineToDrawsFromTheCurrentPointAndMovesIt)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        Canvas canvas(&image);
        canvas.pen.width = 1;
        canvas.moveTo(10, 50);
        canvas.lineTo(90, 50);
        canvas.pen.color = Qt::red;
        canvas.lineTo(90, 10);
        // One op each for moveTo and the two lineTo calls; the third op carries the red pen set
        // just before it.
        ASSERT_EQ(canvas.ops().size(), 3u);
        EXPECT_EQ(canvas.ops()[2].kind, CanvasOp::Kind::LineTo);
        EXPECT_EQ(canvas.ops()[2].pen.color, QColor(Qt::red));
    }
    // The first line runs along y 50 from x 10 to 90 in the default black pen, the second runs up
    // x 90 from y 50 to 10 in red, and (50,30) lies on neither.
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(90, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::white));
}

TEST(Canvas, FarPositionsAreClippedWithoutOverflow)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        Canvas canvas(&image);
        // A quarter of the maximum keeps the span from -far to far at half the int64 range.
        const std::int64_t far = std::numeric_limits<std::int64_t>::max() / 4;
        canvas.moveTo(-far, 50);
        canvas.lineTo(far, 50);        // crosses the whole image
        canvas.lineTo(far, far);       // wholly outside
        // The recorded op keeps the unclipped coordinate.
        EXPECT_EQ(canvas.ops().back().x, far);
    }
    // The clipped horizontal line still reaches both edges of the image.
    EXPECT_EQ(image.pixelColor(0, 50), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(99, 50), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(50, 80), QColor(Qt::white));
}

TEST(Canvas, TextOutCoversItsGroundWithTheBrushColour)
{
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    {
        Canvas canvas(&image);
        canvas.brushColor = Qt::white;
        canvas.textOut(5, 5, "12");
        EXPECT_EQ(canvas.ops().back().text, "12");
    }
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    // A point well past the two characters keeps the blue fill.
    EXPECT_EQ(image.pixelColor(80, 35), QColor(Qt::blue));
}

TEST(ImageBox, ACanvasWithoutAPictureGetsAWhiteBitmapOfTheControlsSize)
{
    common::ImageBox box;
    box.resize(30, 20);
    EXPECT_FALSE(box.hasPicture());
    // Asking for the canvas before any picture exists is what creates the 30 by 20 white bitmap.
    box.canvas().moveTo(0, 0);
    EXPECT_EQ(box.picture().size(), QSize(30, 20));
    EXPECT_EQ(box.picture().pixelColor(29, 19), QColor(Qt::white));

    box.setAutoSize(true);
    QImage picture(50, 40, QImage::Format_RGB32);
    picture.fill(Qt::green);
    box.setPicture(picture);
    // With auto-size on, the box takes the picture's 50 by 40 size.
    EXPECT_EQ(box.size(), QSize(50, 40));
    box.clearPicture();
    EXPECT_FALSE(box.hasPicture());
    EXPECT_TRUE(box.canvas().ops().empty()) << "a new bitmap comes with a new canvas";
}

} // namespace
