/*
 * Shows four state lines over a step axis in a fixed-size dialog and redraws them on demand. The
 * constructor builds the chart with a step axis below and a category axis on the left, and
 * attaches one styled series per entry of lineLooks. plot measures the points and takes ends,
 * ticks and a scale from drawnAxis. It then relabels the left axis through markProbabilities and
 * gives every series its points with y multiplied by that scale, so the lines and the labels share
 * one scaled unit.
 */
#include "quimbry/unit3.h"

#include "common/colors.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/guard.h"
#include "common/numeric_text.h"
#include "quimbry/axis_ticks.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPushButton>
#include <QStyle>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quimbry {
namespace {

// The look of one series: its object name, legend title and pen colour.
struct LineLook {
    const char *name;
    const char *title;
    QColor color;
};

// Entry i styles m_lines[i], so this order is the order of S1 to S4.
const LineLook lineLooks[] = {
    {"Series1", "цель невредима", common::clLime},
    {"Series2", "незн. повреждения", common::clYellow},
    {"Series3", "сущ. повреждения", QColor(243, 153, 54)},
    {"Series4", "цель уничтожена", QColor(255, 0, 6)},
};

} // namespace

TForm3::TForm3(QWidget *parent)
    : SecondaryForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("Form3");
    setWindowTitle("Графики состояния");
    setWindowIcon(QIcon(":/quimbry/images/target.png"));
    setFixedSize(632, 453);
    setPlacement(common::Placement::ScreenCenter);
    setFont(common::sansFont(11));
    common::setGroundColor(this, common::clBtnFace());

    auto *chart = new QChart;
    chart->setTitle("Графики состояний в зависимости от номера шага");
    // In ObjectBoundingMode 0 and 1 are the chart's top and bottom, so the gradient spans it at
    // any size.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(255, 210, 236));
    gradient.setColorAt(1, QColor(255, 255, 193));
    chart->setBackgroundBrush(gradient);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto *steps = new QValueAxis(chart);
    steps->setLabelFormat("%d");
    // Seven ticks split the range into six parts: 0 to 30 gives a tick every 5.
    steps->setTickCount(7);
    chart->addAxis(steps, Qt::AlignBottom);
    // The probabilities' labels are the program's own numeric text, each at the value it names.
    m_probabilities = new QCategoryAxis(chart);
    m_probabilities->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(m_probabilities, Qt::AlignLeft);
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        const LineLook &look = lineLooks[index];
        auto *line = new QLineSeries(chart);
        line->setObjectName(look.name);
        line->setName(look.title);
        QPen pen(look.color);
        pen.setWidth(2);
        line->setPen(pen);
        chart->addSeries(line);
        line->attachAxis(steps);
        line->attachAxis(m_probabilities);
        m_lines[index] = line;
    }

    graf = new QChartView(chart, this);
    graf->setObjectName("graf");
    // The view stops at 409 and leaves the strip below for the close button at 416.
    graf->setGeometry(0, 0, 632, 409);
    graf->setRenderHint(QPainter::Antialiasing);
    graf->setToolTip("Графики");

    QPushButton *close = common::makeButton(this, "BitBtn1", style()->standardIcon(QStyle::SP_DialogCloseButton),
                                            "Выход", {520, 416, 97, 33});
    close->setToolTip("Выход");
    connect(close, &QPushButton::clicked, this, common::guarded([this] { BitBtn1Click(); }));
}

void TForm3::BitBtn1Click()
{
    close();
}

void TForm3::plot(const std::array<QList<QPointF>, 4> &lines)
{
    // xMax starts at 0, so the step axis always starts at 0 and negative steps never widen it.
    qreal xMax = 0;
    // Both start past every possible value, so the first point sets yMin and yMax.
    qreal yMin = std::numeric_limits<qreal>::max();
    qreal yMax = std::numeric_limits<qreal>::lowest();
    for (const QList<QPointF> &line : lines) {
        for (const QPointF &point : line) {
            xMax = std::max(xMax, point.x());
            yMin = std::min(yMin, point.y());
            yMax = std::max(yMax, point.y());
        }
    }
    // Still crossed only when no line has a point; the axis then spans 0 to 1.
    if (yMin > yMax) {
        yMin = 0;
        yMax = 1;
    }
    // Equal values span their own size again: added to a huge value, 1 would make no span at all.
    long double yTop = yMax;
    // For example, with every value 0.5: yTop = 0.5 + max(1, 0.5) = 1.5.
    if (yMin == yMax)
        yTop += std::max(1.0L, std::fabs(yTop));
    // At least 1 wide, so points that all lie at step 0 still get a range.
    graf->chart()->axes(Qt::Horizontal).front()->setRange(0, std::max<qreal>(xMax, 1));
    // drawnAxis gives the axis's ends, its ticks and the scale that every plotted value is
    // multiplied by.
    const DrawnAxis axis = drawnAxis(yMin, yTop);
    markProbabilities(axis);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        QList<QPointF> drawn;
        drawn.reserve(lines[index].size());
        for (const QPointF &point : lines[index])
            drawn.append({point.x(), qreal(point.y() * axis.scale)});
        m_lines[index]->replace(drawn);
    }
}

void TForm3::markProbabilities(const DrawnAxis &axis)
{
    // The previous plot's categories go first, or their labels would stay beside the new ones.
    for (const QString &label : m_probabilities->categoriesLabels())
        m_probabilities->remove(label);
    // front() needs at least one tick; the first category starts at the lowest tick.
    m_probabilities->setStartValue(qreal(axis.ticks.front() * axis.scale));
    for (const long double tick : axis.ticks)
        m_probabilities->append(QString::fromStdString(common::floatToStr(tick)), qreal(tick * axis.scale));
    m_probabilities->setRange(qreal(axis.low * axis.scale), qreal(axis.high * axis.scale));
}

} // namespace quimbry
