/*
 * Builds the main window of the loading program and wires its buttons and menu to the run. The
 * capacity box, the type-count box and the input table on the first page feed runLoading. The
 * run's table fills the results page and a hidden previous-stage grid through two models, and its
 * top row is shown in the pie. The Create item locks the tables and the calculate button, and
 * Accept unlocks them after sizing the input table, so a run needs Accept first. Moving the mouse
 * over the chart turns the pie.
 */
#include "sorvath/unit1.h"

#include "sorvath/anchored_panel.h"
#include "sorvath/item_types.h"
#include "sorvath/loading_run.h"
#include "sorvath/loading_table_model.h"
#include "sorvath/pie_chart.h"
#include "sorvath/unit2.h"

#include "common/colors.h"
#include "common/controls.h"
#include "common/dialogs.h"
#include "common/fonts.h"
#include "common/guard.h"
#include "common/numeric_text.h"
#include "common/string_grid.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sorvath {
namespace {

using common::Bevel;

const QSize clientSize{786, 524};
// Where the window's top-left corner is put when it opens.
const QPoint formPlace{157, 122};
// The whole part of (z + 2.5), plus 1, with z = 0.
constexpr int pieTurnStep = 3;

// Wraps the content in a page with no margins, so it fills the whole tab, and adds that page under
// the caption.
QWidget *addPage(QTabWidget *pages, const char *name, const char *caption, QWidget *content)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    pages->addTab(page, QString::fromUtf8(caption));
    return page;
}

// A locked grid takes no input and shows the inactive-caption colour in place of the window
// colour.
void setGridLocked(common::StringGrid *grid, bool locked)
{
    grid->setEnabled(!locked);
    grid->setColor(locked ? common::clInactiveCaption() : common::clWindow());
}

std::string textOf(const QLineEdit *edit)
{
    return edit->text().toStdString();
}

// Dragging a row moves only what the table shows; a run shows its ladder in order again.
void showRowsInOrder(QHeaderView *rows)
{
    // Each pass moves the row of the next logical index to its own place, and rows placed earlier
    // are not moved again: visual order 2, 0, 1 becomes 0, 2, 1 and then 0, 1, 2.
    for (int logical = 0; logical < rows->count(); ++logical)
        rows->moveSection(rows->visualIndex(logical), logical);
}

} // namespace

// The menu comes first because its bar's height is added to the window's size below. The controls
// come before the handlers that connect to them, and FormCreate comes last, once everything it
// locks exists.
TForm1::TForm1(QWidget *parent)
    : MainForm(parent)
{
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8("Оптимальная загрузка пространства "));
    setFont(common::sansFont(11));
    createMenu();
    createControls();
    connectHandlers();

    // The client size is for the area under the menu bar, so the window is taller by the bar's
    // height.
    const QSize outer(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    setMinimumSize(outer);
    resize(outer);
    move(formPlace);
    FormCreate();
}

void TForm1::setAboutDialog(TOKBottomDlg *dialog)
{
    m_aboutDialog = dialog;
}

void TForm1::createMenu()
{
    QMenuBar *MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    N1 = MainMenu1->addMenu(QString::fromUtf8("&Файл"));
    N1->setObjectName("N1");
    N2 = N1->addAction(QString::fromUtf8("Создать..."));
    N2->setObjectName("N2");
    N3 = N1->addSeparator();
    N3->setObjectName("N3");
    N4 = N1->addAction(QString::fromUtf8("Выход"));
    N4->setObjectName("N4");
    N5 = MainMenu1->addAction(QString::fromUtf8("О программе"));
    N5->setObjectName("N5");
}

void TForm1::createControls()
{
    // The geometries below are in this panel's coordinates, laid out for the client size.
    m_panel = new AnchoredPanel(clientSize, common::clNavy, this);
    setCentralWidget(m_panel);
    QWidget *panel = m_panel;

    // The controls are made in their tab order, which the focus chain follows. Setting the order
    // afterwards would part a page's table from its inner parts, and Shift+Tab would then land on
    // the table from anywhere.

    // Decorations first, so that the controls lie over them.
    Bevel1 = common::makeBevel(panel, "Bevel1", Bevel::Shape::LeftLine, Bevel::Style::Raised, {192, 8, 50, 511});
    Bevel2 = common::makeBevel(panel, "Bevel2", Bevel::Shape::TopLine, Bevel::Style::Lowered, {8, 216, 177, 9});
    Bevel3 = common::makeBevel(panel, "Bevel3", Bevel::Shape::TopLine, Bevel::Style::Raised, {280, 248, 497, 9});

    const QFont boxLabelFont = common::sansFont(13);
    Label1 = common::makeLabel(panel, "Label1", "Начальные данные", {8, 16},
                               common::sansFont(19, common::FontStyle::Underline), common::clOlive);
    Label2 = common::makeLabel(panel, "Label2", "Грузоподъемность", {8, 64}, boxLabelFont, common::clWhite);
    Edit1 = common::makeEdit(panel, "Edit1", "5", {8, 88, 177, 21});
    // Made here, the pages come after the capacity box and before the type-count box in the tab
    // order.
    createPages(panel);
    Label3 = common::makeLabel(panel, "Label3", "Количество типов", {8, 120}, boxLabelFont, common::clWhite);
    Edit2 = common::makeEdit(panel, "Edit2", "3", {8, 144, 177, 21});
    Button1 = common::makeButton(panel, "Button1", "Принять", {8, 184, 75, 25});
    Button2 = common::makeButton(panel, "Button2", "Тест...", {8, 240, 75, 25});

    // After each stage the previous-stage table takes a copy of the result table's data, so
    // whether a run ends or stops at a value both hold the same numbers: one table feeds both.
    m_previousStage = new LoadingTableModel(LoadingTableModel::Cells::DataOnly);
    StringGrid3 = new common::StringGrid(m_previousStage, panel);
    // Parented to its grid, the model is deleted with it.
    m_previousStage->setParent(StringGrid3);
    StringGrid3->setObjectName("StringGrid3");
    StringGrid3->setGeometry(8, 280, 169, 209);
    // Hidden, it still receives each run's table through its model.
    StringGrid3->hide();

    Chart1 = new PieChartView(panel);
    Chart1->setObjectName("Chart1");
    Chart1->setGeometry(200, 256, 585, 265);
    // The series is kept for the run to fill and for the mouse to turn.
    Series1 = Chart1->series();
    Button3 = common::makeButton(panel, "Button3", "Расчет...", {200, 224, 75, 25});
    Label4 = common::makeLabel(panel, "Label4", "При ошибках см. \"О программе\".", {288, 224},
                               common::sansFont(13, common::FontStyle::Bold | common::FontStyle::Underline),
                               common::clRed);

    m_panel->anchor(Bevel1, AnchoredPanel::Growth::WidthAndHeight);
    m_panel->anchor(PageControl1, AnchoredPanel::Growth::Width);
    m_panel->anchor(Bevel3, AnchoredPanel::Growth::Width);
    m_panel->anchor(Chart1, AnchoredPanel::Growth::WidthAndHeight);
}

void TForm1::createPages(QWidget *panel)
{
    PageControl1 = new QTabWidget(panel);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(200, 8, 585, 209);

    StringGrid1 = new common::StringGrid(4, 4);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setColWidth(0, 64);
    StringGrid1->setColWidth(1, 244);
    StringGrid1->setColWidth(2, 91);
    StringGrid1->setColWidth(3, 81);
    StringGrid1->setOptions(common::GridOption::RangeSelect | common::GridOption::RowSizing
                            | common::GridOption::ColSizing | common::GridOption::Editing
                            | common::GridOption::AlwaysShowEditor);
    StringGrid1->setScrollBars(common::GridScrollBars::Both);
    TabSheet1 = addPage(PageControl1, "TabSheet1", "Входная таблица", StringGrid1);

    m_results = new LoadingTableModel(LoadingTableModel::Cells::WithHeaders);
    StringGrid2 = new common::StringGrid(m_results);
    m_results->setParent(StringGrid2);
    StringGrid2->setObjectName("StringGrid2");
    StringGrid2->setDefaultColWidth(100);
    // Row moving lets the user drag result rows, and so raise the dragged mark.
    StringGrid2->setOptions(common::GridOption::RangeSelect | common::GridOption::ColSizing
                            | common::GridOption::RowMoving);
    StringGrid2->setScrollBars(common::GridScrollBars::Both);
    TabSheet2 = addPage(PageControl1, "TabSheet2", "Выходные данные", StringGrid2);
    PageControl1->setCurrentWidget(TabSheet1);
}

void TForm1::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, common::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, common::guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, common::guarded([this] { Button3Click(); }));
    // Putting the rows back in order moves them too; the run clears the mark after it.
    connect(StringGrid2->verticalHeader(), &QHeaderView::sectionMoved, this, [this] { m_rowsDragged = true; });
    connect(Chart1, &PieChartView::mouseMoved, this, common::guarded([this] { Chart1MouseMove(); }));
    connect(N2, &QAction::triggered, this, common::guarded([this] { N2Click(); }));
    connect(N4, &QAction::triggered, this, common::guarded([this] { N4Click(); }));
    connect(N5, &QAction::triggered, this, common::guarded([this] { N5Click(); }));
}

void TForm1::setLocked(bool locked)
{
    // Button1 and Button2 stay enabled while locked, so the input table can still be sized or
    // filled with samples.
    setGridLocked(StringGrid1, locked);
    setGridLocked(StringGrid2, locked);
    Button3->setEnabled(!locked);
}

void TForm1::FormCreate()
{
    // The form opens as it would after the Create item: locked until Accept is pressed.
    N2Click();
}

void TForm1::N2Click()
{
    setLocked(true);
}

void TForm1::Button1Click()
{
    // The grids are unlocked before the count is checked, so they stay open even when
    // sizeTypeTable refuses it and its message is shown.
    setLocked(false);
    const int typeCount = common::strToInt(textOf(Edit2));
    if (const auto refusal = sizeTypeTable(StringGrid1->cells(), typeCount))
        common::showMessage(QString::fromStdString(*refusal));
}

void TForm1::Button2Click()
{
    writeSampleTypes(StringGrid1->cells());
}

void TForm1::Button3Click()
{
    // Whatever the run ends in, no pie of an earlier run stays beside the new input.
    Series1->clear();
    const RunOutcome outcome = runLoading({textOf(Edit1), textOf(Edit2), StringGrid1->cells()});
    // A refusal leaves both tables as the last run left them.
    if (outcome.refusal) {
        common::showMessage(QString::fromStdString(*outcome.refusal));
        return;
    }
    // A table replaces both models' contents; with only a column count, both are resized to it.
    if (outcome.table) {
        m_results->show(outcome.table);
        m_previousStage->show(outcome.table);
        // The walk over every row, a million at the largest capacities, only after a drag.
        if (m_rowsDragged) {
            showRowsInOrder(StringGrid2->verticalHeader());
            m_rowsDragged = false;
        }
    } else if (outcome.columnCount) {
        m_results->setColumnCount(*outcome.columnCount);
        m_previousStage->setColumnCount(*outcome.columnCount);
    }
    // The error is thrown only after the tables show what the run reached, and the pie then stays
    // empty.
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    showTopRow(*Series1, *outcome.table);
}

void TForm1::Chart1MouseMove()
{
    // Every mouse move over the chart turns the pie by the same step.
    turnPie(*Series1, pieTurnStep);
}

void TForm1::N5Click()
{
    // Until setAboutDialog gives a dialog, the item does nothing.
    if (m_aboutDialog)
        m_aboutDialog->showModal();
}

void TForm1::N4Click()
{
    close();
}

} // namespace sorvath
