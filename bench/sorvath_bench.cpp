// "Расчет..." at capacity 1 000 000, from the click to the shown result table and pie.
//
//   QT_QPA_PLATFORM=offscreen build/bench/sorvath_bench
// Reports the time per run and the process's peak resident memory.

#include "sorvath/loading_run.h"
#include "sorvath/pie_chart.h"
#include "sorvath/unit1.h"

#include "common/cell_store.h"
#include "common/string_grid.h"

#include <QApplication>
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

BENCHMARK(SampleOnTheForm)->Unit(benchmark::kMillisecond);
BENCHMARK(TenTypesOnTheForm)->Unit(benchmark::kMillisecond);
BENCHMARK(SampleStagesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(TenTypesStagesOnly)->Unit(benchmark::kMillisecond);

} // namespace
