#pragma once

#include "common/canvas.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace common {

// An image control: shows its picture unscaled from the top-left corner. Its canvas draws on the
// picture; while the picture holds nothing, the first use of the canvas makes a white bitmap of
// the control's current size.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);

    // With auto-size on, the control takes the size of each picture it gets.
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }
    void setPicture(const QImage &picture);
    void clearPicture();
    bool hasPicture() const { return !m_picture.isNull(); }
    const QImage &picture() const { return m_picture; }

    Canvas &canvas();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    std::unique_ptr<Canvas> m_canvas;
    bool m_autoSize = false;
};

} // namespace common
