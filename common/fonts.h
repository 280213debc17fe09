#pragma once

#include <QFont>

// Fonts by character height in pixels. "MS Sans Serif" and "Georgia" are Windows fonts; where
// they are missing the nearest installed face of the same height stands in (Liberation Sans and
// Liberation Serif, metric twins of Arial and Times, are narrow enough for the forms' texts).
namespace common {

enum class FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };
constexpr FontStyle operator|(FontStyle a, FontStyle b) { return FontStyle(int(a) | int(b)); }

QFont sansFont(int pixelHeight, FontStyle style = FontStyle::Plain);  // "MS Sans Serif", "Arial"
QFont serifFont(int pixelHeight, FontStyle style = FontStyle::Plain); // "Georgia"

} // namespace common
