#include "common/classic_style.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace common {
namespace {

// Every other pixel along the rectangle's edges, so that the mark reads as dots on any ground.
void drawDottedRectangle(QPainter *painter, const QRect &rect, const QColor &ground)
{
    const QColor dots = qGray(ground.rgb()) > 127 ? Qt::black : Qt::white;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(dots, Qt::Dense4Pattern));
    painter->setBrushOrigin(rect.topLeft());
    painter->drawRect(rect.left(), rect.top(), rect.width(), 1);
    painter->drawRect(rect.left(), rect.bottom(), rect.width(), 1);
    painter->drawRect(rect.left(), rect.top(), 1, rect.height());
    painter->drawRect(rect.right(), rect.top(), 1, rect.height());
    painter->restore();
}

} // namespace

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // An item view names the colour under its cell; elsewhere the painter starts with the ground
    // of the widget it paints, a button's face included.
    const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option);
    const QColor ground = focus && focus->backgroundColor.isValid() ? focus->backgroundColor
                                                                    : painter->background().color();
    drawDottedRectangle(painter, option->rect, ground);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    // The style outlines a focused button only in a colour that a dark ground swallows; the dots
    // stand inside the face, three pixels in from its edges, clear of the bevel.
    if (element == CE_PushButton) {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (option->state & State_HasFocus)
            drawDottedRectangle(painter, option->rect.adjusted(3, 3, -3, -3), option->palette.color(QPalette::Button));
        return;
    }
    // The style rings a focused tab as faintly as it does a button; the dots ring its caption.
    if (element == CE_TabBarTabLabel) {
        QProxyStyle::drawControl(element, option, painter, widget);
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
        if (tab && (tab->state & State_HasFocus)) {
            const QRect textPlace = subElementRect(SE_TabBarTabText, tab, widget);
            const QRect caption =
                tab->fontMetrics.boundingRect(textPlace, Qt::AlignCenter | Qt::TextShowMnemonic, tab->text);
            drawDottedRectangle(painter, caption.adjusted(-2, -1, 2, 1), tab->palette.color(QPalette::Window));
        }
        return;
    }
    // The menu bar holds the focus only while the keyboard drives it; its current item is drawn
    // as an open one is.
    if (element == CE_MenuBarItem && (option->state & State_Selected) && widget && widget->hasFocus()) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem reached = *item;
            reached.state |= State_Sunken;
            QProxyStyle::drawControl(element, &reached, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace common
