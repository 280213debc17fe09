/*
 * Colours pie slices from a fixed cycle of ten by their place, then moves any shown slice along
 * the cycle until it differs clearly from the shown slices beside it.
 */
#include "sorvath/pie_colors.h"

#include "common/colors.h"

#include <array>
#include <cmath>
#include <optional>

namespace sorvath {
namespace {

// Saturated and plain colours, dark after light, none of them the ground's lime or orange.
const std::array<QColor, 10> pieColors{common::clRed,    common::clBlue,  common::clYellow, common::clPurple,
                                       common::clAqua,   common::clMaroon, common::clWhite, common::clNavy,
                                       common::clFuchsia, common::clTeal};

} // namespace

bool clearlyDifferent(const QColor &a, const QColor &b)
{
    // Euclidean distance in RGB; pure red against pure blue gives about 361, so they pass.
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue()) >= 200;
}

std::vector<QColor> pieSliceColors(const std::vector<qreal> &values)
{
    std::vector<QColor> colors;
    std::vector<std::size_t> shown;
    for (std::size_t place = 0; place < values.size(); ++place) {
        colors.push_back(pieColors[place % pieColors.size()]);
        // Only slices with items are compared; the rest keep their cycle colour.
        if (values[place] > 0)
            shown.push_back(place);
    }
    for (std::size_t next = 1; next < shown.size(); ++next) {
        const QColor &before = colors[shown[next - 1]];
        // The last shown slice also meets the first; with two shown, both checks are against the
        // same slice.
        const std::optional<QColor> after =
            next + 1 == shown.size() ? std::optional<QColor>(colors[shown.front()]) : std::nullopt;
        const auto fits = [&](const QColor &color) {
            return clearlyDifferent(color, before) && (!after || clearlyDifferent(color, *after));
        };
        const std::size_t place = shown[next];
        // If none of the other nine colours fits, the last one tried stays.
        for (std::size_t step = 1; !fits(colors[place]) && step < pieColors.size(); ++step)
            colors[place] = pieColors[(place + step) % pieColors.size()];
    }
    return colors;
}

} // namespace sorvath
