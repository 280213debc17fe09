#pragma once

#include "sorvath/loading_table.h"

#include "common/grid_model.h"

#include <memory>
#include <vector>

namespace sorvath {

// A grid of a run's results over their numbers, for the result table and for the hidden
// previous-stage table. Like any grid it keeps text independently of its counts: a run writes the
// rectangle of its own counts, and cells outside it keep what an earlier, larger run wrote, which
// shows when the columns grow without a new run writing them (a run that stops at a weight).
class LoadingTableModel : public common::GridModel {
    Q_OBJECT
public:
    // The previous-stage table holds the same numbers but never writes its header row and column.
    enum class Cells { WithHeaders, DataOnly };

    explicit LoadingTableModel(Cells cells, QObject *parent = nullptr);

    void setColumnCount(int count);
    // Takes the table's counts and shows its cells.
    void show(std::shared_ptr<const LoadingTable> table);

    int gridColCount() const override { return m_colCount; }
    int gridRowCount() const override { return m_rowCount; }
    int fixedCols() const override { return 1; }
    int fixedRows() const override { return 1; }
    QString cellText(int col, int row) const override;

private:
    Cells m_cells;
    int m_colCount = 5;
    int m_rowCount = 5;
    // Newest last; none lies wholly inside a newer one.
    std::vector<std::shared_ptr<const LoadingTable>> m_written;
};

} // namespace sorvath
