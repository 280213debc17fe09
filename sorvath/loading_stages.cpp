#include "sorvath/loading_stages.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numeric>
#include <vector>

namespace sorvath {
namespace {

constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();

// Every loading weighs a multiple of unit, so capacity x loads as well as unit·⌊x / unit⌋.
std::int32_t commonUnit(std::span<const std::int32_t> weights)
{
    std::int32_t unit = 0;
    for (std::int32_t weight : weights)
        unit = std::gcd(unit, weight);
    return unit;
}

std::int64_t reachableCapacities(std::int64_t ladderTop, std::int32_t unit)
{
    return ladderTop / unit + 1;
}

} // namespace

std::int64_t stageWorkingNumbers(std::int64_t ladderTop, std::span<const std::int32_t> weights)
{
    const std::int64_t capacities = reachableCapacities(ladderTop, commonUnit(weights));
    const std::int64_t laterStages = std::max<std::int64_t>(std::ssize(weights) - 1, 0);
    // Two value arrays and the chosen counts of each later stage, plus a running maximum (a
    // 64-bit key and a position) per residue class.
    return capacities * (2 + laterStages) + capacities * 3;
}

std::optional<int> runStages(LoadingTable &table, std::span<const std::int32_t> weights,
                             std::span<const std::int32_t> values)
{
    const int stages = int(values.size());
    table.setStagesRun(0);
    if (stages == 0)
        return std::nullopt;

    const std::int32_t unit = commonUnit(weights.first(std::size_t(stages)));
    const std::size_t capacities = std::size_t(reachableCapacities(table.capacity(table.ladderRows() - 1), unit));
    std::vector<std::int32_t> units(values.size());
    for (int t = 0; t < stages; ++t)
        units[std::size_t(t)] = weights[std::size_t(t)] / unit;

    std::vector<std::int32_t> best(capacities);
    for (std::size_t x = 0; x < capacities; ++x) {
        const std::int64_t total = std::int64_t(x / std::size_t(units[0])) * values[0];
        if (total > int32Max)
            return 1;
        best[x] = std::int32_t(total);
    }

    // F_t(ρ + i·w) = i·v + max over i' ≤ i of (F_{t-1}(ρ + i'·w) − i'·v), k = i − i'. A running
    // maximum per residue class ρ that a later i' takes over on equal keys keeps the smallest k.
    std::vector<std::int32_t> previous(capacities);
    std::vector<std::vector<std::int32_t>> chosen(values.size());
    for (int t = 1; t < stages; ++t) {
        std::swap(previous, best);
        std::vector<std::int32_t> &counts = chosen[std::size_t(t)];
        counts.resize(capacities);
        const std::int32_t w = units[std::size_t(t)];
        const std::int64_t v = values[std::size_t(t)];
        const std::size_t residues = std::min(std::size_t(w), capacities);
        std::vector<std::int64_t> bestKey(residues);
        std::vector<std::int32_t> bestStart(residues);
        std::size_t residue = 0;
        std::int64_t i = 0;
        for (std::size_t x = 0; x < capacities; ++x) {
            const std::int64_t key = previous[x] - i * v;
            if (i == 0 || key >= bestKey[residue]) {
                bestKey[residue] = key;
                bestStart[residue] = std::int32_t(i);
            }
            const std::int64_t total = bestKey[residue] + i * v;
            if (total > int32Max)
                return t + 1;
            best[x] = std::int32_t(total);
            counts[x] = std::int32_t(i - bestStart[residue]);
            if (++residue == std::size_t(w)) {
                residue = 0;
                ++i;
            }
        }
    }

    for (int row = 0; row < table.ladderRows(); ++row) {
        std::size_t x = std::size_t(table.capacity(row) / unit);
        table.setValue(row, best[x]);
        for (int t = stages - 1; t >= 1; --t) {
            const std::int32_t k = chosen[std::size_t(t)][x];
            table.setCount(row, t, k);
            x -= std::size_t(k) * std::size_t(units[std::size_t(t)]);
        }
        table.setCount(row, 0, std::int32_t(x / std::size_t(units[0])));
    }
    table.setStagesRun(stages);
    return std::nullopt;
}

} // namespace sorvath
