#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

namespace sorvath {

// A form's client area laid out in pixels at its design size. Controls anchored to its right (and
// bottom) edge keep their distance to that edge as the area grows, so they grow with it; all
// others keep their place and size.
class AnchoredPanel : public QWidget {
    Q_OBJECT
public:
    enum class Growth { Width, WidthAndHeight };

    AnchoredPanel(QSize designSize, QColor color, QWidget *parent = nullptr);

    // The widget's current geometry is its geometry at the design size.
    void anchor(QWidget *widget, Growth growth);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Anchored {
        QWidget *widget;
        QRect designGeometry;
        Growth growth;
    };

    QSize m_designSize;
    QColor m_color;
    std::vector<Anchored> m_anchored;
};

} // namespace sorvath
