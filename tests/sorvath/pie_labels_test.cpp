#include "sorvath/pie_labels.h"

#include <QLineF>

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

std::vector<PieLabelSlice> slicesOf(const std::vector<double> &values)
{
    std::vector<PieLabelSlice> slices;
    for (const double value : values)
        slices.push_back({value, 0, labelBox});
    const auto largest = std::max_element(slices.begin(), slices.end(),
                                          [](const PieLabelSlice &a, const PieLabelSlice &b) { return a.value < b.value; });
    if (largest != slices.end() && largest->value > 0)
        largest->pulledOut = 0.3;
    return slices;
}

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

struct Case {
    const char *name;
    std::vector<double> values;
    std::optional<QRectF> bounds;
};

// At every turn by whole degrees each label stands apart from the others and off the pie, whole,
// with its arm from the pie's edge to its box's bottom corner; within bounds, inside them.
TEST(SorvathPieLabels, StandApartAndOffThePieAtEveryTurn)
{
    const QPointF centre(300, 200);
    const qreal radius = 80;
    const std::vector<Case> cases = {
        {"one slice", {4}, std::nullopt},
        {"two of no items where one full slice begins", {0, 500, 0}, std::nullopt},
        {"three slices", {1, 2, 0}, std::nullopt},
        {"a pie of no items", {0, 0, 0}, std::nullopt},
        {"ten, six of no items", {0, 0, 0, 1, 2, 0, 9, 0, 0, 0}, std::nullopt},
        {"ten, several small", {1, 1, 2, 1, 60, 1, 1, 3, 1, 1}, std::nullopt},
        {"nine of no items with no room to rise", {0, 0, 0, 0, 7, 0, 0, 0, 0}, QRectF(60, 95, 480, 210)},
        {"twenty-two of no items, more than a half holds",
         {23, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         QRectF(60, 90, 480, 220)},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<PieLabelSlice> slices = slicesOf(test.values);
        for (int turn = 0; turn < 360; ++turn) {
            SCOPED_TRACE(turn);
            const std::vector<PieLabelPlace> places =
                sorvath::placePieLabels({centre, radius, qreal(turn), qreal(turn + 360)}, slices, test.bounds);
            ASSERT_EQ(places.size(), slices.size());
            for (std::size_t label = 0; label < places.size(); ++label) {
                SCOPED_TRACE(label);
                const QRectF box = places[label].box;
                EXPECT_EQ(box.size(), labelBox);
                // A label under the pie stands on an arm about as long as the text is high.
                EXPECT_GE(distance(centre, box), radius - 0.5) << describe(box);
                if (test.bounds) {
                    EXPECT_TRUE(test.bounds->contains(box)) << describe(box);
                }
                const QPainterPath &arm = places[label].arm;
                EXPECT_GE(QLineF(centre, arm.pointAtPercent(0)).length(), radius + sorvath::labelArmGap - 0.01);
                EXPECT_NEAR(arm.pointAtPercent(1).y(), box.bottom() - sorvath::labelUnderlineRise, 0.01);
                for (std::size_t other = 0; other < label; ++other) {
                    const QRectF otherBox = places[other].box;
                    EXPECT_FALSE(box.adjusted(0.01, 0.01, -0.01, -0.01).intersects(otherBox))
                        << describe(box) << " over " << describe(otherBox) << " of label " << other;
                }
            }
            if (HasFailure())
                return;
        }
    }
}

} // namespace
