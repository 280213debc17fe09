#include "common/string_grid.h"

#include "common/colors.h"
#include "common/text_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <optional>

namespace common {
namespace {

// A cell's editor: a one-line box of the cell's size, in which a long text scrolls, as Qt's own
// editor would grow over the cells to its right. Its typing reaches the cell at once, not only
// when editing ends, and it types as every box of the forms does.
class CellEditorDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setEditorAlwaysShown(bool alwaysShown) { m_editorAlwaysShown = alwaysShown; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        setUpTextBox(editor);
        connect(editor, &QLineEdit::textEdited, this, [this, editor] {
            emit const_cast<CellEditorDelegate *>(this)->commitData(editor);
        });
        return editor;
    }

    // The view hands every change of the cell to its open editor, the editor's own typing
    // included. Written again with the text it holds, the editor would lose its caret, its
    // selection and its undo; only a text from elsewhere replaces its own.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const auto *lineEdit = qobject_cast<QLineEdit *>(editor);
        if (lineEdit && lineEdit->text() == index.data(Qt::EditRole).toString())
            return;
        QStyledItemDelegate::setEditorData(editor, index);
    }

protected:
    // Told that it lost the focus, the editor would close and lose its caret, its selection and
    // its undo.
    bool eventFilter(QObject *editor, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto *focusOut = static_cast<QFocusEvent *>(event);
            // The menu bar, a menu and another window have the keyboard only for a while, and hand
            // it back to the editor; the grid ends an edit left behind when the keyboard comes to
            // another control instead. The editor itself sees the focus go, as for a popup.
            if (focusOut->reason() == Qt::MenuBarFocusReason || focusOut->reason() == Qt::PopupFocusReason
                || focusOut->reason() == Qt::ActiveWindowFocusReason)
                return false;
            // A click on the grid outside its cells (a header, a border, the empty area) gives the
            // grid the focus: an always-shown editor stays as it is, and the grid hands it the focus
            // back. A click on a cell moves it there next.
            if (m_editorAlwaysShown && focusOut->reason() == Qt::MouseFocusReason
                && QApplication::focusWidget() == parent())
                return true;
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    bool m_editorAlwaysShown = false;
};

} // namespace

StringGrid::StringGrid(int colCount, int rowCount, QWidget *parent)
    : QTableView(parent)
    , m_store(std::make_unique<CellStore>(colCount, rowCount))
    , m_storeModel(std::make_unique<CellStoreModel>(*m_store))
    , m_model(m_storeModel.get())
{
    attach();
}

StringGrid::StringGrid(GridModel *model, QWidget *parent)
    : QTableView(parent)
    , m_model(model)
{
    attach();
}

// The editor goes after the grid, and its focus with it, which the grid must not hear.
StringGrid::~StringGrid()
{
    disconnect(qApp, nullptr, this, nullptr);
}

void StringGrid::attach()
{
    setModel(m_model);
    setItemDelegate(new CellEditorDelegate(this));
    // Tab and Shift+Tab go to the form's next and previous control; the arrows move between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone); // a long text is cut at the cell's edge, not shortened
    setCornerButtonEnabled(false);
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setHighlightSections(false);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        header->setMinimumSectionSize(1);
        // A header sizes its sections, and moves them where rows may move; a click on it selects nothing.
        header->setSectionsClickable(false);
    }
    if (auto *corner = findChild<QAbstractButton *>())
        corner->installEventFilter(this);
    // Sizes the user drags are kept like the program's own, also when the counts change.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int width) {
        if (!m_layingOut)
            m_colWidths[section + m_model->fixedCols()] = width;
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int height) {
        if (!m_layingOut)
            m_rowHeights[section + m_model->fixedRows()] = height;
    });
    connect(qApp, &QApplication::focusChanged, this, &StringGrid::endEditLeftBehind);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_layingOut = true;
        // A reset drops the editors, and the focus of one would go on to the next control: closed
        // first, it hands the focus to the grid, and no always-shown editor opens in its place.
        if (QWidget *editor = indexWidget(currentIndex()); editor && editor->hasFocus()) {
            commitData(editor);
            QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, &StringGrid::applyLayout);
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, [this] {
        if (auto *corner = findChild<QAbstractButton *>())
            corner->update();
    });
    setOptions(GridOption::None);
    setColor(clWindow());
    applyLayout();
}

void StringGrid::setOptions(GridOption options)
{
    m_model->setEditable(options & GridOption::Editing);
    EditTriggers triggers = NoEditTriggers;
    if (options & GridOption::Editing)
        triggers = AnyKeyPressed | DoubleClicked | EditKeyPressed | SelectedClicked;
    m_alwaysShowEditor = options & GridOption::AlwaysShowEditor;
    static_cast<CellEditorDelegate *>(itemDelegate())->setEditorAlwaysShown(m_alwaysShowEditor);
    if (m_alwaysShowEditor)
        triggers |= CurrentChanged;
    setEditTriggers(triggers);
    setSelectionBehavior(SelectItems);
    setSelectionMode(options & GridOption::RangeSelect ? ContiguousSelection : SingleSelection);
    horizontalHeader()->setSectionResizeMode(options & GridOption::ColSizing ? QHeaderView::Interactive
                                                                               : QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(options & GridOption::RowSizing ? QHeaderView::Interactive
                                                                             : QHeaderView::Fixed);
    verticalHeader()->setSectionsMovable(options & GridOption::RowMoving);
}

void StringGrid::setScrollBars(GridScrollBars scrollBars)
{
    setVerticalScrollBarPolicy(scrollBars == GridScrollBars::None ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(scrollBars == GridScrollBars::Both ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// A new default size applies to every column (row), as it does in the original grid.
void StringGrid::setDefaultColWidth(int width)
{
    m_defaultColWidth = width;
    m_colWidths.clear();
    applyLayout();
}

void StringGrid::setColWidth(int col, int width)
{
    m_colWidths[col] = width;
    applyLayout();
}

void StringGrid::setDefaultRowHeight(int height)
{
    m_defaultRowHeight = height;
    m_rowHeights.clear();
    applyLayout();
}

void StringGrid::setColor(const QColor &color)
{
    m_color = color;
    setDataColor(this, color);
}

// The fixed row and column follow the model: they may stop being fixed, and columns may come.
// A model reset gives every section the default size: the sizes that differ go back on.
void StringGrid::applyLayout()
{
    m_layingOut = true;
    auto widthOf = [this](int col) {
        const auto found = m_colWidths.find(col);
        return found == m_colWidths.end() ? m_defaultColWidth : found->second;
    };
    const int fixedCols = m_model->fixedCols();
    const int fixedRows = m_model->fixedRows();

    horizontalHeader()->setVisible(fixedRows > 0);
    horizontalHeader()->setFixedHeight(m_defaultRowHeight);
    verticalHeader()->setVisible(fixedCols > 0);
    verticalHeader()->setFixedWidth(widthOf(0));
    // Only a new default resizes every section.
    if (horizontalHeader()->defaultSectionSize() != m_defaultColWidth)
        horizontalHeader()->setDefaultSectionSize(m_defaultColWidth);
    if (verticalHeader()->defaultSectionSize() != m_defaultRowHeight)
        verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
    for (int col = fixedCols; col < m_model->gridColCount(); ++col)
        setColumnWidth(col - fixedCols, widthOf(col));
    for (const auto &[row, height] : m_rowHeights) {
        if (row >= fixedRows && row < m_model->gridRowCount())
            setRowHeight(row - fixedRows, height);
    }
    m_layingOut = false;
}

bool StringGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        if (const auto *editor = qobject_cast<QLineEdit *>(watched)) {
            if (const auto move = cellMoveOf(*editor, *static_cast<QKeyEvent *>(event))) {
                moveFromEditor(*move);
                return true;
            }
        }
    }
    if (event->type() == QEvent::Paint && watched == findChild<QAbstractButton *>()) {
        paintCorner(static_cast<QWidget *>(watched));
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

bool StringGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Qt holds a click on a selected cell for a double-click interval before it edits, and drops
    // every key typed meanwhile. The click opens the editor at once, so the next key lands in it.
    if (trigger == SelectedClicked && (editTriggers() & SelectedClicked) && selectionModel()->isSelected(index))
        trigger = AllEditTriggers;
    const bool handled = QTableView::edit(index, trigger, event);
    // The grid sees the editor's keys first, to take the arrows that leave its text.
    if (QWidget *editor = indexWidget(index))
        editor->installEventFilter(this);
    return handled;
}

// The cell an arrow key leads to from an open editor: Up and Down always leave the text. Left and
// Right leave it when the whole text is selected, as it is in a cell just entered, and when
// nothing is selected and the caret can go no further that way.
std::optional<QAbstractItemView::CursorAction> StringGrid::cellMoveOf(const QLineEdit &editor, const QKeyEvent &key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    const bool wholeSelected = editor.hasSelectedText() && editor.selectionLength() == editor.text().size();
    const bool caretFree = !editor.hasSelectedText();
    switch (key.key()) {
    case Qt::Key_Up:
        return MoveUp;
    case Qt::Key_Down:
        return MoveDown;
    case Qt::Key_Left:
        if (wholeSelected || (caretFree && editor.cursorPosition() == 0))
            return MoveLeft;
        return std::nullopt;
    case Qt::Key_Right:
        if (wholeSelected || (caretFree && editor.cursorPosition() == editor.text().size()))
            return MoveRight;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The editor of the cell left closes with its text in the cell; the neighbour's editor opens with
// its whole text selected, so that typing replaces it.
void StringGrid::moveFromEditor(CursorAction action)
{
    const QModelIndex next = moveCursor(action, Qt::NoModifier);
    if (!next.isValid() || next == currentIndex())
        return;
    setCurrentIndex(next);
    if (!indexWidget(next))
        edit(next, AllEditTriggers, nullptr);
}

void StringGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab in a cell's editor leaves the grid, as Tab on the grid itself does.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        return;
    }
    QTableView::closeEditor(editor, hint);
    showEditorIfAlwaysShown();
}

// Return opens the current cell's editor, as F2 does. Return in the editor closes it: the
// editor passes the key on, and it reaches the grid while the grid is still editing.
void StringGrid::keyPressEvent(QKeyEvent *event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && state() != EditingState
        && edit(currentIndex(), EditKeyPressed, event))
        return;
    QTableView::keyPressEvent(event);
}

// The right click that made a cell current has opened its always-shown editor there, where the
// menu is asked for: the menu is the editor's, at the first click.
bool StringGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ContextMenu) {
        const auto *request = static_cast<QContextMenuEvent *>(event);
        if (QWidget *editor = indexWidget(indexAt(request->pos()))) {
            QContextMenuEvent editorRequest(request->reason(), editor->mapFrom(viewport(), request->pos()),
                                            request->globalPos(), request->modifiers());
            QCoreApplication::sendEvent(editor, &editorRequest);
            return true;
        }
    }
    return QTableView::viewportEvent(event);
}

// An editor stays open while the menu bar, a menu or another window has the keyboard. Where the
// keyboard comes back to another control of the form, the edit ends as if it had gone there at
// once; an always-shown editor stays for the grid, which hands it the focus.
void StringGrid::endEditLeftBehind()
{
    QWidget *editor = indexWidget(currentIndex());
    const QWidget *focus = QApplication::focusWidget();
    if (!editor || !focus || focus->window() != window() || focus == editor || editor->isAncestorOf(focus)
        || qobject_cast<const QMenuBar *>(focus) || (focus == this && m_alwaysShowEditor))
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void StringGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // A click places the editor itself, on the cell it makes current, and an editor that the click
    // kept open takes the focus back; a closing editor hands the focus back for a moment, and
    // closeEditor decides then.
    if (event->reason() == Qt::MouseFocusReason) {
        if (QWidget *keptEditor = m_alwaysShowEditor ? indexWidget(currentIndex()) : nullptr)
            keptEditor->setFocus();
    } else if (event->reason() != Qt::OtherFocusReason) {
        showEditorIfAlwaysShown();
    }
}

void StringGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // Qt hands the focus of a disabled control on to the next one, but drops that of a control
    // inside it, such as the editor that a menu command left open.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && isActiveWindow() && !QApplication::focusWidget())
        focusControlAfterGrid();
    // Once a model is set, Qt stops handing a new font down to the top header; both headers
    // take the grid's font, which the grid takes from its form.
    if (event->type() == QEvent::FontChange) {
        for (QHeaderView *header : {horizontalHeader(), verticalHeader()})
            header->setFont(font());
    }
}

// The control that Tab leads to from the grid.
void StringGrid::focusControlAfterGrid()
{
    for (QWidget *control = nextInFocusChain(); control != this; control = control->nextInFocusChain()) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(window())
            && !isAncestorOf(control) && window()->isAncestorOf(control)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void StringGrid::showEditorIfAlwaysShown()
{
    if (m_alwaysShowEditor && hasFocus() && state() != EditingState && currentIndex().isValid())
        edit(currentIndex(), CurrentChanged, nullptr);
}

void StringGrid::paintCorner(QWidget *corner)
{
    QStyleOptionHeader option;
    option.initFrom(corner);
    // The corner button is disabled so that it selects nothing; its text follows the grid's state.
    option.state.setFlag(QStyle::State_Enabled, isEnabled());
    option.palette.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
    option.rect = corner->rect();
    option.text = m_model->cellText(0, 0);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    QPainter painter(corner);
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}

} // namespace common
