/*
 * Drives the main shooting form through its fixture and checks the starting grid and the step
 * selector, a combo box and a scroll bar that must stay in step. It also covers the compute and
 * clear buttons, the boxes raised by bad or overflowing input, and the modal chart and about
 * windows. The fixture helpers reach into the form, and its redraws counter is set to 0 just
 * before the action under test, so that only that action's drawings of the bars are counted. Modal
 * windows are checked inside a recorder callback, which runs while the window is open.
 * Table-driven tests call form.ClearClick before each case, so cases do not carry state into each
 * other.
 */
#include "form_fixture.h"

#include "common/dialogs.h"
#include "common/forms.h"
#include "support/title_bar.h"

#include <QLabel>
#include <QLineSeries>

#include <functional>

using quimbrytest::QuimbryForms;
using quimbrytest::Texts;
using quimbrytest::step1;
using quimbrytest::step3;

namespace {

TEST_F(QuimbryForms, StartsWithTheDefaultsAndStepOne)
{
    EXPECT_EQ(form.windowTitle(), "Задача о стрельбе по мещени из Большой Ядреной Пушки (BFG)");
    EXPECT_EQ(form.size(), QSize(623, 386));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(test_support::titleBarButtons(form), "close");
    EXPECT_EQ(dan().cell(0, 0), "");
    EXPECT_EQ(dan().cell(4, 0), "S4");
    EXPECT_EQ(dan().cell(0, 2), "S2");
    EXPECT_EQ(dan().cell(3, 2), "0.5");
    EXPECT_EQ(shag().currentText(), "1");
    // Steps 1 to 30 sit at items 0 to 29, so the bar's range 0 to 29 maps one to one onto the
    // items.
    EXPECT_EQ(shag().count(), 30);
    EXPECT_EQ(shag().itemText(29), "30");
    EXPECT_EQ(shagS().value(), 0);
    EXPECT_EQ(shagS().maximum(), 29);
    EXPECT_EQ(bars(), step1);
    std::vector<QString> marks;
    for (int bar = 0; bar < 4; ++bar)
        marks.push_back(series().markText(bar));
    EXPECT_EQ(marks, (std::vector<QString>{"S1 20 %", "S2 40 %", "S3 30 %", "S4 10 %"}));
    // Neighbouring bars must differ in colour.
    EXPECT_NE(series().points()[0].color, series().points()[1].color);
}

TEST_F(QuimbryForms, TheSelectorKeepsBothControlsInStepAndNeverLoops)
{
    // before sets up a state that is not measured, act is the measured action, item is the combo's
    // index (-1 when its text names no item), position is the bar's value and redraws counts the
    // drawings done by act alone.
    struct Case {
        std::string name;
        std::function<void(QuimbryForms &)> before;
        std::function<void(QuimbryForms &)> act;
        Texts drawn;
        QString field;
        int item;
        int position;
        int redraws;
    };
    const auto nothing = [](QuimbryForms &) {};
    const std::vector<Case> cases = {
        // Drawn once by the pick, once more through the moved bar, which then stands still.
        {"pick 3", nothing, [](QuimbryForms &f) { f.pick(2); }, step3, "3", 2, 2, 2},
        {"type 3", nothing, [](QuimbryForms &f) { f.type("3"); }, step3, "3", 2, 2, 2},
        // The bar selects the item without an event, and its own setting then changes nothing.
        {"bar to its right end", nothing,
         [](QuimbryForms &f) { f.scrollTo(QAbstractSlider::SliderToMaximum); },
         {"1.073741824E-21", "8.235602334113E-16", "5.34261971285836E-7", "0.999999465738028"}, "30", 29, 29, 1},
        {"bar one step right", nothing, [](QuimbryForms &f) { f.scrollTo(QAbstractSlider::SliderSingleStepAdd); },
         {"0.04", "0.2", "0.44", "0.32"}, "2", 1, 1, 1},
        // No item named: the step drawn last is drawn again, and the bar is already at 0.
        {"text naming no item at step 1", nothing, [](QuimbryForms &f) { f.type("x"); }, step1, "x", -1, 0, 1},
        // No item named while the bar stood at 2: the bar goes to 0, which selects "1".
        {"field emptied at step 3", [](QuimbryForms &f) { f.pick(2); }, [](QuimbryForms &f) { f.type(""); }, step1, "1",
         0, 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the defaults and step 1, so an earlier case's pick or typing
        // cannot leak in.
        form.ClearClick();
        c.before(*this);
        // The counter is reset after before, so the pick in "field emptied at step 3" is not
        // counted.
        redraws = 0;
        c.act(*this);
        EXPECT_EQ(bars(), c.drawn);
        EXPECT_EQ(shag().currentText(), c.field);
        EXPECT_EQ(shag().currentIndex(), c.item);
        EXPECT_EQ(shagS().value(), c.position);
        EXPECT_EQ(redraws, c.redraws);
    }
}

// The matrix is computed from two edited cells and step 7 (item 6) is selected, then a further
// cell is edited without computing; Clear must discard both the computed matrix and the uncomputed
// edit.
TEST_F(QuimbryForms, ClearingAtStepSevenBringsBackTheDefaultsAndStepOne)
{
    dan().setCell(1, 1, "0.7");
    dan().setCell(2, 1, "0.1");
    click("Ras");
    pick(6);
    ASSERT_EQ(shagS().value(), 6);
    dan().setCell(4, 4, "0.5");
    redraws = 0;

    click("Clear");

    EXPECT_EQ(dan().cell(1, 1), "0.2");
    EXPECT_EQ(dan().cell(2, 1), "0.4");
    // "1" is the default value of row 4, column 4, the last element of defmatrix.
    EXPECT_EQ(dan().cell(4, 4), "1");
    // Clear restores the model's matrix as well as the text in the grid.
    EXPECT_EQ(form.model().matrix, quimbry::defmatrix);
    EXPECT_EQ(shag().currentText(), "1");
    EXPECT_EQ(shag().currentIndex(), 0);
    EXPECT_EQ(shagS().value(), 0);
    EXPECT_EQ(bars(), step1);
    // Step 1 of the old results, again through the moved bar, then of the defaults.
    EXPECT_EQ(redraws, 3);
}

// pick(1) selects step 2. Row 1 is then set to 1, 0, 0, 0, so S1 keeps its whole weight: step 1 is
// (1, 0, 0, 0), and so is step 2.
TEST_F(QuimbryForms, ComputingDrawsTheSelectedStepOfTheNewMatrix)
{
    pick(1);
    for (int col = 1; col <= 4; ++col)
        dan().setCell(col, 1, col == 1 ? "1" : "0");
    redraws = 0;
    click("Ras");
    EXPECT_EQ(bars(), (Texts{"1", "0", "0", "0"}));
    EXPECT_EQ(shag().currentText(), "2");
    // Computing draws once, at the step already selected; the selector keeps "2".
    EXPECT_EQ(redraws, 1);
}

// With no item named the step is 0, which prob does not hold: the step drawn last is drawn anew.
TEST_F(QuimbryForms, ComputingWithNoItemNamedRedrawsTheStepDrawnLast)
{
    // The text "x" leaves no item selected. Row 1 becomes 0, 0, 0, 1, so step 1 of the new matrix
    // has all its weight on S4, and that step is drawn.
    type("x");
    for (int col = 1; col <= 4; ++col)
        dan().setCell(col, 1, col == 4 ? "1" : "0");
    redraws = 0;
    click("Ras");
    EXPECT_EQ(bars(), (Texts{"0", "0", "0", "1"}));
    EXPECT_EQ(shag().currentText(), "x");
    EXPECT_EQ(shag().currentIndex(), -1);
    EXPECT_EQ(redraws, 1);
}

// Reading stops at the cell: those before it are read, it and those after it keep their values.
TEST_F(QuimbryForms, AFailedReadingChangesNothingTheUserSees)
{
    // Both texts fail to read as numbers. The bad cell is row 2, column 3, which is matrix[1][2].
    struct Case {
        std::string name;
        QString text;
    };
    for (const Case &c : std::vector<Case>{{"letters", "abc"}, {"a sign alone", "-"}}) {
        SCOPED_TRACE(c.name);
        form.ClearClick();
        showActive();
        typeIntoCell(1, 1, "0.9");
        typeIntoCell(2, 2, "0.35");
        // Cells are typed through the grid, as a person would, rather than set directly.
        typeIntoCell(3, 2, c.text);
        typeIntoCell(4, 2, "0.15");
        pick(2);
        redraws = 0;
        // While it lives, the recorder collects the message boxes instead of letting them block.
        common::ScopedBoxRecorder boxes;

        QTest::mouseClick(&find<QPushButton>("Ras"), Qt::LeftButton);

        EXPECT_EQ(boxes.texts(), std::vector<QString>{"Неправильный ввод данных"});
        // Exactly one box appears, and it has no icon, unlike the overflow box in the next test.
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].icon, common::BoxIcon::None);
        EXPECT_EQ(redraws, 0);
        EXPECT_EQ(bars(), step3);
        EXPECT_EQ(shag().currentText(), "3");
        EXPECT_EQ(shagS().value(), 2);
        // prob still holds the defaults' step 1 value, so no computation ran after the failed
        // read.
        EXPECT_EQ(common::floatToStr(form.model().prob[0][0]), "0.2");
        const quimbry::TransitionMatrix &matrix = form.model().matrix;
        EXPECT_EQ(matrix[0][0], 0.9);
        EXPECT_EQ(matrix[1][1], 0.35);
        EXPECT_EQ(matrix[1][2], quimbry::defmatrix[1][2]);
        EXPECT_EQ(matrix[1][3], quimbry::defmatrix[1][3]);
        // The bad text stays in the cell, so the user can correct it.
        EXPECT_EQ(dan().cell(3, 2), c.text.toStdString());
    }
}

// Every one of the sixteen cells gets the same text. In both cases a single error box must appear,
// and the chart must keep what it showed.
TEST_F(QuimbryForms, AnOverflowReachesTheErrorBoxAndTheChartStays)
{
    struct Case {
        std::string name;
        std::string cellText;
    };
    // 1E400 overflows when stored; 1E200 everywhere overflows in the propagation.
    for (const Case &c : std::vector<Case>{{"reading", "1E400"}, {"propagation", "1E200"}}) {
        SCOPED_TRACE(c.name);
        form.ClearClick();
        for (int row = 1; row <= 4; ++row) {
            for (int col = 1; col <= 4; ++col)
                dan().setCell(col, row, c.cellText);
        }
        redraws = 0;
        common::ScopedBoxRecorder boxes;

        click("Ras");

        // Both kinds of overflow end in the same error box, with the error icon.
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, "Floating point overflow.");
        EXPECT_EQ(boxes.boxes()[0].icon, common::BoxIcon::Error);
        EXPECT_EQ(redraws, 0);
        // Nothing is redrawn, and the bars still show step 1 of the defaults that ClearClick set.
        EXPECT_EQ(bars(), step1);
    }
}

// The chart window Form3 draws one line per state over every step of the last computed results.
TEST_F(QuimbryForms, ChartsShowEveryStepOfTheLastResults)
{
    dan().setCell(1, 1, "0.9");
    std::vector<QString> titles;
    std::vector<QColor> colors;
    std::vector<QList<QPointF>> points;
    QString buttons = "?";
    bool closedByTheWindowManager = true;
    // While Form3 is open, the callback records its title bar buttons and attempts a
    // window-manager close. It then copies each series' name, colour and points, and closes the
    // window with BitBtn1.
    common::ScopedModalRecorder recorder([&](QDialog &shown) {
        buttons = test_support::titleBarButtons(shown);
        test_support::closeAsTheWindowManagerDoes(shown);
        // The flag is true only if the window-manager close actually hid the window.
        closedByTheWindowManager = !shown.isVisible();
        for (QLineSeries *line : charts.lines()) {
            titles.push_back(line->name());
            colors.push_back(line->color());
            points.push_back(line->points());
        }
        shown.findChild<QPushButton *>("BitBtn1")->click();
        EXPECT_FALSE(shown.isVisible());
    });

    click("BitBtn1");

    EXPECT_EQ(recorder.shown(), std::vector<QString>{"Form3"});
    // An empty string means the chart window has no title bar buttons at all.
    EXPECT_EQ(buttons, "");
    EXPECT_FALSE(closedByTheWindowManager) << "only \"Выход\" closes it";
    EXPECT_EQ(titles,
              (std::vector<QString>{"цель невредима", "незн. повреждения", "сущ. повреждения", "цель уничтожена"}));
    EXPECT_EQ(colors, (std::vector<QColor>{QColor(0, 255, 0), QColor(255, 255, 0), QColor(243, 153, 54),
                                           QColor(255, 0, 6)}));
    ASSERT_EQ(points.size(), 4u);
    for (const QList<QPointF> &line : points) {
        // There are 31 points, at x = 0 to 30, so x is the step number, and point 0 comes before
        // step 1.
        ASSERT_EQ(line.size(), 31);
        for (int x = 0; x <= 30; ++x)
            EXPECT_EQ(line[x].x(), x);
    }
    // The y values are turned into floatToStr text, so they compare like the model's values
    // elsewhere.
    auto firstYs = [](const QList<QPointF> &line, int count) {
        Texts ys;
        for (int x = 0; x < count; ++x)
            ys.push_back(common::floatToStr(line[x].y()));
        return ys;
    };
    // The grid's edit was never computed: the lines show the defaults' results.
    EXPECT_EQ(firstYs(points[0], 4), (Texts{"0.99999", "0.2", "0.04", "0.008"}));
    EXPECT_EQ(firstYs(points[1], 2), (Texts{"0", "0.4"}));
    EXPECT_EQ(firstYs(points[3], 6), (Texts{"0", "0.1", "0.32", "0.54", "0.7064", "0.81816"}));
    // Point 30 of S4 is step 30's S4 value, the same text the model test expects for prob[29][3].
    EXPECT_EQ(common::floatToStr(points[3][30].y()), "0.999999465738028");
}

// Escape leaves the chart window open, and only one modal window is shown.
TEST_F(QuimbryForms, TheChartWindowIgnoresEscape)
{
    common::ScopedModalRecorder recorder([](QDialog &shown) {
        QTest::keyClick(&shown, Qt::Key_Escape);
        EXPECT_TRUE(shown.isVisible());
    });
    click("BitBtn1");
    EXPECT_EQ(recorder.shown().size(), 1u);
}

// The about window Form2 is checked inside the callback while it is open.
TEST_F(QuimbryForms, AboutShowsTheAboutFormUntilItsButtonClosesIt)
{
    common::ScopedModalRecorder recorder([](QDialog &shown) {
        EXPECT_EQ(shown.windowTitle(), "About");
        EXPECT_EQ(test_support::titleBarButtons(shown), "close");
        EXPECT_EQ(shown.findChild<QLabel *>("Image1")->pixmap().size(), QSize(61, 54));
        EXPECT_EQ(shown.findChild<QLabel *>("Label3")->text(), "Задача о стрельбе");
        EXPECT_EQ(shown.findChild<QLabel *>("Label1")->text(), "Лабораторная работа №6");
        // The credit: the project's developers, the course and the year, each within its place.
        struct Credit {
            const char *name;
            QString text;
            int width;
        };
        // Each width is a pixel limit that the label's text must fit within, measured with the
        // label's own font metrics.
        const std::vector<Credit> credits = {{"Label5", "Сделали", 306 - 120},
                                             {"Label4", "разработчики учебного проекта", 306 - 2 * 24},
                                             {"Label6", "по исследованию операций", 254},
                                             {"Label7", "2026", 153}};
        for (const Credit &credit : credits) {
            const QLabel *label = shown.findChild<QLabel *>(credit.name);
            EXPECT_EQ(label->text(), credit.text);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(credit.text), credit.width) << credit.name;
        }
        // BitBtn1 closes the about window.
        shown.findChild<QPushButton *>("BitBtn1")->click();
        EXPECT_FALSE(shown.isVisible());
    });
    click("About");
    EXPECT_EQ(recorder.shown(), std::vector<QString>{"Form2"});
}

// The form is shown first, so the check that it is hidden after Exit is not trivially true.
TEST_F(QuimbryForms, ExitClosesTheMainForm)
{
    form.show();
    click("Exit");
    EXPECT_FALSE(form.isVisible());
}

} // namespace
