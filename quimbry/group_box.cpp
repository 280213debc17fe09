#include "quimbry/group_box.h"

#include <QPainter>

namespace quimbry {
namespace {

constexpr int captionIndent = 8;
constexpr int captionPadding = 2;

} // namespace

GroupBox::GroupBox(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
}

int GroupBox::captionHeight() const
{
    return fontMetrics().height();
}

void GroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // An etched frame: a dark line with a light one inside and to its right.
    const QRect frame = rect().adjusted(0, captionHeight() / 2, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));

    const QRect caption(captionIndent, 0, fontMetrics().horizontalAdvance(title()) + 2 * captionPadding,
                        captionHeight());
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

} // namespace quimbry
