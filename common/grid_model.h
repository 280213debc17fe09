#pragma once

#include "common/cell_store.h"

#include <QAbstractTableModel>

namespace common {

// A string grid's contents in the grid's own terms: cells (column, row) from 0, counts that
// include the fixed row and column. The view shows the fixed row and column as its headers.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    virtual int gridColCount() const = 0;
    virtual int gridRowCount() const = 0;
    virtual int fixedCols() const = 0;
    virtual int fixedRows() const = 0;
    virtual QString cellText(int col, int row) const = 0;
    // Called for a data cell the user edits; grids that take no edits keep the default.
    virtual void setCellText(int col, int row, const QString &text);

    void setEditable(bool editable) { m_editable = editable; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool m_editable = false;
};

// The model of a grid whose text lives in a CellStore.
class CellStoreModel : public GridModel {
    Q_OBJECT
public:
    explicit CellStoreModel(CellStore &store, QObject *parent = nullptr);

    int gridColCount() const override { return m_store.colCount(); }
    int gridRowCount() const override { return m_store.rowCount(); }
    int fixedCols() const override { return m_store.fixedCols(); }
    int fixedRows() const override { return m_store.fixedRows(); }
    QString cellText(int col, int row) const override;
    void setCellText(int col, int row, const QString &text) override;

private:
    void storeChanged(CellStore::Change change, int col, int row);

    CellStore &m_store;
};

} // namespace common
