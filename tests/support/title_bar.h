#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QSpontaneKeyEvent>
#include <QStringList>
#include <QWidget>

// What a window asks of the window manager, and the window manager's own close command.
namespace test_support {

// The title-bar buttons a window asks for, in their order on the bar: "minimise maximise close",
// "close", "" for a title bar without buttons, or "no title bar".
inline QString titleBarButtons(const QWidget &window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    if (flags & Qt::FramelessWindowHint)
        return "no title bar";
    QStringList buttons;
    if (flags & Qt::WindowMinimizeButtonHint)
        buttons << "minimise";
    if (flags & Qt::WindowMaximizeButtonHint)
        buttons << "maximise";
    if (flags & Qt::WindowCloseButtonHint)
        buttons << "close";
    return buttons.join(' ');
}

// The close request a window manager sends, by its close box, a key or its window menu.
inline void closeAsTheWindowManagerDoes(QWidget &window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    // sendEvent() would mark it as the program's own.
    QApplication::instance()->notify(&window, &close);
}

} // namespace test_support
