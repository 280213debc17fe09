#include "form_fixture.h"

#include "common/dialogs.h"
#include "common/forms.h"
#include "support/separator_scope.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using quimbrytest::QuimbryForms;

namespace {

// The left axis's labels of the open chart window, from the top down, as its scene draws them.
std::vector<std::string> shownAxisLabels(QDialog &window)
{
    QChartView *view = window.findChild<QChartView *>("graf");
    QCoreApplication::processEvents();
    const QRectF plot = view->chart()->plotArea();
    std::vector<std::pair<qreal, QString>> labels;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        const QRectF bounds = text ? text->sceneBoundingRect() : QRectF();
        if (text && text->isVisible() && !text->toPlainText().isEmpty() && bounds.right() <= plot.left()
            && bounds.bottom() >= plot.top() - bounds.height())
            labels.emplace_back(bounds.center().y(), text->toPlainText());
    }
    std::sort(labels.begin(), labels.end());
    std::vector<std::string> texts;
    for (const auto &[y, label] : labels)
        texts.push_back(label.toStdString());
    return texts;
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
            labels = shownAxisLabels(shown);
            shown.findChild<QPushButton *>("BitBtn1")->click();
        });
        click("BitBtn1");
        EXPECT_EQ(labels, c.labels);
    }
}

} // namespace
