#pragma once

#include "common/cell_store.h"

#include <array>

// The target under repeated fire as a chain of four states: S1 intact, S2 slightly damaged,
// S3 substantially destroyed, S4 destroyed. Arrays are indexed from 0: state Si is index i - 1,
// step k is index k - 1.
namespace quimbry {

constexpr int StateCount = 4;
constexpr int StepCount = 30;

// Element [from][to]: the probability that one shot moves the target from one state to another.
using TransitionMatrix = std::array<std::array<double, StateCount>, StateCount>;
// Element [step][state]: the probability of the state after shots 1 to 30.
using StepTable = std::array<std::array<double, StateCount>, StepCount>;

extern const TransitionMatrix defmatrix;

// The working data: zeros until first written.
struct ShootingModel {
    TransitionMatrix matrix{};
    StepTable prob{};
};

// The grid dan is 5 x 5: the headers "S1".."S4" in row 0 and column 0, element [r][c] of the
// matrix in cell (column c + 1, row r + 1).
void loadDefaults(ShootingModel &model, common::CellStore &dan);

// Recomputes the whole of prob from matrix. Every sum is stored as an 8-byte real after each term
// and raises EOverflow when it leaves that range; prob then keeps what was stored before.
void calc(ShootingModel &model);

// Reads dan into matrix row by row, storing each cell at once. Returns false at the first cell
// that holds no number, keeping the cells read before it. A number beyond the 8-byte range raises
// EOverflow.
bool readmatrix(ShootingModel &model, const common::CellStore &dan);

} // namespace quimbry
