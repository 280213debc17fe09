/*
 * Builds the borderless main window around two grids and a network drawing. StringGrid1 holds the
 * capacities that "Решение" reads and StringGrid2 receives the residual capacities, with the flow
 * total going to Edit1. FormActivate writes headers and zeros at the first activation, "Тест"
 * loads sample capacities and "Очистить" resets both grids. Four circles sit under a paint box
 * that draws the arcs and node labels over them. Every menu handler and FormActivate are connected
 * through common::guarded.
 */
#include "mellorin/unit1.h"

#include "mellorin/flow_passes.h"
#include "mellorin/node_shape.h"
#include "mellorin/paint_box.h"
#include "mellorin/program_icon.h"
#include "mellorin/unit3.h"

#include "common/colors.h"
#include "common/controls.h"
#include "common/dialogs.h"
#include "common/fonts.h"
#include "common/guard.h"
#include "common/numeric_text.h"
#include "common/string_grid.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <array>

namespace mellorin {
namespace {

// Added to each cell's pitch in createGrid.
constexpr int gridLineWidth = 2;

// Sample capacities, rows from S, 1, 2, T; columns to the same nodes.
constexpr std::array<std::array<int, nodeCount>, nodeCount> sampleCapacities{{
    {0, 2, 6, 5},
    {3, 0, 7, 8},
    {3, 9, 0, 4},
    {7, 5, 1, 0},
}};

} // namespace

TForm1::TForm1(QWidget *parent)
    : common::MainForm(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Задача о максимальном потоке в сети"));
    setWindowIcon(programIcon());

    auto *client = new QWidget(this);
    // The window's size is derived from this fixed client size by adjustSize further down.
    client->setFixedSize(536, 323);
    QPalette silver = client->palette();
    silver.setColor(QPalette::Window, common::clSilver);
    silver.setColor(QPalette::WindowText, common::clWindowText());
    client->setPalette(silver);
    client->setAutoFillBackground(true);
    client->setFont(common::sansFont(11));
    setCentralWidget(client);

    // The result grid lies below the capacity grid, yet the tab order set below starts with it,
    // and it takes the first focus.
    StringGrid2 = createGrid(QStringLiteral("StringGrid2"), 16, 152, client);
    StringGrid1 = createGrid(QStringLiteral("StringGrid1"), 16, 8, client);

    // The label keeps its fixed size rather than its text's.
    Label1 = common::makeLabel(client, "Label1", QStringLiteral("Максимальный поток в сети:"), {80, 296},
                               common::sansFont(11, common::FontStyle::Bold));
    // Resized after makeLabel, so the label keeps this size rather than its text's.
    Label1->resize(176, 13);

    Edit1 = common::makeEdit(client, "Edit1", QString(), {272, 296, 57, 21});
    // The flow total is shown in red on the window's silver.
    QPalette redOnSilver = Edit1->palette();
    redOnSilver.setColor(QPalette::Text, common::clRed);
    redOnSilver.setColor(QPalette::Base, common::clSilver);
    Edit1->setPalette(redOnSilver);

    auto makeShape = [client](const QString &name, const QColor &outline, int left, int top) {
        auto *shape = new NodeShape(common::clPurple, outline, 2, client);
        shape->setObjectName(name);
        shape->setGeometry(left, top, 49, 57);
        return shape;
    };
    // Each circle stands behind one label of the paint box: Shape1 at S, Shape2 at 1, Shape3 at 2,
    // Shape4 at T. For instance, the S label at (147, 15) in the paint box falls at (355, 23) in
    // the client, inside Shape1.
    Shape1 = makeShape(QStringLiteral("Shape1"), common::clLime, 336, 8);
    Shape2 = makeShape(QStringLiteral("Shape2"), common::clBlue, 208, 120);
    Shape3 = makeShape(QStringLiteral("Shape3"), common::clBlue, 464, 120);
    Shape4 = makeShape(QStringLiteral("Shape4"), common::clRed, 336, 224);

    // Made after the circles, so it lies above them.
    PaintBox1 = new PaintBox(client);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // The paint box spans all four circles, so its arcs and labels are drawn across them.
    PaintBox1->setGeometry(208, 8, 305, 273);
    PaintBox1->setColor(common::clPurple);
    PaintBox1->setFont(common::sansFont(21));
    PaintBox1->setFontColor(common::clYellow);
    PaintBox1->setOnPaint([this] { PaintBox1Paint(); });

    setTabOrder(StringGrid2, StringGrid1);
    setTabOrder(StringGrid1, Edit1);
    StringGrid2->setFocus();

    createMenu();
    // FormActivate runs once, at the first activation, wrapped like the menu handlers.
    connect(this, &common::MainForm::firstActivated, this, common::guarded([this] { FormActivate(); }));

    // Without a border the user has nothing to resize it by; the window manager must not either.
    adjustSize();
    // The size is taken from the finished layout and then fixed.
    setFixedSize(size());
    // Centred on the whole virtual desktop of the primary screen, not just on that screen.
    move(QGuiApplication::primaryScreen()->virtualGeometry().center() - rect().center());
}

common::StringGrid *TForm1::createGrid(const QString &name, int left, int top, QWidget *client)
{
    // Five by five cells: row 0 and column 0 hold the node names, and rows and columns 1 to 4 hold
    // S, 1, 2 and T.
    auto *grid = new common::StringGrid(5, 5, client);
    grid->setObjectName(name);
    // Five cells of 32 make 160 of the 162 pixels across, and five of 26 make 130 of the 132 down.
    grid->setGeometry(left, top, 162, 132);
    // Our grid draws one-pixel lines inside the cells: the cell pitch takes the wider lines in, so
    // that the 25 cells fill the control as they are meant to.
    grid->setDefaultColWidth(30 + gridLineWidth);
    grid->setDefaultRowHeight(24 + gridLineWidth);
    grid->setOptions(common::GridOption::Editing | common::GridOption::RangeSelect);
    grid->setScrollBars(common::GridScrollBars::None);
    grid->setColor(common::clWindow());
    return grid;
}

void TForm1::createMenu()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("Файл"));
    // N1 and N2 are the two menus' own actions, so each one has an object name too.
    N1 = file->menuAction();
    N3 = file->addAction(QStringLiteral("Решение"));
    N4 = file->addAction(QStringLiteral("Очистить"));
    N6 = file->addAction(QStringLiteral("Тест"));
    // N7 is the separator, named like the items.
    N7 = file->addSeparator();
    N8 = file->addAction(QStringLiteral("Выход"));
    QMenu *help = menuBar()->addMenu(QStringLiteral("Справка"));
    N2 = help->menuAction();
    N5 = help->addAction(QStringLiteral("О программе"));

    const std::array<std::pair<QAction *, const char *>, 8> names{{
        {N1, "N1"}, {N2, "N2"}, {N3, "N3"}, {N4, "N4"}, {N5, "N5"}, {N6, "N6"}, {N7, "N7"}, {N8, "N8"},
    }};
    for (const auto &[action, name] : names)
        action->setObjectName(QString::fromLatin1(name));

    connect(N3, &QAction::triggered, this, common::guarded([this] { N3Click(); }));
    connect(N4, &QAction::triggered, this, common::guarded([this] { N4Click(); }));
    connect(N6, &QAction::triggered, this, common::guarded([this] { N6Click(); }));
    connect(N8, &QAction::triggered, this, common::guarded([this] { N8Click(); }));
    connect(N5, &QAction::triggered, this, common::guarded([this] { N5Click(); }));
}

void TForm1::FormActivate()
{
    // Only the capacity grid's data cells get zeros; the result grid's data cells stay as they
    // are.
    common::CellStore &capacities = StringGrid1->cells();
    for (int col = 1; col <= 4; ++col) {
        for (int row = 1; row <= 4; ++row)
            capacities.setCell(col, row, "0");
    }
    const std::array<const char *, 4> capacityNodes{"S", "1", "2", "T"};
    // The capacity grid's corner stays "C1"; only the result grid's corner is written with the
    // pass count.
    capacities.setCell(0, 0, "C1");
    for (int row = 1; row <= 4; ++row)
        capacities.setCell(0, row, capacityNodes[row - 1]);
    for (int col = 1; col <= 4; ++col)
        capacities.setCell(col, 0, capacityNodes[col - 1]);

    // The result grid names the sink with a lower-case letter.
    common::CellStore &results = StringGrid2->cells();
    const std::array<const char *, 4> resultNodes{"S", "1", "2", "t"};
    for (int row = 1; row <= 4; ++row)
        results.setCell(0, row, resultNodes[row - 1]);
    for (int col = 1; col <= 4; ++col)
        results.setCell(col, 0, resultNodes[col - 1]);
}

void TForm1::N4Click()
{
    // Capacities return to "0" and results to a single space; the header row and column are left
    // untouched.
    for (int col = 1; col <= 4; ++col) {
        for (int row = 1; row <= 4; ++row) {
            StringGrid1->cells().setCell(col, row, "0");
            StringGrid2->cells().setCell(col, row, " ");
        }
    }
}

void TForm1::N6Click()
{
    // Row = from-node and column = to-node, which is the layout readCapacities reads back. For
    // example, row S, column T gives cap[S][T] = 5.
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col)
            StringGrid1->cells().setCell(col, row, common::intToStr(sampleCapacities[row - 1][col - 1]));
    }
}

void TForm1::N3Click()
{
    FlowResult result;
    try {
        // Only FlowOutOfRange is handled here. A cell without an integer raises from
        // readCapacities past this catch, to the menu handler's guarded wrapper.
        result = runFlowPasses(readCapacities(StringGrid1->cells()));
    } catch (const FlowOutOfRange &error) {
        common::showMessage(QString::fromUtf8(error.what()));
        // Leaving here writes nothing, so the result grid and Edit1 keep what they showed before.
        return;
    }
    writeResidualCapacities(result, StringGrid2->cells());
    Edit1->setText(QString::fromStdString(common::intToStr(result.flow)));
}

void TForm1::N8Click()
{
    QApplication::quit();
}

void TForm1::N5Click()
{
    // Does nothing until setAboutForm has been called.
    if (m_aboutForm)
        m_aboutForm->showModal();
}

void TForm1::PaintBox1Paint()
{
    common::Canvas &canvas = PaintBox1->canvas();
    // The arcs are drawn in the circles' fill colour, with the canvas font colour set to yellow
    // for the labels.
    canvas.pen = {common::clPurple, 2, Qt::SolidLine};
    canvas.moveTo(153, 52); // S to T
    canvas.lineTo(153, 220);
    canvas.moveTo(153, 33); // S to 1
    canvas.lineTo(24, 136);
    canvas.moveTo(24, 136); // 1 to T
    canvas.lineTo(152, 240);
    // A single stroke: lineTo continues from the last point, through node 2 and on to T.
    canvas.moveTo(153, 33); // S to 2, on to T
    canvas.lineTo(280, 136);
    canvas.lineTo(152, 240);
    canvas.moveTo(24, 136); // 1 to 2
    canvas.lineTo(280, 136);
    // The labels are drawn last, so they lie over the arcs.
    canvas.textOut(147, 15, QStringLiteral("S"));
    canvas.textOut(147, 232, QStringLiteral("T"));
    canvas.textOut(19, 126, QStringLiteral("1"));
    canvas.textOut(275, 126, QStringLiteral("2"));
}

} // namespace mellorin
