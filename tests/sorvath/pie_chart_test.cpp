#include "form_fixture.h"
#include "support/typing.h"

#include "common/colors.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

QString describe(const QRectF &rect)
{
    return QString("%1, %2, %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The main window at its smallest size, where the chart is smallest, shown and active.
class SorvathPie : public sorvath_test::SorvathForm {
protected:
    void SetUp() override
    {
        form.show();
        form.resize(form.minimumSize());
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        ASSERT_EQ(chart->size(), QSize(585, 265));
    }

    // The pie's label items: texts in the chart that name a slice, the legend's left out.
    std::vector<QGraphicsTextItem *> sliceLabels() const
    {
        QStringList names;
        for (const QPieSlice *slice : series->slices())
            names.append(slice->label());
        std::vector<QGraphicsTextItem *> labels;
        for (QGraphicsItem *item : chart->scene()->items()) {
            auto *text = dynamic_cast<QGraphicsTextItem *>(item);
            if (text && names.contains(text->toPlainText()) && !chart->chart()->legend()->isAncestorOf(text))
                labels.push_back(text);
        }
        return labels;
    }

    // Each slice's label is shown whole, and it, its arm and its slice lie inside what the chart
    // shows.
    void expectLabelsInside()
    {
        const QRectF visible = chart->mapToScene(chart->viewport()->rect()).boundingRect();
        const std::vector<QGraphicsTextItem *> labels = sliceLabels();
        ASSERT_EQ(qsizetype(labels.size()), series->count());
        for (QGraphicsTextItem *label : labels) {
            SCOPED_TRACE(label->toPlainText().toStdString());
            EXPECT_TRUE(label->isVisible());
            // The slice's item bounds its path, the label's arm and the label's text.
            for (const QRectF &bounds : {label->sceneBoundingRect(), label->parentItem()->sceneBoundingRect()})
                EXPECT_TRUE(visible.contains(bounds)) << describe(bounds).toStdString() << " outside "
                                                      << describe(visible).toStdString();
        }
    }

    void moveMouseOverChart()
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), chart->viewport()->mapToGlobal(QPointF(40, 40)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart->viewport(), &move);
    }
};

TEST_F(SorvathPie, EveryLabelStaysInsideTheSmallestChartAtEveryRotation)
{
    struct Case {
        const char *name;
        std::function<void()> run;
        std::vector<double> counts;
    };
    const std::vector<Case> cases = {
        {"one slice fills the pie", [this] { runSample("10"); }, {0, 5, 0}},
        {"three slices",
         [this] {
             button1->click();
             setType(1, "тип А", "1", "2");
             setType(2, "тип В", "2", "5");
             setType(3, "тип С", "4", "11");
             edit1->setText("7");
             button3->click();
         },
         {1, 1, 1}},
        {"no items at all", [this] { runSample("0"); }, {0, 0, 0}},
        {"a longer name",
         [this] {
             button1->click();
             setType(2, "груз второго типа", "2", "9");
             edit1->setText("10");
             button3->click();
         },
         {0, 5, 0}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        test.run();
        std::vector<double> counts;
        for (const QPieSlice *slice : series->slices())
            counts.push_back(slice->value());
        ASSERT_EQ(counts, test.counts);
        // 120 moves of 3 degrees make a whole turn.
        for (int move = 0; move < 120; ++move) {
            SCOPED_TRACE(sorvath::pieRotation(*series));
            expectLabelsInside();
            moveMouseOverChart();
            if (HasFailure())
                return;
        }
    }
}

// At capacity 0 every count is 0: the pie draws nothing, and its labels stand apart.
TEST_F(SorvathPie, SlicesOfNoItemsDrawNothingButTheirLabels)
{
    QCoreApplication::processEvents();
    const QImage empty = chart->grab().toImage();
    runSample("0");
    ASSERT_EQ(piePoints(), (std::vector<std::pair<QString, double>>{{"тип А", 0}, {"тип В", 0}, {"тип С", 0}}));
    for (int move = 0; move < 3; ++move) {
        SCOPED_TRACE(move);
        QCoreApplication::processEvents();
        const QImage drawn = chart->grab().toImage();
        const QRectF area = chart->chart()->plotArea();
        const QPointF centre = area.topLeft() + QPointF(area.width() * series->horizontalPosition(),
                                                        area.height() * series->verticalPosition());
        const qreal radius = series->pieSize() * std::min(area.width(), area.height()) / 2;
        int changedInPie = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QPointF scenePoint = chart->mapToScene(QPoint(x, y));
                if (QLineF(scenePoint, centre).length() < radius - 1 && drawn.pixel(x, y) != empty.pixel(x, y))
                    ++changedInPie;
            }
        }
        EXPECT_EQ(changedInPie, 0);

        std::vector<QGraphicsTextItem *> labels = sliceLabels();
        ASSERT_EQ(labels.size(), 3u);
        std::sort(labels.begin(), labels.end(), [](QGraphicsTextItem *a, QGraphicsTextItem *b) {
            return a->sceneBoundingRect().top() < b->sceneBoundingRect().top();
        });
        EXPECT_EQ(labels[0]->toPlainText(), "тип А") << "the first type on top";
        for (std::size_t below = 1; below < labels.size(); ++below) {
            const QRectF upper = labels[below - 1]->sceneBoundingRect();
            const QRectF lower = labels[below]->sceneBoundingRect();
            EXPECT_FALSE(upper.adjusted(1, 1, -1, -1).intersects(lower.adjusted(1, 1, -1, -1)))
                << describe(upper).toStdString() << " over " << describe(lower).toStdString();
        }
        moveMouseOverChart();
    }
}

// Neighbouring points of the series, the last of a cycle and the first of the next included.
TEST_F(SorvathPie, NeighbouringSlicesDifferClearlyInColour)
{
    edit2->setText("23");
    button1->click();
    for (int type = 1; type <= 23; ++type)
        setType(type, qPrintable(QString("тип %1").arg(type)), "1", "1");
    button3->click();
    const QList<QPieSlice *> slices = series->slices();
    ASSERT_EQ(slices.size(), 23);
    EXPECT_EQ(slices[0]->color(), common::clRed);
    for (int point = 0; point + 1 < slices.size(); ++point) {
        SCOPED_TRACE(point);
        const QColor a = slices[point]->color();
        const QColor b = slices[point + 1]->color();
        EXPECT_EQ(slices[point]->brush().style(), Qt::SolidPattern);
        EXPECT_GE(std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue()), 200)
            << a.name().toStdString() << " beside " << b.name().toStdString();
    }
}

// The chart takes the focus by Tab and shows it as a frame at its edge; the pie itself is unchanged.
TEST_F(SorvathPie, TheFocusedChartShowsAFrameAtItsEdge)
{
    runSample("5");
    button2->setFocus();
    QCoreApplication::processEvents(); // the chart lays its new slices out
    const QImage unfocused = chart->grab().toImage();
    test_support::pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), chart);
    const QImage focused = chart->grab().toImage();
    ASSERT_EQ(focused.size(), unfocused.size());
    // Changed pixels by the side they lie near: top, bottom, left, right; or inside.
    const int width = focused.width();
    const int height = focused.height();
    std::array<int, 4> changedAtSide{};
    int changedInside = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            const std::array<int, 4> distance{y, height - 1 - y, x, width - 1 - x};
            const auto nearest = std::min_element(distance.begin(), distance.end());
            if (*nearest < 4)
                ++changedAtSide[std::size_t(nearest - distance.begin())];
            else
                ++changedInside;
        }
    }
    // A dotted line along each side.
    EXPECT_GT(changedAtSide[0], width / 4);
    EXPECT_GT(changedAtSide[1], width / 4);
    EXPECT_GT(changedAtSide[2], height / 4);
    EXPECT_GT(changedAtSide[3], height / 4);
    EXPECT_EQ(changedInside, 0);
}

} // namespace
