#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sorvath {

// How the stages chose, kept as numbers: capacities are counted in units (the weights' greatest
// common divisor), and every stage from the second holds, for each capacity, the count of its own
// type that it took. The earlier types' counts are those of the previous stage at the capacity
// left over, so a loading is read back from the last stage down.
struct StageChoices {
    std::int32_t unit = 1;
    std::vector<std::int32_t> unitWeights; // each run stage's weight in units
    // By stage from 0; the first stage keeps none, its count being the capacity over its weight.
    std::vector<std::unique_ptr<std::int32_t[]>> ownCounts;
};

// What one run writes into the result table: the capacity ladder 0, step, 2·step, ..., the type
// names, and for every ladder capacity the best value and the count of each type. Types whose
// stage has not run count 0, as the zero fill leaves them.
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
    std::int32_t value(int ladderRow) const { return m_values.empty() ? 0 : m_values[std::size_t(ladderRow)]; }
    std::int32_t count(int ladderRow, int type) const;
    const std::string &typeName(int type) const { return m_typeNames[std::size_t(type)]; }

    int stagesRun() const { return int(m_choices.unitWeights.size()); }
    bool complete() const { return stagesRun() == typeCount(); }

    // Cell (col, row) of the result table, col < columnCount() and row < rowCount().
    std::string cellText(int col, int row) const;

    // The stages' result: the best value of every ladder row and how it was loaded.
    void setResult(std::vector<std::int32_t> ladderValues, StageChoices choices);

private:
    std::int32_t m_ladderStep;
    int m_ladderRows;
    std::vector<std::string> m_typeNames;
    std::vector<std::int32_t> m_values; // empty until a stage has run
    StageChoices m_choices;
};

} // namespace sorvath
