#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <string>
#include <vector>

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

// One step of a person's typing: a text, or a key without text with its modifiers.
struct Stroke {
    Stroke(const char *typed)
        : text(QString::fromUtf8(typed))
    {}
    Stroke(Qt::Key pressed, Qt::KeyboardModifiers held = Qt::NoModifier)
        : key(pressed)
        , modifiers(held)
    {}

    QString text;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
};

inline void typeStrokes(const std::vector<Stroke> &strokes)
{
    for (const Stroke &stroke : strokes) {
        if (stroke.text.isEmpty())
            pressKey(stroke.key, stroke.modifiers);
        else
            typeText(stroke.text);
    }
}

// A grid's cell editor while it is shown (a closed one lingers hidden until deleted), or null.
inline QLineEdit *shownCellEditor(const QAbstractItemView &grid)
{
    for (QLineEdit *editor : grid.viewport()->findChildren<QLineEdit *>()) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

// The control that holds the focus: the focused widget or the nearest of its containers that has
// a name of the program's own (a grid's cell editor, a page control's tab bar); Qt names some parts.
inline std::string focusedControl()
{
    for (QWidget *widget = focused(); widget; widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            return widget->objectName().toStdString();
    }
    return focused() ? std::string("unnamed ") + focused()->metaObject()->className() : "nothing";
}

// The control that holds the focus after each of that many presses of the key.
inline std::vector<std::string> focusAfterEachPress(std::size_t presses, Qt::Key key,
                                                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    std::vector<std::string> controls;
    for (std::size_t press = 0; press < presses; ++press) {
        pressKey(key, modifiers);
        controls.push_back(focusedControl());
    }
    return controls;
}

} // namespace test_support
