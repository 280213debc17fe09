/*
 * Drives the main window and the splash by keyboard: tab order, moving and editing in the input
 * table, typing, picking and pasting in the search box, and Return on buttons. The Keyboard
 * fixture shows the form, waits for the splash to have been shown, then activates the window so
 * that key presses reach its focused control. Its helpers click controls, table cells and tab
 * pages, and read the answer list line by line. Expected answers are either greatestW or leastW,
 * so the search text a case ends with decides which list its run must produce.
 */
#include "vantrel/unit1.h"
#include "vantrel/unit3.h"

#include "common/dialogs.h"
#include "support/focus_away.h"
#include "support/typing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using test_support::focusAfterEachPress;
using test_support::focused;
using test_support::focusedControl;
using test_support::pressKey;
using test_support::Stroke;
using test_support::typeStrokes;
using test_support::typeText;

namespace {

using Names = std::vector<std::string>;
using Lines = std::vector<std::string>;

// "Краски" at table height 5, solved for the greatest and for the least W.
const Lines greatestW{"y2=0", "y1=0", "W=12.6666666666667", "Xi=1.33333333333333", "Xe=3.33333333333333", "y3=3",
                      "y4=0.666666666666667"};
const Lines leastW{"Xe=0", "Xi=0", "W=0", "y1=6", "y2=8", "y3=1", "y4=2"};

// The main window after start-up, made active as a window manager does once the splash closes.
// Boxes are recorded.
class Keyboard : public testing::Test {
protected:
    Keyboard()
    {
        form.setSplash(splash);
        form.show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !splashShowings.shown().empty(); }));
        form.activateWindow();
        // Every test sends keys to whichever control has focus, so the window must be active
        // before a test starts.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

    // "Краски" in the input table, both tables unlocked at height 5.
    void fillPaints()
    {
        click(form.Button2);
        click(form.Button4);
    }

    // Takes a column and row in the numbering of cells(), where the header row and column are 0,
    // and converts them to the model's index, which leaves the headers out. For example,
    // clickCell(grid, 2, 3) clicks the centre of model row 2, column 1.
    void clickCell(common::StringGrid *grid, int col, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row - 1, col - 1)).center());
    }

    void showPage(int index)
    {
        // Clicks the tab itself, as a user would, rather than setting the page directly.
        auto *tabs = form.PageControl1->findChild<QTabBar *>();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    Lines answerLines() const
    {
        Lines lines;
        for (int i = 0; i < form.ListBox1->count(); ++i)
            lines.push_back(form.ListBox1->item(i)->text().toStdString());
        return lines;
    }

    common::ScopedBoxRecorder boxes;
    common::ScopedModalRecorder splashShowings;
    vantrel::TForm1 form;
    vantrel::TVantrel1 splash;
};

TEST_F(Keyboard, StartsOnTheFirstControlInTabOrderThatTheWindowShowsWhole)
{
    // "Вычислить" comes first, but the window's scroll bar covers most of it at the start-up size.
    EXPECT_NE(form.Button1->visibleRegion().boundingRect(), form.Button1->rect());
    // Focus passes over Button1, which is only partly visible, and lands on Button2, the next
    // control in tab order.
    EXPECT_EQ(focusedControl(), "Button2");
    EXPECT_EQ(form.Button2->visibleRegion().boundingRect(), form.Button2->rect());
}

TEST_F(Keyboard, ReturnOnAFocusedButtonPressesIt)
{
    // Button2 holds focus from start-up, so Return presses it and fills the sample; the -3 in cell
    // (2,1) shows that the press happened.
    pressKey(Qt::Key_Return);
    EXPECT_EQ(form.StringGrid1->cells().cell(2, 1), "-3");
}

TEST_F(Keyboard, TabRunsRoundTheWindowThroughThePageInFrontAndShiftTabBack)
{
    struct Case {
        std::string page;
        int index;
        Names pageControls;
    };
    const std::vector<Case> cases{
        {"Графическое решение", 1, {"Edit1"}},
        {"Симплексная таблица", 0, {"ListBox1", "StringGrid2", "Button5"}},
    };
    fillPaints();
    click(form.Button1); // unlocks the answer list
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        showPage(c.index);
        // The stops common to both pages, in tab order; the controls of the page in front follow
        // PageControl1.
        Names order{"Button1", "Button2", "Edit3", "Button4", "ComboBox1", "Button3", "StringGrid1", "PageControl1"};
        order.insert(order.end(), c.pageControls.begin(), c.pageControls.end());
        // Clicking Button2 focuses it and refills the sample, so each case starts from the same
        // control and the same data.
        click(form.Button2);
        ASSERT_EQ(focusedControl(), "Button2");

        // Once round each way, from "Краски" back to it.
        Names forwards(order.begin() + 2, order.end());
        forwards.insert(forwards.end(), order.begin(), order.begin() + 2);
        EXPECT_EQ(focusAfterEachPress(order.size(), Qt::Key_Tab), forwards);
        Names backwards(order.rbegin(), order.rend());
        // The reversed order ends on Button1; moving that to the front matches Shift+Tab from
        // Button2, which reaches Button1 first and ends back on Button2.
        std::rotate(backwards.begin(), backwards.end() - 1, backwards.end());
        EXPECT_EQ(focusAfterEachPress(order.size(), Qt::Key_Backtab, Qt::ShiftModifier), backwards);
    }
}

TEST_F(Keyboard, LockedTablesAndAnswerListAreNoStops)
{
    struct Case {
        std::string page;
        int index;
        Names afterVariant1;
    };
    const std::vector<Case> cases{
        {"Графическое решение", 1, {"PageControl1", "Edit1", "Button1"}},
        {"Симплексная таблица", 0, {"PageControl1", "Button5", "Button1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        showPage(c.index);
        // No sizes have been accepted, so the tables and the list are still locked. Clicking
        // Button3 only moves focus to it, and Tab then passes over StringGrid1 and the locked
        // controls of the page.
        click(form.Button3);
        EXPECT_EQ(focusAfterEachPress(c.afterVariant1.size(), Qt::Key_Tab), c.afterVariant1);
    }
}

TEST_F(Keyboard, ArrowsMoveBetweenCellsAndTabLeavesTheTableAlsoFromAnOpenEditor)
{
    struct Case {
        std::string name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string next;
    };
    const std::vector<Case> cases{
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "PageControl1"},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "Button3"},
    };
    fillPaints();
    common::StringGrid *grid = form.StringGrid1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clicking Button3 each time puts focus back on the control just before the table in tab
        // order.
        click(form.Button3);
        pressKey(Qt::Key_Tab);
        ASSERT_EQ(focusedControl(), "StringGrid1");
        const QModelIndex first = grid->currentIndex();
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Right);
        // Down then Right move one row and one column away from the cell where focus entered the
        // table.
        EXPECT_EQ(grid->currentIndex(), first.sibling(first.row() + 1, first.column() + 1));
        EXPECT_EQ(focusedControl(), "StringGrid1");

        // Adds 1 to change the model's index into the numbering of cells(), which counts the
        // header row and column.
        const int col = grid->currentIndex().column() + 1;
        const int row = grid->currentIndex().row() + 1;
        // A typed character opens the cell editor, which takes focus from the grid. The letter
        // checks that non-digits are kept exactly as typed.
        typeText("ж7");
        ASSERT_NE(focused(), grid) << "the cell editor is open";
        // Tab or Shift+Tab from the open editor must commit its text and leave the table, just as
        // they do from the grid itself.
        pressKey(c.key, c.modifiers);
        EXPECT_EQ(focusedControl(), c.next);
        EXPECT_EQ(grid->cells().cell(col, row), "ж7");
    }
}

// The solver reads the search text letter for letter: only the item text itself seeks the
// greatest W.
TEST_F(Keyboard, TheSearchBoxKeepsTheTypedTextHoweverTypingEnds)
{
    struct Case {
        QString typed;
        std::string ending;
        Lines answer;
    };
    // Only the exact item text gives greatestW. Different letter case, a prefix or the other
    // item's text all give leastW, however the typing ends.
    const std::vector<Case> cases{
        {"поиск максимума", "Return", leastW},
        {"ПОИСК МАКСИМУМА", "Return", leastW},
        {"поиск минимума", "Return", leastW},
        {"Поиск", "Return", leastW},
        {"Поиск максимума", "Return", greatestW},
        {"поиск максимума", "Tab", leastW},
        {"Поиск", "Tab", leastW},
        {"поиск максимума", "a click elsewhere", leastW},
        {"Поиск", "a click elsewhere", leastW},
    };
    fillPaints();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + ", then " + c.ending);
        // Button5 empties the answer list, so answerLines() holds only this run. Button4 accepts
        // the sizes again and keeps focus, so one Tab reaches the search box.
        click(form.Button5);
        click(form.Button4);
        pressKey(Qt::Key_Tab);
        ASSERT_EQ(focusedControl(), "ComboBox1");
        typeText(c.typed);
        if (c.ending == "Return")
            pressKey(Qt::Key_Return);
        else if (c.ending == "Tab")
            pressKey(Qt::Key_Tab);
        else
            QTest::mouseClick(form.Edit3, Qt::LeftButton);
        EXPECT_EQ(form.ComboBox1->currentText().toStdString(), c.typed.toStdString());
        click(form.Button1);
        // Computing must not rewrite the search text either; Button1 reads it as typed.
        EXPECT_EQ(form.ComboBox1->currentText().toStdString(), c.typed.toStdString());
        EXPECT_EQ(answerLines(), c.answer);
    }
    // None of these texts may raise a box.
    EXPECT_TRUE(boxes.texts().empty());
}

TEST_F(Keyboard, PickingAnItemFromTheListPutsItsText)
{
    struct Case {
        Qt::Key move;
        QString item;
        Lines answer;
    };
    // Qt::Key_unknown: the item already current is picked.
    const std::vector<Case> cases{{Qt::Key_Down, "Поиск минимума", leastW},
                                  {Qt::Key_Up, "Поиск максимума", greatestW},
                                  {Qt::Key_unknown, "Поиск максимума", greatestW}};
    fillPaints();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        click(form.Button5);
        click(form.Button4);
        pressKey(Qt::Key_Tab);
        typeText("поиск максимума");
        // F4 opens the item list; the test makes sure it is open before moving in it.
        pressKey(Qt::Key_F4);
        QAbstractItemView *list = form.ComboBox1->view();
        ASSERT_TRUE(list->isVisible());
        if (c.move != Qt::Key_unknown)
            pressKey(c.move);
        // Return picks the highlighted item, closes the list and replaces the typed lowercase
        // text.
        pressKey(Qt::Key_Return);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(form.ComboBox1->currentText().toStdString(), c.item.toStdString());
        click(form.Button1);
        EXPECT_EQ(answerLines(), c.answer);
    }
}

TEST_F(Keyboard, EditingInsideACellChangesOnlyWhatTheKeysTouch)
{
    struct Case {
        std::string name;
        std::vector<Stroke> strokes;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"digits typed before a number entered", {"821", Qt::Key_Return, Qt::Key_F2, Qt::Key_Home, "79"}, "79821"},
        {"digits typed before the first ones", {"45", Qt::Key_Left, Qt::Key_Left, "67"}, "6745"},
        {"a sign put before a number", {"2.5", Qt::Key_Home, "-", Qt::Key_End, Qt::Key_Backspace, "7"}, "-2.7"},
    };
    click(form.Button4);
    common::StringGrid *grid = form.StringGrid1;
    // Typing into a cell that is not being edited replaces its text. So in the second case, "45"
    // replaces the earlier "79821", and two Lefts put "67" in front of it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clickCell(grid, 2, 3);
        typeStrokes(c.strokes);
        // Return commits the editor, so that cells() holds the edited text.
        pressKey(Qt::Key_Return);
        EXPECT_EQ(grid->cells().cell(2, 3), c.shown);
    }
}

TEST_F(Keyboard, TypingInACellGoesOnAfterTheMenuOrAnotherWindow)
{
    click(form.Button4);
    common::StringGrid *grid = form.StringGrid1;
    // Each way leaves the window and comes back while the editor holds "5"; typing must then carry
    // on in the same editor.
    for (const test_support::WayAway &way : test_support::waysAwayAndBack("&Файл")) {
        SCOPED_TRACE(way.name);
        clickCell(grid, 2, 2);
        pressKey(Qt::Key_Return);
        typeText("5");
        way.go(form);
        typeText("7");
        // Down commits "57" and moves to model row 2, column 1, which is cell (2,3), just below
        // the edited cell.
        pressKey(Qt::Key_Down);
        EXPECT_EQ(grid->cells().cell(2, 2), "57");
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(2, 1));
    }
}

// "Создать" chosen by the keyboard locks the table under the open editor: the keyboard goes on to
// the control it goes to from the locked table itself.
TEST_F(Keyboard, CreatingFromTheMenuWhileACellIsEditedKeepsItsText)
{
    const auto createFrom = [this](bool editing) {
        click(form.Button4);
        clickCell(form.StringGrid1, 2, 2);
        if (editing) {
            pressKey(Qt::Key_Return);
            typeText("5");
        }
        // F10, Down and Return choose "Создать" from the menu by keyboard, pressed on whatever
        // window is on top.
        test_support::pressKeysOnTop({Qt::Key_F10, Qt::Key_Down, Qt::Key_Return});
        EXPECT_FALSE(form.StringGrid1->isEnabled());
        return focusedControl();
    };
    // Without an open editor, this finds the control that focus goes to from the locked table.
    // With an editor open, focus must end there too, and the typed "5" must be committed to the
    // cell.
    const std::string fromTheTable = createFrom(false);
    EXPECT_NE(fromTheTable, "StringGrid1");
    EXPECT_EQ(createFrom(true), fromTheTable);
    EXPECT_EQ(form.StringGrid1->cells().cell(2, 2), "5");
}

TEST_F(Keyboard, ARowOfTheInputTableIsFilledByKeyboard)
{
    click(form.Button4);
    common::StringGrid *grid = form.StringGrid1;
    clickCell(grid, 1, 1);
    // Right and Down commit the editor and move to the next cell. Left first moves the cursor
    // inside the editor, and only at the start of the text does it move to the cell on the left.
    // So after Home, Left takes "2" into (2,2), while "1" stays in (3,2).
    typeStrokes({"12", Qt::Key_Right, "3", Qt::Key_Right, "4", Qt::Key_Down, "1", Qt::Key_Home, Qt::Key_Left, "2"});
    EXPECT_EQ(grid->cells().cell(1, 1), "12");
    EXPECT_EQ(grid->cells().cell(2, 1), "3");
    EXPECT_EQ(grid->cells().cell(3, 1), "4");
    EXPECT_EQ(grid->cells().cell(3, 2), "1");
    EXPECT_EQ(grid->cells().cell(2, 2), "2");
}

// Return opens the cell's editor with its number selected; a number copied from a spreadsheet
// comes with a line break, and Ctrl+Z takes the whole paste back.
TEST_F(Keyboard, ANumberPastedOverACellsNumberIsTakenBackByOneUndo)
{
    click(form.Button4);
    common::StringGrid *grid = form.StringGrid1;
    QApplication::clipboard()->setText("12\n");
    clickCell(grid, 2, 3);
    // "8" is typed and committed. The second Return opens the editor with "8" selected, and Ctrl+V
    // pastes "12" with a line break over it; the cell must read "12" with no line break.
    typeStrokes({"8", Qt::Key_Return, Qt::Key_Return, {Qt::Key_V, Qt::ControlModifier}});
    EXPECT_EQ(grid->cells().cell(2, 3), "12");
    // One Ctrl+Z must bring back "8", and Return then commits it.
    typeStrokes({{Qt::Key_Z, Qt::ControlModifier}, Qt::Key_Return});
    EXPECT_EQ(grid->cells().cell(2, 3), "8");
}

TEST_F(Keyboard, ASearchTextPastedWithALineBreakIsTheTextTheBoxShows)
{
    fillPaints();
    // Button4, clicked by fillPaints, still has focus, so one Tab reaches the search box.
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focusedControl(), "ComboBox1");
    QApplication::clipboard()->setText("Поиск максимума\n");
    // Ctrl+A selects the text and "Поиск" replaces it. A second Ctrl+A selects "Поиск", and Ctrl+V
    // pastes over it; the line break at the end of the clipboard text must not appear in the box.
    typeStrokes({{Qt::Key_A, Qt::ControlModifier}, "Поиск", {Qt::Key_A, Qt::ControlModifier},
                 {Qt::Key_V, Qt::ControlModifier}});
    EXPECT_EQ(form.ComboBox1->currentText().toStdString(), "Поиск максимума");
    // Undo takes back only the paste, which leaves the typed "Поиск".
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.ComboBox1->currentText().toStdString(), "Поиск");
    typeStrokes({{Qt::Key_V, Qt::ControlModifier}, Qt::Key_Return});
    EXPECT_EQ(form.ComboBox1->currentText().toStdString(), "Поиск максимума");
    click(form.Button1);
    EXPECT_EQ(answerLines(), greatestW);
    EXPECT_TRUE(boxes.texts().empty());
}

TEST(SplashKeyboard, ReturnPressesTheFocusedContinueButton)
{
    vantrel::TVantrel1 splash;
    bool closedByReturn = false;
    // The callback receives the splash as it is shown modally. It checks that the continue button
    // has focus, presses Return and records whether the splash was hidden.
    common::ScopedModalRecorder recorder([&](QDialog &shown) {
        shown.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        ASSERT_EQ(focused(), splash.BitBtn1);
        pressKey(Qt::Key_Return);
        closedByReturn = !shown.isVisible();
    });
    splash.showModal();
    EXPECT_TRUE(closedByReturn);
}

} // namespace
