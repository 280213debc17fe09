#include "mellorin/node_shape.h"

#include <QPainter>

#include <algorithm>

namespace mellorin {

NodeShape::NodeShape(const QColor &fill, const QColor &outline, int penWidth, QWidget *parent)
    : QWidget(parent)
    , m_fill(fill)
    , m_outline(outline)
    , m_penWidth(penWidth)
{
}

// Example with 49×57 and pen 2: inset 1, diameter 48, left 1 + (48 − 48) / 2 = 1, top 1 + (56 −
// 48) / 2 = 5, giving (1, 5, 48, 48).
QRect NodeShape::circleRect() const
{
    const int inset = m_penWidth / 2;
    const int diameter = std::min(width(), height()) - m_penWidth + 1;
    const int left = inset + (width() - m_penWidth + 1 - diameter) / 2;
    const int top = inset + (height() - m_penWidth + 1 - diameter) / 2;
    return {left, top, diameter, diameter};
}

void NodeShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_outline, m_penWidth));
    painter.setBrush(m_fill);
    // The pen straddles the rectangle's edge, so half the pen width falls inside the inset.
    painter.drawEllipse(QRectF(circleRect()));
}

} // namespace mellorin
