/*
 * Places pie labels as the chart would: each slice gets an arc by its share of the total value,
 * and an arm from its edge that bends at a clamped angle, with a box hung from the bend on the
 * slice's own half. Each half's labels are then sorted round from the top and stacked apart
 * vertically.
 */
#include "sorvath/pie_label_columns.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sorvath {

QPointF offset(qreal angle, qreal length)
{
    const qreal radians = qDegreesToRadians(angle);
    // Screen y grows downward: 90 degrees gives (length, 0) and 180 gives (0, length).
    return {std::sin(radians) * length, -std::cos(radians) * length};
}

qreal normalized(qreal angle)
{
    const qreal turned = std::fmod(angle, 360);
    // fmod keeps the sign, so -30 becomes 330 and 370 becomes 10.
    return turned < 0 ? turned + 360 : turned;
}

std::vector<SliceArc> sliceArcs(const PieShape &pie, const std::vector<PieLabelSlice> &slices)
{
    const qreal sum = std::accumulate(slices.begin(), slices.end(), qreal(0),
                                      [](qreal total, const PieLabelSlice &slice) { return total + slice.value; });
    std::vector<SliceArc> arcs(slices.size());
    // With no items every arc stays zero, so each middle is 0, twelve o'clock, not the pie's start
    // angle.
    if (sum <= 0)
        return arcs;
    qreal start = pie.startAngle;
    for (std::size_t index = 0; index < slices.size(); ++index) {
        // Values 1 and 3 over 0 to 360 give arcs starting at 0 and 90, spanning 90 and 270, with
        // middles 45 and 225.
        arcs[index] = {start, (pie.endAngle - pie.startAngle) * slices[index].value / sum};
        start += arcs[index].span;
    }
    return arcs;
}

QPointF sliceCentre(const PieShape &pie, const PieLabelSlice &slice, const SliceArc &arc)
{
    return pie.centre + offset(arc.middle(), pie.radius * slice.pulledOut);
}

QPointF ColumnLabel::elbow() const
{
    return {leftward ? box.right() : box.left(), box.bottom() - labelUnderlineRise};
}

void ColumnLabel::moveElbowTo(QPointF elbow)
{
    const qreal bottom = elbow.y() + labelUnderlineRise;
    if (leftward)
        box.moveBottomRight({elbow.x(), bottom});
    else
        box.moveBottomLeft({elbow.x(), bottom});
}

std::vector<ColumnLabel> labelsWhereTheChartPutsThem(const PieShape &pie, const std::vector<PieLabelSlice> &slices)
{
    const std::vector<SliceArc> arcs = sliceArcs(pie, slices);
    std::vector<ColumnLabel> labels(slices.size());
    for (std::size_t index = 0; index < slices.size(); ++index) {
        ColumnLabel &label = labels[index];
        label.slice = index;
        label.angle = normalized(arcs[index].middle());
        label.leftward = label.bendLeftward = label.angle >= 180;
        label.armStart =
            sliceCentre(pie, slices[index], arcs[index]) + offset(label.angle, pie.radius + labelArmGap);
        // A slice middle at 178 gives an arm at 170; one at 185 gives an arm at 190.
        const qreal armAngle =
            label.leftward ? std::max(label.angle, leftArmLimit) : std::min(label.angle, rightArmLimit);
        label.bend = label.armStart + offset(armAngle, pie.radius * labelArmLength);
        label.reach = QLineF(pie.centre, label.bend).length();
        label.box.setSize(slices[index].box);
        // The box's corner nearer the pie, raised by the underline, lands on the bend.
        label.moveElbowTo(label.bend);
    }
    return labels;
}

qreal columnHeight(const std::vector<ColumnLabel *> &column)
{
    return std::accumulate(column.begin(), column.end(), qreal(0),
                           [](qreal height, const ColumnLabel *label) { return height + label->box.height(); });
}

// On the right half the angle, on the left half the angle back from 360; a label gone round over the
// top comes before all others, over the bottom after them.
qreal ColumnLabel::downTheColumn() const
{
    const qreal turned = angle - overTheTop;
    return leftward ? 360 - turned : turned;
}

void sortColumn(std::vector<ColumnLabel *> &column, bool leftward)
{
    std::sort(column.begin(), column.end(), [leftward](const ColumnLabel *a, const ColumnLabel *b) {
        if (a->downTheColumn() != b->downTheColumn())
            return a->downTheColumn() < b->downTheColumn();
        // Equal positions keep series order, reversed on the left, where the column runs
        // anticlockwise.
        return leftward ? a->slice > b->slice : a->slice < b->slice;
    });
}

void stackAwayFromMiddle(const std::vector<ColumnLabel *> &column, qreal middle)
{
    // The column runs top to bottom, so every label before this one is above the middle.
    const auto firstBelow = std::find_if(column.begin(), column.end(),
                                         [middle](const ColumnLabel *label) { return label->elbow().y() >= middle; });
    const std::size_t below = std::size_t(firstBelow - column.begin());
    for (std::size_t index = below; index-- > 0;) {
        // The lowest label above the middle stays put; each one above it rises to the top of the
        // one beneath, but only if they overlap.
        if (index + 1 < below)
            column[index]->moveBottomTo(std::min(column[index]->box.bottom(), column[index + 1]->box.top()));
    }
    // Starting at one when no label is above the middle keeps the top label in place. With boxes
    // of height 10, a bottom at 48 under a bottom at 45 sinks to 55.
    for (std::size_t index = std::max<std::size_t>(below, 1); index < column.size(); ++index) {
        const qreal clear = column[index - 1]->box.bottom() + column[index]->box.height();
        column[index]->moveBottomTo(std::max(column[index]->box.bottom(), clear));
    }
}

} // namespace sorvath
