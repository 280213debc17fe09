#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the user types and reads them: the conversions between text and numbers.
// Every failure raises common::EConvertError with the user's text in its message.
namespace common {

// Whether a "+" or "-" may stand before the hexadecimal form ("-$10" reads as -16).
enum class SignedHex { Accepted, Refused };

std::int32_t strToInt(std::string_view text, SignedHex signedHex = SignedHex::Accepted);
std::string intToStr(std::int64_t value);

// The decimal separator of reals, read once from the user's locale at start-up.
const std::string &decimalSeparator();
void setDecimalSeparator(std::string separator);

long double strToFloat(std::string_view text);
// General format, at most 15 significant digits.
std::string floatToStr(long double value);

// Truncation towards zero; raises EInvalidOp when the result is no 64-bit integer.
std::int64_t truncToInt(long double value);
// Rounding halves to the even neighbour; raises EInvalidOp when the result is no 64-bit integer.
std::int64_t roundHalfEven(long double value);

} // namespace common
