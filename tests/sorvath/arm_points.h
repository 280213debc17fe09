#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sorvath_test {

// Points along a label's arm of straight stretches, half a pixel apart or nearer, so that a test
// can tell whether the arm passes through a box.
inline std::vector<QPointF> pointsAlong(const QPainterPath &arm)
{
    std::vector<QPointF> points;
    if (arm.elementCount() > 0)
        points.push_back(arm.elementAt(0));
    for (int element = 1; element < arm.elementCount(); ++element) {
        const QLineF stretch(arm.elementAt(element - 1), arm.elementAt(element));
        const int steps = std::max(1, int(std::ceil(stretch.length() * 2)));
        for (int step = 1; step <= steps; ++step)
            points.push_back(stretch.pointAt(qreal(step) / steps));
    }
    return points;
}

} // namespace sorvath_test
