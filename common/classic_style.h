#pragma once

#include <QProxyStyle>

namespace common {

// The application's style with the focus marks of the platform the forms were made for: a dotted
// rectangle inside whatever has the focus (a button's face, a grid's cell, a page's tab), in black
// or white, whichever stands out from the ground under it; and a highlighted menu bar item
// wherever the keyboard has reached one after Alt or F10, before any menu opens.
class ClassicStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

} // namespace common
