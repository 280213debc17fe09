// "Расчет..." at capacity 1 000 000, from the click to the shown result table and pie; and the pie
// of 3, 30, 100 and 1000 types at capacity 1000: a run, a step of a window resize and a turn.
//
//   QT_QPA_PLATFORM=offscreen build/bench/sorvath_bench
// Reports the time per run and the process's peak resident memory.

#include "sorvath/loading_run.h"
#include "sorvath/pie_chart.h"
#include "sorvath/unit1.h"

#include "common/cell_store.h"
#include "common/string_grid.h"

#include <QApplication>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>
#include <vector>

namespace {

struct ItemType {
    std::string name;
    std::string weight;
    std::string value;
};

const std::vector<ItemType> sampleTypes = {{"тип А", "1", "4"}, {"тип В", "2", "9"}, {"тип С", "3", "13"}};

const std::vector<ItemType> tenTypes = {
    {"t1", "7", "30"},  {"t2", "1", "3"},    {"t3", "13", "61"},  {"t4", "4", "17"},  {"t5", "29", "140"},
    {"t6", "2", "7"},   {"t7", "101", "499"}, {"t8", "9", "41"},  {"t9", "57", "270"}, {"t10", "5", "22"},
};

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void fillTypes(common::CellStore &types, const std::vector<ItemType> &rows)
{
    types.setRowCount(int(rows.size()) + 1);
    for (int row = 1; row <= int(rows.size()); ++row) {
        const ItemType &type = rows[std::size_t(row - 1)];
        types.setCell(1, row, type.name);
        types.setCell(2, row, type.weight);
        types.setCell(3, row, type.value);
    }
}

// The whole form, shown on the result page, as the user sees it after the click.
void runOnTheForm(benchmark::State &state, const std::vector<ItemType> &types)
{
    sorvath::TForm1 form;
    form.findChild<QLineEdit *>("Edit2")->setText(QString::number(types.size()));
    form.Button1Click();
    fillTypes(form.findChild<common::StringGrid *>("StringGrid1")->cells(), types);
    form.findChild<QLineEdit *>("Edit1")->setText("1000000");
    form.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(1);
    form.show();
    QApplication::processEvents();
    auto *calculate = form.findChild<QPushButton *>("Button3");
    auto *grid = form.findChild<common::StringGrid *>("StringGrid2");
    auto *chart = form.findChild<sorvath::PieChartView *>("Chart1");
    for (auto _ : state) {
        calculate->click();
        grid->viewport()->repaint();
        chart->viewport()->repaint();
        benchmark::DoNotOptimize(grid->gridModel().cellText(1, 1000001));
    }
    if (chart->series()->count() != int(types.size()))
        state.SkipWithError("the pie is not shown");
    state.counters["peak_MB"] = peakMegabytes();
}

void SampleOnTheForm(benchmark::State &state)
{
    runOnTheForm(state, sampleTypes);
}

void TenTypesOnTheForm(benchmark::State &state)
{
    runOnTheForm(state, tenTypes);
}

// The stages alone, without widgets.
void runStagesOnly(benchmark::State &state, const std::vector<ItemType> &types)
{
    common::CellStore cells(4, 1);
    fillTypes(cells, types);
    const std::string typeCount = std::to_string(types.size());
    for (auto _ : state) {
        const sorvath::RunOutcome outcome = sorvath::runLoading({"1000000", typeCount, cells});
        if (!outcome.complete())
            state.SkipWithError("the run did not complete");
        benchmark::DoNotOptimize(outcome.table->value(1000000));
    }
    state.counters["peak_MB"] = peakMegabytes();
}

void SampleStagesOnly(benchmark::State &state)
{
    runStagesOnly(state, sampleTypes);
}

void TenTypesStagesOnly(benchmark::State &state)
{
    runStagesOnly(state, tenTypes);
}

// Types "тип 1" onwards, of weights 1 to 50 in turn, each worth a little more than seven times its
// weight, so that a few types share the load.
std::vector<ItemType> numberedTypes(int count)
{
    std::vector<ItemType> types;
    for (int type = 1; type <= count; ++type) {
        const int weight = (type - 1) % 50 + 1;
        types.push_back({"тип " + std::to_string(type), std::to_string(weight), std::to_string(7 * weight + type % 11)});
    }
    return types;
}

// The form at its first size, shown, with the given number of types entered and run at capacity 1000.
struct PieForm {
    explicit PieForm(int typeCount)
    {
        const std::vector<ItemType> types = numberedTypes(typeCount);
        form.findChild<QLineEdit *>("Edit2")->setText(QString::number(typeCount));
        form.Button1Click();
        fillTypes(form.findChild<common::StringGrid *>("StringGrid1")->cells(), types);
        form.findChild<QLineEdit *>("Edit1")->setText("1000");
        form.show();
        calculate->click();
        QApplication::processEvents();
    }

    void repaintChart() { chart->viewport()->repaint(); }

    sorvath::TForm1 form;
    QPushButton *calculate = form.findChild<QPushButton *>("Button3");
    sorvath::PieChartView *chart = form.findChild<sorvath::PieChartView *>("Chart1");
};

void checkPie(benchmark::State &state, const PieForm &pie)
{
    if (pie.chart->series()->count() != state.range(0))
        state.SkipWithError("the pie is not shown");
}

// "Расчет..." and the chart drawn again.
void PieRun(benchmark::State &state)
{
    PieForm pie(int(state.range(0)));
    for (auto _ : state) {
        pie.calculate->click();
        pie.repaintChart();
    }
    checkPie(state, pie);
}

// The window's edge dragged by a few pixels, back and forth, and the chart drawn again.
void PieResizeStep(benchmark::State &state)
{
    PieForm pie(int(state.range(0)));
    const int height = pie.form.height();
    bool wider = false;
    for (auto _ : state) {
        wider = !wider;
        pie.form.resize(wider ? 800 : 794, height);
        QApplication::processEvents();
        pie.repaintChart();
    }
    checkPie(state, pie);
}

// The mouse moved over the chart, which turns the pie, and the chart drawn again.
void PieTurn(benchmark::State &state)
{
    PieForm pie(int(state.range(0)));
    QWidget *viewport = pie.chart->viewport();
    for (auto _ : state) {
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), viewport->mapToGlobal(QPointF(40, 40)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QApplication::processEvents();
        pie.repaintChart();
    }
    checkPie(state, pie);
}

BENCHMARK(SampleOnTheForm)->Unit(benchmark::kMillisecond);
BENCHMARK(TenTypesOnTheForm)->Unit(benchmark::kMillisecond);
BENCHMARK(SampleStagesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(TenTypesStagesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(PieRun)->Arg(3)->Arg(30)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(PieResizeStep)->Arg(3)->Arg(30)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(PieTurn)->Arg(3)->Arg(30)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
