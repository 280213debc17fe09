#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

namespace common {

// Where a window's client area goes so that the whole window, frame included, stands centred on area.
QPoint centredClientPlace(const QRect &area, QSize clientSize, const QMargins &frame);

// Centres a top-level window, its whole frame and title bar included, on an area. The window
// manager tells the frame only once it has decorated the window: until then the frame of a
// decorated window already on the screen stands in for it, and the place is corrected once, when
// the window's own frame is known, while the window still stands where it was put.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget *window);

    void centreOn(const QRect &area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeFor(const QMargins &frame);

    QWidget *m_window;
    QRect m_area;
    QMargins m_assumedFrame;
    QPoint m_clientPlace;
    bool m_awaitingFrame = false;
};

} // namespace common
