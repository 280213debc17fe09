#include "quimbry/axis_ticks.h"

#include <cmath>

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

} // namespace quimbry
