#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <vector>

namespace common {

struct Pen {
    QColor color = Qt::black;
    int width = 1;
    Qt::PenStyle style = Qt::SolidLine;
};

// One drawing operation as a handler asked for it, in pixel coordinates before any clipping.
struct CanvasOp {
    enum class Kind { MoveTo, LineTo, TextOut };
    Kind kind;
    std::int64_t x;
    std::int64_t y;
    Pen pen;       // for LineTo
    QString text;  // for TextOut
    bool operator==(const CanvasOp &) const = default;
};

// Drawing on a paint device with a current point: move-to, line-to (whose end becomes the current
// point) and text-out (the text's top-left corner at the point, on an opaque ground of the brush
// colour). Positions far outside the device are clipped as the device would, without overflow.
// Every operation is also recorded, so that what was drawn can be read back.
class Canvas {
public:
    explicit Canvas(QPaintDevice *device);

    Pen pen;
    QColor brushColor = Qt::white;
    QFont font; // the default: the forms' sans face, 11 pixels
    QColor fontColor = Qt::black;

    void moveTo(std::int64_t x, std::int64_t y);
    void lineTo(std::int64_t x, std::int64_t y);
    void textOut(std::int64_t x, std::int64_t y, const QString &text);

    const std::vector<CanvasOp> &ops() const { return m_ops; }

private:
    QPainter m_painter;
    QRect m_bounds;
    std::int64_t m_x = 0;
    std::int64_t m_y = 0;
    std::vector<CanvasOp> m_ops;
};

} // namespace common
