#include "common/one_line.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>

namespace common {
namespace {

bool isLineBreak(QChar ch)
{
    return ch == u'\n' || ch == u'\r' || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator;
}

bool hasLineBreak(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), isLineBreak);
}

QString firstLine(const QString &text)
{
    return text.first(std::find_if(text.cbegin(), text.cend(), isLineBreak) - text.cbegin());
}

// The box keeps no line break, so every one in its new text is in the run just inserted, which
// ends at the caret.
class FirstLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const auto lineBreak = std::find_if(input.cbegin(), input.cbegin() + pos, isLineBreak);
        if (lineBreak != input.cbegin() + pos) {
            // The rest of the inserted run goes; the text that stood after the caret stays.
            const int cut = int(lineBreak - input.cbegin());
            input.remove(cut, pos - cut);
            pos = cut;
        }
        return Acceptable;
    }
};

// Qt keeps a paste apart from the typing before and after it in the undo history. Of the box's
// public operations only a move of the caret ends a step: the caret steps aside and back. A
// selection that the paste replaces starts a step of its own.
void endUndoStep(QLineEdit &edit)
{
    if (edit.hasSelectedText() || edit.text().isEmpty())
        return;
    const int caret = edit.cursorPosition();
    edit.setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
    edit.setCursorPosition(caret);
}

// Sees every text that a person pastes or drops into the box before the box does. A pasted text of
// one line goes on to the box's own handling; of any other, the box takes the first line as a
// paste. A drop always comes to the box as the drop of its first line.
class FirstLineInput : public QObject {
public:
    explicit FirstLineInput(QLineEdit *edit)
        : QObject(edit)
        , m_edit(*edit)
    {
        edit->installEventFilter(this);
    }

protected:
    // The box's own events, and those that the widget holding it hands it itself, past its
    // event filters.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_edit.isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return pastedByKey(*static_cast<QKeyEvent *>(event));
        case QEvent::ContextMenu:
            return static_cast<QWidget *>(watched)->contextMenuPolicy() == Qt::DefaultContextMenu
                && showContextMenu(*static_cast<QContextMenuEvent *>(event));
        case QEvent::MouseButtonRelease:
            return watched == &m_edit && pastedByMiddleClick(*static_cast<QMouseEvent *>(event));
        case QEvent::Drop:
            return watched == &m_edit && dropped(*static_cast<QDropEvent *>(event));
        default:
            return false;
        }
    }

private:
    // Whether text had a line break, and so was pasted here as its first line.
    bool pasteFirstLine(const QString &text)
    {
        if (!hasLineBreak(text))
            return false;
        endUndoStep(m_edit);
        m_edit.insert(firstLine(text));
        endUndoStep(m_edit);
        return true;
    }

    // A paste of nothing leaves the box as it was: Qt's own would erase the selected text.
    bool pastedByKey(const QKeyEvent &key)
    {
        if (!key.matches(QKeySequence::Paste))
            return false;
        // Where the platform binds Ctrl+Shift+Insert to pasting, it pastes the mouse selection.
        const bool selection = key.key() == Qt::Key_Insert
            && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        const QString text
            = QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
        return text.isEmpty() || pasteFirstLine(text);
    }

    bool pastedByMiddleClick(const QMouseEvent &release)
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (release.button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        const QString text = clipboard->text(QClipboard::Selection);
        if (text.isEmpty())
            return true;
        if (!hasLineBreak(text))
            return false;
        m_edit.deselect();
        return pasteFirstLine(text);
    }

    // The box's own menu, whose paste item reads the clipboard when it is chosen. The item is
    // known by its caption, in the language Qt's texts are read in, before the shortcut.
    bool showContextMenu(const QContextMenuEvent &event)
    {
        QMenu *menu = m_edit.createStandardContextMenu();
        for (QAction *item : menu->actions()) {
            if (item->text().section(u'\t', 0, 0) != QLineEdit::tr("&Paste"))
                continue;
            item->disconnect(&m_edit);
            connect(item, &QAction::triggered, this, [this] {
                if (!pasteFirstLine(QGuiApplication::clipboard()->text()))
                    m_edit.paste();
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event.globalPos());
        return true;
    }

    // The box takes the first line of a dropped text as it would the whole text, and as a step of
    // undo of its own, as a paste is: on its own, it would join the drop to the typing before it.
    bool dropped(QDropEvent &drop)
    {
        const QString text = drop.mimeData()->text();
        if (m_dropping || text.isEmpty())
            return false;
        QMimeData firstLineOnly;
        firstLineOnly.setText(firstLine(text));
        QDropEvent ownDrop(drop.position(), drop.possibleActions(), &firstLineOnly, drop.buttons(), drop.modifiers());
        ownDrop.setDropAction(drop.dropAction());
        endUndoStep(m_edit);
        m_dropping = true;
        QCoreApplication::sendEvent(&m_edit, &ownDrop);
        m_dropping = false;
        endUndoStep(m_edit);
        drop.setDropAction(ownDrop.dropAction());
        drop.setAccepted(ownDrop.isAccepted());
        return true;
    }

    QLineEdit &m_edit;
    bool m_dropping = false; // the drop that the box is taking is this filter's own
};

} // namespace

void keepFirstLine(QLineEdit *edit)
{
    auto *input = new FirstLineInput(edit);
    // An editable combo box holds the focus for its field, and hands the field its keys and its
    // context menu itself.
    if (auto *combo = qobject_cast<QComboBox *>(edit->parentWidget()); combo && combo->lineEdit() == edit)
        combo->installEventFilter(input);
    edit->setValidator(new FirstLineValidator(edit));
}

} // namespace common
