#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>

namespace mellorin {

// The size a picture takes when shrunk, keeping its proportions, to fit a box; a picture that
// already fits keeps its size. Sides are truncated to whole pixels.
QSize proportionalSize(const QSize &picture, const QSize &box);

// An image control holding a JPEG as stored: it is decoded when the control is first drawn, then
// drawn shrunk to fit from the top-left corner. A picture that cannot be decoded is replaced by a
// short notice.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setJpeg(QByteArray jpeg);

    bool isDecoded() const { return m_decoded; }
    // The picture as drawn; null until the first drawing, and when the JPEG was refused.
    const QImage &shownPicture() const { return m_shown; }
    // Empty unless the JPEG was refused.
    const QString &notice() const { return m_notice; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void decode();

    QByteArray m_jpeg;
    bool m_decoded = false;
    QImage m_shown;
    QString m_notice;
};

} // namespace mellorin
