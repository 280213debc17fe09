#include "sorvath/pie_chart.h"

#include "common/colors.h"
#include "common/fonts.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLinearGradient>
#include <QPieSlice>

#include <algorithm>

namespace sorvath {
namespace {

const QColor gradientEnd{255, 128, 64};
constexpr qreal explodedShare = 0.3; // of the radius

} // namespace

PieChartView::PieChartView(QWidget *parent)
    : QChartView(parent)
    , m_series(new QPieSeries)
{
    m_series->setObjectName("Series1");
    m_series->setName("Pie");

    auto *chart = new QChart;
    chart->setTitle(QString::fromUtf8("График оптимальной загрузки пространства"));
    chart->setTitleFont(common::sansFont(13, common::FontStyle::Bold | common::FontStyle::Underline));
    chart->setTitleBrush(common::clBlue);
    QLinearGradient ground(0, 0, 0, 1);
    ground.setCoordinateMode(QGradient::ObjectBoundingMode);
    ground.setColorAt(0, common::clLime);
    ground.setColorAt(1, gradientEnd);
    chart->setBackgroundBrush(ground);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundVisible(false);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->addSeries(m_series);
    setChart(chart);
    setFrameShape(QFrame::NoFrame);
    setRubberBand(NoRubberBand);
    setDragMode(NoDrag);
    setRenderHint(QPainter::Antialiasing);
}

void PieChartView::mouseMoveEvent(QMouseEvent *event)
{
    QChartView::mouseMoveEvent(event);
    emit mouseMoved();
}

void showTopRow(QPieSeries &series, const LoadingTable &table)
{
    const int top = table.ladderRows() - 1;
    QList<QPieSlice *> slices;
    for (int type = 0; type < table.typeCount(); ++type) {
        auto *slice = new QPieSlice(QString::fromStdString(table.typeName(type)), table.count(top, type));
        slice->setLabelVisible(true);
        slices.append(slice);
    }
    const auto largest = std::max_element(slices.begin(), slices.end(),
                                          [](QPieSlice *a, QPieSlice *b) { return a->value() < b->value(); });
    if (largest != slices.end()) {
        (*largest)->setExploded(true);
        (*largest)->setExplodeDistanceFactor(explodedShare);
    }
    // All at once: the chart lays its slices and legend out again after each append.
    series.append(slices);
}

int pieRotation(const QPieSeries &series)
{
    return int(series.pieStartAngle());
}

void turnPie(QPieSeries &series, int degrees)
{
    const int rotation = (pieRotation(series) + degrees) % 360;
    series.setPieStartAngle(rotation);
    series.setPieEndAngle(rotation + 360);
}

} // namespace sorvath
