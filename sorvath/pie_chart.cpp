#include "sorvath/pie_chart.h"

#include "sorvath/pie_colors.h"

#include "common/colors.h"
#include "common/fonts.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPieSlice>

#include <algorithm>

namespace sorvath {
namespace {

const QColor gradientEnd{255, 128, 64};
constexpr qreal explodedShare = 0.3; // of the radius

// A label's text stands this far inside its box, as the chart's own labels do.
constexpr qreal labelMargin = 1;
// Labels are drawn over the slices and under nothing else in the plot area.
constexpr qreal labelLayer = 100;
// A pie smaller than this share of the plot area would be too small to read: labels too wide to
// fit beside it are cut, or left out, instead.
constexpr qreal smallestPieSize = 0.3;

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
    connect(m_series, &QPieSeries::added, this, &PieChartView::makeLabels);
    connect(m_series, &QPieSeries::removed, this, &PieChartView::makeLabels);
}

// The chart goes after the view and clears the series as it goes, which the view must not hear.
PieChartView::~PieChartView()
{
    disconnect(chart(), nullptr, this, nullptr);
    disconnect(m_series, nullptr, this, nullptr);
    for (const QPieSlice *slice : m_series->slices())
        disconnect(slice, nullptr, this, nullptr);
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

// The chart's own labels would stand where their slices put them, on top of one another where
// slices meet at one angle; so the view draws them, in the chart's font and colour for labels.
void PieChartView::makeLabels()
{
    m_labels.clear();
    for (QPieSlice *slice : m_series->slices()) {
        auto arm = std::make_unique<QGraphicsPathItem>(chart());
        arm->setZValue(labelLayer);
        // A cosmetic pen, a pixel wide, spares working out the arm's outline whenever it moves.
        arm->setPen(QPen(slice->labelColor(), 0));
        auto *text = new QGraphicsSimpleTextItem(slice->label(), arm.get());
        text->setFont(slice->labelFont());
        text->setBrush(slice->labelColor());
        const QSizeF box = text->boundingRect().adjusted(-labelMargin, -labelMargin, labelMargin, labelMargin).size();
        m_labels.push_back({std::move(arm), text, box});
        // Every slice's angles change as the pie turns, the first and last of them included.
        connect(slice, &QPieSlice::startAngleChanged, this, &PieChartView::placeLabelsSoon, Qt::UniqueConnection);
        connect(slice, &QPieSlice::angleSpanChanged, this, &PieChartView::placeLabelsSoon, Qt::UniqueConnection);
    }
    m_reach = PieReach(labelSlices());
    fitPie();
}

std::vector<PieLabelSlice> PieChartView::labelSlices() const
{
    std::vector<PieLabelSlice> slices;
    const QList<QPieSlice *> pieSlices = m_series->slices();
    for (qsizetype index = 0; index < pieSlices.size(); ++index) {
        const QPieSlice *slice = pieSlices[index];
        slices.push_back({slice->value(), slice->isExploded() ? slice->explodeDistanceFactor() : 0,
                          m_labels[std::size_t(index)].box});
    }
    return slices;
}

// The series sizes the pie by a share of the largest radius the plot area holds, and places its
// centre by shares of the area's width and height from its top left.
void PieChartView::fitPie()
{
    const QRectF area = chart()->plotArea();
    if (area.isEmpty())
        return;
    const qreal largestRadius = std::min(area.width(), area.height()) / 2;
    const PieFit fit = m_reach.fitInto(area, smallestPieSize * largestRadius, largestRadius);
    m_series->setPieSize(fit.radius / largestRadius);
    m_series->setHorizontalPosition((fit.centre.x() - area.left()) / area.width());
    m_series->setVerticalPosition((fit.centre.y() - area.top()) / area.height());
    m_placedAround.reset();
    placeLabels();
}

// A turn sets the pie's start and then its end, and each slice tells of both: the labels are
// placed once, for the pie the turn leaves, before the chart is drawn again.
void PieChartView::placeLabelsSoon()
{
    if (m_placingDue)
        return;
    m_placingDue = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_placingDue = false;
            placeLabels();
        },
        Qt::QueuedConnection);
}

void PieChartView::placeLabels()
{
    const QRectF area = chart()->plotArea();
    if (area.isEmpty() || m_labels.size() != std::size_t(m_series->count()))
        return;
    const PieShape pie{area.topLeft() + QPointF(area.width() * m_series->horizontalPosition(),
                                                area.height() * m_series->verticalPosition()),
                       m_series->pieSize() * std::min(area.width(), area.height()) / 2, m_series->pieStartAngle(),
                       m_series->pieEndAngle()};
    if (m_placedAround == pie)
        return;
    m_placedAround = pie;
    const std::vector<std::optional<PieLabelPlace>> places = placePieLabels(pie, labelSlices(), area);
    const QList<QPieSlice *> slices = m_series->slices();
    for (std::size_t index = 0; index < places.size(); ++index) {
        const SliceLabel &label = m_labels[index];
        label.arm->setVisible(places[index].has_value());
        if (!places[index])
            continue;
        const PieLabelPlace &place = *places[index];
        label.arm->setPath(place.arm);
        const QString text = slices[qsizetype(index)]->label();
        const bool cut = place.box.width() < label.box.width();
        const qreal room = place.box.width() - 2 * labelMargin;
        const QString shown = cut ? QFontMetricsF(label.text->font()).elidedText(text, Qt::ElideRight, room) : text;
        if (label.text->text() != shown)
            label.text->setText(shown);
        label.text->setPos(place.box.topLeft() + QPointF(labelMargin, labelMargin));
    }
}

void showTopRow(QPieSeries &series, const LoadingTable &table)
{
    const int top = table.ladderRows() - 1;
    std::vector<qreal> counts;
    for (int type = 0; type < table.typeCount(); ++type)
        counts.push_back(table.count(top, type));
    const std::vector<QColor> colors = pieSliceColors(counts);
    QList<QPieSlice *> slices;
    for (int type = 0; type < table.typeCount(); ++type) {
        auto *slice = new QPieSlice(QString::fromStdString(table.typeName(type)), counts[std::size_t(type)]);
        slice->setBrush(colors[std::size_t(type)]);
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
