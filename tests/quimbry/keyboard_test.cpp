/*
 * Drives the Quimbry main form from the keyboard, with mouse clicks only where a person would
 * click. It checks focus order, the step selector's text, list and scroll bar, and the matrix's
 * cell editor. Each test first shows the form active so that keys reach the focused control. It
 * then checks the cells, step and bars the form ends up with.
 */
#include "form_fixture.h"

#include "common/dialogs.h"
#include "support/focus_away.h"
#include "support/separator_scope.h"

#include <QApplication>
#include <QClipboard>

#include <algorithm>

using quimbrytest::QuimbryForms;
using quimbrytest::Texts;
using test_support::focusAfterEachPress;
using test_support::focused;
using test_support::focusedControl;
using test_support::pressKey;
using test_support::typeStrokes;
using test_support::typeText;

namespace {

using QuimbryKeyboard = QuimbryForms;

using Names = std::vector<std::string>;

// The matrix, the selector and the buttons from left to right; the chart takes no focus.
const Names tabOrder = {"dan", "Shag", "About", "BitBtn1", "Clear", "Ras", "Exit"};

// Moves the element at index first to the front and keeps the cyclic order. Rotating {dan, Shag,
// About, ...} by 1 gives {Shag, About, ..., Exit, dan}.
Names rotated(Names names, int first)
{
    std::rotate(names.begin(), names.begin() + first, names.end());
    return names;
}

TEST_F(QuimbryKeyboard, TabAndShiftTabRunThroughTheFormFromTheMatrix)
{
    showActive();
    ASSERT_EQ(focused(), &grid());

    // Once round the form each way, back to the matrix.
    const Names forwards = rotated(tabOrder, 1);
    // Tab from the matrix lands on each following control in turn, and the seventh press returns
    // to the matrix.
    EXPECT_EQ(focusAfterEachPress(int(forwards.size()), Qt::Key_Tab), forwards);
    // Shift+Tab from the matrix goes first to Exit and then back along the order to the matrix,
    // which is tabOrder reversed.
    const Names backwards(tabOrder.rbegin(), tabOrder.rend());
    EXPECT_EQ(focusAfterEachPress(int(backwards.size()), Qt::Key_Backtab, Qt::ShiftModifier), backwards);
}

// A field cleared of its step falls back to "1", selected, so the digits typed next name the step.
TEST_F(QuimbryKeyboard, AStepCanBeTypedAfterTheStepBoxWasCleared)
{
    struct Case {
        const char *name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> clearing;
    };
    const std::vector<Case> cases = {
        {"Ctrl+A, Delete", {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Delete, Qt::NoModifier}}},
        {"Ctrl+A, Backspace", {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Backspace, Qt::NoModifier}}},
        {"Backspace twice", {{Qt::Key_End, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier},
                             {Qt::Key_Backspace, Qt::NoModifier}}},
    };
    showActive();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Item 11 is step 12, so the field starts with two digits to clear.
        pick(11);
        showActive(); // the closed list may leave the window inactive
        shag().setFocus();
        ASSERT_EQ(focusedControl(), "Shag");
        ASSERT_EQ(shag().currentText(), "12");
        for (const auto &[key, modifiers] : c.clearing)
            pressKey(key, modifiers);
        typeText("2");
        EXPECT_EQ(shag().currentText(), "2");
        typeText("5");
        EXPECT_EQ(shag().currentText(), "25");
        // Step 25 is item 24 and scroll position 24: both count from zero, while the text counts
        // from one.
        EXPECT_EQ(shag().currentIndex(), 24);
        EXPECT_EQ(shagS().value(), 24);
        // The bars show the model's probabilities for step 25, row 24 counted from zero.
        EXPECT_EQ(bars(), (Texts{common::floatToStr(form.model().prob[24][0]),
                                 common::floatToStr(form.model().prob[24][1]),
                                 common::floatToStr(form.model().prob[24][2]),
                                 common::floatToStr(form.model().prob[24][3])}));
    }
}

TEST_F(QuimbryKeyboard, TabLeavesAnOpenCellEditorKeepingItsText)
{
    struct Case {
        std::string name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string next;
    };
    const std::vector<Case> cases = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "Shag"},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "Exit"},
    };
    showActive();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Column 3, row 2. Typing opens its editor, which takes the focus from the grid.
        clickCell(3, 2);
        typeText("0.75");
        ASSERT_NE(focused(), &grid()) << "the editor is open";
        pressKey(c.key, c.modifiers);
        EXPECT_EQ(focusedControl(), c.next);
        // Leaving by Tab or Shift+Tab commits the editor's text instead of discarding it.
        EXPECT_EQ(dan().cell(3, 2), "0.75");
    }
}

TEST_F(QuimbryKeyboard, AKeyTypedRightAfterAClickOnTheCurrentCellIsTheEditorsFirstCharacter)
{
    showActive();
    // At the start the top-left cell is current, so the click below lands on the current cell
    // rather than moving to it.
    const QModelIndex current = grid().currentIndex();
    ASSERT_EQ(current, grid().model()->index(0, 0));
    clickCell(1, 1);
    typeText("7");
    // The first key both opens the editor and enters itself, so the 7 is not lost.
    EXPECT_EQ(dan().cell(1, 1), "7");
    typeText("5");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(dan().cell(1, 1), "75");
}

TEST_F(QuimbryKeyboard, AKeyTypedRightAfterAClickInsideTheSelectedBlockIsTheEditorsFirstCharacter)
{
    showActive();
    clickCell(1, 2);
    // Shift+click extends the selection from column 1, row 2 to column 3, row 3. That is two rows
    // of three cells, the 6 asserted below.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      grid().visualRect(grid().model()->index(2, 2)).center());
    ASSERT_EQ(grid().selectionModel()->selectedIndexes().size(), 6);
    // Column 2, row 3 lies inside that block.
    clickCell(2, 3);
    typeText("8");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(dan().cell(2, 3), "8");
    EXPECT_EQ(dan().cell(1, 2), "0") << "the block's other cells keep their text";
}

// A person looks up the assignment in another window while a number or a step is being typed.
TEST_F(QuimbryKeyboard, TypingGoesOnAfterAnotherWindow)
{
    showActive();
    clickCell(2, 1);
    pressKey(Qt::Key_Return);
    typeText("0,");
    test_support::visitAnotherWindow(form);
    typeText("5");
    pressKey(Qt::Key_Down);
    EXPECT_EQ(dan().cell(2, 1), "0,5");

    QLineEdit *field = shag().lineEdit();
    field->setFocus();
    // End and then Shift+Left select the step's last character. The selection must survive a trip
    // to another window, along with the focus.
    typeStrokes({Qt::Key_End, {Qt::Key_Left, Qt::ShiftModifier}});
    const QString selected = field->selectedText();
    test_support::visitAnotherWindow(form);
    EXPECT_EQ(focused(), &shag());
    EXPECT_EQ(field->selectedText(), selected);
}

TEST_F(QuimbryKeyboard, ReturnOnTheFocusedComputeButtonComputes)
{
    showActive();
    const std::vector<QString> row = {"0", "0", "0", "1"};
    for (int col = 1; col <= 4; ++col)
        typeIntoCell(col, 1, row[col - 1]);
    // Presses Tab at most once round the form until the compute button has focus, so a wrong order
    // ends the loop instead of running on.
    for (std::size_t press = 0; press < tabOrder.size() && focused()->objectName() != "Ras"; ++press)
        pressKey(Qt::Key_Tab);
    ASSERT_EQ(focusedControl(), "Ras");
    // Reset so the count covers only the Return press. Exactly one redraw shows that Return
    // computed once.
    redraws = 0;
    pressKey(Qt::Key_Return);
    // The bars show the row just typed.
    EXPECT_EQ(bars(), (Texts{"0", "0", "0", "1"}));
    EXPECT_EQ(redraws, 1);
}

TEST_F(QuimbryKeyboard, EditingInsideACellGivesTheComputationTheNumberShown)
{
    showActive();
    clickCell(2, 1);
    // The cell starts as 0.4. Home and two Rights place the cursor after "0.", so "0" makes 0.04
    // and "3" at the end makes 0.043. Shift+Left with Delete removes the 3, and Ctrl+Z brings it
    // back.
    typeStrokes({Qt::Key_F2, Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, "0", Qt::Key_End, "3",
                 {Qt::Key_Left, Qt::ShiftModifier}, Qt::Key_Delete, {Qt::Key_Z, Qt::ControlModifier}});
    EXPECT_EQ(dan().cell(2, 1), "0.043");
    typeStrokes({Qt::Key_Backspace, Qt::Key_Return});
    EXPECT_EQ(dan().cell(2, 1), "0.04");
    common::ScopedBoxRecorder boxes;
    click("Ras");
    EXPECT_TRUE(boxes.texts().empty());
    EXPECT_EQ(bars(), (Texts{"0.2", "0.04", "0.3", "0.1"}));
}

TEST_F(QuimbryKeyboard, ArrowsCarryTheOpenEditorAcrossTheMatrix)
{
    showActive();
    clickCell(1, 1);
    // Right and Down commit the number typed and carry the editor on: first to column 2, row 1,
    // then to column 2, row 2.
    typeStrokes({"0.1", Qt::Key_Right, "0.5", Qt::Key_Down, "0.7", Qt::Key_Return});
    EXPECT_EQ(dan().cell(1, 1), "0.1");
    EXPECT_EQ(dan().cell(2, 1), "0.5");
    EXPECT_EQ(dan().cell(2, 2), "0.7");
}

// A spreadsheet cell comes with a line break; the number is read with the locale's separator.
TEST_F(QuimbryKeyboard, ANumberPastedWithALineBreakIsTheNumberTheCellShows)
{
    testsupport::SeparatorScope comma(",");
    form.ClearClick();
    showActive();
    // Ends in CR LF, as a cell copied from a spreadsheet does; the cell must keep only 0,25.
    QApplication::clipboard()->setText("0,25\r\n");
    clickCell(1, 1);
    const std::string before = dan().cell(1, 1);
    typeStrokes({Qt::Key_Return, {Qt::Key_V, Qt::ControlModifier}});
    EXPECT_EQ(dan().cell(1, 1), "0,25");
    // One undo takes the cell back to its text from before the paste.
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(dan().cell(1, 1), before);
    typeStrokes({{Qt::Key_V, Qt::ControlModifier}, Qt::Key_Return});
    EXPECT_EQ(dan().cell(1, 1), "0,25");
    common::ScopedBoxRecorder boxes;
    click("Ras");
    EXPECT_TRUE(boxes.texts().empty());
    // The other defaults are shown with the comma separator too.
    EXPECT_EQ(bars(), (Texts{"0,25", "0,4", "0,3", "0,1"}));
}

TEST_F(QuimbryKeyboard, AStepPastedWithALineBreakIsTheStepTheBoxShows)
{
    showActive();
    // Step 7 is scroll value 6. After the undo, the box shows step 1 again at scroll value 0.
    QApplication::clipboard()->setText("7\n");
    shag().lineEdit()->setFocus();
    typeStrokes({{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier}});
    EXPECT_EQ(shag().currentText(), "7");
    EXPECT_EQ(shagS().value(), 6);
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shag().currentText(), "1");
    EXPECT_EQ(shagS().value(), 0);
}

} // namespace
