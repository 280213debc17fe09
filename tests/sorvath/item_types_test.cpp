/*
 * Tests the type table helpers on a bare CellStore, without the window. sizeTypeTable sets the row
 * count to the type count plus a header row and writes the headers and row numbers. It returns no
 * message on success and the refusal text when the count is over the limit. writeSampleTypes fills
 * the three sample rows.
 */
#include "sorvath/item_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using common::CellStore;

// Reads cells past the row count too, since the store keeps text in rows outside its current size.
std::vector<std::string> column(const CellStore &types, int col, int rows)
{
    std::vector<std::string> texts;
    for (int row = 0; row < rows; ++row)
        texts.push_back(types.cell(col, row));
    return texts;
}

TEST(ItemTypes, SizingWritesHeadersAndRowNumbersAndKeepsCellText)
{
    CellStore types(4, 4);
    sorvath::writeSampleTypes(types);
    // Two types give 3 rows; row 3 keeps its sample text but gets no row number.
    ASSERT_FALSE(sorvath::sizeTypeTable(types, 2));
    EXPECT_EQ(types.rowCount(), 3);
    EXPECT_EQ(column(types, 0, 4), (std::vector<std::string>{"", "1", "2", ""}));
    EXPECT_EQ(types.cell(1, 0), "Название типа");
    EXPECT_EQ(types.cell(2, 0), "Вес типа");
    EXPECT_EQ(types.cell(3, 0), "Ценность типа");
    EXPECT_EQ(types.cell(1, 3), "тип С"); // cut away, still stored

    // Growing to 5 numbers every row and brings the cut "тип С" back; rows 4 and 5 have no text.
    ASSERT_FALSE(sorvath::sizeTypeTable(types, 5));
    EXPECT_EQ(types.rowCount(), 6);
    EXPECT_EQ(column(types, 0, 6), (std::vector<std::string>{"", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(column(types, 1, 6), (std::vector<std::string>{"Название типа", "тип А", "тип В", "тип С", "", ""}));
}

TEST(ItemTypes, ACountBelow1LeavesTheHeaderRowAlone)
{
    // A zero or negative count leaves only the header row, with no row number written below it.
    for (int count : {0, -3}) {
        SCOPED_TRACE(count);
        CellStore types(4, 4);
        ASSERT_FALSE(sorvath::sizeTypeTable(types, count));
        EXPECT_EQ(types.rowCount(), 1);
        EXPECT_EQ(types.cell(0, 1), "");
        EXPECT_EQ(types.cell(1, 0), "Название типа");
    }
}

TEST(ItemTypes, TooManyTypesAreRefusedWithNothingChanged)
{
    CellStore types(4, 4);
    // Exactly the limit is accepted and gives maxTypeCount + 1 rows.
    EXPECT_FALSE(sorvath::sizeTypeTable(types, sorvath::maxTypeCount));
    EXPECT_EQ(types.rowCount(), sorvath::maxTypeCount + 1);

    CellStore untouched(4, 4);
    // Anything over the limit, up to the largest int, is refused before the store changes, so even
    // the header stays unwritten.
    for (int count : {sorvath::maxTypeCount + 1, 2147483647}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(sorvath::sizeTypeTable(untouched, count), "Слишком много типов: не более 1000.");
        EXPECT_EQ(untouched.rowCount(), 4);
        EXPECT_EQ(untouched.cell(1, 0), "");
    }
}

TEST(ItemTypes, TheSampleIsNineCellsWithCyrillicLetters)
{
    CellStore types(4, 2);
    // Sample rows are written up to row 3 even though the store has only 2 rows. Column 0 and row
    // 4 stay untouched.
    sorvath::writeSampleTypes(types);
    EXPECT_EQ(types.rowCount(), 2);
    // The escapes pin the Cyrillic letters А, В and С, not their Latin look-alikes.
    EXPECT_EQ(column(types, 1, 4), (std::vector<std::string>{"", "тип \u0410", "тип \u0412", "тип \u0421"}));
    EXPECT_EQ(column(types, 2, 4), (std::vector<std::string>{"", "1", "2", "3"}));
    EXPECT_EQ(column(types, 3, 4), (std::vector<std::string>{"", "4", "9", "13"}));
    EXPECT_EQ(column(types, 0, 4), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(types.cell(1, 4), "");
}

} // namespace
