/*
 * Tests the shooting model without any form. loadDefaults puts defmatrix into the model and its
 * header and value text into a 5 by 5 CellStore, readmatrix parses the grid back into the matrix,
 * and calc fills prob row by row from the matrix. The calls have an order: prob stays all zero
 * until calc runs. readmatrix stores cell by cell, so a failure leaves the matrix partly read.
 * Failures show either as a false return from readmatrix or as a thrown common::EOverflow. Values
 * are compared as floatToStr text, which fixes the digits the user sees.
 */
#include "common/cell_store.h"
#include "common/errors.h"
#include "common/numeric_text.h"
#include "quimbry/shooting_model.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using quimbry::ShootingModel;
using quimbry::StateCount;
using quimbry::StepCount;

namespace {

// step counts from 1, and prob row step - 1 holds it.
std::vector<std::string> stepText(const ShootingModel &model, int step)
{
    std::vector<std::string> texts;
    for (double value : model.prob[step - 1])
        texts.push_back(common::floatToStr(value));
    return texts;
}

// Loads the defaults and computes them, as the form does when it starts.
ShootingModel defaultModel(common::CellStore &dan)
{
    ShootingModel model;
    quimbry::loadDefaults(model, dan);
    quimbry::calc(model);
    return model;
}

void fillMatrix(ShootingModel &model, double value)
{
    for (auto &row : model.matrix)
        row.fill(value);
}

// Each step is the previous step times the matrix, and step 1 is the matrix's first row. For step
// 2, S1 = 0.2 × 0.2 = 0.04 and S2 = 0.2 × 0.4 + 0.4 × 0.3 = 0.2. Step 30's S1 is 0.2 to the power
// 30.
TEST(ShootingModel, DefaultPropagationToFifteenDigits)
{
    common::CellStore dan(5, 5);
    const ShootingModel model = defaultModel(dan);
    struct Case {
        int step;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {1, {"0.2", "0.4", "0.3", "0.1"}},
        {2, {"0.04", "0.2", "0.44", "0.32"}},
        {3, {"0.008", "0.076", "0.376", "0.54"}},
        {5, {"0.00032", "0.00844", "0.17308", "0.81816"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        EXPECT_EQ(stepText(model, c.step), c.expected);
    }
    EXPECT_EQ(common::floatToStr(model.prob[29][0]), "1.073741824E-21");
    EXPECT_EQ(common::floatToStr(model.prob[29][3]), "0.999999465738028");
}

TEST(ShootingModel, DefaultLoadWritesHeadersAndValuesOverTypedText)
{
    // The scope switches the decimal separator to a comma, so the values are written as "0,2" and
    // so on.
    testsupport::SeparatorScope comma(",");
    common::CellStore dan(5, 5);
    // Text typed into a cell before the load is overwritten by the default value.
    dan.setCell(2, 3, "typed");
    ShootingModel model;
    quimbry::loadDefaults(model, dan);

    EXPECT_EQ(model.matrix, quimbry::defmatrix);
    EXPECT_EQ(dan.cell(0, 0), "");
    const std::vector<std::string> headers = {"S1", "S2", "S3", "S4"};
    const std::vector<std::vector<std::string>> values = {
        {"0,2", "0,4", "0,3", "0,1"},
        {"0", "0,3", "0,5", "0,2"},
        {"0", "0", "0,6", "0,4"},
        {"0", "0", "0", "1"},
    };
    for (int i = 0; i < StateCount; ++i) {
        EXPECT_EQ(dan.cell(i + 1, 0), headers[i]);
        EXPECT_EQ(dan.cell(0, i + 1), headers[i]);
        for (int col = 0; col < StateCount; ++col)
            EXPECT_EQ(dan.cell(col + 1, i + 1), values[i][col]) << "row " << i + 1 << ", column " << col + 1;
    }
    EXPECT_TRUE(model.prob == quimbry::StepTable{}) << "the default load leaves prob to calc";
}

// Every element 1: the rows sum to 4, and nothing complains.
TEST(ShootingModel, AllOnesGrowAsPowersOfFour)
{
    ShootingModel model;
    fillMatrix(model, 1);
    quimbry::calc(model);
    // With every element 1, each state at step s is 4 to the power s - 1, for example 1 + 1 + 1 +
    // 1 = 4 at step 2. ldexp builds that exact power of two, so the check can compare exactly.
    for (int step = 1; step <= StepCount; ++step) {
        for (int state = 0; state < StateCount; ++state)
            ASSERT_EQ(model.prob[step - 1][state], std::ldexp(1.0, 2 * (step - 1))) << "step " << step;
    }
}

TEST(ShootingModel, ReadsTheGridRowByRow)
{
    struct Case {
        std::string name;
        std::string separator;
        std::string text;
        bool read;
        double value;
    };
    // A point under a comma separator, empty text, blanks alone, letters and a sign without digits
    // all fail. A lone separator reads as 0, and blanks around a number are accepted.
    const std::vector<Case> cases = {
        {"point", ".", "0.5", true, 0.5},
        {"blanks around", ".", "  0.5 ", true, 0.5},
        {"comma", ",", "0,5", true, 0.5},
        {"comma with blanks", ",", " 0,5  ", true, 0.5},
        {"point under a comma", ",", "0.5", false, 0},
        {"empty", ".", "", false, 0},
        {"blanks only", ".", "   ", false, 0},
        {"letters", ".", "abc", false, 0},
        {"a sign alone", ".", "-", false, 0},
        {"a sign and an exponent", ".", "+E2", false, 0},
        {"a lone separator", ".", ".", true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::SeparatorScope separator(c.separator);
        common::CellStore dan(5, 5);
        ShootingModel model;
        quimbry::loadDefaults(model, dan);
        // Every cell gets 0.25 in the current separator's notation, so any cell that is read
        // differs from defmatrix.
        for (int row = 1; row <= StateCount; ++row) {
            for (int col = 1; col <= StateCount; ++col)
                dan.setCell(col, row, c.separator == "," ? "0,25" : "0.25");
        }
        // The cell at column 3, row 2 is matrix[1][2].
        dan.setCell(3, 2, c.text);

        EXPECT_EQ(quimbry::readmatrix(model, dan), c.read);
        // Row 1 and the two cells left of the cell are read before it; the rest only on success.
        for (int row = 0; row < StateCount; ++row) {
            for (int col = 0; col < StateCount; ++col) {
                const bool before = row == 0 || (row == 1 && col < 2);
                // On failure, the bad cell and all cells after it keep their defmatrix values
                // rather than 0.25.
                double expected = before || c.read ? 0.25 : quimbry::defmatrix[row][col];
                if (row == 1 && col == 2 && c.read)
                    expected = c.value;
                EXPECT_EQ(model.matrix[row][col], expected) << "row " << row + 1 << ", column " << col + 1;
            }
        }
    }
}

// 1E400 lies beyond the range of a double. Only the cell before it is stored, and prob stays as it
// was, because readmatrix does not compute.
TEST(ShootingModel, ANumberBeyondTheEightByteRangeOverflowsAndKeepsWhatWasRead)
{
    common::CellStore dan(5, 5);
    ShootingModel model = defaultModel(dan);
    const quimbry::StepTable before = model.prob;
    dan.setCell(1, 1, "0.5");
    dan.setCell(2, 1, "1E400");
    dan.setCell(3, 1, "0.7");

    EXPECT_THROW(quimbry::readmatrix(model, dan), common::EOverflow);
    EXPECT_EQ(model.matrix[0][0], 0.5);
    EXPECT_EQ(model.matrix[0][1], quimbry::defmatrix[0][1]);
    EXPECT_EQ(model.matrix[0][2], quimbry::defmatrix[0][2]);
    EXPECT_TRUE(model.prob == before);
}

TEST(ShootingModel, AnOverflowingSumStopsThePropagation)
{
    struct Case {
        std::string name;
        quimbry::TransitionMatrix matrix;
        // Step 2 as far as it was stored when the sum overflowed.
        std::array<double, StateCount> step2;
    };
    // big × big is 1E400, which overflows, while big alone times 0.5 does not.
    const double big = 1e200;
    const std::vector<Case> cases = {
        {"the first term", {{{big, big, big, big}, {big, big, big, big}, {big, big, big, big}, {big, big, big, big}}},
         {0, 0, 0, 0}},
        // S1 stays small; S2's second term is the first to overflow, after its first was stored.
        {"a later term",
         {{{0.5, big, 0, 0}, {0.5, big, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
         {0.5 * 0.5 + big * 0.5, 0.5 * big, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShootingModel model;
        model.matrix = c.matrix;
        EXPECT_THROW(quimbry::calc(model), common::EOverflow);
        // Step 1 is a copy of the matrix's first row, stored before any product is taken.
        EXPECT_EQ(model.prob[0], c.matrix[0]);
        EXPECT_EQ(model.prob[1], c.step2);
        // Steps after the throw keep the zeros of a fresh model.
        for (int step = 3; step <= StepCount; ++step)
            EXPECT_EQ(model.prob[step - 1], (std::array<double, StateCount>{})) << "step " << step;
        EXPECT_EQ(model.matrix, c.matrix);
    }
}

} // namespace
