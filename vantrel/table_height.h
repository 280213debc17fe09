#pragma once

#include "common/errors.h"

#include <string>

namespace vantrel {

// The tallest table the program handles: the height label promises no more than this.
constexpr int maxTableHeight = 30;

// Raised where a height above maxTableHeight would be used; it changes nothing before it.
class TableTooTall : public common::Exception {
public:
    TableTooTall();
};

// The table height N from Edit3's text, converted at each use: EConvertError for text that is
// no integer, TableTooTall above maxTableHeight. Heights of 0 and below pass (a one-row table).
int readTableHeight(const std::string &text);

} // namespace vantrel
