/*
 * Paints a dark vertical line down the widget's left edge with a light line beside it.
 */
#include "vantrel/bevel.h"

#include <QPainter>

namespace vantrel {

void LeftLineBevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(1, 0, 1, height() - 1);
}

} // namespace vantrel
