#include "quimbry/bar_series.h"

#include "common/colors.h"
#include "common/numeric_text.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBrush>
#include <QChart>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace quimbry {
namespace {

const std::array<QColor, 8> palette = {common::clRed,  common::clGreen,   common::clYellow, common::clBlue,
                                       common::clTeal, common::clFuchsia, common::clOlive,  common::clNavy};

constexpr int arrowLength = 20;
// Room above the tallest bar for its mark, as a share of the bars' span.
constexpr double markHeadroom = 0.3;

} // namespace

BarSeries::BarSeries(QChart &chart, QObject *parent)
    : QObject(parent)
    , m_chart(chart)
    , m_bars(new QStackedBarSeries(&chart))
    , m_categories(new QBarCategoryAxis(&chart))
    , m_values(new QValueAxis(&chart))
{
    // Every bar is a set of its own, zero in every other category: that gives each bar its colour.
    m_bars->setBarWidth(0.6);
    m_chart.addSeries(m_bars);
    m_chart.addAxis(m_categories, Qt::AlignBottom);
    m_chart.addAxis(m_values, Qt::AlignLeft);
    m_bars->attachAxis(m_categories);
    m_bars->attachAxis(m_values);
    m_categories->setVisible(false);
    m_values->setVisible(false);
    connect(&m_chart, &QChart::plotAreaChanged, this, &BarSeries::placeMarks);
}

void BarSeries::show(const std::vector<Bar> &bars)
{
    m_points.clear();
    for (const Bar &bar : bars)
        m_points.push_back({bar.value, bar.label, palette[m_points.size() % palette.size()]});
    rebuild();
    emit redrawn();
}

QString BarSeries::markText(int index) const
{
    long double total = 0;
    for (const Point &point : m_points)
        total += point.value;
    const Point &point = m_points.at(index);
    if (total == 0)
        return point.label;
    const long double percent = std::round(point.value / total * 10000) / 100;
    return point.label + ' ' + QString::fromStdString(common::floatToStr(percent)) + " %";
}

double BarSeries::drawnHeight(int index) const
{
    return m_points.at(index).value / m_scale;
}

void BarSeries::makeBars(int count)
{
    m_bars->clear();
    m_categories->clear();
    for (int index = 0; index < count; ++index) {
        auto *set = new QBarSet(QString());
        for (int category = 0; category < count; ++category)
            set->append(0.0);
        m_bars->append(set);
        // Hidden, but the axis needs distinct names to keep one category per bar.
        m_categories->append(QString::number(index));
    }
}

void BarSeries::rebuild()
{
    const int count = int(m_points.size());
    // The chart keeps the items it made for a bar set until the chart goes, so sets made anew
    // on every redraw would pile up: while the number of bars stays, their values change in place.
    if (m_bars->count() != count)
        makeBars(count);
    // The axis is hidden, so the bars are drawn as shares of the largest magnitude: the span and
    // the headroom above it stay finite for any finite values.
    m_scale = 0;
    for (const Point &point : m_points)
        m_scale = std::max(m_scale, std::abs(point.value));
    if (m_scale == 0)
        m_scale = 1;
    double low = 0;
    double high = 0;
    const QList<QBarSet *> sets = m_bars->barSets();
    for (int index = 0; index < count; ++index) {
        const Point &point = m_points[index];
        const double height = drawnHeight(index);
        QBarSet *set = sets[index];
        set->setLabel(point.label);
        set->setColor(point.color);
        set->setBorderColor(point.color.darker(150));
        set->replace(index, height);
        low = std::min(low, height);
        high = std::max(high, height);
    }
    if (high == low)
        high = low + 1;
    m_values->setRange(low, high + (high - low) * markHeadroom);

    // The marks are kept for reuse; those beyond the bars are hidden.
    while (int(m_marks.size()) < count) {
        Mark mark;
        mark.arrow = new QGraphicsLineItem(&m_chart);
        mark.frame = new QGraphicsRectItem(&m_chart);
        mark.frame->setBrush(QColor(255, 255, 225));
        mark.text = new QGraphicsSimpleTextItem(mark.frame);
        m_marks.push_back(mark);
    }
    for (int index = 0; index < int(m_marks.size()); ++index) {
        const Mark &mark = m_marks[index];
        mark.arrow->setVisible(index < count);
        mark.frame->setVisible(index < count);
        if (index < count)
            mark.text->setText(markText(index));
    }
    placeMarks();
}

void BarSeries::placeMarks()
{
    for (int index = 0; index < int(m_points.size()); ++index) {
        const Mark &mark = m_marks[index];
        // The arrow starts at the bar's upper edge, which for a negative bar is the zero line.
        const QPointF top = m_chart.mapToPosition(QPointF(index, std::max(0.0, drawnHeight(index))), m_bars);
        const QPointF end = top - QPointF(0, arrowLength);
        mark.arrow->setLine(QLineF(top, end));
        const QRectF textBox = mark.text->boundingRect().adjusted(-2, -1, 2, 1);
        mark.frame->setRect(textBox);
        mark.frame->setPos(end - QPointF(textBox.center().x(), textBox.bottom()));
    }
}

} // namespace quimbry
