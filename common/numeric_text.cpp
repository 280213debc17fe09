#include "common/numeric_text.h"

#include "common/errors.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace common {
namespace {

std::string g_decimalSeparator = ".";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void notAnInteger(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void notAFloat(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// Length of the hexadecimal prefix at the start of rest ("$", "x", "X", "0x", "0X"), or 0.
std::size_t hexPrefixLength(std::string_view rest)
{
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        return 1;
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        return 2;
    return 0;
}

// strtold reads the user's locale's separator once Qt has set the locale, so parse in "C".
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

} // namespace

std::int32_t strToInt(std::string_view text, SignedHex signedHex)
{
    std::string_view rest = text;
    while (rest.starts_with(' '))
        rest.remove_prefix(1);
    bool negative = false;
    bool signed_ = false;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        signed_ = true;
        rest.remove_prefix(1);
    }

    if (const std::size_t prefix = hexPrefixLength(rest); prefix > 0) {
        if (signed_ && signedHex == SignedHex::Refused)
            notAnInteger(text);
        rest.remove_prefix(prefix);
        if (rest.empty() || rest.size() > 8)
            notAnInteger(text);
        std::uint32_t pattern = 0;
        for (char c : rest) {
            const int digit = hexDigitValue(c);
            if (digit < 0)
                notAnInteger(text);
            pattern = pattern * 16 + std::uint32_t(digit);
        }
        // Eight hexadecimal digits are a 32-bit pattern: "$FFFFFFFF" is -1.
        return std::int32_t(negative ? 0u - pattern : pattern);
    }

    if (rest.empty())
        notAnInteger(text);
    const std::int64_t limit = negative ? std::int64_t(1) << 31 : (std::int64_t(1) << 31) - 1;
    std::int64_t magnitude = 0;
    for (char c : rest) {
        if (!isDigit(c))
            notAnInteger(text);
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            notAnInteger(text);
    }
    return std::int32_t(negative ? -magnitude : magnitude);
}

std::string intToStr(std::int64_t value)
{
    return std::to_string(value);
}

const std::string &decimalSeparator()
{
    return g_decimalSeparator;
}

void setDecimalSeparator(std::string separator)
{
    g_decimalSeparator = std::move(separator);
}

long double strToFloat(std::string_view text)
{
    std::string_view rest = text;
    auto skipBlanks = [&rest] {
        while (rest.starts_with(' '))
            rest.remove_prefix(1);
    };
    skipBlanks();
    if (rest.empty())
        notAFloat(text);

    bool negative = false;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    // The digits without the separator, and how many of them stand after it.
    std::string digits;
    std::int64_t fractionDigits = 0;
    bool separatorSeen = false;
    const std::string &separator = decimalSeparator();
    while (!rest.empty()) {
        if (isDigit(rest.front())) {
            digits += rest.front();
            if (separatorSeen)
                ++fractionDigits;
            rest.remove_prefix(1);
        } else if (!separatorSeen && !separator.empty() && rest.starts_with(separator)) {
            separatorSeen = true;
            rest.remove_prefix(separator.size());
        } else {
            break;
        }
    }

    // A lone separator reads as 0, but a sign or an exponent alone is no number.
    if (digits.empty() && !separatorSeen)
        notAFloat(text);

    std::int64_t exponent = 0;
    if (rest.starts_with('e') || rest.starts_with('E')) {
        rest.remove_prefix(1);
        bool negativeExponent = false;
        if (rest.starts_with('+') || rest.starts_with('-')) {
            negativeExponent = rest.front() == '-';
            rest.remove_prefix(1);
        }
        // No exponent digits read as 0; a huge exponent is capped, it is out of range either way.
        while (!rest.empty() && isDigit(rest.front())) {
            exponent = std::min<std::int64_t>(exponent * 10 + (rest.front() - '0'), 100'000'000);
            rest.remove_prefix(1);
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    skipBlanks();
    if (!rest.empty())
        notAFloat(text);

    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return negative ? -0.0L : 0.0L;
    const std::string normalised = digits.substr(firstNonZero) + "e" + std::to_string(exponent - fractionDigits);

    // strtold rounds once to the nearest extended real; only overflow is an error, underflow is not.
    const long double magnitude = strtold_l(normalised.c_str(), nullptr, cLocale());
    if (std::isinf(magnitude))
        notAFloat(text);
    return negative ? -magnitude : magnitude;
}

std::string floatToStr(long double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0)
        return "0";

    // First to 18 significant digits, ties to even (as printf rounds the exact binary value) ...
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    const std::string scientific = buffer;
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, 17);
    int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1) + 1; // value = 0.d1d2... * 10^exponent

    // ... then to 15, a 16th digit of 5 or more rounding up.
    const bool roundUp = digits[15] >= '5';
    digits.resize(15);
    if (roundUp) {
        int i = 14;
        while (i >= 0 && digits[std::size_t(i)] == '9')
            digits[std::size_t(i--)] = '0';
        if (i >= 0) {
            ++digits[std::size_t(i)];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    const std::string &separator = decimalSeparator();
    std::string text = value < 0 ? "-" : "";
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            text += "0" + separator + std::string(std::size_t(-exponent), '0') + digits;
        } else if (digits.size() <= std::size_t(exponent)) {
            text += digits + std::string(std::size_t(exponent) - digits.size(), '0');
        } else {
            text += digits.substr(0, std::size_t(exponent)) + separator + digits.substr(std::size_t(exponent));
        }
    } else {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += separator + digits.substr(1);
        text += "E" + std::to_string(exponent - 1);
    }
    return text;
}

std::int64_t truncToInt(long double value)
{
    constexpr long double bound = 9223372036854775808.0L; // 2^63
    if (std::isnan(value) || value >= bound || value < -bound)
        throw EInvalidOp();
    return std::int64_t(value);
}

std::int64_t roundHalfEven(long double value)
{
    // rintl rounds in the current mode, which the programs never change from to-nearest-even. It
    // differs from nearbyintl only in raising the inexact flag, which nothing reads, and it is a
    // single instruction where nearbyintl saves and restores the whole floating-point state.
    return truncToInt(std::rintl(value));
}

} // namespace common
