/*
 * Holds one run's result and gives the text of each cell. A type's count is not stored as such:
 * count rebuilds it from the stages' choices, walking from the last stage down and taking off what
 * each later stage took.
 */
#include "sorvath/loading_table.h"

#include "common/numeric_text.h"

namespace sorvath {
namespace {

const std::string capacityHeader = "Грузоподъемность";
const std::string valueHeader = "Макс. ценность";

} // namespace

LoadingTable::LoadingTable(std::int32_t ladderStep, int ladderRows, std::vector<std::string> typeNames)
    : m_ladderStep(ladderStep)
    , m_ladderRows(ladderRows)
    , m_typeNames(std::move(typeNames))
{
}

void LoadingTable::setResult(std::vector<std::int32_t> ladderValues, StageChoices choices)
{
    m_values = std::move(ladderValues);
    m_choices = std::move(choices);
}

std::int32_t LoadingTable::count(int ladderRow, int type) const
{
    // A type whose stage has not run counts 0.
    if (type >= stagesRun())
        return 0;
    const std::vector<std::int32_t> &weights = m_choices.unitWeights;
    // Capacity is counted in units. Example: unit 2, unit weights {1, 3}, ladder capacity 10 gives
    // left 5. If stage 2 took 1 item there, left becomes 5 − 3 = 2, and type 1 counts 2 / 1 = 2.
    std::int64_t left = capacity(ladderRow) / m_choices.unit;
    for (int stage = stagesRun() - 1; stage > type; --stage)
        left -= std::int64_t(m_choices.ownCounts[std::size_t(stage)][left]) * weights[std::size_t(stage)];
    // Stage 1 took as many items as fit, so its count is the capacity left over its weight.
    if (type == 0)
        return std::int32_t(left / weights[0]);
    // Every other type reads the count it took itself at the capacity the later stages left.
    return m_choices.ownCounts[std::size_t(type)][left];
}

std::string LoadingTable::cellText(int col, int row) const
{
    // Row 0 holds the headers: capacity, best value, then one type name per column.
    if (row == 0) {
        if (col == 0)
            return capacityHeader;
        return col == 1 ? valueHeader : typeName(col - 2);
    }
    // Data rows start at 1, so grid row r shows ladder row r − 1.
    const int ladderRow = row - 1;
    if (col == 0)
        return common::intToStr(capacity(ladderRow));
    if (col == 1)
        return common::intToStr(value(ladderRow));
    return common::intToStr(count(ladderRow, col - 2));
}

} // namespace sorvath
