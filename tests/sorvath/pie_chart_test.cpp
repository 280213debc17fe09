#include "form_fixture.h"
#include "support/typing.h"

#include "common/colors.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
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

    // Each slice's label is shown whole, apart from the others and inside the plot area; the pie,
    // the arms and the labels lie inside what the chart shows.
    void expectLabelsApartInside()
    {
        const QRectF visible = chart->mapToScene(chart->viewport()->rect()).boundingRect();
        const QRectF plotArea = chart->chart()->mapRectToScene(chart->chart()->plotArea());
        // The chart's ground reaches half a pixel past its edges, where its pen would be.
        const QRectF drawn = chart->scene()->itemsBoundingRect().adjusted(0.5, 0.5, -0.5, -0.5);
        EXPECT_TRUE(visible.contains(drawn)) << describe(drawn).toStdString() << " outside "
                                             << describe(visible).toStdString();
        const std::vector<QGraphicsTextItem *> labels = sliceLabels();
        ASSERT_EQ(qsizetype(labels.size()), series->count());
        for (std::size_t index = 0; index < labels.size(); ++index) {
            QGraphicsTextItem *label = labels[index];
            SCOPED_TRACE(label->toPlainText().toStdString());
            EXPECT_TRUE(label->isVisible());
            const QRectF box = label->sceneBoundingRect();
            // The label's item holds its text; its parent, the arm and the text.
            for (const QRectF &bounds : {box, label->parentItem()->sceneBoundingRect()})
                EXPECT_TRUE(plotArea.contains(bounds)) << describe(bounds).toStdString() << " outside "
                                                       << describe(plotArea).toStdString();
            for (std::size_t other = 0; other < index; ++other) {
                const QRectF otherBox = labels[other]->sceneBoundingRect();
                EXPECT_FALSE(box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(otherBox))
                    << describe(box).toStdString() << " over " << labels[other]->toPlainText().toStdString()
                    << " at " << describe(otherBox).toStdString();
            }
        }
    }

    struct ItemType {
        const char *name;
        const char *weight;
        const char *value;
    };

    void runTypes(const std::vector<ItemType> &types, const char *capacity)
    {
        edit2->setText(QString::number(types.size()));
        button1->click();
        for (std::size_t row = 0; row < types.size(); ++row)
            setType(int(row) + 1, types[row].name, types[row].weight, types[row].value);
        edit1->setText(capacity);
        button3->click();
    }

    void moveMouseOverChart()
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), chart->viewport()->mapToGlobal(QPointF(40, 40)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart->viewport(), &move);
    }
};

TEST_F(SorvathPie, EveryLabelStandsApartInsideTheSmallestChartAtEveryRotation)
{
    const std::vector<ItemType> tenTypes = {
        {"тип 1", "7", "30"},  {"тип 2", "1", "3"},     {"тип 3", "13", "61"}, {"тип 4", "4", "17"},
        {"тип 5", "29", "140"}, {"тип 6", "2", "7"},    {"тип 7", "101", "499"}, {"тип 8", "9", "41"},
        {"тип 9", "57", "270"}, {"тип 10", "5", "22"},
    };
    // Of equal worth, the first type takes the whole capacity.
    std::vector<QByteArray> names;
    for (int type = 1; type <= 23; ++type)
        names.push_back(QString("тип %1").arg(type).toUtf8());
    std::vector<ItemType> equalTypes;
    for (const QByteArray &name : names)
        equalTypes.push_back({name.constData(), "1", "1"});
    std::vector<double> firstOfEqualTypes(23, 0);
    firstOfEqualTypes[0] = 23;
    struct Case {
        const char *name;
        std::function<void()> run;
        std::vector<double> counts;
    };
    const std::vector<Case> cases = {
        {"the sample: one slice fills the pie", [this] { runSample("10"); }, {0, 5, 0}},
        {"the sample: two labels where the full slice begins", [this] { runSample("1000"); }, {0, 500, 0}},
        {"the sample: three slices", [this] { runSample("5"); }, {1, 2, 0}},
        {"the sample: no items at all", [this] { runSample("0"); }, {0, 0, 0}},
        {"three slices",
         [this] { runTypes({{"тип А", "1", "2"}, {"тип В", "2", "5"}, {"тип С", "4", "11"}}, "7"); },
         {1, 1, 1}},
        {"one type", [this] { runTypes({{"тип А", "1", "7"}}, "4"); }, {4}},
        {"a longer name",
         [this] { runTypes({{"тип А", "1", "4"}, {"груз второго типа", "2", "9"}, {"тип С", "3", "13"}}, "10"); },
         {0, 5, 0}},
        {"ten types, seven of no items", [&] { runTypes(tenTypes, "1000"); }, {0, 0, 0, 1, 3, 0, 9, 0, 0, 0}},
        {"ten types, six of no items", [&] { runTypes(tenTypes, "200"); }, {1, 0, 0, 0, 3, 0, 1, 0, 0, 1}},
        {"twenty-three types, all but one of no items", [&] { runTypes(equalTypes, "23"); }, firstOfEqualTypes},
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
            expectLabelsApartInside();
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

// Slices of no items show nothing, so those on either side of them show side by side, as do the
// last slice and the first: each two differ clearly, and the legend marks each type in its slice's
// colour.
TEST_F(SorvathPie, SlicesSideBySideDifferClearlyAndTheLegendShowsTheirColours)
{
    const auto clearlyDifferent = [](const QColor &a, const QColor &b) {
        return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue()) >= 200;
    };
    // The first and the last type share the load; one of weight 1 keeps the capacities in steps of 1.
    const std::vector<ItemType> firstAndEleventh = {
        {"тип 1", "2", "21"},    {"тип 2", "1", "1"},     {"тип 3", "5000", "1"}, {"тип 4", "5000", "1"},
        {"тип 5", "5000", "1"},  {"тип 6", "5000", "1"},  {"тип 7", "5000", "1"}, {"тип 8", "5000", "1"},
        {"тип 9", "5000", "1"},  {"тип 10", "5000", "1"}, {"тип 11", "3", "32"}};
    const std::vector<ItemType> firstAndSixth = {{"тип 1", "2", "21"},    {"тип 2", "1", "1"},
                                                 {"тип 3", "5000", "1"}, {"тип 4", "5000", "1"},
                                                 {"тип 5", "5000", "1"}, {"тип 6", "3", "32"}};
    const std::vector<ItemType> everyFourth = {
        {"тип 1", "1", "3"},     {"тип 2", "5000", "1"}, {"тип 3", "5000", "1"}, {"тип 4", "5000", "1"},
        {"тип 5", "2", "7"},     {"тип 6", "5000", "1"}, {"тип 7", "5000", "1"}, {"тип 8", "5000", "1"},
        {"тип 9", "4", "15"},    {"тип 10", "5000", "1"}, {"тип 11", "8", "31"}};
    struct Case {
        const char *name;
        std::vector<ItemType> types;
        const char *capacity;
        std::vector<double> counts;
    };
    const std::vector<Case> cases = {
        {"the first and the eleventh of eleven", firstAndEleventh, "5", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"the first and the sixth of six", firstAndSixth, "5", {1, 0, 0, 0, 0, 1}},
        {"every fourth of eleven", everyFourth, "15", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        runTypes(test.types, test.capacity);
        std::vector<double> counts;
        std::vector<QColor> shown;
        for (QPieSlice *slice : series->slices()) {
            counts.push_back(slice->value());
            if (slice->value() > 0)
                shown.push_back(slice->color());
        }
        ASSERT_EQ(counts, test.counts);
        for (std::size_t next = 0; next < shown.size(); ++next) {
            const QColor &a = shown[next];
            const QColor &b = shown[(next + 1) % shown.size()];
            EXPECT_TRUE(clearlyDifferent(a, b)) << a.name().toStdString() << " beside " << b.name().toStdString();
        }
        const QList<QLegendMarker *> marks = chart->chart()->legend()->markers(series);
        ASSERT_EQ(marks.size(), series->count());
        for (qsizetype type = 0; type < marks.size(); ++type) {
            SCOPED_TRACE(type);
            EXPECT_EQ(marks[type]->label(), series->slices()[type]->label());
            EXPECT_EQ(marks[type]->brush().color(), series->slices()[type]->color());
        }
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
