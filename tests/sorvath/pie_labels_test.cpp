#include "sorvath/pie_labels.h"

#include "arm_points.h"

#include <QLineF>
#include <QPainterPath>
#include <QtMath>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using sorvath::PieLabelPlace;
using sorvath::PieLabelSlice;
using sorvath::PieShape;

// A label of "тип А" in the chart's font.
const QSizeF labelBox(36, 18);

std::string describe(const QRectF &rect)
{
    return QString("%1, %2, %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

// The distance from a point to the nearest point of a rectangle.
qreal distance(QPointF point, const QRectF &rect)
{
    const QPointF nearest(std::clamp(point.x(), rect.left(), rect.right()),
                          std::clamp(point.y(), rect.top(), rect.bottom()));
    return QLineF(point, nearest).length();
}

// The pulled-out slice as the chart draws it: the angles count clockwise from twelve o'clock.
QPainterPath pulledOutSlice(const PieShape &pie, const std::vector<PieLabelSlice> &slices)
{
    qreal sum = 0;
    for (const PieLabelSlice &slice : slices)
        sum += slice.value;
    qreal start = pie.startAngle;
    for (const PieLabelSlice &slice : slices) {
        const qreal span = 360 * slice.value / sum;
        if (slice.pulledOut > 0 && span > 0) {
            const qreal middle = qDegreesToRadians(start + span / 2);
            const QPointF centre =
                pie.centre + pie.radius * slice.pulledOut * QPointF(std::sin(middle), -std::cos(middle));
            QPainterPath path(centre);
            path.arcTo(QRectF(centre - QPointF(pie.radius, pie.radius), QSizeF(2 * pie.radius, 2 * pie.radius)),
                       90 - start, -span);
            path.closeSubpath();
            return path;
        }
        start += span;
    }
    return {};
}

struct Case {
    const char *name;
    std::vector<double> values;
    std::optional<QRectF> bounds;
    std::vector<qreal> widths = {}; // of the labels' boxes, in turn; "тип А" where none is given
};

std::vector<PieLabelSlice> slicesOf(const Case &test)
{
    std::vector<PieLabelSlice> slices;
    for (std::size_t index = 0; index < test.values.size(); ++index) {
        const QSizeF box = test.widths.empty() ? labelBox : QSizeF(test.widths[index % test.widths.size()], 18);
        slices.push_back({test.values[index], 0, box});
    }
    const auto largest = std::max_element(slices.begin(), slices.end(),
                                          [](const PieLabelSlice &a, const PieLabelSlice &b) { return a.value < b.value; });
    if (largest != slices.end() && largest->value > 0)
        largest->pulledOut = 0.3;
    return slices;
}

// At every turn by whole degrees each label that is shown stands apart from the others, off the
// pie and off the pulled-out slice, with its arm from the pie's edge to its box's bottom corner,
// clear of the pulled-out slice and of every other label's box; within bounds, inside them, its
// arm too where its bend is. A
// label is cut only at the bounds' side, and left out only where all labels of slices of no items
// are left out too, when a slice of items loses its label.
TEST(SorvathPieLabels, StandApartAndOffThePieAtEveryTurn)
{
    const QPointF centre(300, 200);
    const qreal radius = 80;
    std::vector<double> sixty(60, 0);
    for (std::size_t index = 0; index < sixty.size(); index += 3)
        sixty[index] = 1;
    struct Expected {
        bool allShown;
        bool allWhole;
    };
    const std::vector<std::pair<Case, Expected>> cases = {
        {{"one slice", {4}, std::nullopt}, {true, true}},
        {{"two of no items where one full slice begins", {0, 500, 0}, std::nullopt}, {true, true}},
        {{"three slices", {1, 2, 0}, std::nullopt}, {true, true}},
        {{"a pie of no items", {0, 0, 0}, std::nullopt}, {true, true}},
        {{"ten, six of no items", {0, 0, 0, 1, 2, 0, 9, 0, 0, 0}, std::nullopt}, {true, true}},
        {{"ten, several small", {1, 1, 2, 1, 60, 1, 1, 3, 1, 1}, std::nullopt}, {true, true}},
        {{"nine of no items with no room to rise", {0, 0, 0, 0, 7, 0, 0, 0, 0}, QRectF(60, 95, 480, 235)},
         {true, true}},
        {{"twenty-two of no items, more than a half holds",
          {23, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
          QRectF(60, 90, 480, 220)},
         {true, true}},
        {{"five of no items where the pulled-out half ends", {2, 0, 0, 0, 0, 0, 1, 1}, QRectF(60, 90, 480, 220),
          {60, 110, 110, 110, 110, 110, 75, 75}},
         {true, true}},
        {{"labels of no items beside a pulled-out slice", {0, 0, 5, 0, 0, 1, 1, 0}, QRectF(40, 60, 520, 280),
          {130, 120, 60, 110, 90, 60, 60, 130}},
         {true, true}},
        {{"labels too long for the bounds", {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, QRectF(40, 80, 520, 240), {300}},
         {true, false}},
        {{"more labels than both halves hold", sixty, QRectF(60, 90, 480, 220)}, {false, true}},
    };
    for (const auto &[test, expected] : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<PieLabelSlice> slices = slicesOf(test);
        for (int turn = 0; turn < 360; ++turn) {
            SCOPED_TRACE(turn);
            const PieShape pie{centre, radius, qreal(turn), qreal(turn + 360)};
            const QPainterPath pulledOut = pulledOutSlice(pie, slices);
            const std::vector<std::optional<PieLabelPlace>> places = sorvath::placePieLabels(pie, slices, test.bounds);
            ASSERT_EQ(places.size(), slices.size());
            bool emptyShown = false;
            bool fullLeftOut = false;
            for (std::size_t label = 0; label < places.size(); ++label) {
                SCOPED_TRACE(label);
                if (!places[label]) {
                    EXPECT_FALSE(expected.allShown);
                    fullLeftOut = fullLeftOut || slices[label].value > 0;
                    continue;
                }
                emptyShown = emptyShown || slices[label].value == 0;
                const QRectF box = places[label]->box;
                EXPECT_EQ(box.height(), slices[label].box.height());
                EXPECT_LE(box.width(), slices[label].box.width());
                if (box.width() < slices[label].box.width()) {
                    EXPECT_FALSE(expected.allWhole) << describe(box);
                    ASSERT_TRUE(test.bounds);
                    EXPECT_TRUE(qFuzzyCompare(box.left(), test.bounds->left())
                                || qFuzzyCompare(box.right(), test.bounds->right()))
                        << describe(box) << " cut inside the bounds";
                }
                // A label under the pie stands on an arm about as long as the text is high.
                EXPECT_GE(distance(centre, box), radius - 0.5) << describe(box);
                EXPECT_FALSE(pulledOut.intersects(box)) << describe(box);
                if (test.bounds) {
                    EXPECT_TRUE(test.bounds->contains(box)) << describe(box);
                }
                const QPainterPath &arm = places[label]->arm;
                EXPECT_GE(QLineF(centre, arm.pointAtPercent(0)).length(), radius + sorvath::labelArmGap - 0.01);
                EXPECT_NEAR(arm.pointAtPercent(1).y(), box.bottom() - sorvath::labelUnderlineRise, 0.01);
                const std::vector<QPointF> along = sorvath_test::pointsAlong(arm);
                for (const QPointF point : along) {
                    EXPECT_FALSE(pulledOut.contains(point)) << point.x() << ", " << point.y();
                }
                // Past its bend, where the chart puts it, the arm keeps inside bounds that hold the bend.
                const QPointF bend = arm.elementAt(1);
                const QRectF inside = test.bounds ? test.bounds->adjusted(-0.01, -0.01, 0.01, 0.01) : QRectF();
                if (test.bounds && inside.contains(bend)) {
                    const auto fromBend = std::find(along.begin(), along.end(), bend);
                    for (auto point = fromBend; point != along.end(); ++point)
                        EXPECT_TRUE(inside.contains(*point)) << point->x() << ", " << point->y();
                }
                for (std::size_t other = 0; other < places.size(); ++other) {
                    if (other == label || !places[other])
                        continue;
                    const QRectF otherBox = places[other]->box;
                    const QRectF inside = otherBox.adjusted(0.01, 0.01, -0.01, -0.01);
                    EXPECT_FALSE(inside.intersects(box)) << describe(box) << " over " << describe(otherBox)
                                                         << " of label " << other;
                    for (const QPointF point : along) {
                        EXPECT_FALSE(inside.contains(point)) << "arm through label " << other << " at " << point.x()
                                                             << ", " << point.y();
                    }
                }
            }
            EXPECT_FALSE(fullLeftOut && emptyShown) << "a label of a slice of items left out before one of none";
            if (HasFailure())
                return;
        }
    }
}

// A label that would run past the bounds where the chart puts it moves back towards the pie, as
// far as the pie leaves it room, and shows whole.
TEST(SorvathPieLabels, MoveBackTowardsThePieBeforeTheyAreCut)
{
    const QPointF centre(300, 200);
    const qreal radius = 80;
    // The first slice's label stands at half past one, on an arm that rises from below its box.
    const std::vector<PieLabelSlice> slices = slicesOf({"", {1, 3}, std::nullopt, {120, 60}});
    const PieShape pie{centre, radius, 0, 360};
    const QRectF bounds(100, 60, 370, 280);
    const std::optional<PieLabelPlace> whereTheChartPutsIt = sorvath::placePieLabels(pie, slices).front();
    ASSERT_TRUE(whereTheChartPutsIt);
    ASSERT_GT(whereTheChartPutsIt->box.right(), bounds.right());
    const std::optional<PieLabelPlace> inside = sorvath::placePieLabels(pie, slices, bounds).front();
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->box.width(), slices.front().box.width());
    EXPECT_LE(inside->box.right(), bounds.right());
    EXPECT_LT(inside->box.left(), whereTheChartPutsIt->box.left());
    EXPECT_GE(distance(centre, inside->box), radius);
}

} // namespace
