#pragma once

#include "common/cell_store.h"

#include <optional>
#include <string>

// The input table: one data row per item type, with its name, weight and value.
namespace sorvath {

// Beyond this many types the pie alone takes seconds to lay its legend out.
inline constexpr int maxTypeCount = 1000;

// Sizes the table to the header row and typeCount data rows, writes the column headers and
// numbers the data rows. A count below 1 leaves the header row alone. Cell text outlives the
// change of size. Returns a refusal, and changes nothing, for a count above maxTypeCount.
std::optional<std::string> sizeTypeTable(common::CellStore &types, int typeCount);

// Writes the three sample types into rows 1 to 3, whatever the table's size.
void writeSampleTypes(common::CellStore &types);

} // namespace sorvath
