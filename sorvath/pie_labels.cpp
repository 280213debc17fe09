#include "sorvath/pie_labels.h"

#include "sorvath/pie_label_columns.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace sorvath {
namespace {

// Another label's arm passes a label's box no nearer than this.
constexpr qreal armClearance = 2;
// A box, and an arm going round the pie, keep this far off the slices.
constexpr qreal sliceClearance = 2;
// A label moved less than this towards the pie's middle stays where it was, off the pie.
constexpr qreal stillTolerance = 0.01;
// Points this near count as one.
constexpr qreal rounding = 0.01;
// A label cut to less than this many times its height would show too little to be read.
constexpr qreal shortestCut = 4;
// Arcs are drawn as chords of at most this many degrees.
constexpr qreal arcStep = 2;

using Points = std::vector<QPointF>;

// Distances across the pie are counted outwards from its middle towards one side: the right half's
// side is 1, the left half's -1.
int sideOf(const ColumnLabel &label)
{
    return label.leftward ? -1 : 1;
}

// How far out towards a side, from the least to the most, the segments between the points pass
// within the rows from top to bottom.
struct Across {
    qreal nearest = std::numeric_limits<qreal>::infinity();
    qreal farthest = -std::numeric_limits<qreal>::infinity();

    bool passes() const { return nearest <= farthest; }
};

Across across(int side, const Points &points, qreal top, qreal bottom, bool closed = false)
{
    Across passed;
    const auto take = [&](QPointF a, QPointF b) {
        if (a.y() > b.y())
            std::swap(a, b);
        if (b.y() < top || a.y() > bottom)
            return;
        const auto xAt = [&](qreal y) { return a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()); };
        const qreal from = a.y() < top ? xAt(top) : a.x();
        const qreal to = b.y() > bottom ? xAt(bottom) : b.x();
        passed.nearest = std::min({passed.nearest, side * from, side * to});
        passed.farthest = std::max({passed.farthest, side * from, side * to});
    };
    if (points.size() == 1)
        take(points.front(), points.front());
    for (std::size_t index = 1; index < points.size(); ++index)
        take(points[index - 1], points[index]);
    if (closed && points.size() > 2)
        take(points.back(), points.front());
    return passed;
}

// The rectangle that holds the points, or holds nothing for no points.
QRectF boundsOf(const Points &points)
{
    if (points.empty())
        return {};
    const auto [left, right] =
        std::minmax_element(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    const auto [top, bottom] =
        std::minmax_element(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    return QRectF(QPointF(left->x(), top->y()), QPointF(right->x(), bottom->y()));
}

// Whether two rectangles share a point, edges included: a straight arm's rectangle has no width.
bool touch(const QRectF &a, const QRectF &b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Whether a segment passes through a rectangle: the part of it between the rectangle's sides,
// across and then down, is not empty.
bool crosses(QPointF from, QPointF to, const QRectF &rect)
{
    qreal enters = 0;
    qreal leaves = 1;
    const auto clip = [&](qreal start, qreal change, qreal low, qreal high) {
        if (change == 0)
            return start >= low && start <= high;
        qreal first = (low - start) / change;
        qreal second = (high - start) / change;
        if (first > second)
            std::swap(first, second);
        enters = std::max(enters, first);
        leaves = std::min(leaves, second);
        return enters <= leaves;
    };
    return clip(from.x(), to.x() - from.x(), rect.left(), rect.right())
        && clip(from.y(), to.y() - from.y(), rect.top(), rect.bottom());
}

bool crosses(const Points &points, const QRectF &rect)
{
    for (std::size_t index = 1; index < points.size(); ++index) {
        if (crosses(points[index - 1], points[index], rect))
            return true;
    }
    return false;
}

// Clockwise from twelve o'clock, from 0 to 360.
qreal clockAngle(QPointF centre, QPointF point)
{
    return normalized(90 - QLineF(centre, point).angle());
}

// Clockwise from twelve o'clock, as the pie counts angles: from -90 to 270 on the right half, so
// that the right half's angles run on unbroken from its top to its bottom, and from 90 to 450 on
// the left half.
qreal clockAngle(QPointF centre, QPointF point, bool leftward)
{
    const qreal angle = clockAngle(centre, point);
    if (leftward)
        return angle < 90 ? angle + 360 : angle;
    return angle > 270 ? angle - 360 : angle;
}

void addArc(Points &points, QPointF centre, qreal radius, qreal from, qreal to)
{
    const int steps = std::max(1, int(std::ceil(std::abs(to - from) / arcStep)));
    for (int step = 1; step <= steps; ++step)
        points.push_back(centre + offset(from + (to - from) * step / steps, radius));
}

// What the chart draws of the slices: the disc, and the slices pulled out of it.
class DrawnPie {
public:
    DrawnPie(const PieShape &pie, const std::vector<PieLabelSlice> &slices)
        : m_centre(pie.centre)
        , m_radius(pie.radius)
    {
        const std::vector<SliceArc> arcs = sliceArcs(pie, slices);
        for (std::size_t index = 0; index < slices.size(); ++index) {
            if (slices[index].pulledOut <= 0 || arcs[index].span <= 0)
                continue;
            Sector sector;
            sector.centre = sliceCentre(pie, slices[index], arcs[index]);
            sector.radius = pie.radius;
            sector.start = arcs[index].start;
            sector.span = arcs[index].span;
            if (sector.span < 360)
                sector.outline.push_back(sector.centre);
            sector.outline.push_back(sector.centre + offset(sector.start, sector.radius));
            addArc(sector.outline, sector.centre, sector.radius, sector.start, sector.start + sector.span);
            sector.bounds = boundsOf(sector.outline);
            for (const QPointF point : sector.outline)
                m_pulledOutPoints.push_back({clockAngle(pie.centre, point), QLineF(pie.centre, point).length()});
            m_pulledOut.push_back(std::move(sector));
        }
    }

    // How far out towards a side the disc reaches within the rows from top to bottom.
    qreal discReach(int side, qreal top, qreal bottom) const
    {
        const qreal above = top - m_centre.y();
        const qreal below = bottom - m_centre.y();
        if (above > m_radius || below < -m_radius)
            return -std::numeric_limits<qreal>::infinity();
        const qreal nearest = above <= 0 && below >= 0 ? 0 : std::min(std::abs(above), std::abs(below));
        return side * m_centre.x() + std::sqrt(m_radius * m_radius - nearest * nearest);
    }

    // How far out towards a side each pulled-out slice passes within the rows from top to bottom.
    std::vector<Across> pulledOutAcross(int side, qreal top, qreal bottom) const
    {
        std::vector<Across> passing;
        for (const Sector &sector : m_pulledOut) {
            const Across slice = across(side, sector.outline, top, bottom, true);
            if (slice.passes())
                passing.push_back(slice);
        }
        return passing;
    }

    // The farthest from the pie's centre that a pulled-out slice reaches in the directions between
    // two angles clockwise from twelve o'clock, or 0.
    qreal farthestBetween(qreal from, qreal to) const
    {
        const qreal low = std::min(from, to) - 2 * arcStep;
        const qreal high = std::max(from, to) + 2 * arcStep;
        qreal reached = 0;
        for (const Seen &point : m_pulledOutPoints) {
            for (const qreal turned : {point.angle - 360, point.angle, point.angle + 360}) {
                if (turned >= low && turned <= high)
                    reached = std::max(reached, point.distance);
            }
        }
        return reached;
    }

    bool crossedBy(const Points &points) const
    {
        for (const Sector &sector : m_pulledOut) {
            if (sector.contains(points.front()))
                return true;
            for (std::size_t index = 1; index < points.size(); ++index) {
                if (sector.crossedBy(points[index - 1], points[index]))
                    return true;
            }
        }
        return false;
    }

private:
    // A pulled-out slice: a circle's sector from its start angle clockwise through its span.
    struct Sector {
        QPointF centre;
        qreal radius = 0;
        qreal start = 0;
        qreal span = 0;
        Points outline;
        QRectF bounds;

        bool contains(QPointF point) const
        {
            if (QLineF(centre, point).length() > radius)
                return false;
            return span >= 360 || normalized(clockAngle(centre, point) - start) <= span;
        }

        // Whether the segment has a point in the sector: an end, a crossing of a straight edge, or a
        // meeting with the circle within the sector's angles.
        bool crossedBy(QPointF from, QPointF to) const
        {
            if (!crosses(from, to, bounds))
                return false;
            if (contains(from) || contains(to))
                return true;
            const QLineF segment(from, to);
            if (span < 360) {
                for (const qreal edge : {start, start + span}) {
                    if (segment.intersects(QLineF(centre, centre + offset(edge, radius)), nullptr)
                        == QLineF::BoundedIntersection)
                        return true;
                }
            }
            const QPointF along = to - from;
            const QPointF away = from - centre;
            const qreal a = QPointF::dotProduct(along, along);
            const qreal b = 2 * QPointF::dotProduct(away, along);
            const qreal c = QPointF::dotProduct(away, away) - radius * radius;
            const qreal discriminant = b * b - 4 * a * c;
            if (a == 0 || discriminant < 0)
                return false;
            for (const qreal sign : {-1, 1}) {
                const qreal share = (-b + sign * std::sqrt(discriminant)) / (2 * a);
                if (share >= 0 && share <= 1
                    && (span >= 360 || normalized(clockAngle(centre, from + share * along) - start) <= span))
                    return true;
            }
            return false;
        }
    };

    QPointF m_centre;
    qreal m_radius;
    std::vector<Sector> m_pulledOut;
    // The pulled-out slices' outlines as seen from the pie's centre.
    struct Seen {
        qreal angle = 0;
        qreal distance = 0;
    };
    std::vector<Seen> m_pulledOutPoints;
};

// A half holds no more labels than stand one above another in the bounds' height. Those its
// column has too many go round the pie to the other half while that has room, from the end of the
// column whose slice lies nearer the top or the bottom of the pie, and join the other column there.
void shareOverflow(std::vector<ColumnLabel *> &from, std::vector<ColumnLabel *> &to, qreal height, const PieShape &pie)
{
    const auto toTop = [](const ColumnLabel *label) { return std::min(label->angle, 360 - label->angle); };
    const auto toBottom = [](const ColumnLabel *label) { return std::abs(label->angle - 180); };
    while (!from.empty() && columnHeight(from) > height) {
        const bool overTheTop = toTop(from.front()) <= toBottom(from.back());
        ColumnLabel *moving = overTheTop ? from.front() : from.back();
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

// Moves the column's labels inside the bounds' height, keeping them apart while the column fits.
void keepInside(const std::vector<ColumnLabel *> &column, const QRectF &bounds)
{
    qreal top = bounds.top();
    for (ColumnLabel *label : column) {
        label->moveBottomTo(std::max(label->box.bottom(), top + label->box.height()));
        top = label->box.bottom();
    }
    qreal bottom = bounds.bottom();
    for (auto label = column.rbegin(); label != column.rend(); ++label) {
        (*label)->moveBottomTo(std::min((*label)->box.bottom(), bottom));
        bottom = (*label)->box.top();
    }
}

// A label that rose or sank away from the pie's middle, or stayed, keeps its arm straight above or
// below its bend. One pushed back towards the middle, or to the other half, would cover the pie
// there, so it goes round the pie instead.
bool roundsThePie(const ColumnLabel &label, QPointF centre)
{
    const qreal bendHeight = label.bend.y() - centre.y();
    const qreal moved = label.elbow().y() - label.bend.y();
    return label.leftward != label.bendLeftward
        || (bendHeight < 0 ? moved > stillTolerance : moved < -stillTolerance);
}

// The arm from the slice to the row of the label's underline. Going round the pie it follows the
// circle of its bend, widened to pass clear of a pulled-out slice, to that row, or on beyond the
// circle's top or bottom straight up or down. Going straight up or down it first steps out past a
// pulled-out slice it would run through.
Points routeOf(const ColumnLabel &label, const PieShape &pie, const DrawnPie &drawn)
{
    Points route{label.armStart, label.bend};
    const int side = sideOf(label);
    const qreal underline = label.elbow().y();
    if (roundsThePie(label, pie.centre)) {
        const qreal from = clockAngle(pie.centre, label.bend, label.bendLeftward);
        const auto endAngle = [&](qreal radius) {
            const qreal height = underline - pie.centre.y();
            const QPointF end = std::abs(height) < radius
                ? QPointF(side * std::sqrt(radius * radius - height * height), height)
                : QPointF(0, height < 0 ? -radius : radius);
            return clockAngle(QPointF(0, 0), end, label.leftward) + label.overTheTop;
        };
        const qreal radius =
            std::max(label.reach, drawn.farthestBetween(from, endAngle(label.reach)) + sliceClearance);
        if (radius > label.reach + rounding)
            route.push_back(pie.centre + offset(from, radius));
        addArc(route, pie.centre, radius, from, endAngle(radius));
    } else {
        const qreal top = std::min(label.bend.y(), underline);
        const qreal bottom = std::max(label.bend.y(), underline);
        qreal out = side * label.bend.x();
        for (const Across &slice : drawn.pulledOutAcross(side, top, bottom)) {
            if (slice.nearest - sliceClearance < out && out < slice.farthest + sliceClearance)
                out = slice.farthest + sliceClearance;
        }
        if (out > side * label.bend.x() + rounding)
            route.push_back({side * out, label.bend.y()});
    }
    if (std::abs(route.back().y() - underline) > rounding)
        route.push_back({route.back().x(), underline});
    return route;
}

// Where along its row a box stands, counted outwards, and how wide it is.
struct Room {
    qreal inner = 0;
    qreal width = 0;
};

// What a box must keep clear of along its row, counted outwards: nothing inside the innermost
// place or beyond the outermost; nothing of what passes its rows, each widened by the clearance it
// keeps; and no slice on its underline's row between the end of its arm and the box.
struct Keeping {
    qreal innermost = 0;
    qreal outermost = 0;
    std::vector<Across> passing;
    std::vector<Across> underUnderline;
    qreal armEnd = 0;

    // The width free from a place outwards, or none where the place is taken.
    qreal freeFrom(qreal inner) const
    {
        const qreal from = std::min(inner, armEnd);
        for (const Across &slice : underUnderline) {
            if (slice.farthest > from && slice.nearest < std::max(inner, armEnd))
                return -1;
        }
        qreal free = outermost - inner;
        for (const Across &taken : passing) {
            if (taken.farthest <= inner + rounding)
                continue;
            if (taken.nearest < inner - rounding)
                return -1;
            free = std::min(free, taken.nearest - inner);
        }
        return free;
    }
};

// The box stands as near as it can to where its arm ends, whole if it can; only where no place
// holds it whole is it cut, where the most of it shows, and not shorter than the shortest.
std::optional<Room> roomFor(const Keeping &keeping, qreal width, qreal shortest)
{
    const qreal start = std::max(keeping.armEnd, keeping.innermost);
    std::vector<qreal> places{start, keeping.outermost - width, keeping.innermost};
    for (const Across &taken : keeping.passing) {
        places.push_back(taken.farthest);
        places.push_back(taken.nearest - width);
    }
    std::optional<Room> best;
    for (const qreal inner : places) {
        if (!std::isfinite(inner) || inner < keeping.innermost - rounding)
            continue;
        const qreal free = keeping.freeFrom(inner);
        const Room room{inner, free > width - rounding ? width : free};
        if (room.width < shortest - rounding)
            continue;
        if (!best || room.width > best->width + rounding
            || (room.width > best->width - rounding && std::abs(room.inner - start) < std::abs(best->inner - start)))
            best = room;
    }
    return best;
}

// Places the labels: first the columns, then the arms, then the boxes beside them. Where a label
// has no room, its box or arm comes too near another label's box, or its arm crosses a pulled-out
// slice or leaves the bounds, the label that gives way first is left out and the rest are placed
// again.
class Placing {
public:
    Placing(const PieShape &pie, const std::vector<PieLabelSlice> &slices, const std::optional<QRectF> &bounds)
        : m_pie(pie)
        , m_slices(slices)
        , m_bounds(bounds)
        , m_drawn(pie, slices)
        , m_whereTheChartPutsThem(labelsWhereTheChartPutsThem(pie, slices))
        , m_shown(slices.size(), true)
    {
    }

    std::vector<std::optional<PieLabelPlace>> places()
    {
        if (m_bounds)
            leaveOutWhatNoHalfHolds();
        for (;;) {
            m_loser.reset();
            std::vector<ColumnLabel> labels = m_whereTheChartPutsThem;
            std::vector<std::optional<PieLabelPlace>> places(labels.size());
            if (stack(labels)) {
                std::vector<Points> routes(labels.size());
                for (const ColumnLabel &label : labels) {
                    if (m_shown[label.slice])
                        routes[label.slice] = routeOf(label, m_pie, m_drawn);
                }
                std::vector<QRectF> reached(labels.size());
                for (std::size_t slice = 0; slice < routes.size(); ++slice)
                    reached[slice] = boundsOf(routes[slice]);
                std::vector<Points> arms(labels.size());
                for (const ColumnLabel &label : labels) {
                    if (m_shown[label.slice])
                        place(label, routes, reached, places[label.slice], arms[label.slice]);
                }
                if (!m_loser)
                    check(places, arms);
            }
            if (!m_loser)
                return places;
            leaveOut(*m_loser);
        }
    }

private:
    bool givesWayBefore(std::size_t a, std::size_t b) const
    {
        return m_slices[a].value != m_slices[b].value ? m_slices[a].value < m_slices[b].value : a > b;
    }

    void giveWay(std::size_t slice)
    {
        if (!m_loser || givesWayBefore(slice, *m_loser))
            m_loser = slice;
    }

    // A label of a slice of items is left out only once no label of a slice of none is shown: one
    // of those goes first, and the rest are placed again without it.
    void leaveOut(std::size_t loser)
    {
        if (m_slices[loser].value > 0) {
            for (std::size_t slice = 0; slice < m_slices.size(); ++slice) {
                if (m_shown[slice] && m_slices[slice].value <= 0 && givesWayBefore(slice, loser))
                    loser = slice;
            }
        }
        m_shown[loser] = false;
    }

    // Both halves together hold no more labels than stand one above another in twice the bounds'
    // height: those that give way first are left out.
    void leaveOutWhatNoHalfHolds()
    {
        qreal height = 0;
        std::vector<std::size_t> order;
        for (std::size_t slice = 0; slice < m_slices.size(); ++slice) {
            height += m_slices[slice].box.height();
            order.push_back(slice);
        }
        std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return givesWayBefore(a, b); });
        for (auto slice = order.begin(); slice != order.end() && height > 2 * m_bounds->height(); ++slice) {
            m_shown[*slice] = false;
            height -= m_slices[*slice].box.height();
        }
    }

    // Whether each half holds its column; if not, the label that gives way first in a column too
    // tall gives way.
    bool stack(std::vector<ColumnLabel> &labels)
    {
        std::vector<ColumnLabel *> right;
        std::vector<ColumnLabel *> left;
        for (ColumnLabel &label : labels) {
            if (m_shown[label.slice])
                (label.leftward ? left : right).push_back(&label);
        }
        sortColumn(right, false);
        sortColumn(left, true);
        if (m_bounds) {
            shareOverflow(right, left, m_bounds->height(), m_pie);
            shareOverflow(left, right, m_bounds->height(), m_pie);
            for (const std::vector<ColumnLabel *> *column : {&right, &left}) {
                if (columnHeight(*column) > m_bounds->height()) {
                    for (const ColumnLabel *label : *column)
                        giveWay(label->slice);
                    return false;
                }
            }
            sortColumn(right, false);
            sortColumn(left, true);
        }
        for (const std::vector<ColumnLabel *> *column : {&right, &left}) {
            stackAwayFromMiddle(*column, m_pie.centre.y());
            if (m_bounds)
                keepInside(*column, *m_bounds);
        }
        return true;
    }

    // The box keeps off the slices, off its own arm above the underline, off the other half, and
    // clear of the other arms.
    void place(const ColumnLabel &label, const std::vector<Points> &routes, const std::vector<QRectF> &reached,
               std::optional<PieLabelPlace> &place, Points &arm)
    {
        const int side = sideOf(label);
        const QRectF &box = label.box;
        const qreal underline = label.elbow().y();
        const Points &route = routes[label.slice];
        Keeping keeping;
        keeping.armEnd = side * route.back().x();
        keeping.innermost = std::max({side * m_pie.centre.x() + armClearance,
                                      m_drawn.discReach(side, box.top(), box.bottom()) + sliceClearance,
                                      across(side, route, box.top(), underline - rounding).farthest});
        keeping.outermost = m_bounds ? (side > 0 ? m_bounds->right() : -m_bounds->left())
                                     : std::numeric_limits<qreal>::infinity();
        for (Across slice : m_drawn.pulledOutAcross(side, box.top(), box.bottom())) {
            slice.nearest -= sliceClearance;
            slice.farthest += sliceClearance;
            keeping.passing.push_back(slice);
        }
        keeping.underUnderline = m_drawn.pulledOutAcross(side, underline, underline);
        for (std::size_t other = 0; other < routes.size(); ++other) {
            if (other == label.slice || !m_shown[other] || reached[other].bottom() < box.top() - armClearance
                || reached[other].top() > box.bottom() + armClearance)
                continue;
            Across arm = across(side, routes[other], box.top() - armClearance, box.bottom() + armClearance);
            if (!arm.passes())
                continue;
            arm.nearest -= armClearance;
            arm.farthest += armClearance;
            keeping.passing.push_back(arm);
        }
        const std::optional<Room> room =
            roomFor(keeping, box.width(), std::min(box.width(), shortestCut * box.height()));
        if (!room) {
            giveWay(label.slice);
            return;
        }
        QRectF placed(box);
        placed.setWidth(room->width);
        if (side > 0)
            placed.moveLeft(room->inner);
        else
            placed.moveRight(-room->inner);
        arm = route;
        arm.push_back({side * room->inner, underline});
        arm.push_back({side * (room->inner + room->width), underline});
        QPainterPath path(arm.front());
        for (std::size_t index = 1; index < arm.size(); ++index)
            path.lineTo(arm[index]);
        place = PieLabelPlace{path, placed};
    }

    void check(const std::vector<std::optional<PieLabelPlace>> &places, const std::vector<Points> &arms)
    {
        const QRectF inside = m_bounds ? m_bounds->adjusted(-rounding, -rounding, rounding, rounding) : QRectF();
        std::vector<QRectF> reached(arms.size());
        for (std::size_t label = 0; label < arms.size(); ++label)
            reached[label] = boundsOf(arms[label]);
        for (std::size_t label = 0; label < places.size(); ++label) {
            if (!places[label])
                continue;
            // The arm's first stretch, to its bend, is where the chart puts it: past the bounds only
            // where the pie is too large for them, and then no other way leads back.
            const bool bendInside = m_bounds && inside.contains(arms[label][1]);
            if (m_drawn.crossedBy(arms[label])
                || (bendInside && !std::all_of(arms[label].begin() + 2, arms[label].end(), [&inside](QPointF point) {
                       return inside.contains(point);
                   })))
                giveWay(label);
            for (std::size_t other = 0; other < places.size(); ++other) {
                if (other == label || !places[other])
                    continue;
                // The underline of a label stacked on another runs just above the other's box.
                const QRectF box = places[other]->box.adjusted(rounding, rounding, -rounding, -rounding);
                if ((other < label && box.intersects(places[label]->box))
                    || (touch(reached[label], box) && crosses(arms[label], box)))
                    giveWay(givesWayBefore(label, other) ? label : other);
            }
        }
    }

    const PieShape &m_pie;
    const std::vector<PieLabelSlice> &m_slices;
    const std::optional<QRectF> &m_bounds;
    const DrawnPie m_drawn;
    const std::vector<ColumnLabel> m_whereTheChartPutsThem;
    std::vector<bool> m_shown;
    std::optional<std::size_t> m_loser;
};

} // namespace

std::vector<std::optional<PieLabelPlace>> placePieLabels(const PieShape &pie, const std::vector<PieLabelSlice> &slices,
                                                         const std::optional<QRectF> &bounds)
{
    return Placing(pie, slices, bounds).places();
}

} // namespace sorvath
