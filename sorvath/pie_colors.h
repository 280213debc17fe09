#pragma once

#include <QColor>

#include <vector>

namespace sorvath {

// Colours told apart at a glance: far apart in red, green and blue together.
bool clearlyDifferent(const QColor &a, const QColor &b);

// Each slice's colour, for the slices' values in the series' order. A slice takes its colour by
// its place from a cycle of plain colours in which neighbours differ clearly. Slices of no items
// show nothing, so two slices with only such slices between them show side by side, as do the
// last and the first: where those would not differ clearly, the later one takes the next colour
// of the cycle that differs clearly from both its neighbours.
std::vector<QColor> pieSliceColors(const std::vector<qreal> &values);

} // namespace sorvath
