#pragma once

#include <QColor>

class QWidget;

// The colours the forms name: fixed ones with their exact RGB, system ones from the Qt palette.
namespace common {

inline const QColor clBlack{0, 0, 0};
inline const QColor clMaroon{128, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clOlive{128, 128, 0};
inline const QColor clNavy{0, 0, 128};
inline const QColor clPurple{128, 0, 128};
inline const QColor clTeal{0, 128, 128};
inline const QColor clGray{128, 128, 128};
inline const QColor clSilver{192, 192, 192};
inline const QColor clRed{255, 0, 0};
inline const QColor clLime{0, 255, 0};
inline const QColor clYellow{255, 255, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor clAqua{0, 255, 255};
inline const QColor clWhite{255, 255, 255};

QColor clWindow();
QColor clWindowText();
QColor clBtnFace();
QColor clInactiveCaption();
QColor clInactiveCaptionText();

// A form's or panel's colour: the ground it fills itself with.
void setGroundColor(QWidget *widget, const QColor &color);
// A list's or grid's colour: its data area in every state. A locked one still shows its text plainly.
void setDataColor(QWidget *widget, const QColor &color);

} // namespace common
