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
    // Two value arrays, the chosen counts of each later stage, and per residue class a 64-bit key
    // and a position.
    return capacities * (2 + laterStages) + capacities * 3;
}

std::optional<int> runStages(LoadingTable &table, std::span<const std::int32_t> weights,
                             std::span<const std::int32_t> values)
{
    const std::size_t stages = values.size();
    if (stages == 0)
        return std::nullopt;

    StageChoices choices;
    choices.unit = commonUnit(weights.first(stages));
    for (std::size_t t = 0; t < stages; ++t)
        choices.unitWeights.push_back(weights[t] / choices.unit);
    const std::size_t capacities =
        std::size_t(reachableCapacities(table.capacity(table.ladderRows() - 1), choices.unit));

    std::vector<std::int32_t> best(capacities);
    const std::size_t firstWeight = std::size_t(choices.unitWeights[0]);
    for (std::size_t x = 0; x < capacities; ++x) {
        const std::int64_t total = std::int64_t(x / firstWeight) * values[0];
        if (total > int32Max)
            return 1;
        best[x] = std::int32_t(total);
    }
    choices.ownCounts.emplace_back();

    // F_t(ρ + i·w) = i·v + max over i' ≤ i of (F_{t-1}(ρ + i'·w) − i'·v), with k = i − i'. A running
    // maximum per residue class ρ that a later i' takes over on equal keys keeps the smallest k.
    std::vector<std::int32_t> previous(capacities);
    for (std::size_t t = 1; t < stages; ++t) {
        std::swap(previous, best);
        auto ownCounts = std::make_unique_for_overwrite<std::int32_t[]>(capacities);
        const std::size_t w = std::size_t(choices.unitWeights[t]);
        const std::int64_t v = values[t];
        const std::size_t residues = std::min(w, capacities);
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
                return int(t) + 1;
            best[x] = std::int32_t(total);
            ownCounts[x] = std::int32_t(i - bestStart[residue]);
            if (++residue == w) {
                residue = 0;
                ++i;
            }
        }
        choices.ownCounts.push_back(std::move(ownCounts));
    }

    std::vector<std::int32_t> ladderValues;
    if (table.ladderStep() == choices.unit) {
        best.resize(std::size_t(table.ladderRows()));
        ladderValues = std::move(best);
    } else {
        for (int row = 0; row < table.ladderRows(); ++row)
            ladderValues.push_back(best[std::size_t(table.capacity(row) / choices.unit)]);
    }
    table.setResult(std::move(ladderValues), std::move(choices));
    return std::nullopt;
}

} // namespace sorvath
