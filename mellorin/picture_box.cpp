/*
 * Holds a JPEG undecoded until the first paint, then decodes and shrinks it once; a refused
 * picture gives a notice instead.
 */
#include "mellorin/picture_box.h"

#include "mellorin/jpeg_decoder.h"

#include <QPainter>

namespace mellorin {

QSize proportionalSize(const QSize &picture, const QSize &box)
{
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    const qint64 w = picture.width();
    const qint64 h = picture.height();
    // Fit the height first; when the width then spills over, fit the width instead.
    if (w * box.height() <= h * box.width())
        return {int(w * box.height() / h), box.height()};
    return {box.width(), int(h * box.width() / w)};
}

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void PictureBox::setJpeg(QByteArray jpeg)
{
    m_jpeg = std::move(jpeg);
    // Decoding is put off to the next paint.
    m_decoded = false;
    m_shown = QImage();
    m_notice.clear();
    update();
}

void PictureBox::decode()
{
    // Set before trying, so that a refused picture is not decoded again on every paint.
    m_decoded = true;
    try {
        const QImage picture = decodeJpeg(m_jpeg);
        // Shrunk to the control's size at the first paint; a later resize does not rescale it.
        m_shown = picture.scaled(proportionalSize(picture.size(), size()), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    } catch (const JpegError &error) {
        m_notice = QStringLiteral("Рисунок повреждён и не может быть показан (%1).").arg(QString::fromLocal8Bit(error.what()));
    }
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (!m_decoded)
        decode();
    QPainter painter(this);
    if (!m_shown.isNull())
        painter.drawImage(0, 0, m_shown);
    else
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_notice);
}

} // namespace mellorin
