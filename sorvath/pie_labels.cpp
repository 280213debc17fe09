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
// A label moved less than this towards the pie's middle stays where it was, off the pie.
constexpr qreal stillTolerance = 0.01;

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
        Label &label = labels[index];
        label.angle = normalized(arcs[index].middle());
        label.leftward = label.bendLeftward = label.angle >= 180;
        label.armStart =
            sliceCentre(pie, slices[index], arcs[index]) + offset(label.angle, pie.radius + labelArmGap);
        const qreal armAngle =
            label.leftward ? std::max(label.angle, leftArmLimit) : std::min(label.angle, rightArmLimit);
        label.bend = label.armStart + offset(armAngle, pie.radius * labelArmLength);
        label.reach = QLineF(pie.centre, label.bend).length();
        label.box.setSize(slices[index].box);
        label.moveElbowTo(label.bend);
    }
    return labels;
}

qreal columnHeight(const std::vector<Label *> &column)
{
    return std::accumulate(column.begin(), column.end(), qreal(0),
                           [](qreal height, const Label *label) { return height + label->box.height(); });
}

// In top-to-bottom order; on the right half clockwise, on the left half anticlockwise, so labels
// at one height keep the order of their slices round the pie.
void sortColumn(std::vector<Label *> &column, bool leftward)
{
    std::sort(column.begin(), column.end(), [leftward](const Label *a, const Label *b) {
        if (a->box.bottom() != b->box.bottom())
            return a->box.bottom() < b->box.bottom();
        return leftward ? a > b : a < b;
    });
}

// A half holds no more labels than stand one above another in the bounds' height. Those its
// column has too many go round the pie to the other half while that has room, from the end of the
// column whose slice lies nearer the top or the bottom of the pie, and join the other column there.
void shareOverflow(std::vector<Label *> &from, std::vector<Label *> &to, qreal height, const PieShape &pie)
{
    const auto toTop = [](const Label *label) { return std::min(label->angle, 360 - label->angle); };
    const auto toBottom = [](const Label *label) { return std::abs(label->angle - 180); };
    while (!from.empty() && columnHeight(from) > height) {
        const bool overTheTop = toTop(from.front()) <= toBottom(from.back());
        Label *moving = overTheTop ? from.front() : from.back();
        if (columnHeight(to) + moving->box.height() > height)
            return;
        from.erase(overTheTop ? from.begin() : from.end() - 1);
        moving->leftward = !moving->leftward;
        if (overTheTop)
            moving->overTheTop = moving->leftward ? -360 : 360;
        const qreal pole = overTheTop ? -moving->reach : moving->reach;
        moving->moveElbowTo(pie.centre + QPointF(0, pole));
        to.push_back(moving);
    }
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
// its bend. One pushed back towards the middle, or past it, or to the other half, would cover the
// pie there, so it goes round the pie instead, on the circle of its bend, its box clear of that
// circle, and on beyond the circle's top or bottom straight up or down.
void settleElbow(Label &label, QPointF centre)
{
    const qreal bendHeight = label.bend.y() - centre.y();
    const qreal moved = label.elbow().y() - label.bend.y();
    label.roundsThePie = label.leftward != label.bendLeftward
        || (bendHeight < 0 ? moved > stillTolerance : moved < -stillTolerance);
    qreal across = std::abs(label.bend.x() - centre.x());
    if (label.roundsThePie) {
        const qreal top = label.box.top() - centre.y();
        const qreal bottom = label.box.bottom() - centre.y();
        const qreal nearest = top <= 0 && bottom >= 0 ? 0 : std::min(std::abs(top), std::abs(bottom));
        across = std::sqrt(std::max<qreal>(0, label.reach * label.reach - nearest * nearest));
    }
    label.moveElbowTo({centre.x() + (label.leftward ? -across : across), label.elbow().y()});
}

// Clockwise from twelve o'clock, as the pie counts angles: from -90 to 270 on the right half, so
// that the right half's angles run on unbroken from its top to its bottom, and from 90 to 450 on
// the left half.
qreal clockAngle(QPointF centre, QPointF point, bool leftward)
{
    const qreal angle = normalized(90 - QLineF(centre, point).angle());
    if (leftward)
        return angle < 90 ? angle + 360 : angle;
    return angle > 270 ? angle - 360 : angle;
}

PieLabelPlace placeOf(const Label &label, QPointF centre)
{
    QPainterPath arm(label.armStart);
    if (label.roundsThePie) {
        arm.lineTo(label.bend);
        const QRectF circle(centre - QPointF(label.reach, label.reach), QSizeF(2 * label.reach, 2 * label.reach));
        const qreal from = clockAngle(centre, label.bend, label.bendLeftward);
        const qreal to = clockAngle(centre, label.elbow(), label.leftward) + label.overTheTop;
        // The path counts angles anticlockwise from three o'clock.
        arm.arcTo(circle, 90 - from, from - to);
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
            const qreal from = clockAngle(pie.centre, label.bend, label.bendLeftward);
            const qreal to = clockAngle(pie.centre, label.elbow(), label.leftward) + label.overTheTop;
            addArcCorners(points, pie.centre, label.reach, from, to - from);
        }
    }
    return points.rect();
}

std::vector<Label> spreadLabels(const PieShape &pie, const std::vector<PieLabelSlice> &slices,
                                const std::optional<QRectF> &bounds)
{
    std::vector<Label> labels = labelsWhereTheChartPutsThem(pie, slices);
    std::vector<Label *> right;
    std::vector<Label *> left;
    for (Label &label : labels)
        (label.leftward ? left : right).push_back(&label);
    sortColumn(right, false);
    sortColumn(left, true);
    if (bounds) {
        shareOverflow(right, left, bounds->height(), pie);
        shareOverflow(left, right, bounds->height(), pie);
        sortColumn(right, false);
        sortColumn(left, true);
    }
    for (const std::vector<Label *> *column : {&right, &left}) {
        stackAwayFromMiddle(*column, pie.centre.y());
        if (bounds)
            keepInside(*column, *bounds);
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
