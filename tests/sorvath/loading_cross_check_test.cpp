// The fast stages against a word-for-word run of the user's steps on cell text, on small inputs.

#include "sorvath/item_types.h"
#include "sorvath/loading_run.h"
#include "sorvath/pie_chart.h"
#include "sorvath/unit1.h"

#include "common/cell_store.h"
#include "common/checked_real.h"
#include "common/dialogs.h"
#include "common/errors.h"
#include "common/numeric_text.h"
#include "common/string_grid.h"

#include <QLineEdit>
#include <QPieSeries>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using common::CellStore;
using common::intToStr;
using common::strToInt;

// Truncates the quotient of a and b as common::divide computes it, not by C++ integer division, so
// a zero divisor fails through common::divide's own errors and their text is what gets compared.
int wholePart(int a, int b)
{
    return int(common::truncToInt(common::divide(a, b)));
}

// The result table, the previous-stage table and the pie, as the steps write them: every number
// is read from text at each use and every ladder row is found by scanning the capacity column.
struct LiteralTables {
    // Row 0 holds the headers and column 0 the capacity ladder; the 5 by 5 size only lasts until
    // run resizes both tables.
    CellStore results{5, 5};
    CellStore previous{5, 5};
    // One (count, name) pair per type, read from the top ladder row; it is cleared first and
    // filled only when run reaches its end, so after a failed run it stays empty.
    std::vector<std::pair<int, std::string>> pie;

    // Fills every data cell of `to` from `from`.
    static void copyData(const CellStore &from, CellStore &to, int cols, int rows)
    {
        // Starts at row 1 and column 1, so the header row and the capacity column of `to` keep
        // what they held.
        for (int r = 1; r < rows; ++r) {
            for (int c = 1; c < cols; ++c)
                to.setCell(c, r, from.cell(c, r));
        }
    }

    // Works in a fixed order: type count, smallest weight, capacity, ladder, headers, zeroing,
    // stage 1 from type 1, then one stage per further type. Each text is converted where it is
    // used, so a bad cell throws at the step that first reads it and leaves both tables as far as
    // they got.
    void run(const std::string &capacityText, const std::string &typeCountText, const CellStore &types)
    {
        pie.clear();
        // A bad count text throws here, before either table changes.
        const int n = strToInt(typeCountText);
        // Column 0 holds the capacity, column 1 the best value, and columns 2 to n + 1 the counts
        // of types 1 to n.
        results.setColCount(n + 2);
        previous.setColCount(n + 2);
        // The step starts at 40000000 and falls to the smallest weight, so if every weight lies
        // above it the step stays 40000000.
        int b = 40000000;
        for (int t = 1; t <= n; ++t) {
            const int w = strToInt(types.cell(2, t));
            if (w < b)
                b = w;
        }
        const int g = strToInt(capacityText);
        // One header row plus the rungs 0, b, 2b, … up to the largest not above g; for example g =
        // 5 and b = 2 give 4 rows, with rungs 0, 2 and 4.
        const int rows = wholePart(g, b) + 2;
        results.setRowCount(rows);
        previous.setRowCount(rows);
        results.setCell(0, 1, "0");
        // Each rung is read back from the text of the cell above and raised by b.
        for (int r = 2; r < rows; ++r)
            results.setCell(0, r, intToStr(strToInt(results.cell(0, r - 1)) + b));
        results.setCell(0, 0, "Грузоподъемность");
        results.setCell(1, 0, "Макс. ценность");
        for (int c = 2; c <= n + 1; ++c)
            results.setCell(c, 0, types.cell(1, c - 1));
        // Clears what an earlier run left in the data cells of both tables.
        for (int r = 1; r < rows; ++r) {
            for (int c = 1; c <= n + 1; ++c) {
                results.setCell(c, r, "0");
                previous.setCell(c, r, "0");
            }
        }
        // Stage 1 takes as many of type 1 as fit, k = capacity / weight, worth k times its value.
        for (int r = 1; r < rows; ++r) {
            const int k = wholePart(strToInt(results.cell(0, r)), strToInt(types.cell(2, 1)));
            previous.setCell(2, r, intToStr(k));
            previous.setCell(1, r, intToStr(k * strToInt(types.cell(3, 1))));
        }
        copyData(previous, results, n + 2, rows);
        // The stages go by the rows of the input table rather than by n.
        const int typeRows = types.rowCount() - 1;
        for (int t = 2; t <= typeRows; ++t) {
            for (int r = 1; r < rows; ++r) {
                // Starting below any candidate makes k = 0 always taken first; the strict
                // comparison then keeps the smallest k among equal totals.
                int best = -1;
                const int h = strToInt(results.cell(0, r));
                const int m = wholePart(h, strToInt(types.cell(2, t)));
                for (int k = 0; k <= m; ++k) {
                    const int remaining = h - k * strToInt(types.cell(2, t));
                    int s = 0;
                    // Finds the rung equal to the remaining capacity by scanning the whole column.
                    // The last match wins, and s stays 0 if nothing matches, which the random
                    // problems avoid by making every weight a multiple of the smallest.
                    for (int row = 1; row < rows; ++row) {
                        if (strToInt(results.cell(0, row)) == remaining)
                            s = row;
                    }
                    const int candidate = k * strToInt(types.cell(3, t)) + strToInt(previous.cell(1, s));
                    if (candidate > best) {
                        best = candidate;
                        // The row takes the counts of the remaining capacity's row from the
                        // previous stage, then overwrites type t's count with k.
                        results.setCell(1, r, intToStr(candidate));
                        for (int c = 2; c <= n + 1; ++c)
                            results.setCell(c, r, previous.cell(c, s));
                        results.setCell(t + 1, r, intToStr(k));
                    }
                }
            }
            // The next stage reads this finished stage from previous while it writes into results.
            copyData(results, previous, n + 2, rows);
        }
        // Counts come from the last row, which is the full capacity.
        for (int c = 2; c <= n + 1; ++c)
            pie.emplace_back(strToInt(results.cell(c, rows - 1)), results.cell(c, 0));
    }
};

// A random problem whose remaining capacities all lie on the ladder (every weight a multiple of
// the smallest), sometimes with one bad text in it.
struct RandomProblem {
    std::string capacity;
    // The type count text is made from this, so it always matches the rows.
    int typeCount;
    std::vector<std::vector<std::string>> rows; // name, weight, value
};

// Weights are step times 1 to 4, with one type exactly at step, so step is the smallest weight and
// every remainder h − k·w lies on the ladder. Values of 0 to 12 and capacities of 0 to 25 keep
// every total small.
RandomProblem randomProblem(std::mt19937 &random, bool withFaults)
{
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    RandomProblem problem;
    problem.typeCount = pick(1, 5);
    const int step = pick(1, 3);
    const int stepType = pick(1, problem.typeCount);
    for (int t = 1; t <= problem.typeCount; ++t) {
        const int weight = t == stepType ? step : step * pick(1, 4);
        problem.rows.push_back({"t" + std::to_string(pick(0, 99)), intToStr(weight), intToStr(pick(0, 12))});
    }
    problem.capacity = intToStr(pick(0, 25));
    if (withFaults) {
        // Four in ten problems get one fault: a weight that is not a number, an empty value, a
        // capacity that is not a number, or a weight of 0.
        switch (pick(0, 9)) {
        case 0:
            problem.rows[std::size_t(pick(1, problem.typeCount) - 1)][1] = "w";
            break;
        case 1:
            problem.rows[std::size_t(pick(1, problem.typeCount) - 1)][2] = "";
            break;
        case 2:
            problem.capacity = "c";
            break;
        case 3:
            problem.rows[std::size_t(pick(1, problem.typeCount) - 1)][1] = "0";
            break;
        default:
            break;
        }
    }
    return problem;
}

// Column 0 and row 0 of the table keep what they held.
void writeTypes(CellStore &types, const RandomProblem &problem)
{
    for (int t = 1; t <= problem.typeCount; ++t) {
        for (int c = 1; c <= 3; ++c)
            types.setCell(c, t, problem.rows[std::size_t(t - 1)][std::size_t(c - 1)]);
    }
}

// Catches only common::Exception and returns its text, or nothing when the run completes.
std::optional<std::string> literalError(LiteralTables &literal, const RandomProblem &problem, const CellStore &types)
{
    try {
        literal.run(problem.capacity, intToStr(problem.typeCount), types);
    } catch (const common::Exception &error) {
        return error.what();
    }
    return std::nullopt;
}

TEST(LoadingCrossCheck, FastStagesMatchTheStepsOnEveryCell)
{
    // A fixed seed makes the 400 problems the same on every run.
    std::mt19937 random(20261214);
    for (int round = 0; round < 400; ++round) {
        const RandomProblem problem = randomProblem(random, false);
        SCOPED_TRACE(round);
        CellStore types(4, problem.typeCount + 1);
        writeTypes(types, problem);
        LiteralTables literal;
        literal.run(problem.capacity, intToStr(problem.typeCount), types);

        // Only the result table is compared, header row and capacity column included.
        const sorvath::RunOutcome outcome = sorvath::runLoading({problem.capacity, intToStr(problem.typeCount), types});
        ASSERT_TRUE(outcome.complete());
        const sorvath::LoadingTable &table = *outcome.table;
        ASSERT_EQ(table.columnCount(), literal.results.colCount());
        ASSERT_EQ(table.rowCount(), literal.results.rowCount());
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int col = 0; col < table.columnCount(); ++col)
                ASSERT_EQ(table.cellText(col, row), literal.results.cell(col, row)) << col << ", " << row;
        }
    }
}

// The same through the form, run after run on the same grids, with bad input among the runs: the
// grids show what the steps leave, cells from earlier runs included, and the pie agrees.
TEST(LoadingCrossCheck, TheFormShowsWhatTheStepsLeaveRunAfterRun)
{
    sorvath::TForm1 form;
    auto *edit1 = form.findChild<QLineEdit *>("Edit1");
    auto *edit2 = form.findChild<QLineEdit *>("Edit2");
    auto *grid1 = form.findChild<common::StringGrid *>("StringGrid1");
    auto *grid2 = form.findChild<common::StringGrid *>("StringGrid2");
    auto *grid3 = form.findChild<common::StringGrid *>("StringGrid3");
    auto *chart = form.findChild<sorvath::PieChartView *>("Chart1");
    auto *calculate = form.findChild<QPushButton *>("Button3");
    ASSERT_TRUE(edit1 && edit2 && grid1 && grid2 && grid3 && chart && calculate);
    QPieSeries *series = chart->series();

    std::mt19937 random(1412);
    // One literal run is shared by every round, like the form's grids, so cells left by earlier
    // runs and the partial tables of failed runs are expected just as the form keeps them.
    LiteralTables literal;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const RandomProblem problem = randomProblem(random, true);
        edit2->setText(QString::number(problem.typeCount));
        form.Button1Click();
        writeTypes(grid1->cells(), problem);
        edit1->setText(QString::fromStdString(problem.capacity));

        // The literal run reads the input grid before the click, so any fault in it gives the text
        // the form's box must show.
        const std::optional<std::string> expectedError = literalError(literal, problem, grid1->cells());
        common::ScopedBoxRecorder boxes;
        calculate->click();
        if (expectedError) {
            ASSERT_EQ(boxes.texts().size(), 1u);
            // The box shows the error's text with a full stop added.
            EXPECT_EQ(boxes.texts()[0], QString::fromStdString(*expectedError + "."));
        } else {
            EXPECT_TRUE(boxes.texts().empty());
        }

        // StringGrid2 holds the result table and StringGrid3 the previous-stage table.
        const common::GridModel &shown = grid2->gridModel();
        const common::GridModel &hidden = grid3->gridModel();
        ASSERT_EQ(shown.gridColCount(), literal.results.colCount());
        ASSERT_EQ(shown.gridRowCount(), literal.results.rowCount());
        ASSERT_EQ(hidden.gridColCount(), literal.previous.colCount());
        ASSERT_EQ(hidden.gridRowCount(), literal.previous.rowCount());
        for (int row = 0; row < shown.gridRowCount(); ++row) {
            for (int col = 0; col < shown.gridColCount(); ++col) {
                ASSERT_EQ(shown.cellText(col, row).toStdString(), literal.results.cell(col, row)) << col << ", " << row;
                ASSERT_EQ(hidden.cellText(col, row).toStdString(), literal.previous.cell(col, row)) << col << ", " << row;
            }
        }
        // After a failure the literal pie is empty, so the series must be empty too.
        ASSERT_EQ(series->count(), int(literal.pie.size()));
        for (int point = 0; point < series->count(); ++point) {
            EXPECT_EQ(series->slices()[point]->value(), literal.pie[std::size_t(point)].first);
            EXPECT_EQ(series->slices()[point]->label().toStdString(), literal.pie[std::size_t(point)].second);
        }
    }
}

} // namespace
