/*
 * Drives the main window through its fields and buttons and checks how the pie chart draws the
 * result: its labels, slices, colours, legend and focus frame. The SorvathForm fixture supplies
 * the form and its parts, which SetUp shows at the smallest size and activates. Each test fills
 * the type table through runTypes or the fixture's runSample, clicks the calculation, then reads
 * the chart's scene. Labels are found as path items, the arms, each holding one text item, and
 * slices are rebuilt from the series' angles, so the checks compare drawn geometry. Mouse moves
 * over the chart turn the pie, so one test checks 120 positions of a full turn at two window
 * sizes.
 */
#include "arm_points.h"
#include "form_fixture.h"
#include "support/typing.h"

#include "common/colors.h"
#include "sorvath/pie_colors.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QMouseEvent>
#include <QPainterPath>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace {

// Formats a rectangle as "x, y, w x h" for failure messages.
QString describe(const QRectF &rect)
{
    return QString("%1, %2, %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

struct ItemType {
    std::string name;
    std::string weight;
    std::string value;
};

// A label as the chart draws it: its arm, and its text as the arm's child.
struct DrawnLabel {
    QGraphicsPathItem *arm = nullptr;
    QGraphicsSimpleTextItem *text = nullptr;
};

// The main window at its smallest size, where the chart is smallest, shown and active.
class SorvathPie : public sorvath_test::SorvathForm {
protected:
    void SetUp() override
    {
        form.show();
        form.resize(form.minimumSize());
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // At the window's minimum size the chart view is 585 by 265; the checks for the smallest
        // window rest on this.
        ASSERT_EQ(chart->size(), QSize(585, 265));
    }

    // The pie's labels in the series' order: the chart's arms that hold a text.
    std::vector<DrawnLabel> drawnLabels() const
    {
        std::vector<DrawnLabel> labels;
        // Only the chart's direct children are searched. A path item counts as an arm when its
        // single child is a simple text item, and the result is taken to follow the series' order,
        // which expectLabelsReadable checks only by count.
        for (QGraphicsItem *item : chart->chart()->childItems()) {
            auto *arm = dynamic_cast<QGraphicsPathItem *>(item);
            if (!arm || arm->childItems().size() != 1)
                continue;
            if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(arm->childItems().front()))
                labels.push_back({arm, text});
        }
        return labels;
    }

    // Each slice of items as the chart draws it, the pulled-out one where it stands, in the scene.
    std::vector<QPainterPath> drawnSlices() const
    {
        // Rebuilds the pie from the series settings: the centre lies at the given fractions of the
        // plot area, and the radius is pieSize times half the shorter side, so a 400 by 200 area
        // with pieSize 0.7 gives 70.
        const QRectF area = chart->chart()->plotArea();
        const QPointF centre = area.topLeft() + QPointF(area.width() * series->horizontalPosition(),
                                                        area.height() * series->verticalPosition());
        const qreal radius = series->pieSize() * std::min(area.width(), area.height()) / 2;
        std::vector<QPainterPath> slices;
        for (const QPieSlice *slice : series->slices()) {
            // Slices of no items have no area and are left out.
            if (slice->value() <= 0)
                continue;
            QPointF sliceCentre = centre;
            if (slice->isExploded()) {
                // Slice angles run clockwise from twelve o'clock, so with y pointing down the
                // middle direction is (sin, −cos). An exploded slice moves that way by its factor
                // times the radius.
                const qreal middle = qDegreesToRadians(slice->startAngle() + slice->angleSpan() / 2);
                sliceCentre += radius * slice->explodeDistanceFactor() * QPointF(std::sin(middle), -std::cos(middle));
            }
            QPainterPath path(sliceCentre);
            // arcTo counts counterclockwise from three o'clock, hence the start of 90 − start and
            // a negative span: a slice from 0 spanning 90 begins at the top and sweeps clockwise
            // to three o'clock.
            path.arcTo(QRectF(sliceCentre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                       90 - slice->startAngle(), -slice->angleSpan());
            path.closeSubpath();
            // The path is built in the chart's coordinates and mapped so it can be compared with
            // the labels' scene boxes.
            slices.push_back(chart->chart()->mapToScene(path));
        }
        return slices;
    }

    // What a run may do to its labels where room is short.
    struct Allowed {
        // Lets a label show only the beginning of its name followed by "…".
        bool cuts = false;
        // Lets labels be hidden.
        bool leavingOut = false;
    };

    // Each slice's label shows its name, or where cut its beginning and "…", inside the plot area,
    // off every slice and apart from the others; no arm runs through another label's text. A label
    // is left out only where the case allows, and then those of slices of no items first.
    void expectLabelsReadable(Allowed allowed)
    {
        // The part of the scene the viewport shows.
        const QRectF visible = chart->mapToScene(chart->viewport()->rect()).boundingRect();
        const QRectF plotArea = chart->chart()->mapRectToScene(chart->chart()->plotArea());
        // Widened by a hundredth of a pixel so arm points lying on the plot area's edge still
        // count as inside.
        const QRectF insidePlotArea = plotArea.adjusted(-0.01, -0.01, 0.01, 0.01);
        // What is shown of the chart, the legend left to its own layout; the chart's ground reaches
        // half a pixel past its edges, where its pen would be.
        QRectF drawn;
        const QLegend *legend = chart->chart()->legend();
        for (const QGraphicsItem *item : chart->scene()->items()) {
            if (item->isVisible() && item != legend && !legend->isAncestorOf(item))
                drawn |= item->sceneBoundingRect();
        }
        drawn.adjust(0.5, 0.5, -0.5, -0.5);
        EXPECT_TRUE(visible.contains(drawn)) << describe(drawn).toStdString() << " outside "
                                             << describe(visible).toStdString();
        const std::vector<DrawnLabel> labels = drawnLabels();
        // Every slice must have a label item, whether shown or hidden.
        ASSERT_EQ(qsizetype(labels.size()), series->count());
        const std::vector<QPainterPath> slices = drawnSlices();
        bool emptyShown = false;
        bool fullLeftOut = false;
        for (std::size_t index = 0; index < labels.size(); ++index) {
            const QPieSlice *slice = series->slices()[qsizetype(index)];
            SCOPED_TRACE(slice->label().toStdString());
            const DrawnLabel &label = labels[index];
            if (!label.arm->isVisible()) {
                EXPECT_TRUE(allowed.leavingOut) << "left out";
                // Records that the label of a slice with items was left out, for the order check
                // after the loop.
                fullLeftOut = fullLeftOut || slice->value() > 0;
                continue;
            }
            emptyShown = emptyShown || slice->value() == 0;
            const QString text = label.text->text();
            // A cut label ends with U+2026 and what stands before it must begin the slice's name,
            // so "тип 1…" passes for "тип 10".
            if (text != slice->label()) {
                EXPECT_TRUE(allowed.cuts) << "cut to " << text.toStdString();
                EXPECT_TRUE(text.endsWith(QChar(0x2026)) && slice->label().startsWith(text.chopped(1)))
                    << text.toStdString();
            }
            const QRectF box = label.text->sceneBoundingRect();
            // The arm as points along its path in scene coordinates, so each point can be tested
            // against the plot area and the other boxes.
            const std::vector<QPointF> arm = sorvath_test::pointsAlong(label.arm->mapToScene(label.arm->path()));
            EXPECT_TRUE(plotArea.contains(box)) << describe(box).toStdString() << " outside "
                                                << describe(plotArea).toStdString();
            EXPECT_TRUE(std::all_of(arm.begin(), arm.end(), [&](QPointF point) { return insidePlotArea.contains(point); }))
                << "arm outside " << describe(plotArea).toStdString();
            // The label's box must not touch any slice's area, the exploded slice where it stands
            // included.
            for (const QPainterPath &drawnSlice : slices)
                EXPECT_FALSE(drawnSlice.intersects(box)) << describe(box).toStdString() << " over a slice";
            for (std::size_t other = 0; other < labels.size(); ++other) {
                // Hidden labels are skipped on both sides of the comparison.
                if (other == index || !labels[other].arm->isVisible())
                    continue;
                const QRectF otherBox = labels[other].text->sceneBoundingRect();
                const QString otherName = labels[other].text->text();
                EXPECT_FALSE(box.intersects(otherBox)) << describe(box).toStdString() << " over "
                                                       << otherName.toStdString();
                const auto through = std::find_if(arm.begin(), arm.end(), [&](QPointF point) { return otherBox.contains(point); });
                EXPECT_EQ(through, arm.end()) << "arm through " << otherName.toStdString();
            }
        }
        // Fails when a slice with items lost its label while a slice with none kept one: labels
        // may be hidden only from empty slices first.
        EXPECT_FALSE(fullLeftOut && emptyShown) << "a label of a slice of items left out before one of none";
    }

    // The sample's three types, whatever type count an earlier run left.
    void runSampleOfThree(const char *capacity)
    {
        edit2->setText("3");
        runSample(capacity);
    }

    // Fills the form in the order a user would: the type count and button1, then each type row
    // from 1, then the capacity and button3.
    void runTypes(const std::vector<ItemType> &types, const char *capacity)
    {
        edit2->setText(QString::number(types.size()));
        button1->click();
        for (std::size_t row = 0; row < types.size(); ++row)
            setType(int(row) + 1, types[row].name.c_str(), types[row].weight.c_str(), types[row].value.c_str());
        edit1->setText(capacity);
        button3->click();
    }

    // The pie turns on every move of the mouse over the chart; the labels follow once the events of
    // the move are handled.
    void moveMouseOverChart()
    {
        // The move goes to the viewport at (40, 40) with the matching global position. sendEvent
        // delivers it at once, and processEvents then runs what it queued.
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), chart->viewport()->mapToGlobal(QPointF(40, 40)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart->viewport(), &move);
        QCoreApplication::processEvents();
    }
};

// Names come from pattern with %1 replaced by 1 to count, all with the same weight and value.
std::vector<ItemType> typesNamed(const char *pattern, int count, const char *weight, const char *value)
{
    std::vector<ItemType> types;
    for (int type = 1; type <= count; ++type)
        types.push_back({QString(pattern).arg(type).toStdString(), weight, value});
    return types;
}

// Twenty names of about 45 letters; the odd rows take one item each, the even rows none.
std::vector<ItemType> longNames()
{
    const std::array<const char *, 4> kinds{"Фарфоровые ящики", "Стеклянные банки", "Деревянные бочки",
                                            "Картонные коробки"};
    std::vector<ItemType> types;
    int weight = 1;
    // Odd rows weigh 1, 2, 4, … 512, which add to 1023, so at capacity 1023 one of each fits
    // exactly. Even rows weigh 5000, above that capacity, and take none.
    for (int row = 1; row <= 20; ++row) {
        const std::string name =
            QString("%1 с маркировкой партии номер %2").arg(kinds[std::size_t(row - 1) % kinds.size()]).arg(row).toStdString();
        if (row % 2 == 1) {
            types.push_back({name, std::to_string(weight), std::to_string(100 * weight + weight * weight)});
            weight *= 2;
        } else {
            types.push_back({name, "5000", "7"});
        }
    }
    return types;
}

TEST_F(SorvathPie, EveryLabelCanBeReadAtEveryTurnAndWindowSize)
{
    const std::vector<ItemType> tenTypes = {
        {"тип 1", "7", "30"},  {"тип 2", "1", "3"},     {"тип 3", "13", "61"}, {"тип 4", "4", "17"},
        {"тип 5", "29", "140"}, {"тип 6", "2", "7"},    {"тип 7", "101", "499"}, {"тип 8", "9", "41"},
        {"тип 9", "57", "270"}, {"тип 10", "5", "22"},
    };
    // Of equal worth, the first type takes the whole capacity.
    const std::vector<ItemType> equalTypes = typesNamed("тип %1", 23, "1", "1");
    // Equal types tie at every capacity and ties keep the earlier type, so type 1 takes all 23.
    std::vector<double> firstOfEqualTypes(23, 0);
    firstOfEqualTypes[0] = 23;
    // At capacity 11, two Ящики А weigh 8 and are worth 2000, and one each of Коробки Б and В fill
    // the remaining 3 for 305.
    std::vector<ItemType> eightTypes = {{"Ящики А", "4", "1000"}};
    for (const ItemType &barrels : typesNamed("Пустые бочки %1", 5, "5000", "1"))
        eightTypes.push_back(barrels);
    eightTypes.insert(eightTypes.end(), {{"Коробки Б", "1", "101"}, {"Коробки В", "2", "204"}});
    const std::vector<ItemType> fortyFive = typesNamed("тип %1", 45, "1", "1");
    std::vector<double> firstOfFortyFive(45, 0);
    firstOfFortyFive[0] = 45;
    // At 1007, ten containers take 1000 and one each of the three box types takes 1 + 2 + 4 = 7,
    // while the barrels at 5000 take none.
    const std::vector<ItemType> roomForAll = {{"Крупные контейнеры", "100", "20000"},
                                              {"Мелкие коробки", "1", "101"},
                                              {"Средние коробки", "2", "204"},
                                              {"Большие коробки", "4", "416"},
                                              {"Неподходящие бочки", "5000", "7"}};
    std::vector<double> everyOtherOfTwenty(20, 0);
    for (std::size_t row = 0; row < everyOtherOfTwenty.size(); row += 2)
        everyOtherOfTwenty[row] = 1;
    struct Case {
        const char *name;
        std::function<void()> run;
        std::vector<double> counts;
        // By default nothing is cut and no label is left out.
        Allowed allowed = {};
    };
    const std::vector<Case> cases = {
        {"the sample: one slice fills the pie", [this] { runSampleOfThree("10"); }, {0, 5, 0}},
        {"the sample: two labels where the full slice begins", [this] { runSampleOfThree("1000"); }, {0, 500, 0}},
        {"the sample: three slices", [this] { runSampleOfThree("5"); }, {1, 2, 0}},
        {"the sample: no items at all", [this] { runSampleOfThree("0"); }, {0, 0, 0}},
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
        {"twenty long names, every other of no items", [&] { runTypes(longNames(), "1023"); }, everyOtherOfTwenty,
         {true, true}},
        {"eight types, five of no items where the first type's half ends", [&] { runTypes(eightTypes, "11"); },
         {2, 0, 0, 0, 0, 0, 1, 1}},
        {"forty-five types, more labels than the chart holds", [&] { runTypes(fortyFive, "45"); }, firstOfFortyFive,
         {false, true}},
        {"five types with room for every name", [&] { runTypes(roomForAll, "1007"); }, {10, 1, 1, 1, 0}},
    };
    // Every case runs in both the smallest window and a large one.
    const std::vector<std::pair<const char *, QSize>> windows = {{"the smallest window", form.minimumSize()},
                                                                 {"a large window", QSize(1280, 1000)}};
    for (const auto &[window, size] : windows) {
        SCOPED_TRACE(window);
        form.resize(size);
        // Lets the layout settle at the new size before the first run.
        QCoreApplication::processEvents();
        for (const Case &test : cases) {
            SCOPED_TRACE(test.name);
            test.run();
            QCoreApplication::processEvents();
            std::vector<double> counts;
            for (const QPieSlice *slice : series->slices())
                counts.push_back(slice->value());
            // The counts are checked before any drawing, which pins what the pie shows in each
            // case.
            ASSERT_EQ(counts, test.counts);
            // 120 moves of 3 degrees make a whole turn.
            for (int move = 0; move < 120; ++move) {
                SCOPED_TRACE(sorvath::pieRotation(*series));
                expectLabelsReadable(test.allowed);
                moveMouseOverChart();
                // Stops at the first failing position, so one broken case does not repeat its
                // failures over the remaining moves and cases.
                if (HasFailure())
                    return;
            }
        }
    }
}

// At capacity 0 every count is 0: the pie draws nothing, and its labels stand apart.
TEST_F(SorvathPie, SlicesOfNoItemsDrawNothingButTheirLabels)
{
    // Captures the chart before any run; only pixels inside the pie are later compared with it.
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
                // Only points more than a pixel inside the pie's circle are compared, which keeps
                // the circle's edge pixels out.
                if (QLineF(scenePoint, centre).length() < radius - 1 && drawn.pixel(x, y) != empty.pixel(x, y))
                    ++changedInPie;
            }
        }
        EXPECT_EQ(changedInPie, 0);

        std::vector<DrawnLabel> labels = drawnLabels();
        ASSERT_EQ(labels.size(), 3u);
        // Orders the labels from top to bottom by their text boxes.
        std::sort(labels.begin(), labels.end(), [](const DrawnLabel &a, const DrawnLabel &b) {
            return a.text->sceneBoundingRect().top() < b.text->sceneBoundingRect().top();
        });
        EXPECT_EQ(labels[0].text->text(), "тип А") << "the first type on top";
        for (std::size_t below = 1; below < labels.size(); ++below) {
            const QRectF upper = labels[below - 1].text->sceneBoundingRect();
            const QRectF lower = labels[below].text->sceneBoundingRect();
            EXPECT_FALSE(upper.intersects(lower)) << describe(upper).toStdString() << " over "
                                                  << describe(lower).toStdString();
        }
        // Turns the pie before the next of the three checks.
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
    // Colours are checked for every slice in series order, whatever its count.
    const QList<QPieSlice *> slices = series->slices();
    ASSERT_EQ(slices.size(), 23);
    // The series starts from common::clRed.
    EXPECT_EQ(slices[0]->color(), common::clRed);
    for (int point = 0; point + 1 < slices.size(); ++point) {
        SCOPED_TRACE(point);
        const QColor a = slices[point]->color();
        const QColor b = slices[point + 1]->color();
        EXPECT_EQ(slices[point]->brush().style(), Qt::SolidPattern);
        EXPECT_TRUE(sorvath::clearlyDifferent(a, b)) << a.name().toStdString() << " beside " << b.name().toStdString();
    }
}

// Slices of no items show nothing, so those on either side of them show side by side, as do the
// last slice and the first: each two differ clearly, and the legend marks each type in its slice's
// colour.
TEST_F(SorvathPie, SlicesSideBySideDifferClearlyAndTheLegendShowsTheirColours)
{
    // Two types share the load, and a type of weight 1 keeps the capacities in steps of 1.
    const auto sharedByTwo = [](int count, int second) {
        // At capacity 5, one of type 1 (weight 2, worth 21) and one of type `second` (weight 3,
        // worth 32) give 53, above the 43 from two of type 1 and one of type 2. The other types
        // weigh 5000 and take none.
        std::vector<ItemType> types = typesNamed("тип %1", count, "5000", "1");
        types[0] = {"тип 1", "2", "21"};
        types[1] = {"тип 2", "1", "1"};
        types[std::size_t(second - 1)] = {"тип " + std::to_string(second), "3", "32"};
        return types;
    };
    // Weights 1, 2, 4 and 8 add to 15, and one of each is worth 3 + 7 + 15 + 31 = 56, above the 45
    // from fifteen of type 1.
    std::vector<ItemType> everyFourth = typesNamed("тип %1", 11, "5000", "1");
    everyFourth[0] = {"тип 1", "1", "3"};
    everyFourth[4] = {"тип 5", "2", "7"};
    everyFourth[8] = {"тип 9", "4", "15"};
    everyFourth[10] = {"тип 11", "8", "31"};
    struct Case {
        const char *name;
        std::vector<ItemType> types;
        const char *capacity;
        std::vector<double> counts;
    };
    const std::vector<Case> cases = {
        {"the first and the eleventh of eleven", sharedByTwo(11, 11), "5", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"the first and the sixth of six", sharedByTwo(6, 6), "5", {1, 0, 0, 0, 0, 1}},
        {"every fourth of eleven", everyFourth, "15", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        runTypes(test.types, test.capacity);
        std::vector<double> counts;
        std::vector<QColor> shown;
        for (QPieSlice *slice : series->slices()) {
            counts.push_back(slice->value());
            // Only slices with items are drawn, so only they count as neighbours.
            if (slice->value() > 0)
                shown.push_back(slice->color());
        }
        ASSERT_EQ(counts, test.counts);
        for (std::size_t next = 0; next < shown.size(); ++next) {
            const QColor &a = shown[next];
            // Wraps to the first, since the last drawn slice meets the first.
            const QColor &b = shown[(next + 1) % shown.size()];
            EXPECT_TRUE(sorvath::clearlyDifferent(a, b)) << a.name().toStdString() << " beside " << b.name().toStdString();
        }
        // The legend's markers for this series, one per type, types of no items included.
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
    // The focus starts on button2, from which one Tab press must land on the chart.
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
            // Distances to the top, bottom, left and right. min_element takes the first of equal
            // ones, so a corner pixel counts toward the top or bottom.
            const std::array<int, 4> distance{y, height - 1 - y, x, width - 1 - x};
            const auto nearest = std::min_element(distance.begin(), distance.end());
            // A pixel within 4 pixels of an edge counts as part of the frame.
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
    // Any changed pixel further in would mean that focusing altered the pie itself.
    EXPECT_EQ(changedInside, 0);
}

} // namespace
