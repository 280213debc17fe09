#pragma once

#include "support/heap_growth.h"

#include <QPoint>
#include <QWidget>

#include <functional>

// A person's desktop: an X server whose window manager activates, frames and closes the windows
// (run_on_desktop starts one for a test). Windows there become active a moment after they are
// asked to, and the helpers wait for it as a person does.
namespace test_support {

// Whether the window became the active one within a few seconds.
bool waitUntilActive(const QWidget &window);

// Runs open, which shows a modal window and returns once it has closed; as soon as the window
// manager has made that window active, runs close on it. A window that never becomes active, or
// that close leaves open, fails the test after a few seconds and is hidden, so nothing blocks.
void visitModalWindow(const std::function<void()> &open, const std::function<void(QWidget &)> &close);

// A click as a person's hand makes it: the pointer moves there on the screen, which the window
// under it sees, then the button goes down and up.
void pointAndClick(QWidget *widget, QPoint place);

// A key to whatever has the keyboard: the open menu or list, else the focused control.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The window manager's close command, which its close box and its close key send alike.
void closeByWindowManager(const QWidget &window);

// A visit that leaves one of Qt's focus connections behind measures some ninety bytes. One that
// keeps nothing measures a few, up to some forty on a loaded machine or while slow caches still
// fill over the first few hundred visits.
inline constexpr double flatDesktopHeapBytesPerRun = 48;

// The heap's growth per run of a job on the desktop, over a few hundred runs (see heapGrowthPerRun),
// the X library having caught up with the server before each reading.
double desktopHeapGrowthPerRun(const std::function<void()> &job);

} // namespace test_support
