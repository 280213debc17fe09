/*
 * Presents a stack of run results as one grid. show drops the older tables the new one covers and
 * pushes the new one last. cellText answers each cell from the newest table that reaches it.
 */
#include "sorvath/loading_table_model.h"

#include <algorithm>

namespace sorvath {

LoadingTableModel::LoadingTableModel(Cells cells, QObject *parent)
    : GridModel(parent)
    , m_cells(cells)
{
}

void LoadingTableModel::setColumnCount(int count)
{
    // The reset makes attached views ask for the counts and cells again.
    beginResetModel();
    m_colCount = count;
    endResetModel();
}

void LoadingTableModel::show(std::shared_ptr<const LoadingTable> table)
{
    beginResetModel();
    // For example, an older 5×10 table stays under a new 6×8 one, because its rows 9 and 10 lie
    // outside the new table.
    std::erase_if(m_written, [&table](const std::shared_ptr<const LoadingTable> &older) {
        return older->columnCount() <= table->columnCount() && older->rowCount() <= table->rowCount();
    });
    m_colCount = table->columnCount();
    m_rowCount = table->rowCount();
    m_written.push_back(std::move(table));
    endResetModel();
}

QString LoadingTableModel::cellText(int col, int row) const
{
    // The DataOnly grid blanks the header row and column.
    if (m_cells == Cells::DataOnly && (col == 0 || row == 0))
        return {};
    // The search runs newest first, so a newer table wins wherever tables overlap.
    for (auto table = m_written.rbegin(); table != m_written.rend(); ++table) {
        if (col < (*table)->columnCount() && row < (*table)->rowCount())
            return QString::fromStdString((*table)->cellText(col, row));
    }
    return {};
}

} // namespace sorvath
