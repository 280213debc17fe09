#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// The two boxes the programs show: the message box (a text and OK) and the default error box.
// Both pass through one place, so that tests can read them instead of blocking on them.
namespace common {

enum class BoxIcon { None, Error };

struct Box {
    QString caption;
    QString text;
    BoxIcon icon = BoxIcon::None;
    // The window the box belongs to and stands centred over (see boxOwner()).
    QPointer<QWidget> owner;
};

// A modal box with the text and an OK button, captioned with the application title.
void showMessage(const QString &text);

// The box that shows an error no handler caught: the error icon, the application title, and a
// full stop added when the message's last character sorts after ".".
void showErrorBox(const QString &message);

// While one lives, boxes are recorded (in order) instead of shown; the latest recorder wins.
// An optional callback runs as each box "opens", for a test that looks at the state behind it.
class ScopedBoxRecorder {
public:
    explicit ScopedBoxRecorder(std::function<void(const Box &)> onBox = {});
    ~ScopedBoxRecorder();
    ScopedBoxRecorder(const ScopedBoxRecorder &) = delete;
    ScopedBoxRecorder &operator=(const ScopedBoxRecorder &) = delete;

    const std::vector<Box> &boxes() const { return m_boxes; }
    // The texts alone, for the common assertion.
    std::vector<QString> texts() const;

private:
    friend void show(const QString &text, BoxIcon icon);
    std::vector<Box> m_boxes;
    std::function<void(const Box &)> m_onBox;
    ScopedBoxRecorder *m_previous;
};

} // namespace common
