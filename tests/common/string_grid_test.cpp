/*
 * Checks common::StringGrid, a Qt view over text cells addressed as (column, row) whose first row
 * and column are fixed. The tests cover how the fixed cells become headers, and how counts, sizes,
 * colour and options change the view. They also cover how the cell editor answers keys, clicks and
 * pastes. cells() is the store the tests write and read directly. model() is the Qt model the view
 * shows, shifted one row and one column past the fixed ones. GridBetweenEdits puts an editable
 * grid between two edit boxes in an active window, so that focus moves and key presses behave as
 * on a form.
 */
#include "common/colors.h"
#include "common/string_grid.h"
#include "support/context_menu.h"
#include "support/typing.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using common::GridOption;
using common::StringGrid;
using test_support::pressKey;
using test_support::Stroke;
using test_support::typeStrokes;
using test_support::typeText;

namespace {

// In a 4 by 3 grid, cell (0, 0) is the corner and shows nowhere in the model. Cell (1, 0) heads
// model column 0 and cell (0, 1) heads model row 0. That leaves 3 data columns and 2 data rows.
TEST(StringGrid, ShowsTheFixedRowAndColumnAsHeaders)
{
    StringGrid grid(4, 3);
    grid.cells().setCell(0, 0, "C1");
    grid.cells().setCell(1, 0, "Xe");
    grid.cells().setCell(0, 1, "W");
    grid.cells().setCell(1, 1, "5");
    const QAbstractItemModel *model = grid.model();
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Xe");
    EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), "W");
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), "5");
    EXPECT_EQ(grid.gridModel().cellText(0, 0), "C1");
}

// Cells set past the row count are kept. Cell (1, 4) lies past the 2 rows, so the model has one
// data row until setRowCount(6) shows the cell as model row 3.
TEST(StringGrid, RowsPastTheCountShowOnceTheGridGrows)
{
    StringGrid grid(4, 2);
    grid.cells().setCell(1, 4, "hidden");
    EXPECT_EQ(grid.model()->rowCount(), 1);
    grid.cells().setRowCount(6);
    EXPECT_EQ(grid.model()->data(grid.model()->index(3, 0)).toString(), "hidden");
}

// With one row, no data row would remain below a header. The fixed row is then shown as data and
// becomes editable. The header stays hidden after the count grows back, and all 6 rows count as
// data.
TEST(StringGrid, ASingleRowTurnsTheHeaderRowIntoData)
{
    StringGrid grid(4, 5);
    grid.setOptions(common::GridOption::Editing);
    grid.cells().setCell(1, 0, "Св.коэф");
    grid.cells().setRowCount(1);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_EQ(grid.model()->data(grid.model()->index(0, 0)).toString(), "Св.коэф");
    EXPECT_TRUE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
    grid.cells().setRowCount(6);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_EQ(grid.model()->rowCount(), 6);
}

// setData refuses edits until the Editing option is on. Model index (0, 0) then writes store cell
// (1, 1).
TEST(StringGrid, EditsReachTheStoreOnlyWhenEditable)
{
    StringGrid grid(3, 3);
    QAbstractItemModel *model = grid.model();
    EXPECT_FALSE(model->setData(model->index(0, 0), "typed", Qt::EditRole));
    grid.setOptions(common::GridOption::Editing);
    EXPECT_TRUE(model->setData(model->index(0, 0), "typed", Qt::EditRole));
    EXPECT_EQ(grid.cells().cell(1, 1), "typed");
}

// The default column width also sizes the fixed column, seen as the vertical header's width.
// setColWidth(1) sizes model column 0. setColor sets the base colour of the disabled state too, so
// a disabled grid keeps it.
TEST(StringGrid, PixelSizesAndColour)
{
    StringGrid grid(4, 6);
    grid.setDefaultColWidth(40);
    grid.setColWidth(1, 90);
    grid.setDefaultRowHeight(24);
    EXPECT_EQ(grid.verticalHeader()->width(), 40);
    EXPECT_EQ(grid.columnWidth(0), 90);
    EXPECT_EQ(grid.columnWidth(1), 40);
    EXPECT_EQ(grid.rowHeight(0), 24);
    grid.setColor(common::clInactiveCaption());
    grid.setEnabled(false);
    EXPECT_EQ(grid.color(), common::clInactiveCaption());
    EXPECT_EQ(grid.palette().color(QPalette::Disabled, QPalette::Base), common::clInactiveCaption());
}

// Resizing a section stands for the user's drag: both go through the header.
TEST(StringGrid, SizesSetByTheUserOutliveCountChangesUntilANewDefault)
{
    StringGrid grid(4, 4);
    grid.setOptions(common::GridOption::ColSizing | common::GridOption::RowSizing);
    grid.setDefaultColWidth(40);
    grid.setDefaultRowHeight(24);
    grid.horizontalHeader()->resizeSection(1, 70);
    grid.verticalHeader()->resizeSection(0, 33);

    // Sizes the user set survive growing and shrinking. New sections take the defaults: column 4
    // gets 40 and row 7 gets 24.
    grid.cells().setRowCount(9);
    grid.cells().setColCount(6);
    EXPECT_EQ(grid.columnWidth(1), 70);
    EXPECT_EQ(grid.columnWidth(4), 40);
    EXPECT_EQ(grid.rowHeight(0), 33);
    EXPECT_EQ(grid.rowHeight(7), 24);
    // Shrinking to 2 rows keeps row 0's user height of 33.
    grid.cells().setRowCount(2);
    EXPECT_EQ(grid.rowHeight(0), 33);

    // A new default replaces the sizes the user set as well as the defaults.
    grid.setDefaultColWidth(50);
    grid.setDefaultRowHeight(20);
    EXPECT_EQ(grid.columnWidth(1), 50);
    EXPECT_EQ(grid.rowHeight(0), 20);
}

// A model of a million rows is shown without one object per cell.
class MillionRows : public common::GridModel {
public:
    int gridColCount() const override { return 3; }
    // With 1 fixed column and 1 fixed row, the view sees 2 model columns and 1'000'000 model rows.
    int gridRowCount() const override { return 1'000'001; }
    int fixedCols() const override { return 1; }
    int fixedRows() const override { return 1; }
    // Text is computed on each call, so nothing is stored per cell. Model row 999'999 is grid row
    // 1'000'000 and model column 1 is grid column 2, giving 2000000. The row header, column 0,
    // gives 0.
    QString cellText(int col, int row) const override { return QString::number(col * row); }
};

TEST(StringGrid, ShowsAnyGridModel)
{
    MillionRows rows;
    StringGrid grid(&rows);
    grid.resize(300, 200);
    grid.scrollToBottom();
    EXPECT_EQ(grid.model()->rowCount(), 1'000'000);
    EXPECT_EQ(grid.model()->headerData(999'999, Qt::Vertical).toString(), "0");
    EXPECT_EQ(grid.model()->data(grid.model()->index(999'999, 1)).toString(), "2000000");
}

// A shown window with an edit box on each side of an editable grid, as a form has them.
class GridBetweenEdits : public testing::Test {
protected:
    // The window must be active for key presses to reach the focused widget. The Tab tests rely on
    // focus running before, grid, after.
    void SetUp() override
    {
        auto *layout = new QHBoxLayout(&window);
        before = new QLineEdit;
        grid = new StringGrid(4, 4);
        after = new QLineEdit;
        for (QWidget *control : {static_cast<QWidget *>(before), static_cast<QWidget *>(grid),
                                 static_cast<QWidget *>(after)})
            layout->addWidget(control);
        grid->setOptions(common::GridOption::Editing | common::GridOption::RangeSelect);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Turns the grid's (column, row), which counts the fixed ones, into a model index: cell (1, 1)
    // is model row 0, column 0.
    QModelIndex cellIndex(int col, int row) const { return grid->model()->index(row - 1, col - 1); }
    void click(int col, int row)
    {
        // Clicks the centre of the cell's rectangle in the viewport, as a user pointing at the
        // cell would.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cellIndex(col, row)).center());
    }
    // Null when no cell editor is shown; the tests use it both to reach the editor and to check
    // that it closed.
    QLineEdit *openEditor() const { return test_support::shownCellEditor(*grid); }

    QWidget window;
    QLineEdit *before = nullptr;
    StringGrid *grid = nullptr;
    QLineEdit *after = nullptr;
};

// Arrows move the current cell, while Tab and Shift+Tab take focus out of the grid to the
// neighbouring edit box. Shift+Tab is sent as Key_Backtab, the key Qt reports for it.
TEST_F(GridBetweenEdits, TabAndShiftTabLeaveTheGridWhileArrowsMoveBetweenCells)
{
    using test_support::pressKey;
    grid->setFocus();
    grid->setCurrentIndex(cellIndex(1, 1));
    pressKey(Qt::Key_Right);
    EXPECT_EQ(grid->currentIndex(), cellIndex(2, 1));
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(test_support::focused(), after);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(test_support::focused(), grid);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(test_support::focused(), before);
}

TEST_F(GridBetweenEdits, TabInACellEditorKeepsTheTextAndLeavesTheGrid)
{
    // The second pass starts from a grid left by the first, so setFocus and setCurrentIndex put it
    // back each time.
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
        grid->setFocus();
        grid->setCurrentIndex(cellIndex(2, 2));
        // Typing opens the editor; the text includes a Cyrillic letter and a minus sign.
        test_support::typeText(backwards ? "-4" : "ж5");
        ASSERT_NE(openEditor(), nullptr);
        if (backwards)
            test_support::pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            test_support::pressKey(Qt::Key_Tab);
        EXPECT_EQ(test_support::focused(), backwards ? before : after);
        // Tab or Shift+Tab commits the editor's text before focus leaves, and the current cell
        // does not move.
        EXPECT_EQ(grid->cells().cell(2, 2), backwards ? "-4" : "ж5");
        EXPECT_EQ(grid->currentIndex(), cellIndex(2, 2));
    }
}

// Qt would wait a double-click interval before editing a clicked selected cell, dropping keys.
TEST_F(GridBetweenEdits, AKeyTypedRightAfterAClickOnASelectedCellIsTheEditorsFirstCharacter)
{
    grid->cells().setCell(1, 1, "old");
    grid->cells().setCell(3, 2, "old");
    click(1, 1);
    // The second click falls on the now selected current cell, the case in which Qt delays
    // editing. Both keys typed at once must reach the editor.
    click(1, 1);
    test_support::typeText("7ы");
    EXPECT_EQ(grid->cells().cell(1, 1), "7ы");

    // Return commits "7ы" and closes the editor before the range case.
    test_support::pressKey(Qt::Key_Return);
    // With a range selected, a click on a cell inside it must likewise let the next key start
    // editing.
    grid->selectionModel()->select(QItemSelection(cellIndex(1, 1), cellIndex(3, 3)), QItemSelectionModel::Select);
    click(3, 2);
    test_support::typeText("8");
    EXPECT_EQ(grid->cells().cell(3, 2), "8");
}

TEST_F(GridBetweenEdits, AnAlwaysShownEditorStaysOnTheCurrentCell)
{
    // With AlwaysShowEditor the editor opens as soon as the grid takes focus by Tab, and it shows
    // the current cell's text.
    grid->setOptions(common::GridOption::Editing | common::GridOption::AlwaysShowEditor);
    grid->cells().setCell(1, 1, "3");
    grid->setCurrentIndex(cellIndex(1, 1));
    before->setFocus();
    test_support::pressKey(Qt::Key_Tab);
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_EQ(openEditor()->text(), "3");

    test_support::typeText("12");
    test_support::pressKey(Qt::Key_Return);
    // "12" rather than "312" means typing replaced the text shown on opening.
    EXPECT_EQ(grid->cells().cell(1, 1), "12");
    ASSERT_NE(openEditor(), nullptr);
    // After Return commits, the always-shown editor stays open and keeps focus.
    EXPECT_TRUE(openEditor()->hasFocus());

    test_support::pressKey(Qt::Key_Down);
    ASSERT_NE(openEditor(), nullptr);
    // Down moves the current cell, and the editor follows it.
    EXPECT_EQ(grid->currentIndex(), cellIndex(1, 2));
}

struct EditCase {
    const char *name;
    const char *before;
    std::vector<Stroke> strokes;
    const char *after;
};

// F2 opens the editor with the whole text selected; a typed key opens it with that key alone.
TEST_F(GridBetweenEdits, EditingInsideACellChangesOnlyWhatTheKeysTouch)
{
    // With no editor open, typing "45" opens one holding only "45". The keys after that edit it in
    // place.
    const std::vector<EditCase> cases = {
        {"digits typed at the start", "0", {Qt::Key_F2, Qt::Key_Home, "12"}, "120"},
        {"Backspace in the middle", "12345",
         {Qt::Key_F2, Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Backspace}, "145"},
        {"digits typed before the first ones", "", {"45", Qt::Key_Left, Qt::Key_Left, "67"}, "6745"},
        {"Delete in the middle", "12345", {Qt::Key_F2, Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete}, "1345"},
        {"a selection made by Shift+arrows typed over", "12345",
         {Qt::Key_F2, Qt::Key_Home, Qt::Key_Right, {Qt::Key_Right, Qt::ShiftModifier},
          {Qt::Key_Right, Qt::ShiftModifier}, "ж"},
         "1ж45"},
        {"a selection made by Shift+Left deleted", "0.125",
         {Qt::Key_F2, Qt::Key_End, {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ShiftModifier},
          Qt::Key_Backspace, "7"},
         "0.17"},
        {"Ctrl+Z takes back a deletion", "120",
         {Qt::Key_F2, Qt::Key_Home, Qt::Key_Delete, {Qt::Key_Z, Qt::ControlModifier}}, "120"},
        {"Ctrl+Z takes back what was typed", "5",
         {Qt::Key_F2, Qt::Key_End, "9", {Qt::Key_Z, Qt::ControlModifier}}, "5"},
    };
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own text in cell (2, 2).
        grid->cells().setCell(2, 2, c.before);
        grid->setFocus();
        grid->setCurrentIndex(cellIndex(2, 2));
        typeStrokes(c.strokes);
        ASSERT_NE(openEditor(), nullptr);
        EXPECT_EQ(openEditor()->text().toStdString(), c.after);
        EXPECT_EQ(grid->cells().cell(2, 2), c.after) << "each key reaches the cell at once";
        // Return closes the editor, leaving the committed text in the store.
        pressKey(Qt::Key_Return);
        EXPECT_EQ(openEditor(), nullptr);
        EXPECT_EQ(grid->cells().cell(2, 2), c.after);
    }
}

// A write to the store while its cell is being edited replaces the editor's text, and later keys
// append to the new text: "12", then "77", then "8" gives "778".
TEST_F(GridBetweenEdits, ATextWrittenIntoTheCellWhileItsEditorIsOpenShowsInTheEditor)
{
    grid->setFocus();
    grid->setCurrentIndex(cellIndex(3, 1));
    typeText("12");
    grid->cells().setCell(3, 1, "77");
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_EQ(openEditor()->text(), "77");
    typeText("8");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(grid->cells().cell(3, 1), "778");
}

struct ArrowCase {
    const char *name;
    std::vector<Stroke> strokes;
    std::pair<int, int> cell; // column, row where the editor ends
    QString selected;         // the editor's selected text at the end
};

// The editor opens by F2 on cell (2, 2) holding "123", with its whole text selected and the caret
// at its end.
TEST_F(GridBetweenEdits, ArrowsLeaveTheEditorWithTheWholeTextSelectedOrWhereTheCaretCanGoNoFurther)
{
    // Left or Right leave the editor when its whole text is selected. They also leave at the edge
    // in their direction with nothing selected. Otherwise they only move the caret, and a partial
    // selection just collapses. Up and Down always leave. At the first data column or row no cell
    // lies further, so the editor stays.
    const std::vector<ArrowCase> cases = {
        {"Right at the end, all selected", {Qt::Key_Right}, {3, 2}, "123"},
        {"Left at the end, all selected", {Qt::Key_Left}, {1, 2}, "123"},
        {"Right at the start, all selected backwards",
         {Qt::Key_End, {Qt::Key_Home, Qt::ShiftModifier}, Qt::Key_Right},
         {3, 2},
         "123"},
        {"Left at the start", {Qt::Key_Home, Qt::Key_Left}, {1, 2}, "123"},
        {"Right at the start", {Qt::Key_Home, Qt::Key_Right}, {2, 2}, ""},
        {"Right at the end, nothing selected", {Qt::Key_End, Qt::Key_Right}, {3, 2}, "123"},
        {"Left inside the text", {Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, {2, 2}, ""},
        {"Left at the start, all selected backwards",
         {Qt::Key_End, {Qt::Key_Home, Qt::ShiftModifier}, Qt::Key_Left},
         {1, 2},
         "123"},
        {"Left at the start, a part selected",
         {Qt::Key_Home, Qt::Key_Right, {Qt::Key_Left, Qt::ShiftModifier}, Qt::Key_Left},
         {2, 2},
         ""},
        {"Right at the end, a part selected",
         {Qt::Key_End, Qt::Key_Left, {Qt::Key_Right, Qt::ShiftModifier}, Qt::Key_Right},
         {2, 2},
         ""},
        {"Up inside the text", {Qt::Key_Home, Qt::Key_Right, Qt::Key_Up}, {2, 1}, "123"},
        {"Down inside the text", {Qt::Key_Home, Qt::Key_Right, Qt::Key_Down}, {2, 3}, "123"},
        {"Left from the first column", {Qt::Key_Home, Qt::Key_Left, Qt::Key_Home, Qt::Key_Left}, {1, 2}, ""},
        {"Up from the first row", {Qt::Key_Up, Qt::Key_Up}, {2, 1}, "123"},
    };
    for (const ArrowCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Every data cell holds "123", so whichever cell the editor reaches has a known text.
        for (int col = 1; col <= 3; ++col) {
            for (int row = 1; row <= 3; ++row)
                grid->cells().setCell(col, row, "123");
        }
        grid->setFocus();
        grid->setCurrentIndex(cellIndex(2, 2));
        pressKey(Qt::Key_F2);
        typeStrokes(c.strokes);

        const auto [col, row] = c.cell;
        EXPECT_EQ(grid->currentIndex(), cellIndex(col, row));
        QLineEdit *editor = openEditor();
        ASSERT_NE(editor, nullptr) << "the editor stays open";
        EXPECT_EQ(test_support::focused(), editor);
        // The editor's centre matches the new cell's, so it moved with the current cell.
        EXPECT_EQ(editor->geometry().center(), grid->visualRect(cellIndex(col, row)).center());
        // Only the cell the editor ends on is selected.
        EXPECT_EQ(grid->selectionModel()->selectedIndexes(), QModelIndexList{cellIndex(col, row)});
        EXPECT_EQ(editor->selectedText(), c.selected);
        // Escape closes the editor before the next case starts.
        pressKey(Qt::Key_Escape);
    }
}

// Every cell of the row holds text. A cell entered has its whole text selected, so each press
// takes the editor one cell on.
TEST_F(GridBetweenEdits, LeftAndRightTakeTheEditorOneCellAPress)
{
    struct Case {
        const char *name;
        GridOption options;
        std::function<void()> enterLastCell;
    };
    // Three ways into the editor on cell (3, 2): F2 after a click, a second click on the current
    // cell, or one click with AlwaysShowEditor.
    const std::vector<Case> cases = {
        {"a click, then F2", GridOption::Editing, [this] { click(3, 2); pressKey(Qt::Key_F2); }},
        {"a click, then a click on the current cell", GridOption::Editing, [this] { click(3, 2); click(3, 2); }},
        {"a click, the editor always shown", GridOption::Editing | GridOption::AlwaysShowEditor,
         [this] { click(3, 2); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        grid->setOptions(c.options);
        // Row 2 gets "11", "12" and "13", so every cell the editor enters holds text.
        for (int col = 1; col <= 3; ++col)
            grid->cells().setCell(col, 2, "1" + std::to_string(col));
        grid->setFocus();
        grid->setCurrentIndex(cellIndex(1, 1));
        c.enterLastCell();
        ASSERT_NE(openEditor(), nullptr);
        std::vector<int> columns;
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right}) {
            pressKey(key);
            columns.push_back(grid->currentIndex().column() + 1);
        }
        // Column 1 is the first data column, so 2, 1, 2, 3 shows that no press was lost or
        // doubled.
        EXPECT_EQ(columns, (std::vector<int>{2, 1, 2, 3}));
        ASSERT_NE(openEditor(), nullptr);
        // Back in column 3, the editor holds "13" with all of it selected.
        EXPECT_EQ(openEditor()->selectedText(), "13");
        pressKey(Qt::Key_Escape);
    }
}

TEST_F(GridBetweenEdits, ReturnOpensTheEditorAsF2DoesAndReturnInItClosesIt)
{
    grid->cells().setCell(2, 2, "8");
    grid->setFocus();
    grid->setCurrentIndex(cellIndex(2, 2));
    // Keypad Enter carries KeypadModifier, as a real keypad key does; both keys must act alike.
    for (const auto &[name, key, modifiers] : {std::tuple("Return", Qt::Key_Return, Qt::NoModifier),
                                               std::tuple("keypad Enter", Qt::Key_Enter, Qt::KeypadModifier)}) {
        SCOPED_TRACE(name);
        pressKey(key, modifiers);
        ASSERT_NE(openEditor(), nullptr);
        EXPECT_EQ(test_support::focused(), openEditor());
        // Opening by Return selects the whole text, as F2 does.
        EXPECT_EQ(openEditor()->selectedText(), "8");
        // End drops the selection, so "5" appends, giving "85".
        typeStrokes({Qt::Key_End, "5"});
        pressKey(key, modifiers);
        EXPECT_EQ(openEditor(), nullptr);
        // Closing returns focus to the grid itself.
        EXPECT_EQ(test_support::focused(), grid);
        EXPECT_EQ(grid->cells().cell(2, 2), "85");
        // Resets the cell so that the second key starts from "8" again.
        grid->cells().setCell(2, 2, "8");
    }
}

TEST_F(GridBetweenEdits, TheEditorKeepsTheSizeOfItsCellWhateverItHolds)
{
    grid->setDefaultColWidth(30);
    grid->cells().setCell(2, 1, "7");
    grid->setFocus();
    grid->setCurrentIndex(cellIndex(1, 1));
    // A ten-digit text is far wider than the 30-pixel column.
    typeText("2000000000");
    ASSERT_NE(openEditor(), nullptr);
    // The editor must fit inside its cell and must not cover the next one, however long the text.
    EXPECT_TRUE(grid->visualRect(cellIndex(1, 1)).contains(openEditor()->geometry()));
    EXPECT_FALSE(openEditor()->geometry().intersects(grid->visualRect(cellIndex(2, 1))));
    EXPECT_EQ(grid->cells().cell(1, 1), "2000000000");
}

// The editor is always shown; the clicks land on the middle of a column header, on the border
// between two column headers, and below the last row.
TEST_F(GridBetweenEdits, AClickThatReachesNoCellLeavesTheShownEditorAsItWas)
{
    grid->setOptions(GridOption::Editing | GridOption::AlwaysShowEditor | GridOption::ColSizing);
    QHeaderView *columns = grid->horizontalHeader();
    const int headerMiddle = columns->height() / 2;
    const QModelIndex lastRow = cellIndex(1, 3);
    const struct {
        const char *name;
        QWidget *widget;
        QPoint place;
    } clicks[] = {
        {"a column header", columns->viewport(), {columns->sectionViewportPosition(0) + 10, headerMiddle}},
        {"a column border", columns->viewport(), {columns->sectionViewportPosition(1), headerMiddle}},
        {"below the rows", grid->viewport(),
         {grid->visualRect(lastRow).center().x(), grid->visualRect(lastRow).bottom() + 8}},
    };
    // The click below the rows must still fall inside the viewport, or it would not reach the grid
    // at all.
    ASSERT_LT(clicks[2].place.y(), grid->viewport()->height());
    for (const auto &c : clicks) {
        SCOPED_TRACE(c.name);
        grid->cells().setCell(2, 2, "ящик");
        grid->setFocus();
        grid->setCurrentIndex(cellIndex(2, 2));
        // End and 'и' make "ящики". Home and Shift+Right then select "я" with the caret at 1, the
        // state the checks after the click expect unchanged.
        typeStrokes({Qt::Key_End, "и", Qt::Key_Home, {Qt::Key_Right, Qt::ShiftModifier}});
        QLineEdit *editor = openEditor();
        ASSERT_NE(editor, nullptr);

        QTest::mouseClick(c.widget, Qt::LeftButton, {}, c.place);
        EXPECT_EQ(openEditor(), editor);
        EXPECT_EQ(test_support::focused(), editor);
        EXPECT_EQ(grid->currentIndex(), cellIndex(2, 2));
        EXPECT_EQ(editor->selectedText(), "я");
        EXPECT_EQ(editor->cursorPosition(), 1);
        // Typing over the selection shows the click kept it: "я" becomes "Я", giving "Ящики".
        typeText("Я");
        EXPECT_EQ(grid->cells().cell(2, 2), "Ящики");
        // Two undos take back the replacement and the typed 'и', back to "ящик". The editor's undo
        // history survived the click.
        typeStrokes({{Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier}});
        EXPECT_EQ(grid->cells().cell(2, 2), "ящик");
        pressKey(Qt::Key_Escape);
    }
}

// The editor is always shown on another cell. One right click on (3, 3) makes that cell current
// and moves the editor there with its text. It also opens the editor's own context menu.
TEST_F(GridBetweenEdits, TheFirstRightClickOnAnotherCellShowsTheMenuOfItsShownEditor)
{
    grid->setOptions(GridOption::Editing | GridOption::AlwaysShowEditor);
    grid->cells().setCell(3, 3, "42");
    grid->setFocus();
    grid->setCurrentIndex(cellIndex(1, 1));
    ASSERT_NE(openEditor(), nullptr);

    test_support::rightClick(grid->viewport(), grid->visualRect(cellIndex(3, 3)).center());
    EXPECT_EQ(grid->currentIndex(), cellIndex(3, 3));
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_EQ(openEditor()->text(), "42");
    QMenu *menu = test_support::shownMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parentWidget(), openEditor());
    // Closing the menu keeps it from outliving the test's window.
    menu->close();
}

// After an arrow moves the current cell, typing replaces the old text rather than appending to it.
// This holds whether the editor opens on typing or is always shown.
TEST_F(GridBetweenEdits, TypingAfterAnArrowReplacesTheNextCellsText)
{
    for (const GridOption options :
         {GridOption::Editing, GridOption::Editing | GridOption::AlwaysShowEditor | GridOption::RangeSelect}) {
        SCOPED_TRACE(options & GridOption::AlwaysShowEditor ? "editor always shown" : "editor opened by a key");
        grid->setOptions(options);
        grid->cells().setCell(2, 1, "old");
        grid->cells().setCell(2, 2, "old");
        grid->setFocus();
        grid->setCurrentIndex(cellIndex(1, 1));
        // "ящик" goes into (1, 1). Right moves to (2, 1), where "4" replaces "old". Down commits
        // it and moves to (2, 2), where "9" replaces "old" and Return commits.
        typeStrokes({"ящик", Qt::Key_Right, "4", Qt::Key_Down, "9", Qt::Key_Return});
        EXPECT_EQ(grid->cells().cell(1, 1), "ящик");
        EXPECT_EQ(grid->cells().cell(2, 1), "4");
        EXPECT_EQ(grid->cells().cell(2, 2), "9");
    }
}

TEST_F(GridBetweenEdits, ALineBreakPastedIntoACellEndsWhatTheCellTakes)
{
    grid->cells().setCell(2, 3, "5");
    grid->setFocus();
    grid->setCurrentIndex(cellIndex(2, 3));
    QApplication::clipboard()->setText("10\r\nnext line");
    // Ctrl+V over the selected "5" takes only "10", the part before the CR LF.
    typeStrokes({Qt::Key_F2, {Qt::Key_V, Qt::ControlModifier}});
    EXPECT_EQ(grid->cells().cell(2, 3), "10");
    // Shift+Insert at the start adds another "10" before it, and Return commits "1010".
    typeStrokes({Qt::Key_Home, {Qt::Key_Insert, Qt::ShiftModifier}, Qt::Key_Return});
    EXPECT_EQ(grid->cells().cell(2, 3), "1010");
}

// The click lands on the middle of the header section, away from the edges that size it.
TEST_F(GridBetweenEdits, AClickOnAHeaderChangesNeitherTheSelectionNorTheCurrentCell)
{
    // Every header option is on, so the headers in this test are ones that also size and move
    // sections.
    grid->setOptions(GridOption::Editing | GridOption::RangeSelect | GridOption::ColSizing | GridOption::RowSizing
                     | GridOption::RowMoving);
    grid->setFocus();
    grid->setCurrentIndex(cellIndex(2, 2));
    // Typing "7" opens the editor on (2, 2). The header clicks must neither move it nor lose its
    // text.
    typeText("7");
    QHeaderView *columns = grid->horizontalHeader();
    QHeaderView *rows = grid->verticalHeader();
    const QPoint columnMiddle(columns->sectionViewportPosition(0) + columns->sectionSize(0) / 2, columns->height() / 2);
    const QPoint rowMiddle(rows->width() / 2, rows->sectionViewportPosition(2) + rows->sectionSize(2) / 2);
    for (const auto &[header, place] : {std::pair(columns, columnMiddle), std::pair(rows, rowMiddle)}) {
        SCOPED_TRACE(header == columns ? "column header" : "row header");
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, place);
        // A double click follows the single one; neither may select a whole row or column.
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, place);
        EXPECT_EQ(grid->currentIndex(), cellIndex(2, 2));
        EXPECT_EQ(grid->selectionModel()->selectedIndexes(), QModelIndexList{cellIndex(2, 2)});
        EXPECT_EQ(grid->cells().cell(2, 2), "7");
    }
}

} // namespace
