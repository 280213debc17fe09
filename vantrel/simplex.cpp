#include "vantrel/simplex.h"

#include "common/checked_real.h"
#include "common/numeric_text.h"
#include "vantrel/table_height.h"

#include <optional>
#include <set>

namespace vantrel {
namespace {

const std::string seekMaximumText = "Поиск максимума";

// 8-byte reals by (column 1..3, row 1..N), numbered as the working table numbers them.
class Values {
public:
    explicit Values(int rows) : m_values(std::size_t(3 * rows)) {}
    double &operator()(int col, int row) { return m_values[std::size_t(3 * (row - 1) + col - 1)]; }

private:
    std::vector<double> m_values;
};

// What one pass of a phase did.
enum class Pass { Pivoted, NothingToDo, NoPivotColumn, NoPivotRow };

class SimplexRun {
public:
    SimplexRun(common::CellStore &table, const std::string &heightText, const std::string &searchText)
        : m_table(table)
        , m_heightText(heightText)
        , m_seekMaximum(searchText == seekMaximumText)
    {
    }

    SimplexResult solve()
    {
        if (const auto end = runPhase(&SimplexRun::seekFeasiblePass, SimplexOutcome::Infeasible))
            return {*end, {}};
        if (const auto end = runPhase(&SimplexRun::seekOptimumPass, SimplexOutcome::Unbounded))
            return {*end, {}};
        return {SimplexOutcome::Solved, answerLines()};
    }

private:
    int height() const { return readTableHeight(m_heightText); }
    long double value(int col, int row) const { return common::strToFloat(m_table.cell(col, row)); }

    // Runs passes until one finds nothing to do (nullopt) or the phase ends with an outcome.
    std::optional<SimplexOutcome> runPhase(Pass (SimplexRun::*pass)(), SimplexOutcome noPivotColumn)
    {
        std::set<std::vector<std::string>> arrangementsSeen;
        for (;;) {
            // Keyed on the headers, not the values: a table can come back with a last digit drifted.
            if (!arrangementsSeen.insert(headerArrangement()).second)
                return SimplexOutcome::Cycling;
            switch ((this->*pass)()) {
            case Pass::Pivoted:
                break;
            case Pass::NothingToDo:
                return std::nullopt;
            case Pass::NoPivotColumn:
                return noPivotColumn;
            case Pass::NoPivotRow:
                return SimplexOutcome::NoPivotRow;
            }
        }
    }

    std::vector<std::string> headerArrangement() const
    {
        std::vector<std::string> headers{m_table.cell(2, 0), m_table.cell(3, 0)};
        const int n = height();
        for (int row = 2; row <= n; ++row)
            headers.push_back(m_table.cell(0, row));
        return headers;
    }

    // Phase 1: the first negative entry (column 2 before 3) of the first row, in order, that has a
    // negative free term and such an entry. The W row takes no part in the choice.
    Pass seekFeasiblePass()
    {
        bool candidate = false;
        const int n = height();
        for (int row = 2; row <= n; ++row) {
            if (value(1, row) >= 0)
                continue;
            candidate = true;
            for (int col = 2; col <= 3; ++col) {
                if (value(col, row) < 0)
                    return pivotOnRatio(col);
            }
        }
        return candidate ? Pass::NoPivotColumn : Pass::NothingToDo;
    }

    // Phase 2: the first column whose W entry has the wrong sign and which has a positive entry.
    Pass seekOptimumPass()
    {
        bool candidate = false;
        for (int col = 2; col <= 3; ++col) {
            if (!wrongSign(value(col, 1)))
                continue;
            candidate = true;
            if (const auto pass = pivotOnColumn(col))
                return *pass;
        }
        return candidate ? Pass::NoPivotColumn : Pass::NothingToDo;
    }

    bool wrongSign(long double wEntry) const { return m_seekMaximum ? wEntry < 0 : wEntry > 0; }

    // The first row with a positive entry only starts the ratio test, which picks from all rows.
    std::optional<Pass> pivotOnColumn(int col)
    {
        const int n = height();
        for (int row = 2; row <= n; ++row) {
            if (value(col, row) > 0)
                return pivotOnRatio(col);
        }
        return std::nullopt;
    }

    Pass pivotOnRatio(int col)
    {
        const std::optional<int> row = ratioTest(col);
        if (!row)
            return Pass::NoPivotRow;
        pivot(col, *row);
        return Pass::Pivoted;
    }

    // The row with the least ratio of free term to entry. A positive ratio qualifies, and so does
    // a zero free term over a positive entry (a degenerate pivot). Each extended ratio is compared
    // with the 8-byte rounding of the best so far, so a tie can go to the later row.
    std::optional<int> ratioTest(int col) const
    {
        std::optional<int> pivotRow;
        double minRatio = 0;
        const int n = height();
        for (int row = 2; row <= n; ++row) {
            const long double entry = value(col, row);
            if (entry == 0)
                continue;
            const long double freeTerm = value(1, row);
            const long double ratio = freeTerm / entry;
            const bool qualifies = ratio > 0 || (freeTerm == 0 && entry > 0);
            if (qualifies && (!pivotRow || ratio < minRatio)) {
                pivotRow = row;
                minRatio = common::toDouble(ratio);
            }
        }
        return pivotRow;
    }

    // One step of modified Jordan elimination about (p, q). Each result is formed in extended
    // precision from 8-byte operands and stored as an 8-byte real before it is used again: the
    // order below decides the last digits of the texts that the next pass reads.
    void pivot(int p, int q)
    {
        const int n = height();
        Values table(n);
        Values work(n);
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= n; ++j)
                table(i, j) = common::toDouble(value(i, j));
        }

        work(p, q) = common::toDouble(common::divide(1.0L, table(p, q)));
        for (int i = 1; i <= 3; ++i) {
            if (i != p)
                work(i, q) = common::toDouble((long double)table(i, q) * work(p, q));
        }
        for (int j = 1; j <= n; ++j) {
            if (j != q)
                work(p, j) = common::toDouble(-(long double)work(p, q) * table(p, j));
        }
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= n; ++j) {
                if (i == p || j == q)
                    continue;
                work(i, j) = common::toDouble((long double)table(i, q) * work(p, j));
                table(i, j) = common::toDouble((long double)table(i, j) + work(i, j));
            }
        }
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= n; ++j) {
                if (i == p || j == q)
                    table(i, j) = work(i, j);
            }
        }

        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= n; ++j)
                m_table.setCell(i, j, common::floatToStr(table(i, j)));
        }
        std::string rowHeader = m_table.cell(0, q);
        m_table.setCell(0, q, m_table.cell(p, 0));
        m_table.setCell(p, 0, std::move(rowHeader));
    }

    // The texts are copied as they stand: a free term no pivot wrote keeps the user's text.
    std::vector<std::string> answerLines() const
    {
        std::vector<std::string> lines{m_table.cell(2, 0) + "=0", m_table.cell(3, 0) + "=0"};
        const int n = height();
        for (int row = 1; row <= n; ++row)
            lines.push_back(m_table.cell(0, row) + "=" + m_table.cell(1, row));
        return lines;
    }

    common::CellStore &m_table;
    const std::string &m_heightText;
    const bool m_seekMaximum;
};

} // namespace

QString outcomeMessage(SimplexOutcome outcome)
{
    switch (outcome) {
    case SimplexOutcome::Solved:
        break;
    case SimplexOutcome::Infeasible:
        return "Нет решений";
    case SimplexOutcome::Unbounded:
        return "Нет решений1";
    case SimplexOutcome::Cycling:
        return "Метод зациклился, решение не найдено.";
    case SimplexOutcome::NoPivotRow:
        return "Нет подходящей разрешающей строки, решение не найдено.";
    }
    return {};
}

SimplexResult solveSimplex(common::CellStore &table, const std::string &heightText, const std::string &searchText)
{
    return SimplexRun(table, heightText, searchText).solve();
}

} // namespace vantrel
