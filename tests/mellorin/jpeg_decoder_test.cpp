/*
 * Tests decoding of the JPEG stored as a Qt resource, and the size reduction that fits a picture
 * into a box. It also tests PictureBox, which holds the encoded bytes until it is first drawn.
 * After that it shows either the shrunk picture or, when decoding fails, a notice.
 */
#include "mellorin/jpeg_decoder.h"
#include "mellorin/picture_box.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

using mellorin::JpegError;

namespace {

QByteArray storedPicture()
{
    // If the resource cannot be opened, the test is marked failed and readAll yields empty data.
    QFile file(":/mellorin/network.jpg");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(DecodeJpeg, TheStoredPictureDecodesToItsSize)
{
    const QImage picture = mellorin::decodeJpeg(storedPicture());
    EXPECT_EQ(picture.size(), QSize(693, 761));
    // The source sits at the top middle: a purple disc with a yellow letter.
    const QColor disc = picture.pixelColor(300, 160);
    EXPECT_NEAR(disc.red(), 128, 24);
    EXPECT_LT(disc.green(), 40);
    EXPECT_NEAR(disc.blue(), 128, 24);
}

TEST(DecodeJpeg, DamagedDataAreRefusedWithLibjpegsReason)
{
    const QByteArray good = storedPicture();
    QByteArray scrambled = good;
    // Every seventh byte from offset 2000 on becomes 0xFF, while the first 2000 bytes stay
    // untouched.
    for (qsizetype i = 2000; i < scrambled.size(); i += 7)
        scrambled[i] = char(0xFF);
    const std::vector<std::pair<const char *, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"no JPEG at all", QByteArray("GIF89a this is no picture")},
        {"the header cut short", good.left(40)},
        {"cut off in the middle of the picture", good.left(good.size() / 2)},
        {"scrambled scan data", scrambled},
    };
    for (const auto &[name, data] : cases) {
        SCOPED_TRACE(name);
        try {
            mellorin::decodeJpeg(data);
            ADD_FAILURE() << "decoded";
        } catch (const JpegError &error) {
            // Only a non-empty reason is required, not its wording.
            EXPECT_STRNE(error.what(), "");
        }
    }
}

TEST(ProportionalSize, ShrinksToTheBoxKeepingTheProportions)
{
    // Worked example: 693 by 761 in a 137 by 150 box is limited by height, since 693 × 150 / 761 ≈
    // 136.6, which gives 136. 400 by 100 is limited by width, and 100 × 137 / 400 = 34.25 gives
    // 34. 60 by 50 already fits and is not enlarged.
    EXPECT_EQ(mellorin::proportionalSize({693, 761}, {137, 150}), QSize(136, 150));
    EXPECT_EQ(mellorin::proportionalSize({761, 693}, {150, 137}), QSize(150, 136));
    EXPECT_EQ(mellorin::proportionalSize({400, 100}, {137, 150}), QSize(137, 34));
    EXPECT_EQ(mellorin::proportionalSize({60, 50}, {137, 150}), QSize(60, 50));
}

TEST(PictureBox, DecodesWhenFirstDrawnAndShowsTheShrunkPicture)
{
    mellorin::PictureBox box;
    box.resize(137, 150);
    box.setJpeg(storedPicture());
    // setJpeg only stores the bytes; the paint done by grab() is what triggers the decode.
    EXPECT_FALSE(box.isDecoded());
    const QImage drawn = box.grab().toImage();
    EXPECT_TRUE(box.isDecoded());
    EXPECT_EQ(box.shownPicture().size(), QSize(136, 150));
    EXPECT_TRUE(box.notice().isEmpty());
    // The sampled point of the drawn widget must equal the same point of the shown picture.
    EXPECT_EQ(drawn.pixelColor(68, 31), box.shownPicture().pixelColor(68, 31));
}

TEST(PictureBox, ADamagedPictureIsReplacedByANotice)
{
    mellorin::PictureBox box;
    box.resize(137, 150);
    box.setJpeg(storedPicture().left(3000));
    box.grab();
    EXPECT_TRUE(box.shownPicture().isNull());
    // The first 3000 bytes alone do not decode, so the box holds no picture and its notice begins
    // with the fixed warning text.
    EXPECT_TRUE(box.notice().startsWith("Рисунок повреждён и не может быть показан")) << box.notice().toStdString();
}

} // namespace
