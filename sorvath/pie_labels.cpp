#include "sorvath/pie_labels.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

namespace sorvath {
namespace {

// The chart's arms never point straight down: a label there would hang on its own arm.
constexpr qreal rightArmLimit = 170;
constexpr qreal leftArmLimit = 190;
// An elbow this much farther from the pie's middle than its bend has gone round the pie.
constexpr qreal roundingTolerance = 0.01;

QPointF offset(qreal angle, qreal length)
{
    const qreal radians = qDegreesToRadians(angle);
    return {std::sin(radians) * length, -std::cos(radians) * length};
}

qreal normalized(qreal angle)
{
    const qreal turned = std::fmod(angle, 360);
    return turned < 0 ? turned + 360 : turned;
}

struct SliceArc {
    qreal start = 0;
    qreal span = 0;

    qreal middle() const { return start + span / 2; }
};

// Each slice's arc as the series lays it out. A pie of no items has no angles to spread its slices
// by: the series leaves every slice at twelve o'clock, whatever the turn.
std::vector<SliceArc> sliceArcs(const PieShape &pie, const std::vector<PieLabelSlice> &slices)
{
    const qreal sum = std::accumulate(slices.begin(), slices.end(), qreal(0),
                                      [](qreal total, const PieLabelSlice &slice) { return total + slice.value; });
    std::vector<SliceArc> arcs(slices.size());
    if (sum <= 0)
        return arcs;
    qreal start = pie.startAngle;
    for (std::size_t index = 0; index < slices.size(); ++index) {
        arcs[index] = {start, (pie.endAngle - pie.startAngle) * slices[index].value / sum};
        start += arcs[index].span;
    }
    return arcs;
}

QPointF sliceCentre(const PieShape &pie, const PieLabelSlice &slice, const SliceArc &arc)
{
    return pie.centre + offset(arc.middle(), pie.radius * slice.pulledOut);
}

// A label being placed: its arm bends where the chart would put the label, and its box may move.
struct Label {
    QPointF armStart;
    QPointF bend;
    qreal reach = 0; // the bend's distance from the pie's centre
    QRectF box;
    bool leftward = false;
    bool roundsThePie = false;

    QPointF elbow() const
    {
        return {leftward ? box.right() : box.left(), box.bottom() - labelUnderlineRise};
    }
    void moveElbowTo(QPointF elbow)
    {
        const qreal bottom = elbow.y() + labelUnderlineRise;
        if (leftward)
            box.moveBottomRight({elbow.x(), bottom});
        else
            box.moveBottomLeft({elbow.x(), bottom});
    }
    void moveBottomTo(qreal bottom) { box.moveBottom(bottom); }
};

std::vector<Label> labelsWhereTheChartPutsThem(const PieShape &pie, const std::vector<PieLabelSlice> &slices)
{
    const std::vector<SliceArc> arcs = sliceArcs(pie, slices);
    std::vector<Label> labels(slices.size());
    for (std::size_t index = 0; index < slices.size(); ++index) {
        const qreal angle = normalized(arcs[index].middle());
        Label &label = labels[index];
        label.leftward = angle >= 180;
        label.armStart = sliceCentre(pie, slices[index], arcs[index]) + offset(angle, pie.radius + labelArmGap);
        const qreal armAngle = label.leftward ? std::max(angle, leftArmLimit) : std::min(angle, rightArmLimit);
        label.bend = label.armStart + offset(armAngle, pie.radius * labelArmLength);
        label.reach = QLineF(pie.centre, label.bend).length();
        label.box.setSize(slices[index].box);
        label.moveElbowTo(label.bend);
    }
    return labels;
}

// The column is in top-to-bottom order. Above the pie's middle each label, from the lowest up,
// rises clear of the one below it; below the middle each, from the highest down, sinks clear of
// the one above it. So the labels move away from the pie and keep their order.
void stackAwayFromMiddle(const std::vector<Label *> &column, qreal middle)
{
    const auto firstBelow = std::find_if(column.begin(), column.end(),
                                         [middle](const Label *label) { return label->elbow().y() >= middle; });
    const std::size_t below = std::size_t(firstBelow - column.begin());
    for (std::size_t index = below; index-- > 0;) {
        if (index + 1 < below)
            column[index]->moveBottomTo(std::min(column[index]->box.bottom(), column[index + 1]->box.top()));
    }
    for (std::size_t index = std::max<std::size_t>(below, 1); index < column.size(); ++index) {
        const qreal clear = column[index - 1]->box.bottom() + column[index]->box.height();
        column[index]->moveBottomTo(std::max(column[index]->box.bottom(), clear));
    }
}

// Moves the column's labels inside the bounds' height, keeping them apart while the column fits.
void keepInside(const std::vector<Label *> &column, const QRectF &bounds)
{
    qreal top = bounds.top();
    for (Label *label : column) {
        label->moveBottomTo(std::max(label->box.bottom(), top + label->box.height()));
        top = label->box.bottom();
    }
    qreal bottom = bounds.bottom();
    for (auto label = column.rbegin(); label != column.rend(); ++label) {
        (*label)->moveBottomTo(std::min((*label)->box.bottom(), bottom));
        bottom = (*label)->box.top();
    }
    for (Label *label : column)
        label->moveBottomTo(std::max(label->box.bottom(), bounds.top() + label->box.height()));
}

// A label that rose or sank away from the pie's middle keeps its elbow straight above or below
// its bend. One pushed back towards the middle would cover the pie there, so it goes round the
// pie instead, on the circle of its bend.
void settleElbow(Label &label, QPointF centre)
{
    const qreal height = label.elbow().y() - centre.y();
    const qreal onCircle = std::sqrt(std::max<qreal>(0, label.reach * label.reach - height * height));
    const qreal straight = std::abs(label.bend.x() - centre.x());
    label.roundsThePie = onCircle > straight + roundingTolerance;
    const qreal across = std::max(onCircle, straight);
    label.moveElbowTo({centre.x() + (label.leftward ? -across : across), label.elbow().y()});
}

PieLabelPlace placeOf(const Label &label, QPointF centre)
{
    QPainterPath arm(label.armStart);
    if (label.roundsThePie) {
        arm.lineTo(label.bend);
        const QRectF circle(centre - QPointF(label.reach, label.reach), QSizeF(2 * label.reach, 2 * label.reach));
        const qreal from = QLineF(centre, label.bend).angle();
        const qreal sweep = std::remainder(QLineF(centre, label.elbow()).angle() - from, 360.0);
        arm.arcTo(circle, from, sweep);
    }
    arm.lineTo(label.elbow());
    arm.lineTo(label.leftward ? label.box.left() : label.box.right(), label.elbow().y());
    return {arm, label.box};
}

// The smallest rectangle that holds the points given to it; a pie's extent is asked for at every
// turn of many sizes, so it keeps no list of them.
class Extent {
public:
    Extent &operator<<(QPointF point)
    {
        m_left = std::min(m_left, point.x());
        m_right = std::max(m_right, point.x());
        m_top = std::min(m_top, point.y());
        m_bottom = std::max(m_bottom, point.y());
        return *this;
    }
    QRectF rect() const { return m_left > m_right ? QRectF() : QRectF(QPointF(m_left, m_top), QPointF(m_right, m_bottom)); }

private:
    qreal m_left = std::numeric_limits<qreal>::infinity();
    qreal m_right = -std::numeric_limits<qreal>::infinity();
    qreal m_top = std::numeric_limits<qreal>::infinity();
    qreal m_bottom = -std::numeric_limits<qreal>::infinity();
};

// The points that bound an arc of a circle: its ends and the points at twelve, three, six and
// nine o'clock that it passes.
void addArcCorners(Extent &points, QPointF centre, qreal radius, qreal start, qreal span)
{
    if (span < 0) {
        start += span;
        span = -span;
    }
    points << centre + offset(start, radius) << centre + offset(start + span, radius);
    for (qreal axis = std::ceil(start / 90) * 90; axis < start + span; axis += 90)
        points << centre + offset(axis, radius);
}

// Clockwise from twelve o'clock, as the pie counts angles.
qreal clockAngle(QPointF centre, QPointF point)
{
    return 90 - QLineF(centre, point).angle();
}

// The rectangle that holds what a pie draws: its slices, the pulled-out one included, and its
// labels with their arms.
QRectF pieExtent(const PieShape &pie, const std::vector<PieLabelSlice> &slices, const std::vector<Label> &labels)
{
    Extent points;
    const std::vector<SliceArc> arcs = sliceArcs(pie, slices);
    for (std::size_t index = 0; index < slices.size(); ++index) {
        if (arcs[index].span <= 0)
            continue;
        const QPointF centre = sliceCentre(pie, slices[index], arcs[index]);
        points << centre;
        addArcCorners(points, centre, pie.radius, arcs[index].start, arcs[index].span);
    }
    for (const Label &label : labels) {
        points << label.armStart << label.bend << label.box.topLeft() << label.box.bottomRight();
        if (label.roundsThePie) {
            const qreal from = clockAngle(pie.centre, label.bend);
            const qreal sweep = std::remainder(clockAngle(pie.centre, label.elbow()) - from, 360.0);
            addArcCorners(points, pie.centre, label.reach, from, sweep);
        }
    }
    return points.rect();
}

std::vector<Label> spreadLabels(const PieShape &pie, const std::vector<PieLabelSlice> &slices,
                                const std::optional<QRectF> &bounds)
{
    std::vector<Label> labels = labelsWhereTheChartPutsThem(pie, slices);
    // Clockwise, the right half runs from top to bottom and the left half from bottom to top; labels
    // at one height keep that order.
    for (const bool leftward : {false, true}) {
        std::vector<Label *> column;
        for (Label &label : labels) {
            if (label.leftward == leftward)
                column.push_back(&label);
        }
        std::sort(column.begin(), column.end(), [leftward](const Label *a, const Label *b) {
            if (a->box.bottom() != b->box.bottom())
                return a->box.bottom() < b->box.bottom();
            return leftward ? a > b : a < b;
        });
        stackAwayFromMiddle(column, pie.centre.y());
        if (bounds)
            keepInside(column, *bounds);
    }
    for (Label &label : labels) {
        settleElbow(label, pie.centre);
        if (bounds && label.leftward)
            label.box.setLeft(std::max(label.box.left(), bounds->left()));
        else if (bounds)
            label.box.setRight(std::min(label.box.right(), bounds->right()));
    }
    return labels;
}

} // namespace

std::vector<PieLabelPlace> placePieLabels(const PieShape &pie, const std::vector<PieLabelSlice> &slices,
                                          const std::optional<QRectF> &bounds)
{
    std::vector<PieLabelPlace> places;
    for (const Label &label : spreadLabels(pie, slices, bounds))
        places.push_back(placeOf(label, pie.centre));
    return places;
}

PieFit fitPieInto(const QRectF &area, const std::vector<PieLabelSlice> &slices, qreal smallestRadius,
                  qreal largestRadius)
{
    using Placing = std::function<std::vector<Label>(const PieShape &)>;
    const Placing inColumns = [&slices](const PieShape &pie) { return spreadLabels(pie, slices, std::nullopt); };
    const Placing whereTheChartPutsThem = [&slices](const PieShape &pie) {
        return labelsWhereTheChartPutsThem(pie, slices);
    };
    const auto fits = [&area](const QRectF &reached) {
        return -reached.left() <= area.width() / 2 && reached.right() <= area.width() / 2
            && reached.height() <= area.height();
    };
    // What the pie draws over a whole turn, around a centre at the origin; or nothing, as soon as
    // it is seen not to fit, when only a fit will do.
    const auto reach = [&](const Placing &place, qreal radius, bool onlyIfItFits = true) -> std::optional<QRectF> {
        QRectF reached;
        for (int turn = 0; turn < 360; ++turn) {
            const PieShape pie{QPointF(0, 0), radius, qreal(turn), qreal(turn + 360)};
            reached |= pieExtent(pie, slices, place(pie));
            if (onlyIfItFits && !fits(reached))
                return std::nullopt;
        }
        return reached;
    };
    const auto centred = [&area](qreal radius, const QRectF &reached) {
        return PieFit{radius, {area.center().x(), area.top() + (area.height() - reached.height()) / 2 - reached.top()}};
    };
    // Half a pixel is as near as a radius needs to come.
    const auto largestFitting = [&](const Placing &place) -> std::optional<PieFit> {
        std::optional<QRectF> reached = reach(place, smallestRadius);
        if (!reached)
            return std::nullopt;
        qreal radius = smallestRadius;
        qreal tooLarge = largestRadius;
        if (const std::optional<QRectF> largestReached = reach(place, largestRadius)) {
            radius = largestRadius;
            reached = largestReached;
        }
        while (tooLarge - radius > 0.5) {
            const qreal middle = (radius + tooLarge) / 2;
            if (const std::optional<QRectF> middleReached = reach(place, middle)) {
                radius = middle;
                reached = middleReached;
            } else {
                tooLarge = middle;
            }
        }
        return centred(radius, *reached);
    };

    const bool empty = std::all_of(slices.begin(), slices.end(), [](const PieLabelSlice &slice) { return slice.value <= 0; });
    if (!empty) {
        for (const Placing *place : {&inColumns, &whereTheChartPutsThem}) {
            if (const std::optional<PieFit> fit = largestFitting(*place))
                return *fit;
        }
    }
    // Nothing fits: the smallest pie, midway, its labels kept inside as they are drawn.
    return centred(smallestRadius, *reach(inColumns, smallestRadius, false));
}

} // namespace sorvath
