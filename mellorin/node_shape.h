#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

namespace mellorin {

// A circle shape: the largest circle that fits the control less its pen, centred in the control,
// filled and outlined.
class NodeShape : public QWidget {
    Q_OBJECT
public:
    NodeShape(const QColor &fill, const QColor &outline, int penWidth, QWidget *parent = nullptr);

    // The circle's bounding square in the control's coordinates, the pen centred on its edge.
    QRect circleRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    QColor m_outline;
    int m_penWidth;
};

} // namespace mellorin
