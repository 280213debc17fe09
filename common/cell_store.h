#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace common {

// The text of a string grid, addressed (column, row) from 0. A cell's text is kept whatever the
// current counts: cells past them can be written and read, and show once the counts grow over
// them. A cell never written reads as empty text.
class CellStore {
public:
    enum class Change { Cell, Counts };
    // Told after every change (setting a count to its value is none); a Counts change passes -1
    // for the column and the row.
    using Listener = std::function<void(Change change, int col, int row)>;

    CellStore(int colCount, int rowCount, int fixedCols = 1, int fixedRows = 1);

    const std::string &cell(int col, int row) const;
    void setCell(int col, int row, std::string text);

    int colCount() const { return m_colCount; }
    int rowCount() const { return m_rowCount; }
    int fixedCols() const { return m_fixedCols; }
    int fixedRows() const { return m_fixedRows; }

    // A count below 1 becomes 1. There are always fewer fixed rows (columns) than rows (columns):
    // a count of 1 turns the fixed one into an ordinary one, and no later count turns it back.
    void setColCount(int count);
    void setRowCount(int count);

    void setListener(Listener listener) { m_listener = std::move(listener); }

private:
    static std::uint64_t key(int col, int row);
    void notify(Change change, int col, int row) const;

    std::unordered_map<std::uint64_t, std::string> m_cells;
    int m_colCount;
    int m_rowCount;
    int m_fixedCols;
    int m_fixedRows;
    Listener m_listener;
};

} // namespace common
