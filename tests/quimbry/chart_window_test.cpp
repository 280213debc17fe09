#include "form_fixture.h"

#include "common/dialogs.h"
#include "common/forms.h"
#include "support/separator_scope.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using quimbrytest::QuimbryForms;

namespace {

struct AxisLabel {
    qreal y;
    std::string text;
};

// The left axis's labels of the open chart window, from the top down, as its scene draws them.
std::vector<AxisLabel> shownAxisLabels(QDialog &window)
{
    QChartView *view = window.findChild<QChartView *>("graf");
    QCoreApplication::processEvents();
    const QRectF plot = view->chart()->plotArea();
    std::vector<AxisLabel> labels;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        const QRectF bounds = text ? text->sceneBoundingRect() : QRectF();
        if (text && text->isVisible() && !text->toPlainText().isEmpty() && bounds.right() <= plot.left()
            && bounds.bottom() >= plot.top() - bounds.height())
            labels.push_back({bounds.center().y(), text->toPlainText().toStdString()});
    }
    std::sort(labels.begin(), labels.end(), [](const AxisLabel &a, const AxisLabel &b) { return a.y < b.y; });
    return labels;
}

std::vector<std::string> texts(const std::vector<AxisLabel> &labels)
{
    std::vector<std::string> result;
    for (const AxisLabel &label : labels)
        result.push_back(label.text);
    return result;
}

// Under a comma, the labels use it like every number the program shows; at any magnitude they stay
// short and are shown whole.
TEST_F(QuimbryForms, TheChartWindowsLeftAxisShowsShortNumbersWithTheLocalesSeparator)
{
    testsupport::SeparatorScope comma(",");
    struct Case {
        const char *name;
        std::string cellText;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {"the defaults", "", {"1", "0,75", "0,5", "0,25", "0"}},
        // Step 1 holds 1E200 in every state, and the propagation overflows at step 2.
        {"1E200 in the matrix", "1E200", {"1E200", "7,5E199", "5E199", "2,5E199", "0"}},
        {"the negative of it", "-1E200", {"0", "-2,5E199", "-5E199", "-7,5E199", "-1E200"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form.ClearClick();
        if (!c.cellText.empty()) {
            for (int row = 1; row <= 4; ++row) {
                for (int col = 1; col <= 4; ++col)
                    dan().setCell(col, row, c.cellText);
            }
            common::ScopedBoxRecorder overflow;
            click("Ras");
        }
        std::vector<std::string> labels;
        common::ScopedModalRecorder recorder([&](QDialog &shown) {
            labels = texts(shownAxisLabels(shown));
            shown.findChild<QPushButton *>("BitBtn1")->click();
        });
        click("BitBtn1");
        EXPECT_EQ(labels, c.labels);
    }
}

// Step 1 is row S1 of the matrix; rows S2 and S3 lead nowhere, so that the later steps hold only S4.
struct HugeStep {
    const char *name;
    std::vector<QString> rowS1;
    std::vector<std::string> labels;
};

void PrintTo(const HugeStep &step, std::ostream *out)
{
    *out << step.name;
}

class QuimbryHugeStep : public QuimbryForms, public testing::WithParamInterface<HugeStep> {};

// Where the values span past the largest real, the chart still places each at its value on the
// axis: 0 at the label "0", and the spikes up and down inside the plot.
TEST_P(QuimbryHugeStep, TheChartWindowDrawsEachValueWhereTheAxisMarksIt)
{
    testsupport::SeparatorScope point(".");
    const HugeStep &step = GetParam();
    showActive();
    for (int col = 1; col <= 4; ++col) {
        typeIntoCell(col, 1, step.rowS1[col - 1]);
        for (int row = 2; row <= 3; ++row)
            typeIntoCell(col, row, "0");
    }
    common::ScopedBoxRecorder boxes;
    QTest::mouseClick(&find<QPushButton>("Ras"), Qt::LeftButton);
    ASSERT_TRUE(boxes.boxes().empty());

    std::vector<AxisLabel> labels;
    std::vector<qreal> step1Ys;
    QRectF plot;
    common::ScopedModalRecorder recorder([&](QDialog &shown) {
        labels = shownAxisLabels(shown);
        QChart *chart = shown.findChild<QChartView *>("graf")->chart();
        plot = chart->mapRectToScene(chart->plotArea());
        for (QLineSeries *line : charts.lines())
            step1Ys.push_back(chart->mapToScene(chart->mapToPosition(line->at(1), line)).y());
        QTest::mouseClick(shown.findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
    });
    QTest::mouseClick(&find<QPushButton>("BitBtn1"), Qt::LeftButton);

    ASSERT_EQ(texts(labels), step.labels);
    // The axis is linear: its first and last labels tell where any value belongs.
    const AxisLabel &top = labels.front();
    const AxisLabel &bottom = labels.back();
    const long double topValue = common::strToFloat(top.text);
    const long double pixelsPerUnit = (bottom.y - top.y) / (topValue - common::strToFloat(bottom.text));
    ASSERT_EQ(step1Ys.size(), 4u);
    for (int state = 0; state < 4; ++state) {
        SCOPED_TRACE("S" + std::to_string(state + 1));
        const long double value = common::strToFloat(step.rowS1[state].toStdString());
        EXPECT_NEAR(step1Ys[state], top.y + (topValue - value) * pixelsPerUnit, 1);
        EXPECT_GE(step1Ys[state], plot.top() - 1);
        EXPECT_LE(step1Ys[state], plot.bottom() + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SpansNearTheLargestReal, QuimbryHugeStep,
    testing::Values(
        HugeStep{"SpikesOf1_5E308BothWays", {"0", "1.5E308", "-1.5E308", "0"}, {"1E308", "0", "-1E308"}},
        HugeStep{"SpikesOf1_7E308BothWays", {"0", "1.7E308", "-1.7E308", "0"}, {"1E308", "0", "-1E308"}},
        // The values span 1.6E308, the round axis around them 2E308.
        HugeStep{"SpikesOf8E307BothWays",
                 {"0", "8E307", "-8E307", "0"},
                 {"1E308", "5E307", "0", "-5E307", "-1E308"}},
        HugeStep{"TheLargestRealAlone", {"0", "1.7976931348623157E308", "0", "0"}, {"1.5E308", "1E308", "5E307", "0"}},
        HugeStep{"ItsNegativeAlone",
                 {"0", "0", "-1.7976931348623157E308", "0"},
                 {"0", "-5E307", "-1E308", "-1.5E308"}}),
    [](const testing::TestParamInfo<HugeStep> &info) { return std::string(info.param.name); });

} // namespace
