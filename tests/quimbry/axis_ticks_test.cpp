/*
 * Checks that quimbry::roundTicks covers a range with round, evenly spaced ticks. It compares the
 * tick texts under a point separator, across spans from tiny to near the largest double.
 */
#include "common/numeric_text.h"
#include "quimbry/axis_ticks.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Formats each tick with the program's own formatting, so the test compares what a label would
// show.
std::vector<std::string> texts(const std::vector<long double> &ticks)
{
    std::vector<std::string> result;
    for (const long double tick : ticks)
        result.push_back(common::floatToStr(tick));
    return result;
}

TEST(QuimbryAxisTicks, RoundValuesTakeInTheRangeAtAnyMagnitude)
{
    // The expected texts use '.', so the separator is fixed for the whole test whatever the
    // locale.
    testsupport::SeparatorScope point(".");
    struct Case {
        const char *name;
        long double low;
        long double high;
        std::vector<std::string> ticks;
    };
    // Ticks start at or below low and end at or above high. For -3 to 7 the step is 2.5, which
    // gives -5 through 7.5.
    const std::vector<Case> cases = {
        {"the defaults' lines", 0, 0.999999465738028L, {"0", "0.25", "0.5", "0.75", "1"}},
        {"a bound on a tick stays the last", 0, 1, {"0", "0.25", "0.5", "0.75", "1"}},
        {"steps of two tenths", 0, 0.7L, {"0", "0.2", "0.4", "0.6", "0.8"}},
        {"1E200 as a double", 0, 1E200, {"0", "2.5E199", "5E199", "7.5E199", "1E200"}},
        {"negative values", -3, 7, {"-5", "-2.5", "0", "2.5", "5", "7.5"}},
        {"near the largest double", -1.7E308L, 0, {"-2E308", "-1.5E308", "-1E308", "-5E307", "0"}},
        {"a narrow span", 0.99999L, 1, {"0.99999", "0.9999925", "0.999995", "0.9999975", "1"}},
        {"a tiny span", 0, 1E-300L, {"0", "2.5E-301", "5E-301", "7.5E-301", "1E-300"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts(quimbry::roundTicks(c.low, c.high)), c.ticks);
    }
}

} // namespace
