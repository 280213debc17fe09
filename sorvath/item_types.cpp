/*
 * Prepares the input table of item types in a CellStore. sizeTypeTable sets the table's rows,
 * writes its headers and numbers the rows. writeSampleTypes fills three sample rows.
 */
#include "sorvath/item_types.h"

#include "common/numeric_text.h"

#include <QString>

namespace sorvath {

std::optional<std::string> sizeTypeTable(common::CellStore &types, int typeCount)
{
    // The count is checked before anything is written, so a refusal leaves the table as it was.
    if (typeCount > maxTypeCount)
        return QString::fromUtf8("Слишком много типов: не более %1.").arg(maxTypeCount).toStdString();
    // Row 0 holds the headers, and rows 1 to typeCount hold the types; column 0 is left for the
    // row numbers.
    types.setRowCount(typeCount + 1);
    types.setCell(1, 0, "Название типа");
    types.setCell(2, 0, "Вес типа");
    types.setCell(3, 0, "Ценность типа");
    // With a count of 0 or less, this loop writes nothing.
    for (int row = 1; row <= typeCount; ++row)
        types.setCell(0, row, common::intToStr(row));
    return std::nullopt;
}

void writeSampleTypes(common::CellStore &types)
{
    struct Sample {
        const char *name;
        const char *weight;
        const char *value;
    };
    // The names end in the Cyrillic capitals А, В and С.
    static const Sample samples[] = {{"тип А", "1", "4"}, {"тип В", "2", "9"}, {"тип С", "3", "13"}};
    // Rows 1 to 3 are written in turn, one per sample.
    int row = 1;
    for (const Sample &sample : samples) {
        types.setCell(1, row, sample.name);
        types.setCell(2, row, sample.weight);
        types.setCell(3, row, sample.value);
        ++row;
    }
}

} // namespace sorvath
