/*
 * Paints its whole area in one colour and keeps registered children anchored as it is resized.
 * anchor records a child's geometry at the design size. Each resize then adds to that geometry how
 * far the panel is past its design size.
 */
#include "sorvath/anchored_panel.h"

#include <QPainter>

namespace sorvath {

AnchoredPanel::AnchoredPanel(QSize designSize, QColor color, QWidget *parent)
    : QWidget(parent)
    , m_designSize(designSize)
    , m_color(color)
{
    resize(designSize);
}

void AnchoredPanel::anchor(QWidget *widget, Growth growth)
{
    // The geometry is recorded as it stands now, so anchor is called while the panel is at its
    // design size.
    m_anchored.push_back({widget, widget->geometry(), growth});
}

void AnchoredPanel::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color);
}

void AnchoredPanel::resizeEvent(QResizeEvent *)
{
    // A panel 100 wider than designed makes an 80-wide control 180 wide. A smaller panel gives a
    // negative extra, which shrinks the control.
    const int extraWidth = width() - m_designSize.width();
    const int extraHeight = height() - m_designSize.height();
    for (const Anchored &anchored : m_anchored) {
        QRect geometry = anchored.designGeometry;
        geometry.setWidth(geometry.width() + extraWidth);
        if (anchored.growth == Growth::WidthAndHeight)
            geometry.setHeight(geometry.height() + extraHeight);
        anchored.widget->setGeometry(geometry);
    }
}

} // namespace sorvath
