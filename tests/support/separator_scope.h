#pragma once

#include "common/numeric_text.h"

#include <string>

namespace testsupport {

// Sets the decimal separator for one test and puts the previous one back.
class SeparatorScope {
public:
    explicit SeparatorScope(std::string separator)
        : m_previous(common::decimalSeparator())
    {
        common::setDecimalSeparator(std::move(separator));
    }
    ~SeparatorScope() { common::setDecimalSeparator(m_previous); }
    SeparatorScope(const SeparatorScope &) = delete;
    SeparatorScope &operator=(const SeparatorScope &) = delete;

private:
    std::string m_previous;
};

} // namespace testsupport
