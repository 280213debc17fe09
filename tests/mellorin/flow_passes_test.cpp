/*
 * Checks the max-flow passes over a four-node network S, 1, 2, T, and how that network is read
 * from and written to grids. Each row of the flowCases table gives runFlowPasses a capacity matrix
 * and compares the residual matrix, pass count and flow it returns. A second test expects
 * FlowOutOfRange when a sum leaves the int32 range. readCapacities is checked against a CellStore
 * filled by gridOf, covering the skipped diagonal, the accepted number forms and the first bad
 * cell's message. writeResidualCapacities is checked against the data cells and the corner it
 * fills.
 */
#include "mellorin/flow_passes.h"

#include "common/errors.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using mellorin::CapacityMatrix;
using mellorin::FlowOutOfRange;

namespace {

// The int32 limits build capacities at the edge of the range, where a sum either just stays inside
// it or leaves it.
constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t minInt = std::numeric_limits<std::int32_t>::min();

// Rows from S, 1, 2, T; columns to the same nodes.
const CapacityMatrix zeros{};

// One table row: the capacities given, then the residual matrix, pass count and total flow that
// runFlowPasses must return for them.
struct FlowCase {
    const char *name;
    CapacityMatrix capacities;
    CapacityMatrix residual;
    std::uint16_t passes;
    std::int32_t flow;
};

// Worked example from "S to T alone": the 5 on S to T moves entirely to T to S. The first pass
// carries 5 and the second ends at S, so passes is 2 and flow is 5. The last row's single maxInt
// path stays in range, while the overflow test below adds a second such path.
const std::vector<FlowCase> flowCases = {
    {"sample: the last pass's dead end counts and writes last",
     {{{0, 2, 6, 5}, {3, 0, 7, 8}, {3, 9, 0, 4}, {7, 5, 1, 0}}},
     {{{0, 0, 4, 0}, {5, 0, 7, 6}, {5, 9, 0, 0}, {12, 7, 5, 0}}}, 4, 13},
    {"all zeros: one dead end at S", zeros, zeros, 1, 0},
    {"S to T alone",
     {{{0, 0, 0, 5}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {5, 0, 0, 0}}}, 2, 5},
    {"the walk never goes down from 2 to 1",
     {{{0, 0, 5, 0}, {0, 0, 0, 5}, {0, 5, 0, 0}, {0, 0, 0, 0}}},
     {{{0, 0, 5, 0}, {0, 0, 0, 5}, {0, 5, 0, 0}, {0, 0, 0, 0}}}, 1, 0},
    {"dead end at 1 after a pass to T",
     {{{0, 5, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     {{{0, 5, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}}}, 2, 2},
    {"dead end at 2 adds flow although no walk reaches T",
     {{{0, 4, 0, 0}, {0, 0, 3, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}}},
     {{{0, 2, 2, 0}, {2, 0, 1, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}}}, 1, 2},
    {"ties go to the lowest node",
     {{{0, 3, 3, 3}, {0, 0, 0, 3}, {0, 0, 0, 3}, {0, 0, 0, 0}}},
     {{{0, 0, 0, 0}, {3, 0, 0, 0}, {3, 0, 0, 0}, {3, 3, 3, 0}}}, 4, 9},
    {"five passes",
     {{{0, 2, 1, 1}, {0, 0, 1, 1}, {0, 0, 0, 2}, {0, 0, 0, 0}}},
     {{{0, 0, 0, 0}, {2, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 2, 0}}}, 5, 4},
    {"a negative capacity is never a step",
     {{{0, 0, 0, -5}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     {{{0, 0, 0, -5}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, 1, 0},
    {"a negative capacity back to S enters the dead-end step",
     {{{0, 5, 0, 0}, {-3, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     {{{0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, 1, -3},
    {"capacities at the top of the range that stay in it",
     {{{0, 0, 0, maxInt}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {maxInt, 0, 0, 0}}}, 2, maxInt},
};

// All cases share one test, so SCOPED_TRACE tags each failure with the case's name.
TEST(FlowPasses, ResidualCapacitiesPassesAndFlow)
{
    for (const FlowCase &c : flowCases) {
        SCOPED_TRACE(c.name);
        const mellorin::FlowResult result = mellorin::runFlowPasses(c.capacities);
        EXPECT_EQ(result.cap, c.residual);
        EXPECT_EQ(result.passes, c.passes);
        EXPECT_EQ(result.flow, c.flow);
    }
}

TEST(FlowPasses, SumsLeavingTheIntegerRangeAreRefused)
{
    // Each matrix pushes one sum past int32. In the first, S to T and S to 1 to T each carry
    // maxInt, so the total is twice that. In the second, T to S already holds maxInt and gains 5.
    // In the third, 5 less a bottleneck as low as minInt exceeds the top.
    const std::vector<std::pair<const char *, CapacityMatrix>> cases = {
        {"the flow total", {{{0, maxInt, 0, maxInt}, {0, 0, 0, maxInt}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
        {"a reverse entry", {{{0, 0, 0, 5}, {0, 0, 0, 0}, {0, 0, 0, 0}, {maxInt, 0, 0, 0}}}},
        {"a forward entry less a negative bottleneck", {{{0, 5, 0, 0}, {minInt, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
    };
    for (const auto &[name, capacities] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(mellorin::runFlowPasses(capacities), FlowOutOfRange);
    }
}

// A grid with every data cell written, rows from S, 1, 2, T.
common::CellStore gridOf(const std::vector<std::vector<std::string>> &rows)
{
    // Five by five so that row 0 and column 0 stay free for headers; store cell (col + 1, row + 1)
    // holds rows[row][col].
    common::CellStore grid(5, 5);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col)
            grid.setCell(col + 1, row + 1, rows[row][col]);
    }
    return grid;
}

// Only the diagonal holds text that is not an integer, and every diagonal entry comes out 0, so
// those cells are skipped rather than converted.
TEST(ReadCapacities, TheDiagonalIsNeverRead)
{
    const common::CellStore grid = gridOf({{"letters", "2", "6", "5"},
                                           {"3", "", "7", "8"},
                                           {"3", "9", "1.5", "4"},
                                           {"7", "5", "1", "x"}});
    const CapacityMatrix cap = mellorin::readCapacities(grid);
    EXPECT_EQ(cap, (CapacityMatrix{{{0, 2, 6, 5}, {3, 0, 7, 8}, {3, 9, 0, 4}, {7, 5, 1, 0}}}));
}

TEST(ReadCapacities, TakesASignOnlyBeforeDecimalDigits)
{
    struct Reading {
        std::string text;
        bool accepted;
        std::int32_t value;
    };
    // Worked examples: a leading blank and either sign are taken before decimal digits. "$" and
    // "0x" mark hexadecimal, so "$10" is 16 and "$FFFFFFFF" wraps to -1. A sign before a hex mark,
    // a trailing blank, an empty cell, a fraction and 2147483648, one above int32 max, are all
    // refused.
    const std::vector<Reading> readings = {
        {"-7", true, -7}, {"+7", true, 7}, {" 12", true, 12}, {"$10", true, 16}, {"0x1F", true, 31},
        {"$FFFFFFFF", true, -1}, {"-$10", false, 0}, {"+0x10", false, 0}, {"12 ", false, 0},
        {"", false, 0}, {"1.5", false, 0}, {"2147483648", false, 0},
    };
    for (const Reading &reading : readings) {
        SCOPED_TRACE("'" + reading.text + "'");
        // A fresh all-zero grid for each reading, so cell (2, 1), S to 1, is the only one that can
        // fail.
        common::CellStore grid = gridOf({{"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}});
        grid.setCell(2, 1, reading.text); // S to 1
        if (reading.accepted)
            EXPECT_EQ(mellorin::readCapacities(grid)[mellorin::S][mellorin::Node1], reading.value);
        else
            EXPECT_THROW(mellorin::readCapacities(grid), common::EConvertError);
    }
}

// Cells are read column by column, so column 1's "abc" on row 3 comes before column 2's "1,5" on
// row 1 and is the one named.
TEST(ReadCapacities, NamesTheFirstBadCellColumnByColumn)
{
    // (column 2, row 1) holds "1,5"; (column 1, row 3) holds "abc" and is read first.
    const common::CellStore grid = gridOf({{"0", "1,5", "0", "0"},
                                           {"0", "0", "0", "0"},
                                           {"abc", "0", "0", "0"},
                                           {"0", "0", "0", "0"}});
    try {
        mellorin::readCapacities(grid);
        FAIL() << "no conversion error";
    } catch (const common::EConvertError &error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
}

TEST(WriteResidualCapacities, WritesEveryDataCellAndThePassCountInTheCorner)
{
    mellorin::FlowResult result;
    result.cap = {{{0, 0, 4, 0}, {5, 0, 7, 6}, {5, 9, 0, 0}, {12, 7, -5, 0}}};
    result.passes = 4;
    common::CellStore grid(5, 5);
    grid.setCell(1, 0, "S");
    mellorin::writeResidualCapacities(result, grid);
    // The corner gets "C" followed by the pass count, and header cell (1, 0) keeps its "S". Data
    // cell (col, row) gets cap[row-1][col-1], so cap[0][2] = 4 lands at (3, 1) and cap[3][2] = -5
    // lands at (3, 4).
    EXPECT_EQ(grid.cell(0, 0), "C4");
    EXPECT_EQ(grid.cell(1, 0), "S");
    EXPECT_EQ(grid.cell(3, 1), "4");  // S to 2
    EXPECT_EQ(grid.cell(1, 3), "5");  // 2 to S
    EXPECT_EQ(grid.cell(3, 4), "-5"); // T to 2
    EXPECT_EQ(grid.cell(2, 2), "0");
}

} // namespace
