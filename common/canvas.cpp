/*
 * Draws lines and text on a paint device and records every request in its 64-bit coordinates. Each
 * line-to appends its op and advances the current point. It then clips the segment to the device
 * rectangle widened by a margin and rounds the ends to pixels, so huge coordinates never reach
 * QPainter as wrapped ints. Text-out is skipped, though still recorded, when its point lies more
 * than 100000 pixels outside the device.
 */
#include "common/canvas.h"

#include "common/fonts.h"

#include <QFontMetrics>
#include <QLineF>

#include <algorithm>
#include <cmath>

namespace common {
namespace {

// Clips the segment to the rectangle (Liang-Barsky). Extended reals hold any 64-bit end exactly,
// so the clipped ends stay within a fraction of a pixel.
bool clipSegment(long double &x0, long double &y0, long double &x1, long double &y1, const QRectF &box)
{
    const long double dx = x1 - x0;
    const long double dy = y1 - y0;
    long double from = 0;
    long double to = 1;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {x0 - box.left(), box.right() - x0, y0 - box.top(), box.bottom() - y0};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge lies wholly outside when q is negative; otherwise this
        // edge puts no limit on it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        // Where p is negative the segment enters through this edge, so t raises the start; where
        // it is positive it leaves, so t lowers the end. Example: x0 = -10 and x1 = 10 against a
        // left edge of 0 give p = -20, q = -10 and t = 0.5, so the start moves halfway along.
        const long double t = q[i] / p[i];
        if (p[i] < 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        if (from > to)
            return false;
    }
    // The start goes into temporaries because the end below still needs the unclipped x0 and y0.
    const long double startX = x0 + from * dx;
    const long double startY = y0 + from * dy;
    x1 = x0 + to * dx;
    y1 = y0 + to * dy;
    x0 = startX;
    y0 = startY;
    return true;
}

} // namespace

Canvas::Canvas(QPaintDevice *device)
    : font(sansFont(11))
    , m_painter(device)
    , m_bounds(0, 0, device->width(), device->height())
{
}

void Canvas::moveTo(std::int64_t x, std::int64_t y)
{
    m_x = x;
    m_y = y;
    m_ops.push_back({CanvasOp::Kind::MoveTo, x, y, pen, {}});
}

void Canvas::lineTo(std::int64_t x, std::int64_t y)
{
    m_ops.push_back({CanvasOp::Kind::LineTo, x, y, pen, {}});
    // The previous point is taken before m_x and m_y move, since the segment starts there. The
    // current point advances even when the segment is clipped away entirely.
    long double x0 = m_x, y0 = m_y, x1 = x, y1 = y;
    m_x = x;
    m_y = y;
    // A margin wider than any pen, so that a clipped end never shows.
    const QRectF box = QRectF(m_bounds).adjusted(-64, -64, 64, 64);
    if (!clipSegment(x0, y0, x1, y1, box))
        return;
    QPen qpen(pen.color, pen.width, pen.style, Qt::SquareCap, Qt::MiterJoin);
    m_painter.setPen(qpen);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.drawLine(QLineF(double(std::round(x0)), double(std::round(y0)), double(std::round(x1)), double(std::round(y1))));
}

void Canvas::textOut(std::int64_t x, std::int64_t y, const QString &text)
{
    m_ops.push_back({CanvasOp::Kind::TextOut, x, y, pen, text});
    // The point is clamped to the int range before the test, so a far 64-bit position counts as
    // outside instead of wrapping into the device.
    const QRect far = m_bounds.adjusted(-100000, -100000, 100000, 100000);
    if (!far.contains(QPoint(int(std::clamp<std::int64_t>(x, INT32_MIN, INT32_MAX)),
                             int(std::clamp<std::int64_t>(y, INT32_MIN, INT32_MAX)))))
        return;
    m_painter.setFont(font);
    const QFontMetrics metrics(font);
    // The box spans the text's advance and line height; filling it gives the opaque ground behind
    // the text.
    const QRect box(int(x), int(y), metrics.horizontalAdvance(text), metrics.height());
    m_painter.fillRect(box, brushColor);
    m_painter.setPen(fontColor);
    m_painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace common
