#pragma once

#include "sorvath/loading_table.h"

#include <cstdint>
#include <optional>
#include <span>

namespace sorvath {

// The 32-bit numbers a run of stages holds at once, beside the result table's own: the best values
// of two stages and each later stage's chosen counts over every capacity the stages can reach,
// and the running maxima of one stage. ladderTop is the ladder's largest capacity; weights are
// those of every type, all of them at least 1.
std::int64_t stageWorkingNumbers(std::int64_t ladderTop, std::span<const std::int32_t> weights);

// Runs loading stages 1 .. values.size() over the table's ladder and gives the table each ladder
// row's best value and how it was loaded. Stage 1 takes as many items of type 1 as fit; stage t
// takes, for every capacity x, the largest k·v_t + F_{t-1}(x - k·w_t), the smallest k among equal
// values, with the counts of types 1 .. t-1 that stage t-1 holds for x - k·w_t.
//
// Remaining capacities need not lie on the ladder (a step above 1), so the stages work on every
// multiple of the weights' greatest common divisor up to the ladder's top: each best value is the
// true one for its capacity.
//
// weights: every type's weight, at least 1; values: the values of the stages to run, at least 0.
// Returns the stage (from 1) whose best value would leave the 32-bit range; the table then holds
// no result and is not to be shown.
std::optional<int> runStages(LoadingTable &table, std::span<const std::int32_t> weights,
                             std::span<const std::int32_t> values);

} // namespace sorvath
