/*
 * Reads system colours from the application palette at each call, so they follow palette changes.
 * It applies a chosen colour to a widget by editing that widget's own palette.
 */
#include "common/colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace common {

QColor clWindow() { return QGuiApplication::palette().color(QPalette::Active, QPalette::Base); }
QColor clWindowText() { return QGuiApplication::palette().color(QPalette::Active, QPalette::Text); }
QColor clBtnFace() { return QGuiApplication::palette().color(QPalette::Active, QPalette::Button); }

// A greyed tint of the selection colour: what an inactive title bar shows in most desktop themes.
QColor clInactiveCaption()
{
    const QColor highlight = QGuiApplication::palette().color(QPalette::Inactive, QPalette::Highlight);
    const QColor base = clWindow();
    // Each channel is a quarter highlight and three quarters base: a highlight channel of 0 over a
    // base of 255 gives 765 / 4 = 191.
    return QColor((highlight.red() + 3 * base.red()) / 4, (highlight.green() + 3 * base.green()) / 4,
                  (highlight.blue() + 3 * base.blue()) / 4);
}

QColor clInactiveCaptionText()
{
    return QGuiApplication::palette().color(QPalette::Inactive, QPalette::WindowText);
}

void setGroundColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without auto-fill the widget leaves its ground unpainted, so the Window colour would not
    // show.
    widget->setAutoFillBackground(true);
}

void setDataColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    // The active text colour is copied into every group, so a disabled widget keeps its text
    // readable on the new ground instead of greyed.
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, color);
        palette.setColor(group, QPalette::Text, text);
    }
    widget->setPalette(palette);
}

} // namespace common
