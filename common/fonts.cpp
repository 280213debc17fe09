/*
 * Builds the sans and serif fonts from a list of families that Qt tries in order, a pixel height
 * and a style whose flags are separate bits.
 */
#include "common/fonts.h"

#include <QStringList>

namespace common {
namespace {

QFont makeFont(const QStringList &families, int pixelHeight, FontStyle style)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    // Each flag is one bit, so Bold | Underline (5) sets bold and underline and leaves italic off.
    font.setBold(int(style) & int(FontStyle::Bold));
    font.setItalic(int(style) & int(FontStyle::Italic));
    font.setUnderline(int(style) & int(FontStyle::Underline));
    return font;
}

} // namespace

QFont sansFont(int pixelHeight, FontStyle style)
{
    return makeFont({"MS Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"}, pixelHeight, style);
}

QFont serifFont(int pixelHeight, FontStyle style)
{
    return makeFont({"Georgia", "Liberation Serif", "DejaVu Serif"}, pixelHeight, style);
}

} // namespace common
