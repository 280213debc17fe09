#pragma once

#include "sorvath/pie_labels.h"

#include <QPointF>
#include <QRectF>

#include <map>
#include <optional>
#include <vector>

namespace sorvath {

// A pie's radius and centre in a plot area.
struct PieFit {
    qreal radius = 0;
    QPointF centre;
};

// What a pie of the given slices and label sizes reaches over a whole turn by whole degrees, at any
// radius. It changes only with the slices and their labels, so the view keeps one while they stay
// and sizes the pie from it at every change of the plot area.
class PieReach {
public:
    explicit PieReach(std::vector<PieLabelSlice> slices = {});

    // The largest pie, of a radius between the two given, that has all it draws inside the area at
    // every turn by whole degrees: with its labels' columns if it can, else with its labels where
    // the chart puts them, so that only the columns need go round it. It stands in the middle of
    // the area's width and, at its height, so that what it draws over a whole turn lies midway. A
    // pie of no items draws only its labels and takes the smallest radius, which keeps their arms
    // short.
    PieFit fitInto(const QRectF &area, qreal smallestRadius, qreal largestRadius);

private:
    // The top and bottom of what the pie draws over a whole turn, its centre at the origin.
    struct Span {
        qreal top = 0;
        qreal bottom = 0;

        qreal height() const { return bottom - top; }
    };

    Span whereTheChartPutsThem(qreal radius) const;
    qreal largestWhereTheChartPutsThem(qreal halfWidth) const;
    qreal tallestWhereTheChartPutsThem(qreal height) const;
    Span inColumnsOverATurn(qreal radius) const;
    Span inColumnsOnTheGrid(int step);
    Span inColumns(qreal radius);
    bool columnsMayFit(qreal height);
    std::optional<qreal> tallestInColumns(qreal height);
    Span ofNoItems(qreal radius) const;

    std::vector<PieLabelSlice> m_slices;
    bool m_empty = true; // no slice has any items
    // The farthest any slice of items stands out over a turn, in radii.
    qreal m_pieReach = 1;
    // The most label height that either half holds at any turn, once asked for.
    std::optional<qreal> m_fullestHalf;
    // The columns' spans by radius in steps of half a pixel, and the radius last found for a
    // height: resizing asks again for the same or nearby radii.
    std::map<int, Span> m_columnSpans;
    std::optional<qreal> m_lastHeight;
    std::optional<qreal> m_lastTallestInColumns;
};

} // namespace sorvath
