#pragma once

#include "common/cell_store.h"
#include "common/grid_model.h"

#include <QColor>
#include <QTableView>

#include <map>
#include <memory>
#include <optional>

class QKeyEvent;
class QLineEdit;

namespace common {

// What the user may do with a grid's cells.
enum class GridOption {
    None = 0,
    Editing = 1,          // data cells take typed text, which is the cell's text at once
    AlwaysShowEditor = 2, // the current cell opens its editor as soon as it is current
    RangeSelect = 4,      // a range of cells can be selected
    ColSizing = 8,        // columns can be resized by dragging
    RowSizing = 16,       // rows can be resized by dragging
    RowMoving = 32,       // rows can be dragged to another place
};
constexpr GridOption operator|(GridOption a, GridOption b) { return GridOption(int(a) | int(b)); }
constexpr bool operator&(GridOption a, GridOption b) { return (int(a) & int(b)) != 0; }

enum class GridScrollBars { None, Vertical, Both };

// A string grid: the fixed row and column are shown as headers, the data cells below and beside
// them. By default its text lives in its own CellStore; a program may show any GridModel instead.
// Sizes are in pixels; the colour paints the data cells.
class StringGrid : public QTableView {
    Q_OBJECT
public:
    StringGrid(int colCount, int rowCount, QWidget *parent = nullptr);
    // Shows model, which the grid does not own.
    explicit StringGrid(GridModel *model, QWidget *parent = nullptr);
    ~StringGrid() override;

    // The grid's own store; only for a grid made with counts.
    CellStore &cells() { return *m_store; }
    GridModel &gridModel() { return *m_model; }

    void setOptions(GridOption options);
    void setScrollBars(GridScrollBars scrollBars);
    void setDefaultColWidth(int width);
    void setColWidth(int col, int width);
    void setDefaultRowHeight(int height);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void attach();
    void applyLayout();
    void paintCorner(QWidget *corner);
    void showEditorIfAlwaysShown();
    void endEditLeftBehind();
    void focusControlAfterGrid();
    static std::optional<CursorAction> cellMoveOf(const QLineEdit &editor, const QKeyEvent &key);
    void moveFromEditor(CursorAction action);

    std::unique_ptr<CellStore> m_store;
    std::unique_ptr<CellStoreModel> m_storeModel;
    GridModel *m_model = nullptr;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    std::map<int, int> m_colWidths;  // grid column -> width, where set apart from the default
    std::map<int, int> m_rowHeights; // grid row -> height, where set apart from the default
    bool m_layingOut = false;        // sizes change for the layout, not by the user
    QColor m_color;
    bool m_alwaysShowEditor = false;
};

} // namespace common
