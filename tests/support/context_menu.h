#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

// A right click and the context menu it opens, as a person meets them. The menus the tests meet
// pop up and return at once; none runs a loop of its own.
namespace test_support {

// The press, then the request for a context menu that the window system sends on it to the widget
// under the mouse, then the release. The tests' platform makes a menu that pops up the active
// window; that happens while the menu is up, where it changes no focus.
inline void rightClick(QWidget *widget, QPoint place)
{
    QTest::mousePress(widget, Qt::RightButton, {}, place);
    QContextMenuEvent request(QContextMenuEvent::Mouse, place, widget->mapToGlobal(place));
    QApplication::sendEvent(widget, &request);
    QCoreApplication::processEvents();
    QTest::mouseRelease(widget, Qt::RightButton, {}, place);
}

inline QMenu *shownMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Chooses the enabled item of the shown menu whose text starts with caption, which the menu then
// runs; false when there is no such item.
inline bool chooseMenuItem(const QString &caption)
{
    QMenu *menu = shownMenu();
    if (!menu)
        return false;
    for (QAction *item : menu->actions()) {
        if (item->isEnabled() && item->text().startsWith(caption)) {
            menu->close();
            item->trigger();
            return true;
        }
    }
    return false;
}

} // namespace test_support
