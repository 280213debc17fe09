/*
 * Runs the sample once at capacity 50, then measures heap growth over repeated clicks of Button3
 * and requires it to stay within a flat per-run bound with no error box; skips where the heap
 * can't be measured.
 */
#include "form_fixture.h"

#include "common/dialogs.h"
#include "support/heap_growth.h"

#include <QTest>

namespace {

using SorvathHeap = sorvath_test::SorvathForm;

TEST_F(SorvathHeap, ComputingAgainAndAgainKeepsNoMemory)
{
    if (!test_support::heapGrowthMeasurable())
        GTEST_SKIP() << test_support::heapNotMeasurable;
    common::ScopedBoxRecorder boxes;
    runSample("50");
    const double growth =
        test_support::heapGrowthPerRun([this] { QTest::mouseClick(button3, Qt::LeftButton); });
    EXPECT_LE(growth, test_support::flatHeapBytesPerRun) << "bytes kept a run";
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
