#pragma once

#include "support/desktop.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

// A window's menu bar and the menus it opens, worked by a person's hand on a desktop (see
// desktop.h). Items are named by their captions without the ampersand of their keys.
namespace test_support {

inline QAction *findItem(const QList<QAction *> &items, const QString &caption)
{
    for (QAction *item : items) {
        if (QString(item->text()).remove(u'&') == caption)
            return item;
    }
    ADD_FAILURE() << "no item " << caption.toStdString();
    return nullptr;
}

inline void clickMenuBarItem(QMainWindow &window, const QString &caption)
{
    QMenuBar *bar = window.menuBar();
    if (QAction *item = findItem(bar->actions(), caption))
        pointAndClick(bar, bar->actionGeometry(item).center());
}

inline QMenu *openMenu()
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr) << "no menu open";
    return menu;
}

// The pointer passes over the open menu's items, as a person's does on the way to one.
inline void pointAtMenuItems()
{
    if (QMenu *menu = openMenu()) {
        for (QAction *item : menu->actions())
            QTest::mouseMove(menu, menu->actionGeometry(item).center());
    }
}

inline void clickMenuItem(const QString &caption)
{
    if (QMenu *menu = openMenu()) {
        if (QAction *item = findItem(menu->actions(), caption))
            pointAndClick(menu, menu->actionGeometry(item).center());
    }
}

// A click on the window's client area beside the open menu. The menu has the mouse while it is
// open, so the click reaches it, outside its edges.
inline void clickBesideMenu(QMainWindow &window)
{
    if (QMenu *menu = openMenu())
        pointAndClick(menu, menu->mapFromGlobal(window.centralWidget()->mapToGlobal(QPoint(20, 200))));
}

} // namespace test_support
