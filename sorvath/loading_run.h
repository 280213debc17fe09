#pragma once

#include "sorvath/loading_table.h"

#include "common/cell_store.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace sorvath {

// What "Расчет..." reads: the capacity box, the type-count box and the input table.
struct RunInput {
    std::string capacityText;
    std::string typeCountText;
    const common::CellStore &types;
};

// What a run leaves for the form to show. The run reads its input in the order the user's steps
// give (the type count, the weights, the capacity, then each stage's value) and stops at the first
// problem it meets:
// - a text that is no number, or a weight of 0: the error, with what the steps before it wrote;
// - input it can't load soundly (see loading_run.cpp): a refusal, and nothing else changes.
struct RunOutcome {
    std::optional<std::string> refusal;        // for the message box; every other field is empty
    std::optional<int> columnCount;            // the tables' column count, once the type count is read
    std::shared_ptr<const LoadingTable> table; // the tables' content, once the ladder is written
    std::exception_ptr error;                  // for the error box, after the rest is shown

    bool complete() const { return table && table->complete() && !error; }
};

RunOutcome runLoading(const RunInput &input);

// The numbers a run may hold at once (32-bit each): about 1 GB. Beyond it a run is refused
// before anything is allocated.
inline constexpr std::int64_t runNumberBudget = 250'000'000;

} // namespace sorvath
