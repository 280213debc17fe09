#include "mellorin/flow_passes.h"

#include "common/numeric_text.h"

#include <algorithm>

namespace mellorin {
namespace {

// One step of a walk: the capacity entry it designates, with the value that entry had when the
// step was taken.
struct TStep {
    std::int32_t capacity = 0;
    int toNode = S;
    int fromNode = S;
};

std::int32_t checkedAdd(std::int32_t a, std::int32_t b)
{
    std::int32_t sum;
    if (__builtin_add_overflow(a, b, &sum))
        throw FlowOutOfRange();
    return sum;
}

std::int32_t checkedSub(std::int32_t a, std::int32_t b)
{
    std::int32_t difference;
    if (__builtin_sub_overflow(a, b, &difference))
        throw FlowOutOfRange();
    return difference;
}

} // namespace

FlowOutOfRange::FlowOutOfRange()
    : common::Exception("Пропускные способности слишком велики: поток или остаток на дуге выходит "
                        "за пределы 32-разрядного целого числа. Решение не выполнено.")
{
}

CapacityMatrix readCapacities(const common::CellStore &grid)
{
    CapacityMatrix cap{};
    for (int to = S; to <= T; ++to) {
        for (int from = S; from <= T; ++from) {
            if (from == to)
                continue;
            // This program takes a sign only before decimal digits.
            cap[from][to] = common::strToInt(grid.cell(to + 1, from + 1), common::SignedHex::Refused);
        }
    }
    return cap;
}

FlowResult runFlowPasses(CapacityMatrix cap)
{
    std::uint16_t passes = 0;
    std::int32_t flow = 0;
    bool anotherPass = true;
    while (anotherPass) {
        ++passes;
        std::array<TStep, 4> fwd{};
        std::array<TStep, 4> rev{};
        int steps = 0;
        int node = S;
        bool found = false;
        while (node != T && (steps == 0 || found)) {
            found = false;
            std::int32_t bestCapacity = 0;
            int bestNode = S;
            for (int j = node; j <= T; ++j) {
                if (cap[node][j] > bestCapacity) {
                    found = true;
                    bestCapacity = cap[node][j];
                    bestNode = j;
                }
            }
            // A dead end keeps S as the best node: the step is recorded back towards S.
            fwd[steps] = {cap[node][bestNode], bestNode, node};
            rev[steps] = {cap[bestNode][node], node, bestNode};
            ++steps;
            node = bestNode;
        }
        if (node != T)
            anotherPass = false;

        // The dead-end step's capacity takes part, so the last pass can add a bottleneck of its own.
        std::int32_t bottleneck = fwd[0].capacity;
        for (int q = 1; q < steps; ++q)
            bottleneck = std::min(bottleneck, fwd[q].capacity);
        flow = checkedAdd(flow, bottleneck);

        // Values come from the records, and where two records name one entry the later write
        // stands: a walk S -> x -> dead end ends with its second step's writes.
        for (int q = 0; q < steps; ++q) {
            cap[fwd[q].fromNode][fwd[q].toNode] = checkedSub(fwd[q].capacity, bottleneck);
            cap[rev[q].fromNode][rev[q].toNode] = checkedAdd(rev[q].capacity, bottleneck);
        }
    }
    return {cap, passes, flow};
}

void writeResidualCapacities(const FlowResult &result, common::CellStore &grid)
{
    for (int to = S; to <= T; ++to) {
        for (int from = S; from <= T; ++from)
            grid.setCell(to + 1, from + 1, common::intToStr(result.cap[from][to]));
    }
    grid.setCell(0, 0, "C" + common::intToStr(result.passes));
}

} // namespace mellorin
