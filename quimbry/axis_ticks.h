#pragma once

#include <vector>

namespace quimbry {

// The values at which a chart's value axis is marked for data from low to high (low < high): about
// four steps of 1, 2, 2.5 or 5 times a power of ten, from the last multiple of the step at or below
// low to the first at or above high. Such values have few significant digits, so their text stays
// short at any magnitude.
std::vector<long double> roundTicks(long double low, long double high);

} // namespace quimbry
