#pragma once

#include "common/forms.h"

#include <array>
#include <vector>

QT_BEGIN_NAMESPACE
class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
QT_END_NAMESPACE

namespace quimbry {

// The chart window: one line per state over the steps 0 to 30. It has no close box; only its
// "Выход" button closes it.
class TForm3 : public common::SecondaryForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    // Series1 to Series4, for S1 to S4.
    const std::array<QLineSeries *, 4> &lines() const { return m_lines; }

    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scaleAxesToPoints();
    void markProbabilities(const std::vector<long double> &ticks);

    QChartView *graf = nullptr;
    QCategoryAxis *m_probabilities = nullptr;
    std::array<QLineSeries *, 4> m_lines{};
};

} // namespace quimbry
