#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>

// Keys as a person types them: each goes to whatever widget has the focus at that moment, so an
// editor that the first key opens receives the next ones. Any text works, Cyrillic included.
namespace test_support {

inline QWidget *focused()
{
    return QApplication::focusWidget();
}

inline void typeText(const QString &text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(focused(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(focused(), &release);
    }
}

// A key without text (Tab, Return, an arrow) to the focused widget, then what it queued. Shift+Tab
// arrives as Qt::Key_Backtab with the Shift modifier, as the keyboard delivers it.
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), key, modifiers);
    QCoreApplication::processEvents();
}

} // namespace test_support
