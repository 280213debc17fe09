/*
 * Drives the main window through its buttons, menu handlers and chart events, and checks what it
 * shows. The checks cover the locked start, the sample and Accept steps, and the result tables and
 * pie after a calculation. They also cover error boxes captured by ScopedBoxRecorder, the lock
 * from "Создать...", the pie's look and rotation, resizing, About and Exit. Most tests start from
 * runSample, which fills the sample types, accepts, sets the capacity and presses "Расчет...".
 */
#include "form_fixture.h"

#include "sorvath/unit2.h"

#include "common/colors.h"
#include "common/dialogs.h"
#include "common/forms.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <functional>

namespace {

using sorvath_test::SorvathForm;
using sorvath_test::StringGrid;

// Expected result table for the sample types at capacity 5; the types have weight and value (1,4),
// (2,9) and (3,13). Row r holds capacity r−1, the best value and the count of each type. At
// capacity 5, one A plus two B weigh 5 and are worth 4+18=22. At capacity 4, two B (18) beat A
// plus C (17). At capacity 3, A plus B and C alone both give 13, and the table shows A plus B.
const std::vector<std::vector<QString>> workedExample = {
    {"Грузоподъемность", "Макс. ценность", "тип А", "тип В", "тип С"},
    {"0", "0", "0", "0", "0"},
    {"1", "4", "1", "0", "0"},
    {"2", "9", "0", "1", "0"},
    {"3", "13", "1", "1", "0"},
    {"4", "18", "0", "2", "0"},
    {"5", "22", "1", "2", "0"},
};

TEST_F(SorvathForm, StartsLockedWithEmptyTables)
{
    EXPECT_EQ(form.windowTitle(), "Оптимальная загрузка пространства ");
    EXPECT_EQ(form.centralWidget()->size(), QSize(786, 524));
    EXPECT_EQ(form.minimumSize(), form.size());
    EXPECT_EQ(form.pos(), QPoint(157, 122));
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheet1");
    EXPECT_EQ(pages->tabText(0), "Входная таблица");
    EXPECT_EQ(pages->tabText(1), "Выходные данные");
    EXPECT_EQ(edit1->text(), "5");
    EXPECT_EQ(edit2->text(), "3");
    EXPECT_FALSE(button3->isEnabled());
    for (StringGrid *grid : {grid1, grid2}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_FALSE(grid->isEnabled());
        EXPECT_EQ(grid->color(), common::clInactiveCaption());
    }
    // The type table starts at 4 by 4 with every cell empty, and the result table at 5 by 5. The
    // hidden third grid has the result table's size.
    EXPECT_EQ(grid1->cells().rowCount(), 4);
    EXPECT_EQ(grid1->cells().colCount(), 4);
    EXPECT_EQ(allCells(grid1), std::vector<std::vector<QString>>(4, std::vector<QString>(4)));
    EXPECT_EQ(allCells(grid2), std::vector<std::vector<QString>>(5, std::vector<QString>(5)));
    EXPECT_EQ(grid3->gridModel().gridColCount(), 5);
    EXPECT_EQ(grid3->gridModel().gridRowCount(), 5);
    EXPECT_TRUE(grid3->isHidden());
    EXPECT_EQ(series->count(), 0);
    EXPECT_EQ(series->objectName(), "Series1");
    EXPECT_EQ(child<QLabel>("Label4")->text(), "При ошибках см. \"О программе\".");
    EXPECT_EQ(child<QMenu>("N1")->title(), "&Файл");
    EXPECT_EQ(child<QAction>("N2")->text(), "Создать...");
    EXPECT_TRUE(child<QAction>("N3")->isSeparator());
    EXPECT_EQ(child<QAction>("N4")->text(), "Выход");
    EXPECT_EQ(child<QAction>("N5")->text(), "О программе");
}

TEST_F(SorvathForm, TheSampleGoesIntoTheLockedTableAndAcceptUnlocksAndNumbers)
{
    // The sample is written even while the table is locked, but without header texts or row
    // numbers; Accept adds those.
    button2->click();
    EXPECT_FALSE(grid1->isEnabled());
    EXPECT_FALSE(button3->isEnabled());
    EXPECT_EQ(row(grid1, 0), (std::vector<QString>{"", "", "", ""}));
    EXPECT_EQ(row(grid1, 3), (std::vector<QString>{"", "тип С", "3", "13"}));

    button1->click();
    EXPECT_TRUE(grid1->isEnabled());
    EXPECT_TRUE(grid2->isEnabled());
    EXPECT_TRUE(button3->isEnabled());
    EXPECT_EQ(grid1->color(), common::clWindow());
    EXPECT_EQ(grid2->color(), common::clWindow());
    EXPECT_EQ(row(grid1, 0), (std::vector<QString>{"", "Название типа", "Вес типа", "Ценность типа"}));
    EXPECT_EQ(row(grid1, 1), (std::vector<QString>{"1", "тип А", "1", "4"}));
    EXPECT_EQ(row(grid1, 3), (std::vector<QString>{"3", "тип С", "3", "13"}));
}

TEST_F(SorvathForm, TheSampleReachesRowsBeyondTheTable)
{
    // Shrinking the table to 2 rows before writing the sample leaves sample row 3 stored beyond
    // the row count. Accepting 3 types afterwards brings that row back into view with its text.
    edit2->setText("1");
    button1->click();
    button2->click();
    EXPECT_EQ(grid1->gridModel().gridRowCount(), 2);
    edit2->setText("3");
    button1->click();
    EXPECT_EQ(row(grid1, 3), (std::vector<QString>{"3", "тип С", "3", "13"}));
}

TEST_F(SorvathForm, AcceptWithABadTypeCountUnlocksAndKeepsTheTable)
{
    button1->click();
    // N2Click then locks again, so the failing Accept below starts from a locked form.
    button1->click(); // unchanged count: nothing to see but the lock
    form.N2Click();
    edit2->setText("abc");
    common::ScopedBoxRecorder boxes;
    button1->click();
    // Even with the parse error, the form is unlocked and the table keeps its 4 rows.
    EXPECT_EQ(boxes.texts(), std::vector<QString>{"'abc' is not a valid integer value."});
    EXPECT_TRUE(grid1->isEnabled());
    EXPECT_TRUE(button3->isEnabled());
    EXPECT_EQ(grid1->cells().rowCount(), 4);
    EXPECT_EQ(cell(grid1, 0, 3), "3");
}

TEST_F(SorvathForm, AcceptRefusesMoreTypesThanTheGridsCanLayOut)
{
    edit2->setText("2147483647");
    common::ScopedBoxRecorder boxes;
    button1->click();
    // The refusal still unlocks the grid, but writes no header, so cell (1,0) stays empty.
    EXPECT_EQ(boxes.texts(), std::vector<QString>{"Слишком много типов: не более 1000."});
    EXPECT_TRUE(grid1->isEnabled());
    EXPECT_EQ(grid1->cells().rowCount(), 4);
    EXPECT_EQ(cell(grid1, 1, 0), "");
}

TEST_F(SorvathForm, TheSampleAtCapacityFiveShowsTheWorkedExample)
{
    runSample("5");
    EXPECT_EQ(allCells(grid2), workedExample);
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 5; ++c) {
            SCOPED_TRACE(testing::Message() << c << ", " << r);
            // The third grid mirrors the result table but leaves its header row and first column
            // empty.
            EXPECT_EQ(cell(grid3, c, r), r == 0 || c == 0 ? QString() : workedExample[r][c]);
        }
    }
    // One slice per type; each slice's value is that type's count in the last row, here two of B
    // and one of A.
    EXPECT_EQ(piePoints(), (std::vector<std::pair<QString, double>>{{"тип А", 1}, {"тип В", 2}, {"тип С", 0}}));
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheet1");
    EXPECT_TRUE(button3->isEnabled());
}

TEST_F(SorvathForm, TheSampleAtCapacityTenEndsWithFiveOfTheSecondType)
{
    runSample("10");
    // The header row plus capacities 0 to 10 make 12 rows. The last row holds five B weighing 10,
    // worth 5×9=45.
    EXPECT_EQ(grid2->gridModel().gridRowCount(), 12);
    EXPECT_EQ(row(grid2, 11), (std::vector<QString>{"10", "45", "0", "5", "0"}));
    EXPECT_EQ(piePoints(), (std::vector<std::pair<QString, double>>{{"тип А", 0}, {"тип В", 5}, {"тип С", 0}}));
}

// What each failing run shows: its error box, the result table as the steps before it left it,
// and an empty pie.
TEST_F(SorvathForm, AFailingRunLeavesTheTableAsTheStepsBeforeItLeftIt)
{
    struct Case {
        const char *name;
        std::function<void()> spoil;
        QString box;
        std::vector<std::vector<QString>> table;
    };
    // Expected table when a run stops after the first type has been applied at capacity 5. Only
    // type A counts, so row r holds value 4(r−1) and r−1 of A. For example, row 3 (capacity 2)
    // holds 8 and 2.
    std::vector<std::vector<QString>> stage1Only = workedExample;
    for (int r = 1; r < 7; ++r) {
        stage1Only[r][1] = QString::number(4 * (r - 1));
        stage1Only[r][2] = QString::number(r - 1);
        stage1Only[r][3] = stage1Only[r][4] = "0";
    }
    // Expected table when a run stops before any type is applied: every value and count is zero.
    std::vector<std::vector<QString>> zeros = stage1Only;
    for (int r = 1; r < 7; ++r)
        zeros[r][1] = zeros[r][2] = "0";
    // Header plus capacities 0 to 3: the table left by the capacity-3 run at the start of each
    // case.
    std::vector<std::vector<QString>> atCapacity3(workedExample.begin(), workedExample.begin() + 5);

    // The first four spoilers leave the capacity-3 table untouched. Bad values of types 1, 2 and 3
    // leave the table as it stood after 0, 1 and 2 types were applied.
    const std::vector<Case> cases = {
        {"empty type count", [this] { edit2->setText(""); }, "'' is not a valid integer value.", atCapacity3},
        {"bad weight", [this] { setType(2, "тип В", "2.0", "9"); }, "'2.0' is not a valid integer value.",
         atCapacity3},
        {"bad capacity", [this] { edit1->setText("пять"); }, "'пять' is not a valid integer value.", atCapacity3},
        {"weight 0", [this] { setType(3, "тип С", "0", "13"); }, "Floating point division by zero.", atCapacity3},
        {"bad value of type 1", [this] { setType(1, "тип А", "1", "four"); }, "'four' is not a valid integer value.",
         zeros},
        {"bad value of type 2", [this] { setType(2, "тип В", "2", ""); }, "'' is not a valid integer value.",
         stage1Only},
        {"bad value of type 3", [this] { setType(3, "тип С", "3", "13x"); }, "'13x' is not a valid integer value.",
         workedExample},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // Each case starts from a clean run; runSample's sample step rewrites any type cell the
        // previous case spoiled.
        runSample("3");
        ASSERT_EQ(allCells(grid2), atCapacity3);
        ASSERT_EQ(series->count(), 3);
        // A different capacity from the earlier run, so any table other than atCapacity3 shows
        // that the failing run wrote into the result grid.
        edit1->setText("5");
        test.spoil();
        common::ScopedBoxRecorder boxes;
        button3->click();
        EXPECT_EQ(boxes.texts(), std::vector<QString>{test.box});
        EXPECT_EQ(allCells(grid2), test.table);
        EXPECT_EQ(series->count(), 0);
        // Restores the type count, which only the first case blanks.
        edit2->setText("3");
    }
}

TEST_F(SorvathForm, ARunThatStopsAtAWeightShowsOlderCellsInItsNewColumns)
{
    // First run: five types, each of weight 1 with values 1 to 5, at capacity 2. It fills seven
    // result columns.
    edit2->setText("5");
    button1->click();
    for (int t = 1; t <= 5; ++t)
        setType(t, qPrintable(QString("w%1").arg(t)), "1", qPrintable(QString::number(t)));
    edit1->setText("2");
    button3->click();
    // Second run: three types at capacity 1. It narrows the result table to 5 columns and 3 rows.
    edit2->setText("3");
    button1->click();
    edit1->setText("1");
    button3->click();
    ASSERT_EQ(grid2->gridModel().gridColCount(), 5);

    edit2->setText("5");
    button1->click();
    setType(5, "w5", "heavy", "5");
    common::ScopedBoxRecorder boxes;
    button3->click();
    EXPECT_EQ(boxes.texts(), std::vector<QString>{"'heavy' is not a valid integer value."});
    // The failing run widens the table to 7 columns and writes the w1–w5 headers before it reaches
    // the bad weight. It keeps the earlier 3 rows.
    EXPECT_EQ(grid2->gridModel().gridColCount(), 7);
    EXPECT_EQ(grid2->gridModel().gridRowCount(), 3);
    EXPECT_EQ(row(grid2, 0), (std::vector<QString>{"Грузоподъемность", "Макс. ценность", "w1", "w2", "w3", "w4", "w5"}));
    // Capacity 1 of the first run loaded one "w5"; the second wrote only five columns.
    EXPECT_EQ(row(grid2, 2), (std::vector<QString>{"1", "3", "0", "0", "1", "0", "1"}));
}

// A refusal leaves the tables of the run before it, but not its pie, which would stand beside the
// new input as if it were its answer.
TEST_F(SorvathForm, ARefusedRunClearsThePieBeforeItsMessageAndKeepsTheTables)
{
    // Each case differs from the sample in type count, capacity, the weight of type B or the value
    // of type A.
    struct Case {
        const char *name;
        const char *typeCount;
        const char *capacity;
        const char *weightOfTypeB;
        const char *valueOfTypeA;
        const char *message;
    };
    const std::vector<Case> cases = {
        {"type count unlike the table", "2", "5", "2", "4",
         "Количество типов (2) не совпадает с числом строк входной таблицы (3). Нажмите \"Принять\"."},
        {"negative weight", "3", "5", "-2", "4", "Вес типа 2 не может быть отрицательным."},
        {"capacity too large", "3", "100000000", "2", "4",
         "Задача слишком велика для памяти компьютера. Уменьшите грузоподъемность или количество типов."},
        {"total value too large", "3", "5", "2", "2147483647",
         "Ценность загрузки превышает 2147483647 (тип 1). Уменьшите ценности или грузоподъемность."},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        runSample("5");
        ASSERT_EQ(series->count(), 3);
        edit2->setText(test.typeCount);
        edit1->setText(test.capacity);
        setType(2, "тип В", test.weightOfTypeB, "9");
        setType(1, "тип А", "1", test.valueOfTypeA);
        int slicesBehindTheBox = -1;
        // The callback runs while each box is shown, so it records the slice count at that moment.
        common::ScopedBoxRecorder boxes([&](const common::Box &) { slicesBehindTheBox = series->count(); });
        button3->click();
        EXPECT_EQ(boxes.texts(), std::vector<QString>{QString::fromUtf8(test.message)});
        EXPECT_EQ(boxes.boxes().at(0).icon, common::BoxIcon::None);
        // The pie was already empty when the message appeared.
        EXPECT_EQ(slicesBehindTheBox, 0);
        EXPECT_EQ(series->count(), 0);
        // The tables still hold the capacity-5 run from the start of the case.
        EXPECT_EQ(allCells(grid2), workedExample);
        EXPECT_EQ(grid3->gridModel().gridColCount(), 5);
        // Puts back the type count that the first case changes; runSample rewrites the other
        // inputs.
        edit2->setText("3");
    }
}

TEST_F(SorvathForm, CreateLocksAndKeepsEverythingShown)
{
    runSample("5");
    pages->setCurrentIndex(1);
    // The page shown before the lock stays shown.
    form.N2Click();
    EXPECT_FALSE(grid1->isEnabled());
    EXPECT_FALSE(grid2->isEnabled());
    EXPECT_FALSE(button3->isEnabled());
    // Only the lock and the inactive colour change; results, pie, capacity and type cells stay.
    EXPECT_EQ(grid2->color(), common::clInactiveCaption());
    EXPECT_EQ(allCells(grid2), workedExample);
    EXPECT_EQ(series->count(), 3);
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(edit1->text(), "5");
    EXPECT_EQ(cell(grid1, 1, 1), "тип А");
}

TEST_F(SorvathForm, ThePieShowsTheBestLoadingWithItsLargestSlicePulledOut)
{
    QChart *pie = chart->chart();
    EXPECT_EQ(pie->title(), "График оптимальной загрузки пространства");
    EXPECT_EQ(pie->titleBrush().color(), common::clBlue);
    EXPECT_TRUE(pie->titleFont().bold());
    EXPECT_TRUE(pie->titleFont().underline());
    EXPECT_EQ(pie->titleFont().pixelSize(), 13);
    const QGradient *ground = pie->backgroundBrush().gradient();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->stops().front().second, common::clLime);
    EXPECT_EQ(ground->stops().back().second, QColor(255, 128, 64));
    EXPECT_EQ(chart->rubberBand(), QChartView::NoRubberBand);

    runSample("10");
    const QList<QPieSlice *> slices = series->slices();
    ASSERT_EQ(slices.size(), 3);
    for (int point = 0; point < 3; ++point) {
        SCOPED_TRACE(point);
        // At capacity 10 the pie is 0, 5, 0, so only the B slice, the largest, is pulled out.
        EXPECT_EQ(slices[point]->isExploded(), point == 1);
    }
    EXPECT_DOUBLE_EQ(slices[1]->explodeDistanceFactor(), 0.3);
}

TEST_F(SorvathForm, EveryMouseMoveTurnsThePieBy3DegreesAcrossRuns)
{
    auto moveMouse = [this] {
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), QPointF(40, 40), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(chart->viewport(), &move);
    };
    // Rotation counts moves even while the series has no slices: two moves turn it 6 degrees.
    EXPECT_EQ(sorvath::pieRotation(*series), 0);
    moveMouse();
    moveMouse();
    EXPECT_EQ(sorvath::pieRotation(*series), 6);
    EXPECT_EQ(series->count(), 0);

    runSample("5");
    // A new run keeps the rotation it found.
    EXPECT_EQ(sorvath::pieRotation(*series), 6);
    for (int move = 0; move < 118; ++move)
        form.Chart1MouseMove();
    // 2 + 118 = 120 moves of 3 degrees is 360, which wraps to 0.
    EXPECT_EQ(sorvath::pieRotation(*series), 0); // 120 moves make a whole turn
    form.Chart1MouseMove();
    EXPECT_EQ(sorvath::pieRotation(*series), 3);
    EXPECT_EQ(series->pieStartAngle(), 3);
    // The pie spans a full 360 degrees starting at the current rotation, so 3 to 363.
    EXPECT_EQ(series->pieEndAngle(), 363);

    edit1->setText("x");
    common::ScopedBoxRecorder boxes;
    button3->click();
    // A failing run clears the slices but not the rotation.
    EXPECT_EQ(series->count(), 0);
    EXPECT_EQ(sorvath::pieRotation(*series), 3);
}

TEST_F(SorvathForm, GrowingTheWindowGrowsTheTablesChartAndDividers)
{
    // Geometries taken before the window is shown; Button3 and Label4 must end where they started.
    const QRect buttonPlace = button3->geometry();
    const QRect labelPlace = child<QLabel>("Label4")->geometry();
    form.show();
    // Grows the window by 100 pixels in width and 60 in height.
    form.resize(form.width() + 100, form.height() + 60);
    EXPECT_EQ(pages->geometry(), QRect(200, 8, 685, 209));
    EXPECT_EQ(chart->geometry(), QRect(200, 256, 685, 325));
    EXPECT_EQ(child<QWidget>("Bevel1")->geometry(), QRect(192, 8, 150, 571));
    EXPECT_EQ(child<QWidget>("Bevel3")->geometry(), QRect(280, 248, 597, 9));
    EXPECT_EQ(button3->geometry(), buttonPlace);
    EXPECT_EQ(child<QLabel>("Label4")->geometry(), labelPlace);
    EXPECT_EQ(edit1->geometry(), QRect(8, 88, 177, 21));
}

TEST_F(SorvathForm, AboutShowsTheDialogAndExitCloses)
{
    sorvath::TOKBottomDlg dialog;
    // The form shows the dialog it is given here.
    form.setAboutDialog(&dialog);
    common::ScopedModalRecorder modal;
    form.N5Click();
    // The recorder lists the object name of each modal dialog shown.
    EXPECT_EQ(modal.shown(), std::vector<QString>{"OKBottomDlg"});

    form.show();
    ASSERT_TRUE(form.isVisible());
    // Exit only hides the form; the fixture still owns and destroys it.
    child<QAction>("N4")->trigger();
    EXPECT_FALSE(form.isVisible());
}

} // namespace
