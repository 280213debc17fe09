/*
 * Loads the sample once, then solves it again and again through the main window, requiring the
 * heap to stay flat per run and no message box to appear.
 */
#include "form_fixture.h"

#include "common/dialogs.h"
#include "support/heap_growth.h"

namespace {

using MellorinHeap = mellorintest::FormFixture;

TEST_F(MellorinHeap, SolvingAgainAndAgainKeepsNoMemory)
{
    if (!test_support::heapGrowthMeasurable())
        GTEST_SKIP() << test_support::heapNotMeasurable;
    common::ScopedBoxRecorder boxes;
    trigger("N6");
    // Only "N3" runs inside the measured callback, so loading the sample is not counted in the
    // growth.
    const double growth = test_support::heapGrowthPerRun([this] { trigger("N3"); });
    EXPECT_LE(growth, test_support::flatHeapBytesPerRun) << "bytes kept a run";
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
