#pragma once

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The ways a person takes the keyboard away from what they are typing, and back: to the menu bar
// and its menus, and to another window.
namespace test_support {

// A key as the keyboard delivers it: to the open menu while one is open, else to the focus.
inline void pressKeyOnTop(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup : QApplication::focusWidget(), key, modifiers);
    QCoreApplication::processEvents();
}

inline void pressKeysOnTop(const std::vector<Qt::Key> &keys)
{
    for (Qt::Key key : keys)
        pressKeyOnTop(key);
}

// A click on the menu bar's item with that caption, which opens its menu.
inline void clickMenuBarItem(QMenuBar &bar, const QString &caption)
{
    for (QAction *item : bar.actions()) {
        if (item->text() == caption) {
            QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(item).center());
            QCoreApplication::processEvents();
            return;
        }
    }
    ADD_FAILURE() << "no menu bar item " << caption.toStdString();
}

// Another program's window takes the activation, then the person comes back to window.
inline void visitAnotherWindow(QWidget &window)
{
    QWidget other;
    other.resize(120, 80);
    other.show();
    other.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A way away from the typing and back, by its name.
struct WayAway {
    std::string name;
    std::function<void(QWidget &window)> go;
};

// The ways that end without running a command: Alt or F10 then Escape, a click on the menu bar's
// first item then Escape twice (the first closes its menu, the second leaves the bar), another
// window.
inline std::vector<WayAway> waysAwayAndBack(const QString &firstMenuCaption)
{
    return {
        {"Alt, Escape", [](QWidget &) { pressKeysOnTop({Qt::Key_Alt, Qt::Key_Escape}); }},
        {"F10, Escape", [](QWidget &) { pressKeysOnTop({Qt::Key_F10, Qt::Key_Escape}); }},
        {"a click on the first menu, Escape twice",
         [firstMenuCaption](QWidget &window) {
             clickMenuBarItem(*window.findChild<QMenuBar *>(), firstMenuCaption);
             EXPECT_NE(QApplication::activePopupWidget(), nullptr);
             pressKeysOnTop({Qt::Key_Escape, Qt::Key_Escape});
         }},
        {"another window", [](QWidget &window) { visitAnotherWindow(window); }},
    };
}

} // namespace test_support
