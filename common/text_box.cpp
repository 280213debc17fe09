#include "common/text_box.h"

#include "common/one_line.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace common {
namespace {

bool typedWithAlt(const QKeyEvent &key)
{
    return (key.modifiers() & Qt::AltModifier) && !(key.modifiers() & Qt::ControlModifier) && !key.text().isEmpty();
}

// Sees the box's keys and focus before the box does.
class TextBoxKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            return typedWithAlt(*static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent *>(event)->reason() == Qt::MenuBarFocusReason) {
            // A box deselects its text when it loses the focus, but not to a popup; the menu bar
            // has the keyboard only as long as a popup would.
            QFocusEvent asForAPopup(QEvent::FocusOut, Qt::PopupFocusReason);
            QCoreApplication::sendEvent(watched, &asForAPopup);
            return true;
        }
        return false;
    }
};

} // namespace

void setUpTextBox(QLineEdit *box)
{
    keepFirstLine(box);
    auto *keys = new TextBoxKeys(box);
    box->installEventFilter(keys);
    // An editable combo box holds the focus for its field, and hands the field its keys and its
    // focus changes itself.
    if (auto *combo = qobject_cast<QComboBox *>(box->parentWidget()); combo && combo->lineEdit() == box)
        combo->installEventFilter(keys);
}

} // namespace common
