/*
 * Reads the table height from its text and throws TableTooTall, whose message names the limit, for
 * heights above maxTableHeight.
 */
#include "vantrel/table_height.h"

#include "common/numeric_text.h"

namespace vantrel {

TableTooTall::TableTooTall()
    : common::Exception("Высота таблицы не может быть больше " + std::to_string(maxTableHeight) + ".")
{
}

int readTableHeight(const std::string &text)
{
    const int height = common::strToInt(text);
    if (height > maxTableHeight)
        throw TableTooTall();
    return height;
}

} // namespace vantrel
