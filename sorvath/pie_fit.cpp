#include "sorvath/pie_fit.h"

#include "sorvath/pie_label_columns.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace sorvath {
namespace {

// Radii are searched to this step, in pixels.
constexpr qreal radiusStep = 0.5;

// A reach that grows with the radius: slope × radius + intercept.
struct Line {
    qreal slope = 0;
    qreal intercept = 0;

    qreal at(qreal radius) const { return slope * radius + intercept; }
};

// Over a whole turn each label passes every angle, to within half a degree: so the farthest its
// box and arm reach to a side, up or down is where its slice's middle points that way. A label
// reaches out by its slice's pull, the arm's gap and the arm; to the side by its width as well,
// up by its height, and down at the arm's steepest.
Line sideways(const PieLabelSlice &slice)
{
    return {1 + slice.pulledOut + labelArmLength, labelArmGap + slice.box.width()};
}

Line upwards(const PieLabelSlice &slice)
{
    return {1 + slice.pulledOut + labelArmLength, labelArmGap - labelUnderlineRise + slice.box.height()};
}

Line downwards(const PieLabelSlice &slice)
{
    const qreal steepest = std::cos(qDegreesToRadians(180 - rightArmLimit));
    return {1 + slice.pulledOut + labelArmLength * steepest, labelArmGap + labelUnderlineRise};
}

// The largest radius at which no line passes the limit; all slopes are positive.
qreal largestBelow(const std::vector<Line> &lines, qreal limit)
{
    qreal radius = std::numeric_limits<qreal>::infinity();
    for (const Line &line : lines)
        radius = std::min(radius, (limit - line.intercept) / line.slope);
    return radius;
}

// Lines of the same slope reach farthest by the largest intercept: one line for each pull.
std::vector<Line> farthestOfEachSlope(std::vector<Line> lines)
{
    std::sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
        return a.slope != b.slope ? a.slope < b.slope : a.intercept > b.intercept;
    });
    lines.erase(std::unique(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.slope == b.slope; }),
                lines.end());
    return lines;
}

std::vector<Line> linesOf(const std::vector<PieLabelSlice> &slices, Line (*reach)(const PieLabelSlice &), qreal pie)
{
    std::vector<Line> lines{{pie, 0}};
    for (const PieLabelSlice &slice : slices)
        lines.push_back(reach(slice));
    return farthestOfEachSlope(std::move(lines));
}

// The vertical span of boxes and arm points, widened by what is given.
void widen(qreal &top, qreal &bottom, const std::vector<ColumnLabel> &labels)
{
    for (const ColumnLabel &label : labels) {
        top = std::min(top, label.box.top());
        bottom = std::max(bottom, label.box.bottom());
    }
}

void stackInColumns(std::vector<ColumnLabel> &labels, qreal middle)
{
    std::vector<ColumnLabel *> right;
    std::vector<ColumnLabel *> left;
    for (ColumnLabel &label : labels)
        (label.leftward ? left : right).push_back(&label);
    sortColumn(right, false);
    sortColumn(left, true);
    stackAwayFromMiddle(right, middle);
    stackAwayFromMiddle(left, middle);
}

} // namespace

PieReach::PieReach(std::vector<PieLabelSlice> slices)
    : m_slices(std::move(slices))
{
    for (const PieLabelSlice &slice : m_slices) {
        if (slice.value > 0) {
            m_empty = false;
            m_pieReach = std::max(m_pieReach, 1 + slice.pulledOut);
        }
    }
}

PieReach::Span PieReach::whereTheChartPutsThem(qreal radius) const
{
    qreal up = m_pieReach * radius;
    qreal down = up;
    for (const PieLabelSlice &slice : m_slices) {
        up = std::max(up, upwards(slice).at(radius));
        down = std::max(down, downwards(slice).at(radius));
    }
    return {-up, down};
}

qreal PieReach::largestWhereTheChartPutsThem(qreal halfWidth) const
{
    return largestBelow(linesOf(m_slices, sideways, m_pieReach), halfWidth);
}

// The height is the reach up plus the reach down: the largest radius at which no pair of them
// passes it.
qreal PieReach::tallestWhereTheChartPutsThem(qreal height) const
{
    const std::vector<Line> ups = linesOf(m_slices, upwards, m_pieReach);
    const std::vector<Line> downs = linesOf(m_slices, downwards, m_pieReach);
    std::vector<Line> heights;
    for (const Line &up : ups) {
        for (const Line &down : downs)
            heights.push_back({up.slope + down.slope, up.intercept + down.intercept});
    }
    return largestBelow(heights, height);
}

// Stacking moves the boxes only up and down, so the columns reach as far to the sides as the labels
// where the chart puts them; and as far up and down, or farther.
PieReach::Span PieReach::inColumnsOverATurn(qreal radius) const
{
    Span span = whereTheChartPutsThem(radius);
    for (int turn = 0; turn < 360; ++turn) {
        std::vector<ColumnLabel> labels =
            labelsWhereTheChartPutsThem({QPointF(0, 0), radius, qreal(turn), qreal(turn + 360)}, m_slices);
        stackInColumns(labels, 0);
        widen(span.top, span.bottom, labels);
    }
    return span;
}

PieReach::Span PieReach::inColumnsOnTheGrid(int step)
{
    const auto found = m_columnSpans.find(step);
    if (found != m_columnSpans.end())
        return found->second;
    return m_columnSpans[step] = inColumnsOverATurn(step * radiusStep);
}

// Between two steps of the grid the span changes all but evenly.
PieReach::Span PieReach::inColumns(qreal radius)
{
    const int below = int(std::floor(radius / radiusStep));
    const qreal share = radius / radiusStep - below;
    const Span lower = inColumnsOnTheGrid(below);
    if (share == 0)
        return lower;
    const Span upper = inColumnsOnTheGrid(below + 1);
    return {lower.top + (upper.top - lower.top) * share, lower.bottom + (upper.bottom - lower.bottom) * share};
}

// Each half holds its labels one above another: a column fits only if the most that either half
// holds at any turn does. Each half holds half of all the labels over a turn, so that is seen
// first without turning.
bool PieReach::columnsMayFit(qreal height)
{
    const qreal all = std::accumulate(m_slices.begin(), m_slices.end(), qreal(0),
                                      [](qreal sum, const PieLabelSlice &slice) { return sum + slice.box.height(); });
    if (all / 2 > height)
        return false;
    if (!m_fullestHalf) {
        const std::vector<SliceArc> arcs = sliceArcs({QPointF(0, 0), 1, 0, 360}, m_slices);
        m_fullestHalf = 0;
        for (int turn = 0; turn < 360; ++turn) {
            qreal right = 0;
            for (std::size_t index = 0; index < m_slices.size(); ++index) {
                if (normalized(arcs[index].middle() + turn) < 180)
                    right += m_slices[index].box.height();
            }
            m_fullestHalf = std::max({*m_fullestHalf, right, all - right});
        }
    }
    return *m_fullestHalf <= height;
}

// The largest radius on the grid at which the columns are no taller than the height, looked for
// from the last one found: a taller column at a larger radius is taken as given.
std::optional<qreal> PieReach::tallestInColumns(qreal height)
{
    if (m_lastHeight == height)
        return m_lastTallestInColumns;
    const int most = int(std::floor(tallestWhereTheChartPutsThem(height) / radiusStep));
    const auto fits = [&](int step) { return inColumnsOnTheGrid(step).height() <= height; };
    std::optional<int> found;
    if (most >= 1) {
        // Gallop from where the last search ended, then halve; 0 and most + 1 stand for none.
        int fitting = 0;
        int tooLarge = most + 1;
        const int from = m_lastTallestInColumns ? std::clamp(int(*m_lastTallestInColumns / radiusStep), 1, most) : most;
        if (fits(from)) {
            fitting = from;
            for (int stride = 1; fitting < most; stride *= 2) {
                const int next = std::min(most, fitting + stride);
                if (!fits(next)) {
                    tooLarge = next;
                    break;
                }
                fitting = next;
            }
        } else {
            tooLarge = from;
            for (int stride = 1; tooLarge > 1; stride *= 2) {
                const int next = std::max(1, tooLarge - stride);
                if (fits(next)) {
                    fitting = next;
                    break;
                }
                tooLarge = next;
            }
        }
        while (tooLarge - fitting > 1) {
            const int middle = (fitting + tooLarge) / 2;
            (fits(middle) ? fitting : tooLarge) = middle;
        }
        if (fitting > 0)
            found = fitting;
    }
    m_lastHeight = height;
    m_lastTallestInColumns = found ? std::optional<qreal>(*found * radiusStep) : std::nullopt;
    return m_lastTallestInColumns;
}

// With no items every label stands at twelve o'clock, whatever the turn.
PieReach::Span PieReach::ofNoItems(qreal radius) const
{
    std::vector<ColumnLabel> labels = labelsWhereTheChartPutsThem({QPointF(0, 0), radius, 0, 360}, m_slices);
    stackInColumns(labels, 0);
    if (labels.empty())
        return {};
    Span span{labels.front().box.top(), labels.front().box.bottom()};
    widen(span.top, span.bottom, labels);
    for (const ColumnLabel &label : labels) {
        for (const QPointF point : {label.armStart, label.bend}) {
            span.top = std::min(span.top, point.y());
            span.bottom = std::max(span.bottom, point.y());
        }
    }
    return span;
}

PieFit PieReach::fitInto(const QRectF &area, qreal smallestRadius, qreal largestRadius)
{
    const auto centred = [&area](qreal radius, const Span &span) {
        return PieFit{radius, {area.center().x(), area.top() + (area.height() - span.height()) / 2 - span.top}};
    };
    if (m_empty)
        return centred(smallestRadius, ofNoItems(smallestRadius));
    const qreal widest = std::min(largestRadius, largestWhereTheChartPutsThem(area.width() / 2));
    const qreal whereTheChartPutsThem = std::min(widest, tallestWhereTheChartPutsThem(area.height()));
    const bool columns = columnsMayFit(area.height());
    if (whereTheChartPutsThem < smallestRadius) {
        // Nothing fits: the smallest pie, midway, its labels kept inside as they are drawn.
        return centred(smallestRadius,
                       columns ? inColumns(smallestRadius) : this->whereTheChartPutsThem(smallestRadius));
    }
    if (columns) {
        if (const std::optional<qreal> tallest = tallestInColumns(area.height())) {
            const qreal radius = std::min(widest, *tallest);
            if (radius >= smallestRadius)
                return centred(radius, inColumns(radius));
        }
    }
    return centred(whereTheChartPutsThem, this->whereTheChartPutsThem(whereTheChartPutsThem));
}

} // namespace sorvath
