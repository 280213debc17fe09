/*
 * Keeps grid text sparsely in a hash map keyed by column and row, where empty text means no entry.
 * Cells outside the current counts cost nothing until they are written. Each cell write, and each
 * count change that alters a value, goes through notify, which calls the listener if one is set.
 */
#include "common/cell_store.h"

#include <algorithm>
#include <stdexcept>

namespace common {

CellStore::CellStore(int colCount, int rowCount, int fixedCols, int fixedRows)
    : m_colCount(std::max(colCount, 1))
    , m_rowCount(std::max(rowCount, 1))
    , m_fixedCols(std::clamp(fixedCols, 0, m_colCount - 1))
    , m_fixedRows(std::clamp(fixedRows, 0, m_rowCount - 1))
{
}

// The column fills the high 32 bits and the row the low ones, so (2, 5) becomes 2·2^32 + 5.
// Negative indices throw out_of_range instead of aliasing a large index.
std::uint64_t CellStore::key(int col, int row)
{
    if (col < 0 || row < 0)
        throw std::out_of_range("grid cell (" + std::to_string(col) + ", " + std::to_string(row) + ")");
    return (std::uint64_t(std::uint32_t(col)) << 32) | std::uint32_t(row);
}

const std::string &CellStore::cell(int col, int row) const
{
    static const std::string empty;
    const auto found = m_cells.find(key(col, row));
    return found == m_cells.end() ? empty : found->second;
}

void CellStore::setCell(int col, int row, std::string text)
{
    // Empty text erases the entry, so the map holds only non-empty cells and a cleared cell reads
    // back the shared empty string.
    if (text.empty())
        m_cells.erase(key(col, row));
    else
        m_cells[key(col, row)] = std::move(text);
    notify(Change::Cell, col, row);
}

void CellStore::setColCount(int count)
{
    // The count is clamped before the comparison, so setColCount(0) on a one-column store is no
    // change and sends no notice.
    if (std::max(count, 1) == m_colCount)
        return;
    m_colCount = std::max(count, 1);
    m_fixedCols = std::min(m_fixedCols, m_colCount - 1);
    notify(Change::Counts, -1, -1);
}

void CellStore::setRowCount(int count)
{
    if (std::max(count, 1) == m_rowCount)
        return;
    m_rowCount = std::max(count, 1);
    m_fixedRows = std::min(m_fixedRows, m_rowCount - 1);
    notify(Change::Counts, -1, -1);
}

void CellStore::notify(Change change, int col, int row) const
{
    if (m_listener)
        m_listener(change, col, row);
}

} // namespace common
