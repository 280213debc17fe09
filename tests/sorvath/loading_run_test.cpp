/*
 * Runs runLoading on the three texts the form passes: a capacity, a type count and a type table
 * with name, weight and value in columns 1 to 3 of rows 1 to n. Each test then checks one kind of
 * outcome. A complete run gives a table whose row 0 holds the headers, column 0 the capacity
 * ladder, column 1 the best value and the remaining columns one count per type, while value and
 * count take the ladder index, one less than the table row. A run that fails on bad text keeps its
 * exception along with whatever column count and stages came before it, and a refusal carries only
 * its message.
 */
#include "sorvath/loading_run.h"

#include "common/errors.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using sorvath::LoadingTable;
using sorvath::runLoading;
using sorvath::RunOutcome;

namespace {

struct TypeRow {
    std::string name;
    std::string weight;
    std::string value;
};

// The input table as "Принять" leaves it for the given rows.
common::CellStore typeTable(const std::vector<TypeRow> &rows)
{
    // Four columns and one row more than there are types; column 0 and row 0 stay empty, as the
    // header.
    common::CellStore types(4, int(rows.size()) + 1);
    int row = 1;
    for (const TypeRow &type : rows) {
        types.setCell(1, row, type.name);
        types.setCell(2, row, type.weight);
        types.setCell(3, row, type.value);
        ++row;
    }
    return types;
}

// At capacity 4, two of тип В give 18, above the 17 that тип А with тип С, or two тип А with one
// тип В, would give.
const std::vector<TypeRow> sample = {{"тип А", "1", "4"}, {"тип В", "2", "9"}, {"тип С", "3", "13"}};

RunOutcome run(const std::vector<TypeRow> &rows, const std::string &capacity)
{
    const common::CellStore types = typeTable(rows);
    // The type count text is always the number of rows given, so count and table agree.
    return runLoading({capacity, std::to_string(rows.size()), types});
}

// Rethrows the stored exception to read its text; for outcomes that hold one.
std::string errorText(const RunOutcome &outcome)
{
    try {
        std::rethrow_exception(outcome.error);
    } catch (const std::exception &error) {
        return error.what();
    }
}

// Row-major, with one vector per table row and the header row first.
std::vector<std::vector<std::string>> cells(const LoadingTable &table)
{
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        rows.emplace_back();
        for (int col = 0; col < table.columnCount(); ++col)
            rows.back().push_back(table.cellText(col, row));
    }
    return rows;
}

TEST(LoadingRun, SampleAtCapacityFiveGivesTheWholeTable)
{
    const RunOutcome outcome = run(sample, "5");
    ASSERT_TRUE(outcome.complete());
    // Three types plus the capacity and value columns.
    EXPECT_EQ(outcome.columnCount, 5);
    // At capacity 5, one тип А and two тип В give 4 + 18 = 22. One тип С with one тип В gives 13 +
    // 9 = 22 too, and because of that tie тип С stays at 0.
    const std::vector<std::vector<std::string>> expected = {
        {"Грузоподъемность", "Макс. ценность", "тип А", "тип В", "тип С"},
        {"0", "0", "0", "0", "0"},
        {"1", "4", "1", "0", "0"},
        {"2", "9", "0", "1", "0"},
        {"3", "13", "1", "1", "0"},
        {"4", "18", "0", "2", "0"},
        {"5", "22", "1", "2", "0"},
    };
    EXPECT_EQ(cells(*outcome.table), expected);
}

// The best value and the counts on every ladder row, top row last.
struct LadderCase {
    const char *name;
    std::vector<TypeRow> types;
    std::string capacity;
    // The expected text of column 0, one entry per ladder row.
    std::vector<std::string> capacities;
    // For each ladder row, the best value followed by one count per type.
    std::vector<std::vector<int>> valueAndCounts;
};

TEST(LoadingRun, LadderRowsHoldTheBestLoading)
{
    // In the first case b and c are alike, so at capacity 2 c with k = 1 gives 5 + 0 = 5, not
    // above b's 5, and c stays 0. In the third case the step is b's weight of 1, so at capacity 1
    // stage 1 fits no a and b alone gives 1.
    const std::vector<LadderCase> cases = {
        {"a tie goes to the earlier type",
         {{"a", "1", "1"}, {"b", "2", "5"}, {"c", "2", "5"}},
         "4",
         {"0", "1", "2", "3", "4"},
         {{0, 0, 0, 0}, {1, 1, 0, 0}, {5, 0, 1, 0}, {6, 1, 1, 0}, {10, 0, 2, 0}}},
        {"one type",
         {{"a", "1", "7"}},
         "4",
         {"0", "1", "2", "3", "4"},
         {{0, 0}, {7, 1}, {14, 2}, {21, 3}, {28, 4}}},
        {"type 1 heavier than 1",
         {{"a", "2", "10"}, {"b", "1", "1"}, {"c", "3", "1"}},
         "7",
         {"0", "1", "2", "3", "4", "5", "6", "7"},
         {{0, 0, 0, 0}, {1, 0, 1, 0}, {10, 1, 0, 0}, {11, 1, 1, 0}, {20, 2, 0, 0}, {21, 2, 1, 0}, {30, 3, 0, 0},
          {31, 3, 1, 0}}},
        {"capacity 0", sample, "0", {"0"}, {{0, 0, 0, 0}}},
        {"every weight a multiple of the step",
         {{"a", "4", "9"}, {"b", "2", "4"}},
         "9",
         {"0", "2", "4", "6", "8"},
         {{0, 0, 0}, {4, 0, 1}, {9, 1, 0}, {13, 1, 1}, {18, 2, 0}}},
        // The step is 3, and 15 − 5 = 10 lies between the ladder's rows.
        {"remaining capacities between the ladder's rows",
         {{"a", "3", "6"}, {"b", "5", "11"}},
         "16",
         {"0", "3", "6", "9", "12", "15"},
         {{0, 0, 0}, {6, 1, 0}, {12, 2, 0}, {18, 3, 0}, {24, 4, 0}, {33, 0, 3}}},
        {"no weight below the step's start",
         {{"a", "50000000", "7"}, {"b", "60000000", "9"}},
         "200000000",
         {"0", "40000000", "80000000", "120000000", "160000000", "200000000"},
         {{0, 0, 0}, {0, 0, 0}, {9, 0, 1}, {18, 0, 2}, {23, 2, 1}, {28, 4, 0}}},
    };
    // In the last case both weights exceed 40000000, so the step is 40000000 and the ladder has
    // 200000000 / 40000000 + 1 = 6 rows. At 160000000, one b leaves 100000000, which lies between
    // rows, yet two of a still count there: 14 + 9 = 23.
    for (const LadderCase &test : cases) {
        SCOPED_TRACE(test.name);
        const RunOutcome outcome = run(test.types, test.capacity);
        ASSERT_TRUE(outcome.complete());
        const LoadingTable &table = *outcome.table;
        // ladderRows counts one row per capacity, so the header row is not among them.
        ASSERT_EQ(table.ladderRows(), int(test.capacities.size()));
        for (int row = 1; row < table.rowCount(); ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(table.cellText(0, row), test.capacities[std::size_t(row - 1)]);
            std::vector<int> valueAndCounts = {table.value(row - 1)};
            for (int type = 0; type < table.typeCount(); ++type)
                valueAndCounts.push_back(table.count(row - 1, type));
            EXPECT_EQ(valueAndCounts, test.valueAndCounts[std::size_t(row - 1)]);
        }
    }
}

TEST(LoadingRun, AMillionCapacitiesAreComputed)
{
    const RunOutcome outcome = run(sample, "1000000");
    ASSERT_TRUE(outcome.complete());
    const LoadingTable &table = *outcome.table;
    // The header row plus the rungs 0 to 1000000.
    EXPECT_EQ(table.rowCount(), 1000002);
    EXPECT_EQ(table.cellText(0, 1000001), "1000000");
    // Five hundred thousand of тип В at 9 each.
    EXPECT_EQ(table.value(1000000), 4500000);
    EXPECT_EQ(table.count(1000000, 1), 500000);
    // One "тип С" with 499998 "тип В" would give as much: stage 3 keeps its k = 0.
    EXPECT_EQ(table.value(999999), 4499995);
    // At 999999, one тип А and 499999 тип В give 4 + 4499991 = 4499995.
    EXPECT_EQ(table.count(999999, 0), 1);
    EXPECT_EQ(table.count(999999, 1), 499999);
    EXPECT_EQ(table.count(999999, 2), 0);
}

// What a failing run leaves: the error's text, and how far the table got.
struct FailureCase {
    const char *name;
    std::vector<TypeRow> types;
    // Passed as given rather than taken from the rows, so it can be empty.
    std::string typeCount;
    std::string capacity;
    std::string message;
    // Whether the outcome holds a column count, which is then the number of types plus 2.
    bool columnsSet;
    int stagesShown; // -1: no table
};

TEST(LoadingRun, AFailingStepLeavesWhatTheStepsBeforeItWrote)
{
    // An empty count stops the run before any column is set. A bad weight or capacity, or a zero
    // weight, stops it after the column count but before any table, and a bad value of type t
    // leaves a table of t − 1 stages. A trailing space makes "5 " bad text, and the smallest
    // weight of 0 divides 5 by 0, or 0 by 0 at capacity 0.
    const std::vector<FailureCase> cases = {
        {"empty type count", sample, "", "5", "'' is not a valid integer value", false, -1},
        {"bad weight", {{"a", "1", "4"}, {"b", "two", "9"}}, "2", "5", "'two' is not a valid integer value", true, -1},
        {"empty weight", {{"a", "1", "4"}, {"b", "", "9"}}, "2", "5", "'' is not a valid integer value", true, -1},
        {"bad capacity", sample, "3", "5 ", "'5 ' is not a valid integer value", true, -1},
        {"weight 0", {{"a", "1", "4"}, {"b", "0", "9"}}, "2", "5", "Floating point division by zero", true, -1},
        {"weight 0 and capacity 0", {{"a", "0", "4"}}, "1", "0", "Invalid floating point operation", true, -1},
        {"bad value of type 1", {{"a", "1", "x"}, {"b", "2", "9"}}, "2", "5", "'x' is not a valid integer value", true, 0},
        {"bad value of type 3", {{"a", "1", "4"}, {"b", "2", "9"}, {"c", "3", "1 3"}}, "3", "5",
         "'1 3' is not a valid integer value", true, 2},
    };
    for (const FailureCase &test : cases) {
        SCOPED_TRACE(test.name);
        const common::CellStore types = typeTable(test.types);
        const RunOutcome outcome = runLoading({test.capacity, test.typeCount, types});
        ASSERT_TRUE(outcome.error);
        EXPECT_FALSE(outcome.refusal);
        EXPECT_EQ(errorText(outcome), test.message);
        EXPECT_EQ(outcome.columnCount.has_value(), test.columnsSet);
        if (test.columnsSet) {
            EXPECT_EQ(*outcome.columnCount, int(test.types.size()) + 2);
        }
        // A table exists exactly when stagesShown is not −1.
        ASSERT_EQ(outcome.table != nullptr, test.stagesShown >= 0);
        if (outcome.table) {
            EXPECT_EQ(outcome.table->stagesRun(), test.stagesShown);
        }
    }
}

TEST(LoadingRun, ABadValueLeavesTheEarlierStagesResult)
{
    const RunOutcome full = run(sample, "5");
    const RunOutcome stopped = run({sample[0], sample[1], {"тип С", "3", "abc"}}, "5");
    ASSERT_TRUE(stopped.table);
    EXPECT_EQ(cells(*stopped.table), cells(*full.table)); // for the sample, stage 3 changes nothing

    // With тип В's value empty, the table stops after stage 1 at capacity 3: each row holds as
    // many тип А as its capacity, worth 4 each, and no other type.
    const RunOutcome atType2 = run({sample[0], {"тип В", "2", ""}, sample[2]}, "3");
    ASSERT_TRUE(atType2.table);
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(atType2.table->cellText(1, row), std::to_string(4 * (row - 1)));
        EXPECT_EQ(atType2.table->cellText(2, row), std::to_string(row - 1));
        EXPECT_EQ(atType2.table->cellText(3, row), "0");
        EXPECT_EQ(atType2.table->cellText(4, row), "0");
    }
}

// Input the stages can't load soundly is refused with nothing shown.
struct RefusalCase {
    const char *name;
    std::vector<TypeRow> types;
    // The input table's row count, set apart from the rows given, so the table can disagree with
    // the type count.
    int typeRows;
    std::string typeCount;
    std::string capacity;
    std::string message;
};

TEST(LoadingRun, InputThatCantBeLoadedSoundlyIsRefused)
{
    // The largest 32-bit capacity, used both for ladders too long to hold and for totals past 32
    // bits.
    const std::string int32Max = std::to_string(std::numeric_limits<std::int32_t>::max());
    // With weight 1 and capacity 2147483647 the ladder would need 2147483648 rows. With weights
    // 40000001 and 40000002 the step stays 40000000 and the ladder has only 54 rows, yet that run
    // is refused as well. At stage 2, two of b at 1073741824 make 2147483648, one past the limit.
    const std::vector<RefusalCase> cases = {
        {"type count 0", {}, 0, "0", "5", "Количество типов должно быть не меньше 1."},
        {"negative type count", sample, 3, "-2", "5", "Количество типов должно быть не меньше 1."},
        {"type count changed after the table was sized", sample, 3, "2", "5",
         "Количество типов (2) не совпадает с числом строк входной таблицы (3). Нажмите \"Принять\"."},
        {"type count above the table", sample, 3, "4", "5",
         "Количество типов (4) не совпадает с числом строк входной таблицы (3). Нажмите \"Принять\"."},
        {"negative weight", {{"a", "1", "4"}, {"b", "-2", "9"}}, 2, "2", "5",
         "Вес типа 2 не может быть отрицательным."},
        {"negative capacity", sample, 3, "3", "-5", "Грузоподъемность не может быть отрицательной."},
        {"negative value", {{"a", "1", "4"}, {"b", "2", "-9"}}, 2, "2", "5",
         "Ценность типа 2 не может быть отрицательной."},
        {"a ladder beyond memory", sample, 3, "3", int32Max,
         "Задача слишком велика для памяти компьютера. Уменьшите грузоподъемность или количество типов."},
        {"capacities beyond memory between the ladder's rows",
         {{"a", "40000001", "1"}, {"b", "40000002", "1"}}, 2, "2", int32Max,
         "Задача слишком велика для памяти компьютера. Уменьшите грузоподъемность или количество типов."},
        {"a total beyond 32 bits at stage 1", {{"a", "1", int32Max}}, 1, "1", "2",
         "Ценность загрузки превышает 2147483647 (тип 1). Уменьшите ценности или грузоподъемность."},
        {"a total beyond 32 bits at stage 2", {{"a", "1", "1"}, {"b", "1", "1073741824"}}, 2, "2", "2",
         "Ценность загрузки превышает 2147483647 (тип 2). Уменьшите ценности или грузоподъемность."},
        {"a stage's overflow comes before a later bad value",
         {{"a", "1", "1"}, {"b", "1", "1073741824"}, {"c", "1", "bad"}}, 3, "3", "2",
         "Ценность загрузки превышает 2147483647 (тип 2). Уменьшите ценности или грузоподъемность."},
    };
    for (const RefusalCase &test : cases) {
        SCOPED_TRACE(test.name);
        common::CellStore types = typeTable(test.types);
        // Sets the rows from typeRows, so the first case has a table with no type rows and the
        // type count cases a table of three.
        types.setRowCount(test.typeRows + 1);
        const RunOutcome outcome = runLoading({test.capacity, test.typeCount, types});
        // A refusal leaves every other part of the outcome empty.
        ASSERT_TRUE(outcome.refusal);
        EXPECT_EQ(*outcome.refusal, test.message);
        EXPECT_FALSE(outcome.columnCount);
        EXPECT_FALSE(outcome.table);
        EXPECT_FALSE(outcome.error);
    }
}

TEST(LoadingRun, TotalsUpTo32BitsAreShown)
{
    // One item of value 2147483647 at capacity 1 reaches the limit exactly, so it is shown and not
    // refused.
    const RunOutcome outcome = run({{"a", "1", "2147483647"}}, "1");
    ASSERT_TRUE(outcome.complete());
    // Row 2 is capacity 1, and column 1 holds its best value.
    EXPECT_EQ(outcome.table->cellText(1, 2), "2147483647");
}

TEST(LoadingRun, ValuesOf0AreLoadedAndBadTextComesBeforeRefusals)
{
    const RunOutcome zero = run({{"a", "1", "0"}, {"b", "2", "0"}}, "3");
    ASSERT_TRUE(zero.complete());
    EXPECT_EQ(zero.table->cellText(2, 4), "3"); // stage 1 fills with type 1; stage 2 keeps k = 0

    // The weights are all read before any is refused.
    const RunOutcome both = run({{"a", "-1", "4"}, {"b", "x", "9"}}, "5");
    // A weight of −1 alone would be refused, but the bad text of the next weight wins.
    EXPECT_FALSE(both.refusal);
    EXPECT_EQ(errorText(both), "'x' is not a valid integer value");
}

} // namespace
