/*
 * Checks that CellStore keeps cell text apart from its row and column counts, clamps those counts,
 * and reports changes to a listener.
 */
#include "common/cell_store.h"

#include <gtest/gtest.h>

#include <vector>

using common::CellStore;

namespace {

TEST(CellStore, NeverWrittenCellsReadEmpty)
{
    CellStore store(4, 6);
    EXPECT_EQ(store.cell(0, 0), "");
    // Reads far outside the 4 by 6 store give empty text, not an error.
    EXPECT_EQ(store.cell(100, 100000), "");
}

TEST(CellStore, TextOutlivesTheCounts)
{
    CellStore store(4, 3);
    store.setCell(2, 10, "past the last row");
    EXPECT_EQ(store.cell(2, 10), "past the last row");
    store.setRowCount(12);
    EXPECT_EQ(store.cell(2, 10), "past the last row");
    // Shrinking the row count below row 10 leaves that row's text in place.
    store.setRowCount(2);
    EXPECT_EQ(store.cell(2, 10), "past the last row");
    store.setCell(1, 1, "x");
    store.setCell(1, 1, "");
    EXPECT_EQ(store.cell(1, 1), "");
}

TEST(CellStore, KeepsAtLeastOneRowAndFewerFixedRowsThanRows)
{
    CellStore store(4, 6);
    EXPECT_EQ(store.fixedRows(), 1);
    // A count of -3 is raised to 1 row, and the fixed rows fall to 0 so that they stay fewer than
    // the rows.
    store.setRowCount(-3);
    EXPECT_EQ(store.rowCount(), 1);
    EXPECT_EQ(store.fixedRows(), 0);
    store.setRowCount(6);
    EXPECT_EQ(store.fixedRows(), 0) << "a header row turned ordinary stays ordinary";
    EXPECT_EQ(store.fixedCols(), 1);
}

TEST(CellStore, TellsItsListenerOfEachChange)
{
    CellStore store(4, 4);
    std::vector<std::tuple<CellStore::Change, int, int>> changes;
    store.setListener([&](CellStore::Change change, int col, int row) { changes.emplace_back(change, col, row); });
    store.setCell(1, 2, "a");
    store.setRowCount(7);
    store.setRowCount(7);
    store.setColCount(4);
    // Only the cell write and the first change to 7 rows count; the repeated 7 and the unchanged 4
    // columns send nothing.
    ASSERT_EQ(changes.size(), 2u) << "a count set to its value changes nothing";
    EXPECT_EQ(changes[0], std::make_tuple(CellStore::Change::Cell, 1, 2));
    EXPECT_EQ(std::get<0>(changes[1]), CellStore::Change::Counts);
}

} // namespace
