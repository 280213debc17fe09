/*
 * A widget that paints one RGB32 picture at its top-left corner and hands out a Canvas that draws
 * into that picture. The canvas is created lazily on the current picture, and is dropped whenever
 * the picture is replaced or cleared.
 */
#include "common/image_box.h"

#include <QPainter>

namespace common {

ImageBox::ImageBox(QWidget *parent)
    : QWidget(parent)
{
}

void ImageBox::setPicture(const QImage &picture)
{
    // The old canvas was built on the previous picture; the next canvas() call builds a new one on
    // this picture.
    m_canvas.reset();
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    if (m_autoSize)
        resize(m_picture.size());
    update();
}

void ImageBox::clearPicture()
{
    m_canvas.reset();
    m_picture = QImage();
    update();
}

Canvas &ImageBox::canvas()
{
    if (m_picture.isNull()) {
        m_picture = QImage(size(), QImage::Format_RGB32);
        m_picture.fill(Qt::white);
    }
    if (!m_canvas)
        m_canvas = std::make_unique<Canvas>(&m_picture);
    update(); // whoever asks for the canvas is about to draw
    return *m_canvas;
}

void ImageBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

} // namespace common
