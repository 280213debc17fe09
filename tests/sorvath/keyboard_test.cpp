/*
 * Keyboard and mouse tests on the main window, shown, active and unlocked, as a person uses it.
 * They cover tab order, the always-shown cell editor of the type table, typing, moving between
 * cells, selection, undo and clicks that miss every cell. They also cover the editor's context
 * menu, leaving the window and coming back, and pasting into the capacity box. The tests read the
 * results from the grid's cell store.
 */
#include "form_fixture.h"
#include "support/context_menu.h"
#include "support/focus_away.h"
#include "support/typing.h"

#include "common/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

using test_support::focusAfterEachPress;
using test_support::focused;
using test_support::focusedControl;
using test_support::pressKey;
using test_support::typeStrokes;
using test_support::typeText;

using Names = std::vector<std::string>;

// The main window shown and active, as a person finds it, then unlocked by "Принять".
class SorvathKeyboard : public sorvath_test::SorvathForm {
protected:
    // The window must be active before keys are pressed; if it never becomes active, the assert
    // ends the test before any keys are sent.
    void SetUp() override
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        button1->click();
    }

    // Null while no editor is shown.
    QLineEdit *shownEditor() const { return test_support::shownCellEditor(*grid1); }

    // Grid coordinates count the header row and column, while the model has neither: grid cell
    // (1,1) is model index (0,0).
    QModelIndex cellIndex(int col, int row) const { return grid1->model()->index(row - 1, col - 1); }

    void click(int col, int row)
    {
        // Clicks the centre of the cell.
        QTest::mouseClick(grid1->viewport(), Qt::LeftButton, {}, grid1->visualRect(cellIndex(col, row)).center());
    }

    void tabIntoTheTable()
    {
        edit1->setFocus();
        // In the unlocked order, Edit1 is followed by PageControl1 and then StringGrid1.
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Tab);
        ASSERT_EQ(focusedControl(), "StringGrid1");
    }

    // The editor is shown over the current cell and has the focus.
    void expectEditorOnCurrentCell()
    {
        QLineEdit *editor = shownEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(focused(), editor);
        // The editor's centre must match the current cell's, so it sits over that cell and not an
        // older one.
        EXPECT_EQ(editor->geometry().center(), grid1->visualRect(grid1->currentIndex()).center());
    }
};

TEST_F(SorvathKeyboard, TabAndShiftTabRunThroughTheWholeOrderAndLeaveTheGrid)
{
    struct Case {
        const char *name;
        bool locked;
        int page;
        Names order;
    };
    // While locked, the disabled grids and Button3 drop out of the order. On the result page,
    // StringGrid2 takes StringGrid1's place.
    const std::vector<Case> cases = {
        {"unlocked",
         false,
         0,
         {"Edit1", "PageControl1", "StringGrid1", "Edit2", "Button1", "Button2", "Chart1", "Button3"}},
        {"unlocked on the result page",
         false,
         1,
         {"Edit1", "PageControl1", "StringGrid2", "Edit2", "Button1", "Button2", "Chart1", "Button3"}},
        {"locked", true, 0, {"Edit1", "PageControl1", "Edit2", "Button1", "Button2", "Chart1"}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // The locked case comes last because nothing in the loop unlocks again.
        if (test.locked)
            form.N2Click();
        pages->setCurrentIndex(test.page);
        edit1->setFocus();
        // Once round each way, back to "Edit1".
        Names forwards(test.order.begin() + 1, test.order.end());
        forwards.push_back("Edit1");
        EXPECT_EQ(focusAfterEachPress(test.order.size(), Qt::Key_Tab), forwards);
        // Shift+Tab from Edit1 visits the order in reverse, starting at its last control and
        // ending at Edit1.
        const Names backwards(test.order.rbegin(), test.order.rend());
        EXPECT_EQ(focusAfterEachPress(test.order.size(), Qt::Key_Backtab, Qt::ShiftModifier), backwards);
    }
}

TEST_F(SorvathKeyboard, TabAndShiftTabLeaveTheGridFromAnOpenEditor)
{
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
        grid1->setFocus(Qt::TabFocusReason);
        typeText("ящик");
        ASSERT_NE(shownEditor(), nullptr);
        if (backwards)
            pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            pressKey(Qt::Key_Tab);
        // Tab leaves the grid instead of moving between cells, and what was typed stays in the
        // cell.
        EXPECT_EQ(focusedControl(), backwards ? "PageControl1" : "Edit2");
        EXPECT_EQ(cell(grid1, 1, 1), "ящик");
    }
}

TEST_F(SorvathKeyboard, TabbingIntoTheGridShowsTheEditorAndTypingReplacesTheCellAtOnce)
{
    button2->click();
    edit1->setFocus();
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focusedControl(), "StringGrid1");
    // Tabbing in makes the first type's name current and opens the editor on it straight away.
    EXPECT_EQ(grid1->currentIndex(), cellIndex(1, 1));
    expectEditorOnCurrentCell();

    typeText("ящик");
    EXPECT_EQ(cell(grid1, 1, 1), "ящик"); // before the editor closes
    pressKey(Qt::Key_Return);
    EXPECT_EQ(cell(grid1, 1, 1), "ящик");
    // Return commits the text but keeps the editor open on the same cell.
    expectEditorOnCurrentCell();

    pressKey(Qt::Key_Down);
    EXPECT_EQ(grid1->currentIndex(), cellIndex(1, 2));
    expectEditorOnCurrentCell();
    typeText("7");
    EXPECT_EQ(cell(grid1, 1, 2), "7");
}

// The grid had the focus before, so the cell clicked is already current when the click comes.
TEST_F(SorvathKeyboard, AKeyTypedRightAfterAClickOnTheCurrentCellIsTheEditorsFirstCharacter)
{
    button2->click();
    // The first click makes the cell current; moving focus to Edit2 then closes the editor.
    click(3, 2);
    ASSERT_EQ(grid1->currentIndex(), cellIndex(3, 2));
    edit2->setFocus();
    ASSERT_EQ(shownEditor(), nullptr);

    click(3, 2);
    typeText("5");
    EXPECT_EQ(cell(grid1, 3, 2), "5");
    expectEditorOnCurrentCell();
    pressKey(Qt::Key_Return);
    EXPECT_EQ(cell(grid1, 3, 2), "5");
    expectEditorOnCurrentCell();
}

TEST_F(SorvathKeyboard, ReturnPressesTheFocusedButton)
{
    button2->setFocus();
    pressKey(Qt::Key_Return);
    // Return on Button2 writes the sample; on Button3 it runs the calculation, giving one slice
    // per type.
    EXPECT_EQ(row(grid1, 2), (std::vector<QString>{"2", "тип В", "2", "9"}));

    button3->setFocus();
    pressKey(Qt::Key_Return);
    EXPECT_EQ(series->count(), 3);
}

TEST_F(SorvathKeyboard, AWholeTypeRowIsFilledByKeyboard)
{
    button2->click();
    tabIntoTheTable();
    // Typing "ящик" replaces the name. Right moves on to the weight and then the value, and Down
    // moves to row 2's value, replacing "9" with "8".
    typeStrokes({"ящик", Qt::Key_Right, "4", Qt::Key_Right, "11", Qt::Key_Down, "8"});
    EXPECT_EQ(row(grid1, 1), (std::vector<QString>{"1", "ящик", "4", "11"}));
    EXPECT_EQ(cell(grid1, 3, 2), "8");
    EXPECT_EQ(grid1->currentIndex(), cellIndex(3, 2));
    expectEditorOnCurrentCell();

    // Back along the row: Home puts the caret where Left can go no further; a cell entered has its
    // whole text selected, and Left leaves it at once.
    typeStrokes({Qt::Key_Home, Qt::Key_Left, Qt::Key_Left, "тип Ж"});
    EXPECT_EQ(row(grid1, 2), (std::vector<QString>{"2", "тип Ж", "2", "8"}));
    expectEditorOnCurrentCell();
}

TEST_F(SorvathKeyboard, EditingInsideATypeCellChangesOnlyWhatTheKeysTouch)
{
    button2->click();
    tabIntoTheTable();
    // In the weight cell "1": Home then "1" gives "11", End then "0" gives "110", and Shift+Left
    // selects the "0" so "5" replaces it.
    typeStrokes({Qt::Key_Right, Qt::Key_Home, "1", Qt::Key_End, "0", {Qt::Key_Left, Qt::ShiftModifier}, "5"});
    EXPECT_EQ(cell(grid1, 2, 1), "115");
    // A single undo step only takes back the last replacement, back to "110".
    typeStrokes({{Qt::Key_Z, Qt::ControlModifier}, Qt::Key_Return});
    EXPECT_EQ(cell(grid1, 2, 1), "110");
    expectEditorOnCurrentCell();
}

// The clicks land on the middle of a column header, on the border between two, and below the
// rows. The name being typed keeps its caret, its selection and its undo.
TEST_F(SorvathKeyboard, AClickThatReachesNoCellLeavesTheNameBeingTypedAsItWas)
{
    button2->click();
    QHeaderView *columns = grid1->horizontalHeader();
    ASSERT_EQ(grid1->model()->headerData(0, Qt::Horizontal).toString(), "Название типа");
    const int headerMiddle = columns->height() / 2;
    const QRect lastRow = grid1->visualRect(cellIndex(1, 3));
    const struct {
        const char *name;
        QWidget *widget;
        QPoint place;
    } clicks[] = {
        {"a column header", columns->viewport(),
         {columns->sectionViewportPosition(0) + columns->sectionSize(0) / 2, headerMiddle}},
        {"a column border", columns->viewport(), {columns->sectionViewportPosition(1), headerMiddle}},
        {"below the rows", grid1->viewport(), {lastRow.center().x(), lastRow.bottom() + 8}},
    };
    for (const auto &c : clicks) {
        SCOPED_TRACE(c.name);
        tabIntoTheTable();
        // Appends " А" and selects that last letter, so "Б" later replaces it if the selection
        // survived the click.
        typeStrokes({Qt::Key_End, " А", {Qt::Key_Left, Qt::ShiftModifier}});
        const QModelIndexList selected = grid1->selectionModel()->selectedIndexes();
        QTest::mouseClick(c.widget, Qt::LeftButton, {}, c.place);
        EXPECT_EQ(grid1->currentIndex(), cellIndex(1, 1));
        EXPECT_EQ(grid1->selectionModel()->selectedIndexes(), selected);
        expectEditorOnCurrentCell();
        typeText("Б");
        EXPECT_EQ(cell(grid1, 1, 1), "тип А Б");
        // Two undo steps take back "Б" and then the appended " А".
        typeStrokes({{Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier}});
        EXPECT_EQ(cell(grid1, 1, 1), "тип А");
        // Moves focus away so the next round tabs in afresh.
        edit2->setFocus();
    }
}

TEST_F(SorvathKeyboard, TheFirstRightClickOnAnotherCellShowsItsMenu)
{
    button2->click();
    tabIntoTheTable();
    // The right click moves the current cell as well as opening the menu.
    test_support::rightClick(grid1->viewport(), grid1->visualRect(cellIndex(2, 3)).center());
    EXPECT_EQ(grid1->currentIndex(), cellIndex(2, 3));
    expectEditorOnCurrentCell();
    QMenu *menu = test_support::shownMenu();
    ASSERT_NE(menu, nullptr);
    // The menu belongs to the cell editor, not to the grid.
    EXPECT_EQ(menu->parentWidget(), shownEditor());
    menu->close();
}

// The always-shown editor stays open, with its caret and its undo, through the menu and another
// window.
TEST_F(SorvathKeyboard, ANameBeingTypedGoesOnAfterTheMenuOrAnotherWindow)
{
    button2->click();
    for (const test_support::WayAway &way : test_support::waysAwayAndBack("&Файл")) {
        SCOPED_TRACE(way.name);
        click(1, 1);
        typeStrokes({Qt::Key_End, " long"});
        way.go(form);
        expectEditorOnCurrentCell();
        typeText("X");
        // The editor still has its caret at the end of the text.
        EXPECT_EQ(cell(grid1, 1, 1), "тип А longX");
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        // One undo removes both " long" and "X", so the undo history lasted through the way away
        // and back.
        EXPECT_EQ(cell(grid1, 1, 1), "тип А");
    }
}

// A spreadsheet cell comes with a line break.
TEST_F(SorvathKeyboard, ACapacityPastedWithALineBreakIsTheNumberTheBoxShows)
{
    button2->click();
    QApplication::clipboard()->setText("10\r\n");
    edit1->setFocus();
    typeStrokes({{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier}});
    // The line break is dropped from the paste.
    EXPECT_EQ(edit1->text(), "10");
    typeStrokes({{Qt::Key_Z, Qt::ControlModifier}});
    EXPECT_EQ(edit1->text(), "5");
    typeStrokes({{Qt::Key_V, Qt::ControlModifier}});
    common::ScopedBoxRecorder boxes;
    button3->click();
    EXPECT_TRUE(boxes.texts().empty());
    // The calculation reads the pasted capacity as 10 without any box, so the result table ends at
    // capacity 10.
    EXPECT_EQ(cell(grid2, 0, grid2->gridModel().gridRowCount() - 1), "10");
}

} // namespace
