/*
 * Fills, reads and evaluates the shooting model. loadDefaults puts defmatrix into the model and
 * its text into the grid. readmatrix takes edited text back in the same cell layout. calc then
 * turns the matrix into the probability of each state after each of the StepCount shots.
 */
#include "quimbry/shooting_model.h"

#include "common/checked_real.h"
#include "common/errors.h"
#include "common/numeric_text.h"

namespace quimbry {

// No shot improves the target, and S4 is absorbing.
const TransitionMatrix defmatrix = {{
    {0.2, 0.4, 0.3, 0.1},
    {0, 0.3, 0.5, 0.2},
    {0, 0, 0.6, 0.4},
    {0, 0, 0, 1},
}};

namespace {

// State index 0 is named "S1", index 3 "S4".
std::string stateName(int state)
{
    return "S" + common::intToStr(state + 1);
}

} // namespace

void loadDefaults(ShootingModel &model, common::CellStore &dan)
{
    model.matrix = defmatrix;
    for (int state = 0; state < StateCount; ++state) {
        dan.setCell(state + 1, 0, stateName(state));
        dan.setCell(0, state + 1, stateName(state));
    }
    // Matrix row r is the state a shot starts from, so it fills grid row r + 1, under the column
    // headers of the states it leads to.
    for (int col = 0; col < StateCount; ++col) {
        for (int row = 0; row < StateCount; ++row)
            dan.setCell(col + 1, row + 1, common::floatToStr(model.matrix[row][col]));
    }
}

void calc(ShootingModel &model)
{
    StepTable &prob = model.prob;
    const TransitionMatrix &matrix = model.matrix;
    // The loop below adds into prob term by term, so the table must start from zeros; without this
    // a second calc would add onto the first.
    prob = {};
    // Before the first shot the target is intact, so step 1 is row S1 itself.
    prob[0] = matrix[0];
    // Each step's row is the previous row times the matrix. With the defaults, step 2 gives S2 =
    // 0.2 * 0.4 + 0.4 * 0.3 = 0.2.
    for (int step = 1; step < StepCount; ++step) {
        for (int to = 0; to < StateCount; ++to) {
            for (int from = 0; from < StateCount; ++from) {
                // The product is taken in long double, but the running sum is narrowed to a double
                // after every term.
                const long double term = static_cast<long double>(prob[step - 1][from]) * matrix[from][to];
                prob[step][to] = common::toDouble(prob[step][to] + term);
            }
        }
    }
}

bool readmatrix(ShootingModel &model, const common::CellStore &dan)
{
    // Element [r][c] is read from column c + 1 and row r + 1, the same cells loadDefaults writes.
    for (int row = 0; row < StateCount; ++row) {
        for (int col = 0; col < StateCount; ++col) {
            long double value;
            try {
                value = common::strToFloat(dan.cell(col + 1, row + 1));
            } catch (const common::EConvertError &) {
                return false;
            }
            model.matrix[row][col] = common::toDouble(value);
        }
    }
    return true;
}

} // namespace quimbry
