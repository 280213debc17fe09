/*
 * Tests solveSimplex on small two-variable tables built as cell stores. A parameterized suite
 * compares the outcome and answer lines for each case. Standalone tests record the table after
 * each pivot, check what the table holds when a run ends with a message or a conversion error, and
 * probe the height limit and the outcome messages. workingTable builds every input, and textOf
 * takes a store as text. PivotRecorder hooks the store's listener so that each write to a column
 * header (row 0, column 2 or 3) takes a full snapshot.
 */
#include "vantrel/simplex.h"

#include "common/errors.h"
#include "vantrel/table_height.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using vantrel::SimplexOutcome;
using vantrel::solveSimplex;

namespace {

using Row = std::array<std::string, 3>;        // free term, Xe entry, Xi entry
using Table = std::vector<std::vector<std::string>>; // a whole table's text, row by row, columns 0 to 3

// Only this exact text seeks the greatest: the cases below show that a lower-case first letter or
// a trailing space gives the same answer as least.
const std::string greatest = "Поиск максимума";
const std::string least = "Поиск минимума";

// The working table as "Вычислить" copies it: the headers, the W row, then y1, y2, ...
common::CellStore workingTable(const std::vector<Row> &rows)
{
    // Row 0 holds the headers and row 1 the W row, so the given rows land in rows 1 to
    // rows.size(), which is the range textOf reads for that height.
    common::CellStore table(4, int(rows.size()) + 1);
    table.setCell(1, 0, "Св.коэф");
    table.setCell(2, 0, "Xe");
    table.setCell(3, 0, "Xi");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = int(r) + 1;
        // Row 1 is named W and each later row y followed by its number less one, so row 3 is y2.
        table.setCell(0, row, row == 1 ? "W" : "y" + std::to_string(row - 1));
        // Columns 1 to 3 take a Row's free term, Xe entry and Xi entry in that order.
        for (int col = 1; col <= 3; ++col)
            table.setCell(col, row, rows[r][std::size_t(col - 1)]);
    }
    return table;
}

// Reads rows 0 to height inclusive, so passing the count of given rows includes the header row.
Table textOf(const common::CellStore &store, int height)
{
    Table text;
    for (int row = 0; row <= height; ++row) {
        text.emplace_back();
        for (int col = 0; col <= 3; ++col)
            text.back().push_back(store.cell(col, row));
    }
    return text;
}

// Records the whole table after each pivot: a pivot's last write is its column header.
class PivotRecorder {
public:
    PivotRecorder(common::CellStore &store, int height)
    {
        // The listener fires on every change, but only a header write in row 0 at column 2 or 3
        // takes a snapshot; the store is captured by reference, so it must outlive every change
        // the recorder sees.
        store.setListener([this, &store, height](common::CellStore::Change, int col, int row) {
            if (row == 0 && col >= 2)
                m_tables.push_back(textOf(store, height));
        });
    }
    const std::vector<Table> &tables() const { return m_tables; }

private:
    std::vector<Table> m_tables;
};

// name becomes the test name through the lambda closing the instantiation, so each must be unique
// and a valid test name.
struct SolveCase {
    std::string name;
    std::vector<Row> rows;
    std::string search;
    SimplexOutcome outcome;
    std::vector<std::string> answerLines;
};

class Solve : public testing::TestWithParam<SolveCase> {};

TEST_P(Solve, EndsAsExpected)
{
    const SolveCase &c = GetParam();
    common::CellStore table = workingTable(c.rows);
    // The height is the row count including W, passed as text: paints gives "5".
    const auto result = solveSimplex(table, std::to_string(c.rows.size()), c.search);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.answerLines, c.answerLines);
}

const std::vector<Row> paints{{"0", "-3", "-2"}, {"6", "1", "2"}, {"8", "2", "1"}, {"1", "-1", "1"}, {"2", "0", "1"}};
// Seeking the greatest ends at Xe=81 and Xi=50, so W = 700*81 + 450*50 = 79200 and y3 = 348 - 2*81
// - 3*50 = 36, shown as 36.0000000000001 once each pivot's rounding is carried along.
const std::vector<Row> variant1{{"0", "-700", "-450"}, {"505", "5", "2"}, {"393", "3", "3"}, {"348", "2", "3"}};

// The tie cases pin the choice between rows with equal ratios: 1/10 against 2/20 goes to the later
// row, while 1/2 against 2/4 stays with the first. The least cases on paints and variant1 make no
// pivot and report every variable at zero with the free terms as typed; a free term typed "6.0"
// comes back as "6.0". Ratios of 999999999 and 1000000000 both pivot.
INSTANTIATE_TEST_SUITE_P(
    Simplex, Solve,
    testing::Values(
        SolveCase{"PaintsGreatest", paints, greatest, SimplexOutcome::Solved,
                  {"y2=0", "y1=0", "W=12.6666666666667", "Xi=1.33333333333333", "Xe=3.33333333333333", "y3=3",
                   "y4=0.666666666666667"}},
        SolveCase{"Variant1GreatestCarriesTheRoundingOfEachTrip", variant1, greatest, SimplexOutcome::Solved,
                  {"y1=0", "y2=0", "W=79200", "Xe=81", "Xi=50", "y3=36.0000000000001"}},
        SolveCase{"PaintsLeastMakesNoPivot", paints, least, SimplexOutcome::Solved,
                  {"Xe=0", "Xi=0", "W=0", "y1=6", "y2=8", "y3=1", "y4=2"}},
        SolveCase{"Variant1LeastMakesNoPivot", variant1, least, SimplexOutcome::Solved,
                  {"Xe=0", "Xi=0", "W=0", "y1=505", "y2=393", "y3=348"}},
        SolveCase{"SmallLetterSearchTextSeeksTheLeast", paints, "поиск максимума", SimplexOutcome::Solved,
                  {"Xe=0", "Xi=0", "W=0", "y1=6", "y2=8", "y3=1", "y4=2"}},
        SolveCase{"TypedSearchTextSeeksTheLeast", paints, "Поиск максимума ", SimplexOutcome::Solved,
                  {"Xe=0", "Xi=0", "W=0", "y1=6", "y2=8", "y3=1", "y4=2"}},
        SolveCase{"Phase1ThenPhase2", {{"0", "-1", "-1"}, {"-1", "-1", "-1"}, {"4", "1", "1"}}, greatest,
                  SimplexOutcome::Solved, {"y2=0", "Xi=0", "W=4", "Xe=4", "y1=3"}},
        SolveCase{"Phase1PivotRowIsNotTheRowStartingThePass",
                  {{"0", "-1", "-1"}, {"-2", "-1", "-2"}, {"-1", "-1", "1"}, {"6", "1", "1"}}, greatest,
                  SimplexOutcome::Solved, {"y3=0", "Xi=0", "W=6", "y2=5", "Xe=6", "y1=4"}},
        SolveCase{"TieOfOneTenthGoesToTheLaterRow", {{"0", "-1", "0"}, {"1", "10", "1"}, {"2", "20", "1"}}, greatest,
                  SimplexOutcome::Solved, {"y2=0", "Xi=0", "W=0.1", "y1=0", "Xe=0.1"}},
        SolveCase{"TieOfOneHalfStaysWithTheFirstRow", {{"0", "-1", "0"}, {"1", "2", "1"}, {"2", "4", "1"}}, greatest,
                  SimplexOutcome::Solved, {"y1=0", "Xi=0", "W=0.5", "Xe=0.5", "y2=0"}},
        SolveCase{"NoNegativeEntryInARowBelowZero", {{"0", "-1", "-1"}, {"-1", "1", "1"}}, greatest,
                  SimplexOutcome::Infeasible, {}},
        SolveCase{"UnboundedAfterOnePivot", {{"0", "-1", "-1"}, {"1", "-1", "1"}}, greatest,
                  SimplexOutcome::Unbounded, {}},
        SolveCase{"HeightOneWithAWrongSignedEntry", {{"0", "-1", "0"}}, greatest, SimplexOutcome::Unbounded, {}},
        SolveCase{"HeightOneWithoutAWrongSignedEntry", {{"5", "1", "0"}}, greatest, SimplexOutcome::Solved,
                  {"Xe=0", "Xi=0", "W=5"}},
        SolveCase{"FreeTermTypedWithAFractionStaysAsTyped", {{"0", "-1", "-1"}, {"6.0", "1", "1"}}, least,
                  SimplexOutcome::Solved, {"Xe=0", "Xi=0", "W=0", "y1=6.0"}},
        SolveCase{"RatioJustBelowTheOldCeiling", {{"0", "-1", "0"}, {"999999999", "1", "0"}}, greatest,
                  SimplexOutcome::Solved, {"y1=0", "Xi=0", "W=999999999", "Xe=999999999"}},
        SolveCase{"RatioAtTheOldCeilingPivotsToo", {{"0", "-1", "0"}, {"1000000000", "1", "0"}}, greatest,
                  SimplexOutcome::Solved, {"y1=0", "Xi=0", "W=1000000000", "Xe=1000000000"}},
        SolveCase{"ZeroFreeTermTakesADegeneratePivot", {{"0", "0", "-2"}, {"1", "0", "1"}, {"0", "0", "1"}}, greatest,
                  SimplexOutcome::Solved, {"Xe=0", "y2=0", "W=0", "y1=1", "Xi=0"}},
        SolveCase{"ZeroFreeTermAloneTakesADegeneratePivot", {{"0", "-1", "-1"}, {"0", "1", "1"}}, greatest,
                  SimplexOutcome::Solved, {"y1=0", "Xi=0", "W=0", "Xe=0"}},
        SolveCase{"FormerAlternationEndsUnbounded",
                  {{"0", "-1", "-1"}, {"1", "1", "-1"}, {"0", "1", "-1"}, {"-1", "-1", "0"}}, greatest,
                  SimplexOutcome::Unbounded, {}},
        SolveCase{"AlternationBetweenTwoEqualTables",
                  {{"0", "3", "-1"}, {"-2", "0", "-3"}, {"-2", "-3", "3"}, {"0", "2", "1"}}, greatest,
                  SimplexOutcome::Cycling, {}},
        SolveCase{"AlternationWithADriftingLastDigit",
                  {{"0", "-1", "-1"}, {"-3", "-2", "-3"}, {"-2", "0", "-2"}, {"-1", "-2", "0"}, {"1", "1", "3"}},
                  greatest, SimplexOutcome::Cycling, {}},
        SolveCase{"ResidueAsFreeTermLeavesNoPivotRow", {{"0", "-3", "-1"}, {"-3", "-2", "-3"}, {"-2", "-3", "-2"}},
                  least, SimplexOutcome::NoPivotRow, {}},
        SolveCase{"TwelveRows",
                  {{"0", "-3", "-2"}, {"6", "1", "2"}, {"8", "2", "1"}, {"1", "-1", "1"}, {"2", "0", "1"},
                   {"100", "1", "1"}, {"50", "1", "0"}, {"40", "0", "1"}, {"30", "1", "3"}, {"90", "2", "5"},
                   {"12", "1", "1"}, {"20", "4", "1"}},
                  greatest, SimplexOutcome::Solved,
                  {"y2=0", "y1=0", "W=12.6666666666667", "Xi=1.33333333333333", "Xe=3.33333333333333", "y3=3",
                   "y4=0.666666666666667", "y5=95.3333333333333", "y6=46.6666666666667", "y7=38.6666666666667",
                   "y8=22.6666666666667", "y9=76.6666666666667", "y10=7.33333333333333", "y11=5.33333333333333"}}),
    [](const testing::TestParamInfo<SolveCase> &info) { return info.param.name; });

// Every written value is text rounded to fifteen significant digits, as 12.6666666666667 and
// 0.333333333333333 show.
TEST(Simplex, PaintsPivotsTwiceThroughFifteenDigitText)
{
    common::CellStore table = workingTable(paints);
    PivotRecorder pivots(table, 5);
    solveSimplex(table, "5", greatest);
    // The first pivot swaps Xe with y2 and the second swaps Xi with y1, as the header cells show.
    ASSERT_EQ(pivots.tables().size(), 2u);
    // The 0 of y4 is the text 0, not -0.
    EXPECT_EQ(pivots.tables()[0], (Table{{"", "Св.коэф", "y2", "Xi"},
                                         {"W", "12", "1.5", "-0.5"},
                                         {"y1", "2", "-0.5", "1.5"},
                                         {"Xe", "4", "0.5", "0.5"},
                                         {"y3", "5", "0.5", "1.5"},
                                         {"y4", "2", "0", "1"}}));
    // The second pivot is on y1's Xi entry 1.5: Xi's free term becomes 2 / 1.5 = 1.33333333333333
    // and W's becomes 12 + 0.5 * 1.33333333333333 = 12.6666666666667.
    EXPECT_EQ(pivots.tables()[1], (Table{{"", "Св.коэф", "y2", "y1"},
                                         {"W", "12.6666666666667", "1.33333333333333", "0.333333333333333"},
                                         {"Xi", "1.33333333333333", "-0.333333333333333", "0.666666666666667"},
                                         {"Xe", "3.33333333333333", "0.666666666666667", "-0.333333333333333"},
                                         {"y3", "3", "1", "-1"},
                                         {"y4", "0.666666666666667", "0.333333333333333", "-0.666666666666667"}}));
}

TEST(Simplex, Variant1ShowsNinetyAsItsFifteenDigitRounding)
{
    common::CellStore table = workingTable(variant1);
    PivotRecorder pivots(table, 4);
    solveSimplex(table, "4", greatest);
    ASSERT_EQ(pivots.tables().size(), 2u);
    // y2's free term is 393 - 3 * 101 = 90 in exact arithmetic, but the floating result falls just
    // below 90 and its fifteen-digit text keeps that.
    EXPECT_EQ(pivots.tables()[0], (Table{{"", "Св.коэф", "y1", "Xi"},
                                         {"W", "70700", "140", "-170"},
                                         {"Xe", "101", "0.2", "0.4"},
                                         {"y2", "89.9999999999999", "-0.6", "1.8"},
                                         {"y3", "146", "-0.4", "2.2"}}));
    // Only the second pivot's headers are checked: y2 takes Xi's column.
    EXPECT_EQ(pivots.tables()[1][0], (std::vector<std::string>{"", "Св.коэф", "y1", "y2"}));
}

// A run that ends in Unbounded, Infeasible or Cycling keeps the text of its last pivot; a run with
// no pivot, as in the infeasible case, leaves the table as built.
TEST(Simplex, AMessageLeavesTheTableAsTheLastPivotLeftIt)
{
    struct Case {
        std::string name;
        std::vector<Row> rows;
        Table last;
    };
    const std::vector<Case> cases{
        {"unbounded", {{"0", "-1", "-1"}, {"1", "-1", "1"}}, {{"", "Св.коэф", "Xe", "y1"}, {"W", "1", "-2", "1"}, {"Xi", "1", "-1", "1"}}},
        {"infeasible without a pivot", {{"0", "-1", "-1"}, {"-1", "1", "1"}}, {{"", "Св.коэф", "Xe", "Xi"}, {"W", "0", "-1", "-1"}, {"y1", "-1", "1", "1"}}},
        {"cycling between equal tables",
         {{"0", "3", "-1"}, {"-2", "0", "-3"}, {"-2", "-3", "3"}, {"0", "2", "1"}},
         {{"", "Св.коэф", "Xe", "y3"}, {"W", "0", "5", "1"}, {"y1", "-2", "6", "3"}, {"y2", "-2", "-9", "-3"}, {"Xi", "0", "2", "1"}}},
        // The cells never come back exactly, only the headers do.
        {"cycling with drift",
         {{"0", "-1", "-1"}, {"-3", "-2", "-3"}, {"-2", "0", "-2"}, {"-1", "-2", "0"}, {"1", "1", "3"}},
         {{"", "Св.коэф", "y4", "Xi"},
          {"W", "1", "0.999999999999997", "1.99999999999999"},
          {"y1", "-1", "2", "2.99999999999999"},
          {"y2", "-2", "2.99760216648792E-15", "-1.99999999999999"},
          {"Xe", "1", "0.999999999999997", "2.99999999999999"},
          {"y3", "1", "1.99999999999999", "5.99999999999999"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        common::CellStore table = workingTable(c.rows);
        // Only the table text is compared here, not the outcome or the answer lines.
        solveSimplex(table, std::to_string(c.rows.size()), greatest);
        EXPECT_EQ(textOf(table, int(c.rows.size())), c.last);
    }
}

TEST(Simplex, HeightZeroTestsOnlyTheWRow)
{
    common::CellStore table(4, 1);
    table.setCell(2, 0, "Xe");
    table.setCell(3, 0, "Xi");
    table.setCell(2, 1, "1");
    table.setCell(3, 1, "0");
    // Height "0" still reads the W row: Xe and Xi entries of 1 and 0 solve with both variables at
    // zero when seeking the greatest, but end Unbounded when seeking the least.
    EXPECT_EQ(solveSimplex(table, "0", greatest).answerLines, (std::vector<std::string>{"Xe=0", "Xi=0"}));
    EXPECT_EQ(solveSimplex(table, "0", least).outcome, SimplexOutcome::Unbounded);
    // With the W row's Xe entry emptied, even a negative height reaches that cell, and the run
    // ends in EConvertError.
    table.setCell(2, 1, "");
    EXPECT_THROW(solveSimplex(table, "-3", greatest), common::EConvertError);
}

// Each case checks the message of the first conversion that fails and that no cell has been
// rewritten by then.
TEST(Simplex, ConversionErrorsEndTheRunWhereTheyArise)
{
    struct Case {
        std::string name;
        std::vector<Row> rows;
        std::string height;
        std::string message;
    };
    const std::vector<Case> cases{
        {"empty constraint free term", {{"0", "-1", "-1"}, {"", "1", "1"}}, "2", "'' is not a valid floating point value"},
        // Phase 1 never reads the W row, but the pivot reads every cell before it writes one.
        {"letters in the W row", {{"x", "-1", "-1"}, {"-1", "-1", "-1"}, {"4", "1", "1"}}, "3", "'x' is not a valid floating point value"},
        {"comma as separator", {{"0", "-1", "-1"}, {"1,5", "1", "1"}}, "2", "'1,5' is not a valid floating point value"},
        {"height that is no integer", {{"0", "-1", "-1"}, {"1", "1", "1"}}, "abc", "'abc' is not a valid integer value"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        common::CellStore table = workingTable(c.rows);
        const Table before = textOf(table, int(c.rows.size()));
        try {
            solveSimplex(table, c.height, greatest);
            ADD_FAILURE() << "no error";
        } catch (const common::EConvertError &error) {
            EXPECT_EQ(error.what(), c.message);
        }
        // The snapshot taken before the call must still match, so a failed run leaves no
        // half-written table.
        EXPECT_EQ(textOf(table, int(c.rows.size())), before);
    }
}

// 1E400 is beyond the range of an eight-byte double.
TEST(Simplex, ValuesBeyondEightBytesOverflowInThePivot)
{
    common::CellStore table = workingTable({{"0", "-1", "-1"}, {"1E400", "1", "1"}});
    EXPECT_THROW(solveSimplex(table, "2", greatest), common::EOverflow);
    // The free term keeps its typed text, so the overflow is raised before the pivot writes any
    // cell.
    EXPECT_EQ(table.cell(1, 2), "1E400");
}

TEST(Simplex, RefusesHeightsAboveThirtyAndSolvesThirty)
{
    // W plus 29 constraint rows make 30 rows, with free terms 11 to 39.
    std::vector<Row> rows{{"0", "-1", "-1"}};
    for (int r = 1; r < 30; ++r)
        rows.push_back({std::to_string(10 + r), "1", "1"});
    common::CellStore table = workingTable(rows);
    // A height of 31 throws TableTooTall even though the same table solves at 30.
    EXPECT_THROW(solveSimplex(table, "31", greatest), vantrel::TableTooTall);
    const auto result = solveSimplex(table, "30", greatest);
    ASSERT_EQ(result.outcome, SimplexOutcome::Solved);
    // The third answer line is W: the smallest bound, 11 from y1, limits Xe + Xi, so W = 11.
    EXPECT_EQ(result.answerLines[2], "W=11");
    // The last line is y29 = 39 - 11 = 28.
    EXPECT_EQ(result.answerLines.back(), "y29=28");
}

TEST(Simplex, EveryOutcomeButSolvedHasAMessage)
{
    EXPECT_EQ(vantrel::outcomeMessage(SimplexOutcome::Infeasible), "Нет решений");
    // The Unbounded message differs from the Infeasible one only by its trailing 1.
    EXPECT_EQ(vantrel::outcomeMessage(SimplexOutcome::Unbounded), "Нет решений1");
    EXPECT_EQ(vantrel::outcomeMessage(SimplexOutcome::Cycling), "Метод зациклился, решение не найдено.");
    EXPECT_EQ(vantrel::outcomeMessage(SimplexOutcome::NoPivotRow),
              "Нет подходящей разрешающей строки, решение не найдено.");
}

} // namespace
