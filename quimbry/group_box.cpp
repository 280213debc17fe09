#include "quimbry/group_box.h"

#include <QEvent>
#include <QPainter>

namespace quimbry {
namespace {

constexpr int captionIndent = 8;
constexpr int captionPadding = 2;
// The etched frame: a dark line with a light one inside and to its right.
constexpr int frameWidth = 2;

} // namespace

GroupBox::GroupBox(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
    fitContentsToFrame();
}

int GroupBox::captionHeight() const
{
    return fontMetrics().height();
}

void GroupBox::changeEvent(QEvent *event)
{
    // The base class sets margins of the style's own at a change of font or style.
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitContentsToFrame();
}

void GroupBox::fitContentsToFrame()
{
    setContentsMargins(frameWidth, captionHeight() + frameWidth, frameWidth, frameWidth);
}

void GroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The frame's lines take the outermost two pixels on the left, right and bottom.
    const QRect frame = rect().adjusted(0, captionHeight() / 2, -frameWidth, -frameWidth);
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
