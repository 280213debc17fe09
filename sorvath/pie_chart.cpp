#include "sorvath/pie_chart.h"

#include "common/colors.h"
#include "common/fonts.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPieSlice>

#include <algorithm>
#include <array>

namespace sorvath {
namespace {

const QColor gradientEnd{255, 128, 64};
constexpr qreal explodedShare = 0.3; // of the radius

// Saturated and plain colours, dark after light, none of them the ground's lime or orange.
const std::array<QColor, 10> pieColors{common::clRed,    common::clBlue,  common::clYellow, common::clPurple,
                                       common::clAqua,   common::clMaroon, common::clWhite, common::clNavy,
                                       common::clFuchsia, common::clTeal};

// The chart's gap between a slice's edge and the start of its label's arm.
constexpr qreal armGap = 5;
// Room around a label's text: the chart draws it with a margin and one pixel below its arm.
constexpr qreal labelPadding = 3;
// A label too wide to fit beside a pie of this share of the plot area is cut at the chart's edge.
constexpr qreal smallestPieSize = 0.3;
// The arm of the lowest label in a stack, in radii.
constexpr qreal stackedArm = 0.15;

// The colour a point takes by its place in the series: a cycle that neighbours never share.
QColor automaticColor(int point)
{
    return pieColors[std::size_t(point) % pieColors.size()];
}

// The view is given its chart when it is made: a chart set later would leave the one the view
// made for itself undeleted.
QChart *createPieChart()
{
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
    chart->setMargins(QMargins(4, 4, 4, 4)); // the most room for the pie and its labels
    chart->legend()->setAlignment(Qt::AlignRight);
    return chart;
}

} // namespace

PieChartView::PieChartView(QWidget *parent)
    : QChartView(createPieChart(), parent)
    , m_series(new QPieSeries)
{
    m_series->setObjectName("Series1");
    m_series->setName("Pie");
    chart()->addSeries(m_series);
    setFrameShape(QFrame::NoFrame);
    setRubberBand(NoRubberBand);
    setDragMode(NoDrag);
    setRenderHint(QPainter::Antialiasing);

    connect(chart(), &QChart::plotAreaChanged, this, &PieChartView::fitPie);
    connect(m_series, &QPieSeries::added, this, &PieChartView::fitPie);
}

void PieChartView::mouseMoveEvent(QMouseEvent *event)
{
    QChartView::mouseMoveEvent(event);
    emit mouseMoved();
}

void PieChartView::paintEvent(QPaintEvent *event)
{
    QChartView::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(common::clBlack, 1, Qt::DotLine));
    painter.drawRect(viewport()->rect().adjusted(2, 2, -3, -3));
}

void PieChartView::focusInEvent(QFocusEvent *event)
{
    QChartView::focusInEvent(event);
    viewport()->update();
}

void PieChartView::focusOutEvent(QFocusEvent *event)
{
    QChartView::focusOutEvent(event);
    viewport()->update();
}

// The chart hides a label that crosses its plot area, and a turn may carry any slice anywhere. So
// the farthest a label can reach, its arm's end plus its text, must fit around the centre in every
// direction: the text runs sideways from the arm's end and rises above it.
void PieChartView::fitPie()
{
    const QRectF area = chart()->plotArea();
    if (area.isEmpty())
        return;
    QSizeF label;
    qreal armReach = 1; // from the centre, in radii
    for (const QPieSlice *slice : m_series->slices()) {
        const QFontMetricsF metrics(slice->labelFont());
        label = label.expandedTo(QSizeF(metrics.horizontalAdvance(slice->label()), metrics.height()));
        const qreal pulled = slice->isExploded() ? slice->explodeDistanceFactor() : 0;
        armReach = std::max(armReach, 1 + pulled + slice->labelArmLengthFactor());
    }
    label += QSizeF(2 * labelPadding, 2 * labelPadding);
    if (m_series->count() > 0 && m_series->sum() == 0) {
        stackLabels(area, label.height());
        return;
    }
    const qreal armEnd = std::min(area.width() / 2 - label.width(), (area.height() - label.height()) / 2);
    const qreal radius = (armEnd - armGap) / armReach;
    const qreal largestRadius = std::min(area.width(), area.height()) / 2;
    m_series->setPieSize(std::clamp(radius / largestRadius, smallestPieSize, 1.0));
    // Labels rise above their arm's end, so the pie sits lower by half a label's height.
    m_series->setVerticalPosition(0.5 + label.height() / 2 / area.height());
}

// With no items at all the pie has no angles to spread its labels by: each stands at the top, on
// all the others. They are stacked there instead, a label's height apart and the first on top, in
// a column centred in the plot area above the pie, which draws nothing.
void PieChartView::stackLabels(const QRectF &area, qreal labelHeight)
{
    const qreal radius = smallestPieSize * std::min(area.width(), area.height()) / 2;
    m_series->setPieSize(smallestPieSize);
    const QList<QPieSlice *> slices = m_series->slices();
    for (int index = 0; index < slices.size(); ++index)
        slices[index]->setLabelArmLengthFactor(stackedArm + (slices.size() - 1 - index) * labelHeight / radius);
    const qreal column = radius * (1 + stackedArm) + slices.size() * labelHeight;
    m_series->setVerticalPosition(0.5 + column / 2 / area.height());
}

void showTopRow(QPieSeries &series, const LoadingTable &table)
{
    const int top = table.ladderRows() - 1;
    QList<QPieSlice *> slices;
    for (int type = 0; type < table.typeCount(); ++type) {
        auto *slice = new QPieSlice(QString::fromStdString(table.typeName(type)), table.count(top, type));
        slice->setLabelVisible(true);
        slice->setBrush(automaticColor(type));
        // A slice of no items has no area, but its edge would still be drawn as a radius.
        if (slice->value() == 0)
            slice->setPen(Qt::NoPen);
        slices.append(slice);
    }
    const auto largest = std::max_element(slices.begin(), slices.end(),
                                          [](QPieSlice *a, QPieSlice *b) { return a->value() < b->value(); });
    if (largest != slices.end() && (*largest)->value() > 0) {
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
