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
// bottom; the text stands right of the arm on the pie's right half and left of it on the left. A
// box narrower than the label's is the room its text has, to be cut to.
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
// the pie they keep the order of their slices round it, and a column rises above the pie's middle
// and sinks below it. Within bounds, a column with no room left is pushed back towards the middle, its
// labels going round the pie, and a half with too many labels passes some round the pie to the
// other. A box stays off the slices, the pulled-out one included, and off the other labels' arms;
// one that would run past a side moves back towards the pie as far as that leaves it clear, and is
// cut there only if it still runs past. A label that has no room, even cut, is left out, and where
// labels cannot all be placed apart those of the smallest slices, empty ones first, give way: a
// left-out label has no place.
std::vector<std::optional<PieLabelPlace>> placePieLabels(const PieShape &pie, const std::vector<PieLabelSlice> &slices,
                                                         const std::optional<QRectF> &bounds = std::nullopt);

} // namespace sorvath
