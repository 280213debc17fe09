#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace sorvath {

// A pie as the chart draws it: angles in degrees clockwise from twelve o'clock.
struct PieShape {
    QPointF centre;
    qreal radius = 0;
    qreal startAngle = 0;
    qreal endAngle = 360;

    bool operator==(const PieShape &) const = default;
};

// One slice as its label needs it: its value, how far it is pulled out (in radii) and the size of
// its label's box.
struct PieLabelSlice {
    qreal value = 0;
    qreal pulledOut = 0;
    QSizeF box;
};

// Where a label is drawn: its arm runs from the slice's edge to the text's box and along its
// bottom; the text stands right of the arm on the pie's right half and left of it on the left.
struct PieLabelPlace {
    QPainterPath arm;
    QRectF box;
};

// The chart's gap between a slice's edge and the start of its label's arm.
constexpr qreal labelArmGap = 5;
// The length of a label's arm where the chart puts it, in radii.
constexpr qreal labelArmLength = 0.15;
// The underline runs through the box's bottom margin, this far above its bottom edge.
constexpr qreal labelUnderlineRise = 1;

// Each label stands beside the middle of its slice, where the chart puts it. Labels whose boxes
// would overlap, such as those of slices that meet at one angle, are moved apart: on each half of
// the pie they keep their top-to-bottom order, and a column rises above the pie's middle and sinks
// below it. Within bounds, a column with no room left is pushed back towards the middle, its
// labels going round the pie; and a box that runs past a side is cut there.
std::vector<PieLabelPlace> placePieLabels(const PieShape &pie, const std::vector<PieLabelSlice> &slices,
                                          const std::optional<QRectF> &bounds = std::nullopt);

// A pie's radius and centre in a plot area.
struct PieFit {
    qreal radius = 0;
    QPointF centre;
};

// The largest pie, of a radius between the two given, that has all it draws inside the area at
// every turn by whole degrees: with its labels' columns if it can, else with its labels where the
// chart puts them, so that only the columns need go round it. It stands in the middle of the
// area's width and, at its height, so that what it draws over a whole turn lies midway. A pie of
// no items draws only its labels and takes the smallest radius, which keeps their arms short.
PieFit fitPieInto(const QRectF &area, const std::vector<PieLabelSlice> &slices, qreal smallestRadius,
                  qreal largestRadius);

} // namespace sorvath
