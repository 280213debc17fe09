#pragma once

#include <vector>

namespace quimbry {

// The values at which a chart's value axis is marked for data from low to high (low < high): about
// four steps of 1, 2, 2.5 or 5 times a power of ten, from the last multiple of the step at or below
// low to the first at or above high. Such values have few significant digits, so their text stays
// short at any magnitude.
std::vector<long double> roundTicks(long double low, long double high);

// A value axis as a chart that computes in doubles can draw it: the ends and the ticks lie within
// the doubles, and the chart draws every value times the scale, so that the span between the ends
// stays a double too.
struct DrawnAxis {
    long double low;
    long double high;
    std::vector<long double> ticks;
    // A power of two, so that a drawn value keeps its digits; 1 unless the span passes the largest
    // double.
    long double scale;
};

// The round ticks for data from low to high, drawn as far as the doubles reach.
DrawnAxis drawnAxis(long double low, long double high);

} // namespace quimbry
