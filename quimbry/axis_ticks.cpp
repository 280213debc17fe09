#include "quimbry/axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace quimbry {
namespace {

constexpr long double wantedSteps = 4;
// Rounding in the division must not make a value that lies on a tick need one step more.
constexpr long double tolerance = 1e-9L;

} // namespace

std::vector<long double> roundTicks(long double low, long double high)
{
    const long double rawStep = (high - low) / wantedSteps;
    const long double power = std::pow(10.0L, std::floor(std::log10(rawStep)));
    long double step = 10 * power;
    for (const long double factor : {1.0L, 2.0L, 2.5L, 5.0L}) {
        if (factor * power >= rawStep * (1 - tolerance)) {
            step = factor * power;
            break;
        }
    }
    const long double first = std::floor(low / step + tolerance);
    const long double last = std::ceil(high / step - tolerance);
    std::vector<long double> ticks;
    // Each tick is a whole multiple of the step, so that no error adds up along the axis.
    for (long double multiple = first; multiple <= last; ++multiple)
        ticks.push_back(multiple * step);
    return ticks;
}

DrawnAxis drawnAxis(long double low, long double high)
{
    constexpr long double largest = std::numeric_limits<double>::max();
    const std::vector<long double> ticks = roundTicks(low, high);
    DrawnAxis axis{std::max(ticks.front(), -largest), std::min(ticks.back(), largest), {}, 1};
    // A tick beyond the doubles is left out, and the axis ends at their edge.
    std::copy_if(ticks.begin(), ticks.end(), std::back_inserter(axis.ticks),
                 [&](long double tick) { return std::fabs(tick) <= largest; });
    // The span is taken in extended precision, where twice the largest double is no overflow.
    while ((axis.high - axis.low) * axis.scale > largest)
        axis.scale /= 2;
    return axis;
}

} // namespace quimbry
