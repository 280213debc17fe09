/*
 * Pins the number and text conversions in common. strToInt reads decimal and hexadecimal forms
 * within 32 bits, and intToStr writes plain decimal. floatToStr writes general format with fifteen
 * significant digits; strToFloat reads the locale's decimal separator. Two helpers cover
 * truncation and half-even rounding. Failures are checked by the exact EConvertError message,
 * which quotes the input. SeparatorScope fixes the decimal separator for one test, so the float
 * texts come out the same under any locale.
 */
#include "common/errors.h"
#include "common/numeric_text.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using common::EConvertError;
using common::SignedHex;
using testsupport::SeparatorScope;

namespace {

// One input text and the value strToInt must return for it.
struct IntCase {
    const char *text;
    std::int32_t value;
};

TEST(StrToInt, ReadsDecimalAndHexadecimalForms)
{
    // '$', 'x', 'X' and '0x' all mark hexadecimal. A hex text fills 32 bits as two's complement,
    // so $FFFFFFFF reads as -1 and 0X80000000 as INT32_MIN. A sign may stand before the prefix.
    const IntCase cases[] = {
        {"0", 0},           {"42", 42},       {"+7", 7},        {"-15", -15},
        {"   12", 12},      {"007", 7},       {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},           {"$FFFFFFFF", -1}, {"$ff", 255},
        {"x10", 16},        {"X1a", 26},      {"0x7FFFFFFF", 2147483647},
        {"0X80000000", INT32_MIN},            {"-$10", -16},    {"+0x10", 16},
    };
    for (const IntCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(common::strToInt(c.text), c.value);
    }
}

TEST(StrToInt, RefusesWhatIsNoInteger)
{
    // Leading blanks are read but trailing ones are refused. 2147483648 and -2147483649 lie one
    // past each end of int32, and $123456789 needs nine hex digits, more than 32 bits. A prefix or
    // sign with no digits is refused, and so are exponents and fractions.
    const char *texts[] = {"",   " ",    "abc",  "5 ",  "1.5",      "2147483648", "-2147483649",
                           "$",  "0x",   "$123456789", "$G", "- 5", "+",  "--1",  "1e3"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        try {
            common::strToInt(text);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError &error) {
            // The message carries no full stop; the error box adds one when shown.
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

// SignedHex::Refused rejects a sign before a hexadecimal prefix but still reads unsigned hex and
// signed decimal. Called without the argument, as in the first test, strToInt accepts "-$10".
TEST(StrToInt, SignBeforeHexadecimalOnlyWhereAccepted)
{
    EXPECT_EQ(common::strToInt("-$10", SignedHex::Accepted), -16);
    EXPECT_THROW(common::strToInt("-$10", SignedHex::Refused), EConvertError);
    EXPECT_THROW(common::strToInt("+x10", SignedHex::Refused), EConvertError);
    EXPECT_EQ(common::strToInt("$10", SignedHex::Refused), 16);
    EXPECT_EQ(common::strToInt("-10", SignedHex::Refused), -10);
}

TEST(IntToStr, PlainDecimal)
{
    EXPECT_EQ(common::intToStr(0), "0");
    EXPECT_EQ(common::intToStr(-45), "-45");
    EXPECT_EQ(common::intToStr(1000000), "1000000");
}

struct FloatTextCase {
    long double value;
    const char *text;
};

TEST(FloatToStr, GeneralFormatWithFifteenDigits)
{
    SeparatorScope point(".");
    const FloatTextCase cases[] = {
        {38.0L / 3, "12.6666666666667"},
        {79200, "79200"},
        {0.000123L, "0.000123"},
        {-1.11022302462516e-16L, "-1.11022302462516E-16"},
        {1e20L, "1E20"},
        {1e15L, "1E15"},
        {123456789012345.0L, "123456789012345"},
        {0.0001L, "0.0001"},
        {0.00001L, "1E-5"},
        {-0.0L, "0"},
        {0, "0"},
        {-3, "-3"},
        {0.1 + 0.2, "0.3"},                 // the 8-byte sum 0.30000000000000004
        {double(0.2), "0.2"},
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {999999999999999.5L, "1E15"},        // the carry lengthens the integer part
        {89.99999999999994, "89.9999999999999"},
        {1e-310, "9.99999999999997E-311"},  // a denormal 8-byte value keeps fewer bits
    };
    // SCOPED_TRACE names the expected text in any failure, since the values themselves print
    // imprecisely.
    for (const FloatTextCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(common::floatToStr(c.value), c.text);
    }
}

TEST(FloatToStr, RoundsTo18DigitsBeforeFifteen)
{
    SeparatorScope point(".");
    // 0.1234567890123449999 rounds to 18 digits as ...345000 and then up at the 16th digit,
    // where one rounding straight to 15 would keep ...344.
    EXPECT_EQ(common::floatToStr(0.1234567890123449999L), "0.123456789012345");
}

TEST(FloatToStr, UsesTheDecimalSeparator)
{
    // With ',' as the separator the comma replaces the point in plain and exponent forms alike.
    SeparatorScope comma(",");
    EXPECT_EQ(common::floatToStr(0.2), "0,2");
    EXPECT_EQ(common::floatToStr(-1.5e-20L), "-1,5E-20");
}

struct ParseCase {
    const char *text;
    long double value;
};

// Blanks around the number are skipped. A lone separator reads as 0, and an 'E' with no digits
// after it is ignored. A huge exponent is still read when the mantissa is zero or the value
// underflows to 0, and 1E400 equals the long double literal 1e400L.
TEST(StrToFloat, ReadsTheLocaleFormat)
{
    SeparatorScope point(".");
    const ParseCase cases[] = {
        {"6", 6},          {"6.0", 6},       {"  -2.5  ", -2.5L}, {"+3", 3},
        {".", 0},          {"5E", 5},        {"5e+2", 500},       {"1.5E-3", 1.5e-3L},
        {".25", 0.25L},    {"7.", 7},        {"0.1", 0.1L},       {"1E400", 1e400L},
        {"0E99999", 0},    {"1E-99999", 0},  {".E5", 0},          {" -. ", 0},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(common::strToFloat(c.text), c.value);
    }
}

// Exact equality with long double literals means the parse keeps more precision than double,
// rounding to the nearest extended value.
TEST(StrToFloat, ReadsTheNearestExtendedReal)
{
    SeparatorScope point(".");
    // 19 significant digits, scaled within 27 powers of ten.
    EXPECT_EQ(common::strToFloat("1234567890123456789"), 1234567890123456789.0L);
    EXPECT_EQ(common::strToFloat("0.3333333333333333333"), 0.3333333333333333333L);
    EXPECT_EQ(common::strToFloat("1.00000000000000000001E-20"), 1e-20L);
}

TEST(StrToFloat, RefusesWhatIsNoNumber)
{
    // With ',' as the separator, "0.5" is refused and "1,2,3" has one separator too many. "1E5000"
    // is out of range.
    SeparatorScope comma(",");
    // A sign or an exponent alone is no number: the number part needs a digit or the separator.
    const char *texts[] = {"",   "   ", "abc", "0.5", "1,2,3", "5x",   "1E5000", "--1",
                           "1 2", "+",  "-",   " - ", "E5",    "e",    "+E2",    "-e+1"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        try {
            common::strToFloat(text);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError &error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
    // Blanks around a comma-separated value are still accepted under this separator.
    EXPECT_EQ(common::strToFloat(" 0,5 "), 0.5L);
}

TEST(TruncAndRound, TowardsZeroAndHalvesToEven)
{
    // truncToInt drops the fraction towards zero for either sign.
    EXPECT_EQ(common::truncToInt(2.9L), 2);
    EXPECT_EQ(common::truncToInt(-2.9L), -2);
    // Exact halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -0.5 to 0, -1.5 to -2. Anything
    // just above a half, such as 0.5000001, goes up.
    const std::pair<long double, std::int64_t> halves[] = {{2.5L, 2}, {3.5L, 4}, {-0.5L, 0}, {-1.5L, -2}, {0.5000001L, 1}};
    for (auto [value, rounded] : halves) {
        SCOPED_TRACE(double(value));
        EXPECT_EQ(common::roundHalfEven(value), rounded);
    }
    // A value beyond the integer range, or NaN, raises EInvalidOp.
    EXPECT_THROW(common::truncToInt(1e30L), common::EInvalidOp);
    EXPECT_THROW(common::roundHalfEven(std::numeric_limits<long double>::quiet_NaN()), common::EInvalidOp);
}

} // namespace
