#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sorvath {

// What one run writes into the result table, as numbers: the capacity ladder 0, step, 2·step, ...,
// the type names, and for every ladder capacity the best value and the count of each type.
// Types whose stage has not run count 0, as the zero fill leaves them.
class LoadingTable {
public:
    LoadingTable(std::int32_t ladderStep, int ladderRows, std::vector<std::string> typeNames);

    int typeCount() const { return int(m_typeNames.size()); }
    int ladderRows() const { return m_ladderRows; }
    std::int32_t ladderStep() const { return m_ladderStep; }
    // The grid's counts: the capacity column, the value column and one column per type; the
    // header row and one row per ladder capacity.
    int columnCount() const { return typeCount() + 2; }
    int rowCount() const { return m_ladderRows + 1; }

    std::int64_t capacity(int ladderRow) const { return std::int64_t(ladderRow) * m_ladderStep; }
    std::int32_t value(int ladderRow) const { return m_values[std::size_t(ladderRow)]; }
    std::int32_t count(int ladderRow, int type) const;
    const std::string &typeName(int type) const { return m_typeNames[std::size_t(type)]; }

    int stagesRun() const { return m_stagesRun; }
    bool complete() const { return m_stagesRun == typeCount(); }

    // Cell (col, row) of the result table, col < columnCount() and row < rowCount().
    std::string cellText(int col, int row) const;

    // The solver's writing side.
    void setValue(int ladderRow, std::int32_t value) { m_values[std::size_t(ladderRow)] = value; }
    void setCount(int ladderRow, int type, std::int32_t count);
    void setStagesRun(int stages) { m_stagesRun = stages; }

private:
    std::int32_t m_ladderStep;
    int m_ladderRows;
    std::vector<std::string> m_typeNames;
    std::vector<std::int32_t> m_values;
    std::vector<std::int32_t> m_counts; // row-major: ladder row, then type
    int m_stagesRun = 0;
};

} // namespace sorvath
