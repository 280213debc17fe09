/*
 * Tests the Quimbry bar chart by reading its pixels. The chart must fill its group box's client
 * area, and every bar and percentage mark must show for extreme finite values. The values are
 * either set straight on the series or typed into the matrix and computed. The fixture samples one
 * vertical pixel column through the middle of each bar in the grabbed view. It counts pixels in
 * the bar's colour and in the marks' ground colour, and the tests compare those counts with the
 * plot height.
 */
#include "form_fixture.h"

#include "common/colors.h"
#include "common/dialogs.h"

#include <QChart>
#include <QChartView>
#include <QGroupBox>

#include <limits>

using quimbrytest::QuimbryForms;
using quimbrytest::Texts;

namespace {

// The marks' ground colour. A pixel counts toward a mark only on an exact match.
const QColor markGround(255, 255, 225);

// What one column of the drawn chart shows through the middle of a bar.
struct BarColumn {
    int barPixels = 0;  // in the bar's own colour
    int markPixels = 0; // in the ground colour of a mark
};

class QuimbryBarChart : public QuimbryForms {
protected:
    QChartView &view() { return find<QChartView>("Chart1"); }

    // Processes pending events first so that the grabbed image holds the latest drawing. Bars
    // share the plot width equally, so bar b's middle lies at plot.left() + (b + 0.5) * width /
    // count. With four bars on a plot 400 wide starting at 10, bar 1 sits at 10 + 1.5 * 100 = 160.
    // That point is mapped from scene to view coordinates before sampling.
    std::vector<BarColumn> drawnColumns()
    {
        QCoreApplication::processEvents();
        const QImage image = view().grab().toImage();
        const QRectF plot = view().chart()->plotArea();
        const std::vector<quimbry::BarSeries::Point> &points = series().points();
        const int count = int(points.size());
        std::vector<BarColumn> columns(count);
        for (int bar = 0; bar < count; ++bar) {
            const qreal middle = plot.left() + (bar + 0.5) * plot.width() / count;
            const int x = view().mapFromScene(QPointF(middle, 0)).x();
            for (int y = 0; y < image.height(); ++y) {
                const QColor pixel = image.pixelColor(x, y);
                // Adding the comparison counts one for each exact match down the column.
                columns[bar].barPixels += pixel == points[bar].color;
                columns[bar].markPixels += pixel == markGround;
            }
        }
        return columns;
    }

    // Names the bars S1, S2 and onward by one-based position; the expected marks begin with these
    // names.
    void show(const std::vector<double> &values)
    {
        std::vector<quimbry::BarSeries::Bar> bars;
        for (std::size_t bar = 0; bar < values.size(); ++bar)
            bars.push_back({values[bar], "S" + QString::number(bar + 1)});
        series().show(bars);
    }

    std::vector<QString> marks()
    {
        std::vector<QString> texts;
        for (int bar = 0; bar < int(series().points().size()); ++bar)
            texts.push_back(series().markText(bar));
        return texts;
    }
};

TEST_F(QuimbryBarChart, FillsTheClientAreaOfItsGroupBox)
{
    showActive();
    QGroupBox &box = find<QGroupBox>("GroupBox2");
    const int caption = box.fontMetrics().height();
    EXPECT_EQ(box.geometry(), QRect(312, 0, 311, 339));
    // Inside the frame's two lines on the left, right and bottom, and just below the caption.
    EXPECT_EQ(view().geometry(), QRect(2, caption + 2, 311 - 4, 339 - caption - 4));

    const QImage drawn = box.grab().toImage();
    const QRgb dark = box.palette().color(QPalette::Mid).rgb();
    const QRgb light = box.palette().color(QPalette::Light).rgb();
    // Row 170 lies about halfway down the box's 339-pixel height, clear of the caption. Columns
    // 0–1 and 309–310 are the left and right frame lines within the 311-pixel width, and rows
    // 337–338 are the bottom ones.
    const int middle = 170;
    EXPECT_EQ(drawn.pixel(0, middle), dark);
    EXPECT_EQ(drawn.pixel(1, middle), light);
    EXPECT_EQ(drawn.pixel(309, middle), dark);
    EXPECT_EQ(drawn.pixel(310, middle), light);
    EXPECT_EQ(drawn.pixel(150, 337), dark);
    EXPECT_EQ(drawn.pixel(150, 338), light);
    // No band of the form's ground between the caption and the chart.
    const QRgb chartGround = view().grab().toImage().pixel(150, 0);
    // The chart's ground must differ from the form's, or the next check could pass on a band of
    // form ground.
    EXPECT_NE(chartGround, common::clBtnFace().rgb());
    EXPECT_EQ(drawn.pixel(150, caption + 2), chartGround);
}

TEST_F(QuimbryBarChart, EveryBarAndMarkShowsForExtremeFiniteValues)
{
    constexpr double largest = std::numeric_limits<double>::max();
    constexpr double smallest = std::numeric_limits<double>::denorm_min();
    struct Case {
        std::string name;
        std::vector<double> values;
        std::vector<QString> marks;
    };
    // Where both signs appear, the marks carry only the name and no percentage. Every other case
    // expects exact shares, even where the values' sum exceeds the largest double.
    const std::vector<Case> cases = {
        {"the largest value alone", {0, largest, 0, 0}, {"S1 0 %", "S2 100 %", "S3 0 %", "S4 0 %"}},
        // The shares' sum lies beyond the 8-byte range.
        {"the largest value four times", {largest, largest, largest, largest},
         {"S1 25 %", "S2 25 %", "S3 25 %", "S4 25 %"}},
        {"the largest of both signs", {-largest, largest, 0, 0}, {"S1", "S2", "S3", "S4"}},
        {"the largest negative value alone", {-largest, 0, 0, 0}, {"S1 100 %", "S2 0 %", "S3 0 %", "S4 0 %"}},
        {"the smallest subnormal", {0, smallest, 0, 0}, {"S1 0 %", "S2 100 %", "S3 0 %", "S4 0 %"}},
        {"every scale at once", {1e-300, 1, 1e300, largest}, {"S1 0 %", "S2 0 %", "S3 0 %", "S4 100 %"}},
        {"equal tiny values", {1e-310, 1e-310, 1e-310, 1e-310}, {"S1 25 %", "S2 25 %", "S3 25 %", "S4 25 %"}},
    };
    showActive();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        show(c.values);
        EXPECT_EQ(marks(), c.marks);
        const std::vector<BarColumn> columns = drawnColumns();
        // The largest magnitude, not the largest value, sets the tallest bar. For {-largest,
        // largest, 0, 0} both of the first two bars are the tallest.
        const double tallest = std::abs(*std::max_element(c.values.begin(), c.values.end(), [](double a, double b) {
            return std::abs(a) < std::abs(b);
        }));
        // Every case has four values, so four columns are checked.
        for (int bar = 0; bar < 4; ++bar) {
            SCOPED_TRACE("S" + std::to_string(bar + 1));
            EXPECT_GT(columns[bar].markPixels, 0) << "the mark shows";
            // A bar of a twentieth of the tallest stands some pixels high; the tallest, with the
            // room for marks above and below, takes more than a third of the plot's height.
            const double size = std::abs(c.values[bar]);
            if (size == tallest) {
                EXPECT_GT(columns[bar].barPixels, view().chart()->plotArea().height() / 3) << "the tallest bar";
            } else if (size * 20 >= tallest) {
                EXPECT_GT(columns[bar].barPixels, 5) << "the bar shows";
            }
        }
    }
}

TEST_F(QuimbryBarChart, AHugeTypedValueShowsItsBarAndMark)
{
    showActive();
    // The huge value is typed as text and reaches the series through the computation, not by a
    // direct call.
    const std::vector<QString> row = {"0", "1.5E308", "0", "0"};
    for (int col = 1; col <= 4; ++col)
        typeIntoCell(col, 1, row[col - 1]);
    // Records any message box the computation raises; none may appear.
    common::ScopedBoxRecorder boxes;
    QTest::mouseClick(&find<QPushButton>("Ras"), Qt::LeftButton);

    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(bars(), (Texts{"0", "1.5E308", "0", "0"}));
    EXPECT_EQ(series().markText(1), "S2 100 %");
    const std::vector<BarColumn> columns = drawnColumns();
    EXPECT_GT(columns[1].barPixels, view().chart()->plotArea().height() / 3);
    for (const BarColumn &column : columns)
        EXPECT_GT(column.markPixels, 0);
}

} // namespace
