#include "vantrel/graph.h"

#include "common/cell_store.h"
#include "common/image_box.h"


#include <benchmark/benchmark.h>

#include <string>

namespace {

// The tallest table a drawing meets: the W row and 28 constraint rows with distinct slopes, half
// of them rising to the end of the line range, so that every line is drawn in full or nearly.
common::CellStore fullTable()
{
    common::CellStore table(4, 30);
    table.setCell(1, 1, "0");
    table.setCell(2, 1, "-3");
    table.setCell(3, 1, "-2");
    for (int row = 2; row <= 29; ++row) {
        const int i = row - 1;
        table.setCell(1, row, std::to_string(100 + 10 * i));
        table.setCell(2, row, std::to_string(i % 2 ? -i : i));
        table.setCell(3, row, "30");
    }
    return table;
}

void drawFullTable(benchmark::State &state)
{
    const common::CellStore table = fullTable();
    const std::string scale = std::to_string(state.range(0));
    common::ImageBox image;
    image.resize(1000, 1000);
    const vantrel::GraphControls controls{table, [] { return std::string("29"); }, [&] { return scale; }, image,
                                          [] {}, [](const std::string &) {}};
    for (auto _ : state) {
        vantrel::drawGraph(controls);
        benchmark::DoNotOptimize(image.picture().constBits());
    }
}
BENCHMARK(drawFullTable)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
