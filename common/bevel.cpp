/*
 * Paints a purely decorative engraved edge in two one-pixel passes. The shadow and light colours
 * come from the widget's palette at each paint, so the edge follows palette changes. The shape
 * chosen at construction decides between one vertical line, one horizontal line or a doubled
 * frame.
 */
#include "common/bevel.h"

#include <QPainter>

namespace common {

Bevel::Bevel(Shape shape, Style style, QWidget *parent)
    : QWidget(parent)
    , m_shape(shape)
    , m_style(style)
{
    // Clicks pass through to the widgets under the bevel, so a bevel laid over a group of controls
    // never blocks them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // A lowered edge has its shadow first, a raised one its light.
    const QColor first = m_style == Style::Lowered ? shadow : light;
    const QColor second = m_style == Style::Lowered ? light : shadow;
    const int right = width() - 1;
    const int bottom = height() - 1;
    switch (m_shape) {
    case Shape::LeftLine:
        painter.setPen(first);
        painter.drawLine(0, 0, 0, bottom);
        painter.setPen(second);
        painter.drawLine(1, 0, 1, bottom);
        break;
    case Shape::TopLine:
        painter.setPen(first);
        painter.drawLine(0, 0, right, 0);
        painter.setPen(second);
        painter.drawLine(0, 1, right, 1);
        break;
    case Shape::Frame:
        painter.setPen(first);
        // The two rectangles are one pixel apart: for a width of 10, right is 9, so the first
        // outline spans x 0 to 8 and the second x 1 to 9.
        painter.drawRect(0, 0, right - 1, bottom - 1);
        painter.setPen(second);
        painter.drawRect(1, 1, right - 1, bottom - 1);
        break;
    }
}

} // namespace common
