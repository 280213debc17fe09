/*
 * Drives the main window with keys and mouse through the fixture. It checks the Tab order among
 * the two grids and the flow box, and how each grid's cell editor opens, takes keys, moves between
 * cells and writes into the CellStore. Several checks read the store while the editor is still
 * open. One test runs the solution mid-edit to show that the number being typed is used. The last
 * test leaves the editor for the menu or another window and expects typing to continue in the same
 * cell.
 */
#include "form_fixture.h"

#include "support/focus_away.h"
#include "support/typing.h"

using mellorintest::FormFixture;
using test_support::focusAfterEachPress;
using test_support::focused;
using test_support::focusedControl;
using test_support::pressKey;
using test_support::Stroke;
using test_support::typeStrokes;
using test_support::typeText;

namespace {

using MellorinKeyboard = FormFixture;
using Names = std::vector<std::string>;

class MellorinTyping : public FormFixture {
protected:
    // Looks up a grid by object name; child has already recorded a failure when the name is
    // missing.
    common::StringGrid &grid(const char *name) { return *child<common::StringGrid>(name); }

    void click(const char *name, int col, int row, Qt::KeyboardModifiers modifiers = {})
    {
        common::StringGrid &view = grid(name);
        // Store cell (col, row) is model index (row - 1, col - 1), since the store's row 0 and
        // column 0 hold headers.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers,
                          view.visualRect(view.model()->index(row - 1, col - 1)).center());
    }
};

TEST_F(MellorinKeyboard, TabAndShiftTabRunThroughBothGridsAndTheFlowBox)
{
    ASSERT_EQ(focusedControl(), "StringGrid2");
    // Worked example: starting from StringGrid2, Tab visits StringGrid1, Edit1 and StringGrid2
    // again, and Shift+Tab runs the same cycle backwards.
    EXPECT_EQ(focusAfterEachPress(3, Qt::Key_Tab), (Names{"StringGrid1", "Edit1", "StringGrid2"}));
    EXPECT_EQ(focusAfterEachPress(3, Qt::Key_Backtab, Qt::ShiftModifier),
              (Names{"Edit1", "StringGrid1", "StringGrid2"}));
}

TEST_F(MellorinTyping, TabLeavesAnOpenCellEditorKeepingItsText)
{
    struct Case {
        std::string name;
        const char *grid;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string next;
    };
    const std::vector<Case> cases = {
        {"Tab from the result grid", "StringGrid2", Qt::Key_Tab, Qt::NoModifier, "StringGrid1"},
        {"Tab from the capacity grid", "StringGrid1", Qt::Key_Tab, Qt::NoModifier, "Edit1"},
        {"Shift+Tab from the capacity grid", "StringGrid1", Qt::Key_Backtab, Qt::ShiftModifier, "StringGrid2"},
        {"Shift+Tab from the result grid", "StringGrid2", Qt::Key_Backtab, Qt::ShiftModifier, "Edit1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        click(c.grid, 2, 3);
        typeText("42");
        // Typing moves the focus from the grid into the editor, so the Tab or Shift+Tab is pressed
        // inside the editor.
        ASSERT_NE(focused(), &grid(c.grid)) << "the editor is open";
        pressKey(c.key, c.modifiers);
        EXPECT_EQ(focusedControl(), c.next);
        // The typed text reaches the store even though the editor was left by Tab and not by
        // Return.
        EXPECT_EQ(grid(c.grid).cells().cell(2, 3), "42");
    }
}

TEST_F(MellorinTyping, AKeyTypedRightAfterAClickOnTheCurrentCellIsTheEditorsFirstCharacter)
{
    for (const char *name : {"StringGrid1", "StringGrid2"}) {
        SCOPED_TRACE(name);
        // The first click makes (3, 2) current and the second lands on the current cell. The typed
        // "9" then starts the editor's text, "1" is appended, and Return commits "91".
        click(name, 3, 2);
        click(name, 3, 2);
        typeText("9");
        EXPECT_EQ(grid(name).cells().cell(3, 2), "9");
        typeText("1");
        pressKey(Qt::Key_Return);
        EXPECT_EQ(grid(name).cells().cell(3, 2), "91");
    }
}

TEST_F(MellorinTyping, AKeyTypedRightAfterAClickInsideTheSelectedBlockIsTheEditorsFirstCharacter)
{
    for (const char *name : {"StringGrid1", "StringGrid2"}) {
        SCOPED_TRACE(name);
        grid(name).cells().setCell(1, 1, "5");
        click(name, 1, 1);
        click(name, 3, 3, Qt::ShiftModifier);
        // Clicking (1, 1) and shift-clicking (3, 3) selects a 3 by 3 block. The click on (2, 2)
        // inside it must edit that cell alone.
        ASSERT_EQ(grid(name).selectionModel()->selectedIndexes().size(), 9);
        click(name, 2, 2);
        typeText("4");
        pressKey(Qt::Key_Return);
        EXPECT_EQ(grid(name).cells().cell(2, 2), "4");
        EXPECT_EQ(grid(name).cells().cell(1, 1), "5") << "the block's other cells keep their text";
    }
}

// "Решение" runs while the editor is still open: it reads the number the person sees there.
TEST_F(MellorinTyping, EditingInsideACapacityCellGivesTheSolutionTheNumberShown)
{
    struct Case {
        std::string name;
        std::vector<Stroke> strokes;
        std::string shown;
    };
    // "N4" resets the cell from S to T to "0" first. Worked examples: F2 opens "0", and Home then
    // "12" gives "120". In the second case the caret sits before "45", so two Backspaces remove
    // "3" and "2". In the last case "1" replaces the selected "9", Ctrl+Z restores "905", and
    // Delete then leaves "05".
    const std::vector<Case> cases = {
        {"digits typed before the 0", {Qt::Key_F2, Qt::Key_Home, "12"}, "120"},
        {"two digits taken out of the middle",
         {"12345", Qt::Key_Return, Qt::Key_F2, Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Backspace,
          Qt::Key_Backspace},
         "145"},
        {"digits typed before the first ones", {"45", Qt::Key_Left, Qt::Key_Left, "67"}, "6745"},
        {"a selection typed over, then taken back",
         {"905", Qt::Key_Home, {Qt::Key_Right, Qt::ShiftModifier}, "1", {Qt::Key_Z, Qt::ControlModifier},
          Qt::Key_Delete},
         "05"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        trigger("N4");
        click("StringGrid1", 4, 1); // from S to T
        typeStrokes(c.strokes);
        QLineEdit *editor = test_support::shownCellEditor(grid("StringGrid1"));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text().toStdString(), c.shown);
        trigger("N3");
        // S to T is the only nonzero capacity, so the flow equals it; stoi turns "05" into 5,
        // matching the flow box's "5".
        EXPECT_EQ(flowText(), std::to_string(std::stoi(c.shown)));
        EXPECT_EQ(capacities().cell(4, 1), c.shown);
    }
}

TEST_F(MellorinTyping, ArrowsCarryTheOpenEditorFromCellToCell)
{
    click("StringGrid1", 2, 1);
    // Worked example: the first Left only moves the caret inside "7", so "9" lands at (2, 2). The
    // second Left leaves the cell, and Up then reaches (2, 1), where "8" replaces the "3" typed
    // there.
    typeStrokes({"3", Qt::Key_Right, "4", Qt::Key_Down, "7", Qt::Key_Left, Qt::Key_Left, "9", Qt::Key_Up, "8"});
    EXPECT_EQ(dataCells(capacities()), "0|8|4|0; 0|9|7|0; 0|0|0|0; 0|0|0|0");
    EXPECT_EQ(grid("StringGrid1").currentIndex(), grid("StringGrid1").model()->index(0, 1));
    ASSERT_NE(test_support::shownCellEditor(grid("StringGrid1")), nullptr);
}

// The editor keeps the size of the cell from S to 1, so the cell from S to 2 still shows its value.
TEST_F(MellorinTyping, ALongCapacityScrollsInsideItsCellAndReturnOpensItAgain)
{
    common::StringGrid &capacity = grid("StringGrid1");
    click("StringGrid1", 2, 1);
    typeText("20000");
    QLineEdit *editor = test_support::shownCellEditor(capacity);
    ASSERT_NE(editor, nullptr);
    // The editor keeps to cell (2, 1) even with five digits, so the neighbouring cell (3, 1) stays
    // uncovered.
    EXPECT_TRUE(capacity.visualRect(capacity.model()->index(0, 1)).contains(editor->geometry()));
    EXPECT_FALSE(editor->geometry().intersects(capacity.visualRect(capacity.model()->index(0, 2))));

    pressKey(Qt::Key_Return);
    EXPECT_EQ(test_support::shownCellEditor(capacity), nullptr);
    // The first Return commits and closes the editor; the second reopens it with the whole text
    // selected.
    pressKey(Qt::Key_Return);
    editor = test_support::shownCellEditor(capacity);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedText(), "20000");
    EXPECT_EQ(capacities().cell(2, 1), "20000");
}

// A command given from the menu while the editor is open writes the cell under it.
TEST_F(MellorinTyping, AnOpenEditorShowsWhatTheSampleWritesIntoItsCell)
{
    click("StringGrid1", 3, 1); // from S to 2, which the sample sets to 6
    typeText("42");
    // The sample is loaded from the menu while "42" is still being typed into (3, 1), and the open
    // editor takes on the sample's 6.
    trigger("N6");
    QLineEdit *editor = test_support::shownCellEditor(grid("StringGrid1"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "6");
    typeStrokes({Qt::Key_Home, "1", Qt::Key_Return});
    EXPECT_EQ(capacities().cell(3, 1), "16");
}

} // namespace

// A person looks up the assignment in another window, or opens the menu, while a number is being
// typed: the keys go on in the cell. "Решение" chosen by the keyboard leaves the cell open.
TEST_F(MellorinTyping, TypingInACellGoesOnAfterTheMenuOrAnotherWindow)
{
    // The support list covers the ways to leave for another window or the "Файл" menu. The added
    // way runs the first "Файл" item, "N3", from the keyboard.
    std::vector<test_support::WayAway> ways = test_support::waysAwayAndBack("Файл");
    ways.push_back({"F10, Down, Return runs \"Решение\"", [](QWidget &) {
                        test_support::pressKeysOnTop({Qt::Key_F10, Qt::Key_Down, Qt::Key_Return});
                    }});
    for (const test_support::WayAway &way : ways) {
        SCOPED_TRACE(way.name);
        click("StringGrid1", 4, 1);
        // Return on the current cell opens its editor, so the digits then go into the cell from S
        // to T.
        pressKey(Qt::Key_Return);
        typeText("5");
        way.go(form);
        typeText("7");
        pressKey(Qt::Key_Down);
        EXPECT_EQ(capacities().cell(4, 1), "57");
        // Down commits "57" and makes (4, 2) the current cell, which is model index (1, 3).
        EXPECT_EQ(grid("StringGrid1").currentIndex(), grid("StringGrid1").model()->index(1, 3));
    }
}
