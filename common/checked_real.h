#pragma once

// Real arithmetic with the errors the programs report: long double is the 80-bit extended real.
namespace common {

// a / b in extended precision; raises EZeroDivide for x / 0 and EInvalidOp for 0 / 0.
long double divide(long double a, long double b);

// Stores an extended value as an 8-byte real (rounding to nearest); raises EOverflow when it
// lies beyond the 8-byte range.
double toDouble(long double value);

} // namespace common
