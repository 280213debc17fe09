#pragma once

#include "common/cell_store.h"

#include <QString>

#include <string>
#include <vector>

namespace vantrel {

// How a run of the simplex method ended.
enum class SimplexOutcome {
    Solved,     // no constraint row below zero and no W entry of the wrong sign: the answer stands
    Infeasible, // rows with a negative free term, none of them with a negative entry
    Unbounded,  // W entries of the wrong sign, none of their columns with a positive entry
    Cycling,    // a pass started from a header arrangement already met in the same phase
    NoPivotRow, // a ratio test in which no row qualified
};

struct SimplexResult {
    SimplexOutcome outcome;
    // Only when solved: each column header with "=0", then each row header with its free term.
    std::vector<std::string> answerLines;
};

// The message box text of every outcome but Solved.
QString outcomeMessage(SimplexOutcome outcome);

// Solves the problem standing in the working table (column 1 the free terms, columns 2 and 3 the
// variables; row 1 W, rows 2 to N the constraints), pivoting in place: every value crosses from
// one pivot to the next as the cell's 15-digit text. heightText is the table height N, read at
// each use; searchText seeks the greatest W when it is exactly "Поиск максимума", else the least.
// Conversion and arithmetic errors pass to the caller, leaving the cells written so far.
SimplexResult solveSimplex(common::CellStore &table, const std::string &heightText, const std::string &searchText);

} // namespace vantrel
