/*
 * Maps a string grid, addressed by (column, row) with its fixed rows and columns counted in, onto
 * a Qt table whose rows and columns are the data cells alone. The fixed row and column reach the
 * view as header data. Every model index is shifted by the fixed counts before it reaches cellText
 * or setCellText. CellStoreModel reads and writes a CellStore, and turns each change notice from
 * the store into a reset, a header change or a cell change.
 */
#include "common/grid_model.h"

namespace common {

void GridModel::setCellText(int, int, const QString &) {}

int GridModel::rowCount(const QModelIndex &parent) const
{
    // A table has no children, so a valid parent gets 0. A grid of 5 rows with 1 fixed row shows
    // 4.
    return parent.isValid() ? 0 : gridRowCount() - fixedRows();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : gridColCount() - fixedCols();
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // With one fixed column and one fixed row, index (row 0, column 0) reads grid cell (1, 1).
    return cellText(index.column() + fixedCols(), index.row() + fixedRows());
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_editable)
        return false;
    setCellText(index.column() + fixedCols(), index.row() + fixedRows(), value.toString());
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return fixedRows() > 0 ? QVariant(cellText(section + fixedCols(), 0)) : QVariant();
    return fixedCols() > 0 ? QVariant(cellText(0, section + fixedRows())) : QVariant();
}

CellStoreModel::CellStoreModel(CellStore &store, QObject *parent)
    : GridModel(parent)
    , m_store(store)
{
    // The store calls back into this model, so the store must not notify after the model is
    // destroyed.
    m_store.setListener([this](CellStore::Change change, int col, int row) { storeChanged(change, col, row); });
}

QString CellStoreModel::cellText(int col, int row) const
{
    return QString::fromStdString(m_store.cell(col, row));
}

void CellStoreModel::setCellText(int col, int row, const QString &text)
{
    m_store.setCell(col, row, text.toStdString());
}

void CellStoreModel::storeChanged(CellStore::Change change, int col, int row)
{
    if (change == CellStore::Change::Counts) {
        // The store has already changed; a reset makes every view ask again.
        beginResetModel();
        endResetModel();
        return;
    }
    if (col >= gridColCount() || row >= gridRowCount())
        return; // stored past the counts: shown once the grid grows over it
    // With one fixed row and column, a change to cell (3, 0) refreshes horizontal section 2, and a
    // change to (0, 5) refreshes vertical section 4.
    if (row < fixedRows() && col >= fixedCols())
        emit headerDataChanged(Qt::Horizontal, col - fixedCols(), col - fixedCols());
    else if (col < fixedCols() && row >= fixedRows())
        emit headerDataChanged(Qt::Vertical, row - fixedRows(), row - fixedRows());
    else if (row < fixedRows() && col < fixedCols())
        emit headerDataChanged(Qt::Horizontal, 0, 0); // the corner
    else {
        const QModelIndex cell = index(row - fixedRows(), col - fixedCols());
        emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    }
}

} // namespace common
