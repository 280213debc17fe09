/*
 * Checks that solving again and again, and changing the scale again and again, leave no heap
 * memory behind from one run to the next. The fixture shows the form with its splash and waits
 * until the splash has been shown. It then clicks Button2 and Button4 so the tables are filled and
 * unlocked at height 5. Each test passes one run as a lambda to test_support::heapGrowthPerRun,
 * compares the result with flatHeapBytesPerRun and expects no box to have been recorded.
 */
#include "vantrel/unit1.h"
#include "vantrel/unit3.h"

#include "common/dialogs.h"
#include "common/forms.h"
#include "support/heap_growth.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The main window after start-up with "Краски" accepted at height 5; boxes are recorded.
class VantrelHeap : public testing::Test {
protected:
    VantrelHeap()
    {
        form.setSplash(splash);
        form.show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !splashShowings.shown().empty(); }));
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QTest::mouseClick(form.Button4, Qt::LeftButton);
    }

    // These recorders are declared ahead of the form, so they are constructed before it and see
    // its start-up, and they are destroyed after it.
    common::ScopedBoxRecorder boxes;
    common::ScopedModalRecorder splashShowings;
    vantrel::TForm1 form;
    vantrel::TVantrel1 splash;
};

TEST_F(VantrelHeap, ComputingAgainAndAgainKeepsNoMemory)
{
    // Where heap use cannot be measured the test is skipped, rather than passing on a number that
    // means nothing.
    if (!test_support::heapGrowthMeasurable())
        GTEST_SKIP() << test_support::heapNotMeasurable;
    const double growth = test_support::heapGrowthPerRun([this] {
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        // The answer list keeps every run's lines until it is cleared: that memory is shown.
        QTest::mouseClick(form.Button5, Qt::LeftButton);
    });
    EXPECT_LE(growth, test_support::flatHeapBytesPerRun) << "bytes kept a run";
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(VantrelHeap, TypingScalesAgainAndAgainKeepsNoMemory)
{
    if (!test_support::heapGrowthMeasurable())
        GTEST_SKIP() << test_support::heapNotMeasurable;
    form.Edit1->setFocus();
    int run = 0;
    const double growth = test_support::heapGrowthPerRun([&] {
        form.Edit1->selectAll();
        // The first run types 3 and the next types 2, alternating after that, so each run really
        // changes the scale text instead of rewriting the same value.
        QTest::keyClick(form.Edit1, run++ % 2 ? Qt::Key_2 : Qt::Key_3);
    });
    EXPECT_LE(growth, test_support::flatHeapBytesPerRun) << "bytes kept a run";
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
