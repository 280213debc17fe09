/*
 * Each paint builds a fresh canvas carrying the control's colours and font, runs the handler on
 * it, keeps what it recorded, then drops it.
 */
#include "mellorin/paint_box.h"

#include <cassert>

namespace mellorin {

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{
}

common::Canvas &PaintBox::canvas()
{
    assert(m_canvas && "the canvas exists only while the control paints");
    return *m_canvas;
}

void PaintBox::paintEvent(QPaintEvent *)
{
    m_canvas = std::make_unique<common::Canvas>(this);
    m_canvas->brushColor = m_color;
    m_canvas->font = font();
    m_canvas->fontColor = m_fontColor;
    if (m_onPaint)
        m_onPaint();
    m_lastPainting = m_canvas->ops();
    m_canvas.reset();
}

} // namespace mellorin
