/*
 * Turns extended division and narrowing into the programs' exceptions instead of silent infinities
 * or NaNs.
 */
#include "common/checked_real.h"

#include "common/errors.h"

#include <cmath>

namespace common {

long double divide(long double a, long double b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    if (std::isinf(a) && std::isinf(b))
        throw EInvalidOp();
    return a / b;
}

double toDouble(long double value)
{
    const double stored = double(value);
    // Only an infinity created by the narrowing is an overflow; a value that was already infinite
    // passes through.
    if (std::isinf(stored) && !std::isinf(value))
        throw EOverflow();
    return stored;
}

} // namespace common
