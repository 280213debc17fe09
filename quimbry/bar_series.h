#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <vector>

QT_BEGIN_NAMESPACE
class QBarCategoryAxis;
class QChart;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QStackedBarSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace quimbry {

// A bar series whose bars each take a colour of their own from the palette, with a mark above
// every bar naming it and giving its share of all the bars. Bar n stands at x = n. The series
// draws itself into the chart it is made for.
class BarSeries : public QObject {
    Q_OBJECT
public:
    struct Point {
        double value;
        QString label;
        QColor color;
    };

    struct Bar {
        double value;
        QString label;
    };

    explicit BarSeries(QChart &chart, QObject *parent = nullptr);

    // Draws these bars in place of the ones before, each in the palette's next colour.
    void show(const std::vector<Bar> &bars);

    const std::vector<Point> &points() const { return m_points; }
    QString markText(int index) const;

signals:
    // Raised by every show(), so that a redraw can be told from a chart left as it was.
    void redrawn();

private:
    struct Mark {
        QGraphicsLineItem *arrow;
        QGraphicsRectItem *frame;
        QGraphicsSimpleTextItem *text;
    };

    // The bar's height on the hidden value axis.
    double drawnHeight(int index) const;
    // Bar sets and categories for this many bars, all values zero.
    void makeBars(int count);
    void rebuild();
    void placeMarks();

    QChart &m_chart;
    QStackedBarSeries *m_bars;
    QBarCategoryAxis *m_categories;
    QValueAxis *m_values;
    std::vector<Point> m_points;
    double m_scale = 1; // what a bar's value is divided by to give its drawn height
    std::vector<Mark> m_marks;
};

} // namespace quimbry
