/*
 * Checks the main window as the fixture opens it: the first contents of its grids, its look and
 * menu, and the drawn network. Each menu command is checked through its action name: "N6" loads
 * the sample, "N3" solves, "N4" clears, "N5" opens the about window and "N8" exits. The results
 * grid, the corner pass count and the flow box are checked after successful solves, and again
 * after solves refused by a message box, which must leave them unchanged.
 */
#include "form_fixture.h"

#include "common/colors.h"
#include "common/dialogs.h"
#include "common/forms.h"
#include "support/title_bar.h"

#include "mellorin/paint_box.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <limits>

using mellorintest::FormFixture;

namespace {

using MellorinMainWindow = FormFixture;

// Expected dataCells texts, rows joined by "; " and cells by "|": untouched cells, zeros, single
// blanks as "N4" leaves the results, the sample capacities and the sample's residual.
const std::string emptyCells = "|||; |||; |||; |||";
const std::string zeroCells = "0|0|0|0; 0|0|0|0; 0|0|0|0; 0|0|0|0";
const std::string blankCells = " | | | ;  | | | ;  | | | ;  | | | ";
const std::string sampleCells = "0|2|6|5; 3|0|7|8; 3|9|0|4; 7|5|1|0";
const std::string sampleResidual = "0|0|4|0; 5|0|7|6; 5|9|0|0; 12|7|5|0";

TEST_F(MellorinMainWindow, StartsWithZeroCapacitiesHeadersAndNothingSolved)
{
    EXPECT_EQ(dataCells(capacities()), zeroCells);
    const char *capacityHeaders[] = {"C1", "S", "1", "2", "T"};
    // The results grid uses lower-case "t" for its last header and leaves its corner empty until a
    // solve writes the pass count there.
    const char *resultHeaders[] = {"", "S", "1", "2", "t"};
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(capacities().cell(0, i), capacityHeaders[i]);
        EXPECT_EQ(capacities().cell(i, 0), capacityHeaders[i]);
        EXPECT_EQ(results().cell(0, i), resultHeaders[i]);
        EXPECT_EQ(results().cell(i, 0), resultHeaders[i]);
    }
    EXPECT_EQ(dataCells(results()), emptyCells);
    EXPECT_EQ(flowText(), "");
    // The results grid holds the focus at start, which the keyboard test's Tab cycle also starts
    // from.
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>("StringGrid2"));
}

TEST_F(MellorinMainWindow, FillsTheGridsOnlyAtTheFirstActivation)
{
    capacities().setCell(2, 1, "7");
    QWidget other;
    other.show();
    other.activateWindow();
    // Focus moves to another window and back, and the "7" written before must survive the second
    // activation.
    QTest::qWait(20);
    form.activateWindow();
    QTest::qWait(20);
    EXPECT_EQ(capacities().cell(2, 1), "7");
}

TEST_F(MellorinMainWindow, IsABorderlessSilverWindowCentredOnTheDesktopWithItsMenu)
{
    EXPECT_EQ(test_support::titleBarButtons(form), "no title bar");
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "nothing to resize it by";
    EXPECT_EQ(form.windowTitle(), "Задача о максимальном потоке в сети");
    EXPECT_EQ(form.centralWidget()->size(), QSize(536, 323));
    EXPECT_EQ(form.centralWidget()->palette().color(QPalette::Window), common::clSilver);
    // The frame's centre must coincide with the centre of the primary screen's virtual geometry.
    EXPECT_EQ(form.frameGeometry().center(), QGuiApplication::primaryScreen()->virtualGeometry().center());

    const std::vector<std::pair<const char *, QString>> captions = {
        {"N1", "Файл"}, {"N3", "Решение"}, {"N4", "Очистить"}, {"N6", "Тест"},
        {"N8", "Выход"}, {"N2", "Справка"}, {"N5", "О программе"},
    };
    for (const auto &[name, caption] : captions)
        EXPECT_EQ(child<QAction>(name)->text(), caption) << name;
    // "Файл" holds the solve, clear and sample commands, a separator and then exit, in that order.
    const QList<QAction *> fileItems = child<QAction>("N1")->menu()->actions();
    ASSERT_EQ(fileItems.size(), 5);
    EXPECT_EQ(fileItems[0]->objectName(), "N3");
    EXPECT_EQ(fileItems[1]->objectName(), "N4");
    EXPECT_EQ(fileItems[2]->objectName(), "N6");
    EXPECT_TRUE(fileItems[3]->isSeparator());
    EXPECT_EQ(fileItems[4]->objectName(), "N8");

    EXPECT_EQ(child<QLabel>("Label1")->text(), "Максимальный поток в сети:");
    const QLabel *label = child<QLabel>("Label1");
    // The label's text must fit in its own width.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << "the label's text fits";
    EXPECT_EQ(child<QLineEdit>("Edit1")->palette().color(QPalette::Text), common::clRed);
}

TEST_F(MellorinMainWindow, SolvesTheSample)
{
    trigger("N6");
    EXPECT_EQ(dataCells(capacities()), sampleCells);
    trigger("N3");
    EXPECT_EQ(dataCells(results()), sampleResidual);
    EXPECT_EQ(results().cell(3, 1), "4") << "S to 2";
    EXPECT_EQ(results().cell(1, 3), "5") << "2 to S";
    EXPECT_EQ(results().cell(0, 0), "C4");
    EXPECT_EQ(flowText(), "13");
    // Solving writes only the results grid and the flow box; the capacities stay as the sample
    // loaded them.
    EXPECT_EQ(dataCells(capacities()), sampleCells) << "the capacities are only read";
    EXPECT_EQ(results().cell(4, 0), "t");
}

TEST_F(MellorinMainWindow, SolvesAllZerosAsStartedWith)
{
    trigger("N3");
    EXPECT_EQ(dataCells(results()), zeroCells);
    // Solving the zero capacities takes one pass, so the corner reads "C1" and the flow is 0.
    EXPECT_EQ(results().cell(0, 0), "C1");
    EXPECT_EQ(flowText(), "0");
}

TEST_F(MellorinMainWindow, TextOnTheDiagonalIsNeverRead)
{
    trigger("N6");
    const char *texts[] = {"буквы", "", "1.5", " x"};
    for (int node = 1; node <= 4; ++node)
        capacities().setCell(node, node, texts[node - 1]);
    trigger("N3");
    EXPECT_EQ(dataCells(results()), sampleResidual);
    EXPECT_EQ(flowText(), "13");
}

// Solving once first fills the results, so later refusals can be shown to leave them unchanged.
TEST_F(MellorinMainWindow, TheFirstBadCellInColumnOrderIsNamedAndNothingChanges)
{
    trigger("N6");
    trigger("N3");
    capacities().setCell(2, 1, "2.5");
    capacities().setCell(1, 3, "");
    common::ScopedBoxRecorder boxes;
    trigger("N3");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    // Column 1 is read before column 2, so the empty cell at (1, 3) is named before "2.5" at (2,
    // 1); the box adds a full stop to the message.
    EXPECT_EQ(boxes.boxes()[0].text, "'' is not a valid integer value.");
    EXPECT_EQ(boxes.boxes()[0].icon, common::BoxIcon::Error);

    capacities().setCell(1, 3, "3");
    trigger("N3");
    ASSERT_EQ(boxes.boxes().size(), 2u);
    // Once (1, 3) holds the sample's 3 again, the next bad cell, "2.5", is named.
    EXPECT_EQ(boxes.boxes()[1].text, "'2.5' is not a valid integer value.");

    EXPECT_EQ(dataCells(results()), sampleResidual);
    EXPECT_EQ(results().cell(0, 0), "C4");
    EXPECT_EQ(flowText(), "13");
}

// Worked example: S to 1, S to T and 1 to T each hold 2147483647, so the total flow would be twice
// that and leave the int32 range.
TEST_F(MellorinMainWindow, AFlowBeyondTheIntegerRangeIsToldAndNothingChanges)
{
    trigger("N6");
    trigger("N3");
    trigger("N4");
    capacities().setCell(2, 1, "2147483647"); // S to 1
    capacities().setCell(4, 1, "2147483647"); // S to T
    capacities().setCell(4, 2, "2147483647"); // 1 to T
    common::ScopedBoxRecorder boxes;
    trigger("N3");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].icon, common::BoxIcon::None);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith("Пропускные способности слишком велики"));
    // The blanks left by "N4" remain, and the previous solve's "C4" and 13 stay, so nothing is
    // written when the sum is refused.
    EXPECT_EQ(dataCells(results()), blankCells);
    EXPECT_EQ(results().cell(0, 0), "C4");
    EXPECT_EQ(flowText(), "13");
}

// With no solve yet, the corner stays empty and the flow box blank after the reset.
TEST_F(MellorinMainWindow, ResetBeforeAnySolutionBlanksTheResultCells)
{
    capacities().setCell(3, 2, "9");
    trigger("N4");
    EXPECT_EQ(dataCells(capacities()), zeroCells);
    EXPECT_EQ(dataCells(results()), blankCells);
    EXPECT_EQ(results().cell(0, 0), "");
    EXPECT_EQ(flowText(), "");
}

// The reset blanks the result cells but keeps the last solve's "C4" and 13.
TEST_F(MellorinMainWindow, ResetAfterASolutionKeepsThePassCountAndTheFlow)
{
    trigger("N6");
    trigger("N3");
    trigger("N4");
    EXPECT_EQ(dataCells(capacities()), zeroCells);
    EXPECT_EQ(dataCells(results()), blankCells);
    EXPECT_EQ(results().cell(0, 0), "C4");
    EXPECT_EQ(capacities().cell(0, 0), "C1");
    EXPECT_EQ(flowText(), "13");
}

TEST_F(MellorinMainWindow, TheSampleOverwritesTheDiagonalAndLeavesTheResultsAlone)
{
    trigger("N3");
    capacities().setCell(1, 1, "abc");
    capacities().setCell(3, 3, "42");
    trigger("N6");
    EXPECT_EQ(dataCells(capacities()), sampleCells);
    // The earlier solve of zeros stays: its residual zeros and flow 0 are left as they were.
    EXPECT_EQ(dataCells(results()), zeroCells);
    EXPECT_EQ(flowText(), "0");
}

TEST_F(MellorinMainWindow, DrawsTheNetworkAboveTheCircles)
{
    const QImage window = form.centralWidget()->grab().toImage();
    // All offsets below are relative to the paint box's top-left corner, which sits at (208, 8) in
    // the central widget.
    const QPoint box(208, 8);
    auto at = [&](int x, int y) { return window.pixelColor(box + QPoint(x, y)); };

    EXPECT_EQ(at(153, 130), common::clPurple) << "S to T";
    EXPECT_EQ(at(150, 136), common::clPurple) << "1 to 2";
    EXPECT_EQ(at(60, 60), common::clSilver) << "no background between the strokes";
    EXPECT_EQ(at(153, 29 - 24), common::clLime) << "the rim of S";
    EXPECT_EQ(at(25 - 24, 141), common::clBlue) << "the rim of 1";
    EXPECT_EQ(at(153, 245 + 24), common::clRed) << "the rim of T";
    EXPECT_EQ(at(153, 16), common::clPurple) << "the ground of the label S";

    int yellow = 0;
    for (int y = 15; y < 39; ++y) {
        for (int x = 147; x < 160; ++x)
            yellow += at(x, y) == common::clYellow;
    }
    // More than 10 yellow pixels inside the label S's area show the letter was drawn over its
    // purple ground.
    EXPECT_GT(yellow, 10) << "the letter S";

    // The recorded drawing calls check every line's pen and collect each label with its position.
    const std::vector<common::CanvasOp> &ops = child<mellorin::PaintBox>("PaintBox1")->lastPainting();
    std::vector<QString> texts;
    for (const common::CanvasOp &op : ops) {
        if (op.kind == common::CanvasOp::Kind::TextOut) {
            texts.push_back(QString("%1 at %2,%3").arg(op.text).arg(op.x).arg(op.y));
        } else if (op.kind == common::CanvasOp::Kind::LineTo) {
            EXPECT_EQ(op.pen.color, common::clPurple);
            EXPECT_EQ(op.pen.width, 2);
            EXPECT_EQ(op.pen.style, Qt::SolidLine);
        }
    }
    EXPECT_EQ(texts, (std::vector<QString>{"S at 147,15", "T at 147,232", "1 at 19,126", "2 at 275,126"}));
}

TEST_F(MellorinMainWindow, TheAboutWindowChangesNothing)
{
    trigger("N6");
    trigger("N3");
    {
        common::ScopedModalRecorder modal;
        trigger("N5");
        trigger("N5");
        // The about window opens modally both times it is chosen and is recorded by its name,
        // "Form3".
        EXPECT_EQ(modal.shown(), (std::vector<QString>{"Form3", "Form3"}));
    }
    EXPECT_EQ(dataCells(capacities()), sampleCells);
    EXPECT_EQ(dataCells(results()), sampleResidual);
    EXPECT_EQ(flowText(), "13");
}

TEST_F(MellorinMainWindow, ExitEndsTheMessageLoop)
{
    // "N8" is triggered from inside the message loop, so exec() only returns if exit ends that
    // loop, and then with code 0.
    QTimer::singleShot(0, &form, [this] { trigger("N8"); });
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
