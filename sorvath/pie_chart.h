#pragma once

#include "sorvath/loading_table.h"
#include "sorvath/pie_fit.h"
#include "sorvath/pie_labels.h"

#include <QChartView>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QPieSeries>

#include <memory>
#include <optional>
#include <vector>

namespace sorvath {

// The chart of the best loading: a pie with one slice per type, titled, on a gradient ground.
// It tells of every mouse move over it; it neither zooms nor pans. The view draws each slice's
// label itself, on an arm from the slice, moved apart from labels it would overlap, cut or left out
// where it has no room; the pie takes the size that keeps every slice, arm and label inside the
// chart at any rotation. With the focus, the chart shows a focus frame.
class PieChartView : public QChartView {
    Q_OBJECT
public:
    explicit PieChartView(QWidget *parent = nullptr);
    ~PieChartView() override;

    QPieSeries *series() const { return m_series; }

signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void makeLabels();
    std::vector<PieLabelSlice> labelSlices() const;
    void fitPie();
    void placeLabelsSoon();
    void placeLabels();

    // A slice's label as drawn: its arm, with the text as the arm's child, and the size of the text's
    // box before any cut.
    struct SliceLabel {
        std::unique_ptr<QGraphicsPathItem> arm;
        QGraphicsSimpleTextItem *text = nullptr;
        QSizeF box;
    };

    QPieSeries *m_series;
    std::vector<SliceLabel> m_labels; // in the series' order
    // What the pie reaches over a whole turn, kept while the slices stay.
    PieReach m_reach;
    // The pie the labels were last placed around, so that a turn places them once.
    std::optional<PieShape> m_placedAround;
    bool m_placingDue = false;
};

// One slice per type in column order, the count at the top of the ladder as its value and the
// type's name as its label, zero counts included (such a slice shows only its label); the largest
// slice of any items is pulled out. Each slice takes its colour from a cycle of clearly different
// ones, by its place in the series; two slices that show side by side differ clearly.
void showTopRow(QPieSeries &series, const LoadingTable &table);

// The pie's rotation in whole degrees, 0 to 359; clearing the slices keeps it.
int pieRotation(const QPieSeries &series);
// Turns the pie forward by degrees (0 to 360).
void turnPie(QPieSeries &series, int degrees);

} // namespace sorvath
