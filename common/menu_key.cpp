/*
 * Installs an application-wide event filter, parented to owner, that turns a plain F10 press on
 * any widget into a synthetic Alt sequence sent to that same widget.
 */
#include "common/menu_key.h"

#include <QApplication>
#include <QKeyEvent>

namespace common {
namespace {

class MenuKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift+F10, Ctrl+F10 and the like pass through untouched.
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::NoModifier)
            return false;
        // The menu bar watches for Alt pressed and released with nothing in between.
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(receiver, &override);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(receiver, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(receiver, &release);
        // Returning true keeps the F10 itself from reaching the widget.
        return true;
    }
};

} // namespace

void installMenuKey(QObject *owner)
{
    // The filter is a child of owner, so deleting owner deletes the filter, and Qt removes a
    // destroyed filter from the application.
    QCoreApplication::instance()->installEventFilter(new MenuKey(owner));
}

} // namespace common
