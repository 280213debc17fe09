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
    , m_values(std::size_t(ladderRows), 0)
    , m_counts(std::size_t(ladderRows) * m_typeNames.size(), 0)
{
}

std::int32_t LoadingTable::count(int ladderRow, int type) const
{
    return m_counts[std::size_t(ladderRow) * m_typeNames.size() + std::size_t(type)];
}

void LoadingTable::setCount(int ladderRow, int type, std::int32_t count)
{
    m_counts[std::size_t(ladderRow) * m_typeNames.size() + std::size_t(type)] = count;
}

std::string LoadingTable::cellText(int col, int row) const
{
    if (row == 0) {
        if (col == 0)
            return capacityHeader;
        return col == 1 ? valueHeader : typeName(col - 2);
    }
    const int ladderRow = row - 1;
    if (col == 0)
        return common::intToStr(capacity(ladderRow));
    if (col == 1)
        return common::intToStr(value(ladderRow));
    return common::intToStr(count(ladderRow, col - 2));
}

} // namespace sorvath
