#pragma once

#include "sorvath/pie_labels.h"

#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <vector>

// What placing the labels and sizing the pie share: where the chart puts each label, and how the
// labels on each half of the pie stack apart in a column.
namespace sorvath {

// The chart's arms never point straight down, a label there would hang on its own arm: on the right
// half they point at most this far clockwise from twelve o'clock, on the left at least the other.
constexpr qreal rightArmLimit = 170;
constexpr qreal leftArmLimit = 190;

// A vector of the given length pointing at an angle clockwise from twelve o'clock.
QPointF offset(qreal angle, qreal length);
// The angle from 0 to 360.
qreal normalized(qreal angle);

struct SliceArc {
    qreal start = 0;
    qreal span = 0;

    qreal middle() const { return start + span / 2; }
};

// Each slice's arc as the series lays it out. A pie of no items has no angles to spread its slices
// by: the series leaves every slice at twelve o'clock, whatever the turn.
std::vector<SliceArc> sliceArcs(const PieShape &pie, const std::vector<PieLabelSlice> &slices);

// Where a slice's middle stands, pulled out or not.
QPointF sliceCentre(const PieShape &pie, const PieLabelSlice &slice, const SliceArc &arc);

// A label being placed: its arm bends where the chart would put the label, and its box may move.
struct ColumnLabel {
    std::size_t slice = 0;
    qreal angle = 0; // of its slice's middle, 0 to 360
    QPointF armStart;
    QPointF bend;
    qreal reach = 0; // the bend's distance from the pie's centre
    bool bendLeftward = false;
    QRectF box;
    bool leftward = false;
    // Going round the pie from the right half to the left over its top counts angles on below
    // 0, and from the left to the right over the top on past 360.
    qreal overTheTop = 0;

    // Where the arm meets the underline: the box's corner nearer the pie, just above its bottom.
    QPointF elbow() const;
    void moveElbowTo(QPointF elbow);
    void moveBottomTo(qreal bottom) { box.moveBottom(bottom); }
    // How far down its column the label's slice lies, by its angle round the pie from the top.
    qreal downTheColumn() const;
};

std::vector<ColumnLabel> labelsWhereTheChartPutsThem(const PieShape &pie, const std::vector<PieLabelSlice> &slices);

qreal columnHeight(const std::vector<ColumnLabel *> &column);

// In the order of their slices round the pie from the top: on the right half clockwise, on the
// left half anticlockwise. For all but a pulled-out slice's label that is their order from top to
// bottom; that one stands farther out, and keeps its place among its neighbours, not above them.
void sortColumn(std::vector<ColumnLabel *> &column, bool leftward);

// The column is in its order. Above the pie's middle each label, from the lowest up,
// rises clear of the one below it; below the middle each, from the highest down, sinks clear of
// the one above it. So the labels move away from the pie and keep their order.
void stackAwayFromMiddle(const std::vector<ColumnLabel *> &column, qreal middle);

} // namespace sorvath
