#include "common/checked_real.h"
#include "common/errors.h"
#include "common/numeric_text.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckedReal, DivisionByZeroAndZeroByZero)
{
    EXPECT_EQ(common::divide(1, 4), 0.25L);
    try {
        common::divide(5, 0);
        ADD_FAILURE();
    } catch (const common::EZeroDivide &error) {
        EXPECT_STREQ(error.what(), "Floating point division by zero");
    }
    try {
        common::divide(0, 0);
        ADD_FAILURE();
    } catch (const common::EInvalidOp &error) {
        EXPECT_STREQ(error.what(), "Invalid floating point operation");
    }
    EXPECT_THROW(common::divide(-0.0L, 0), common::EInvalidOp);
}

TEST(CheckedReal, StoringBeyondTheEightByteRangeOverflows)
{
    EXPECT_EQ(common::toDouble(1e308L), 1e308);
    try {
        common::toDouble(1e400L);
        ADD_FAILURE();
    } catch (const common::EOverflow &error) {
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
    EXPECT_THROW(common::toDouble(-1e309L), common::EOverflow);
    EXPECT_EQ(common::toDouble(1e-400L), 0.0); // underflow is not reported
}

// The extended product of two 8-byte reals, rounded once to 8 bytes, is what the programs keep.
// Formed in 8-byte arithmetic the same product rounds differently in its last bit here, and the
// difference shows in the fifteenth digit of a value that is then read back and used again.
TEST(CheckedReal, ExtendedIntermediatesDifferFromEightByteArithmetic)
{
    testsupport::SeparatorScope point(".");
    const double a = 0.1;
    const double b = 3.0;
    const double c = 0.3;
    // (a * b) + c: in extended the product 0.30000000000000001665 keeps its extra bits for the sum.
    const double extended = common::toDouble((long double)a * b + c);
    volatile double product = a * b; // an 8-byte store of the product
    const double eightByte = product + c;
    EXPECT_NE(extended, eightByte);
    EXPECT_EQ(extended, 0.6);
    EXPECT_EQ(eightByte, 0.6000000000000001);
}

} // namespace
