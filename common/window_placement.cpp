/*
 * Centres a top-level window on an area so that its whole frame is centred, not just its client
 * area. centreOn places the window using a frame borrowed from another visible decorated window
 * and then starts waiting. The event filter watches for the window's first Move or activation once
 * it is visible. If the window still stands where it was put and its own frame is known, the
 * filter stops waiting and places it once more only when that frame differs from the assumed one;
 * a window moved elsewhere is left alone.
 */
#include "common/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace common {
namespace {

// Null while the window manager has not yet decorated the window, because frame and client
// geometry then coincide.
QMargins frameMarginsOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The program's decorated windows all wear the window manager's one frame.
QMargins expectedFrameMargins(const QWidget *window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    // The first visible, decorated top-level window with a known frame lends its margins. With
    // none, the margins are null and the window is centred as if frameless until its own frame is
    // known.
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && !(other->windowFlags() & Qt::FramelessWindowHint)
            && !frameMarginsOf(other).isNull())
            return frameMarginsOf(other);
    }
    return {};
}

} // namespace

QPoint centredClientPlace(const QRect &area, QSize clientSize, const QMargins &frame)
{
    // Example: area (0, 0, 1000×800), client 400×300, frame (5, 30, 5, 5): the whole window is
    // 410×335, its corner goes to (295, 232), and the client to (300, 262).
    const QSize whole = clientSize.grownBy(frame);
    return area.topLeft() + QPoint((area.width() - whole.width()) / 2, (area.height() - whole.height()) / 2)
           + QPoint(frame.left(), frame.top());
}

FrameCentring::FrameCentring(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

void FrameCentring::centreOn(const QRect &area)
{
    m_area = area;
    m_assumedFrame = expectedFrameMargins(m_window);
    placeFor(m_assumedFrame);
    // Raised only after placing, so that the move this placing causes is not taken for the frame's
    // arrival.
    m_awaitingFrame = true;
}

// Placed by its client area: where a window not yet decorated puts its frame depends on the
// window manager.
void FrameCentring::placeFor(const QMargins &frame)
{
    m_clientPlace = centredClientPlace(m_area, m_window->size(), frame);
    m_window->setGeometry(QRect(m_clientPlace, m_window->size()));
}

bool FrameCentring::eventFilter(QObject *watched, QEvent *event)
{
    if (m_awaitingFrame && watched == m_window && m_window->isVisible()
        && (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate)) {
        const QMargins frame = frameMarginsOf(m_window);
        if (m_window->geometry().topLeft() != m_clientPlace) {
            m_awaitingFrame = false; // moved by someone else: the place is theirs now
        } else if (!frame.isNull()) {
            m_awaitingFrame = false;
            if (frame != m_assumedFrame)
                placeFor(frame);
        }
    }
    // Events are only observed, never consumed.
    return QObject::eventFilter(watched, event);
}

} // namespace common
