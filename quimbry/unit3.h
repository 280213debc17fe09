#pragma once

#include "common/forms.h"

#include <QList>
#include <QPointF>

#include <array>

QT_BEGIN_NAMESPACE
class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
QT_END_NAMESPACE

namespace quimbry {

struct DrawnAxis;

// The chart window: one line per state over the steps 0 to 30. It has no close box; only its
// "Выход" button closes it.
class TForm3 : public common::SecondaryForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    // Series1 to Series4, for S1 to S4, with the points as the chart draws them.
    const std::array<QLineSeries *, 4> &lines() const { return m_lines; }
    // Draws the lines of S1 to S4 from points (step, value) and scales the axes to them. Values
    // that span past the largest double are drawn scaled down; the axis's labels name them still.
    void plot(const std::array<QList<QPointF>, 4> &lines);

    void BitBtn1Click();

private:
    void markProbabilities(const DrawnAxis &axis);

    QChartView *graf = nullptr;
    QCategoryAxis *m_probabilities = nullptr;
    std::array<QLineSeries *, 4> m_lines{};
};

} // namespace quimbry
