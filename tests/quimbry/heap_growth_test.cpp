/*
 * Repeats each of the main form's everyday jobs many times on the shown Quimbry forms. It checks
 * that the heap grows by no more than a flat allowance per run. Each parameter is a named job that
 * takes the fixture and the run number. test_support::heapGrowthPerRun drives the repetitions and
 * returns the growth per run. Where the heap cannot be measured, the test is skipped.
 */
#include "form_fixture.h"

#include "common/forms.h"
#include "support/heap_growth.h"

#include <functional>
#include <ostream>
#include <string>

using quimbrytest::QuimbryForms;

namespace {

// What a person repeats; the run's number lets a step change go back and forth.
struct RepeatedJob {
    std::string name;
    std::function<void(QuimbryForms &, int run)> run;
};

void PrintTo(const RepeatedJob &job, std::ostream *out)
{
    *out << job.name;
}

class QuimbryHeap : public QuimbryForms, public testing::WithParamInterface<RepeatedJob> {};

TEST_P(QuimbryHeap, RepeatingAJobKeepsNoMemory)
{
    if (!test_support::heapGrowthMeasurable())
        GTEST_SKIP() << test_support::heapNotMeasurable;
    showActive();
    // Counted up after each call so that alternating jobs can tell even runs from odd. TypeAStep
    // types "4" on run 0 and "3" on run 1.
    int run = 0;
    const double growth = test_support::heapGrowthPerRun([&] { GetParam().run(*this, run++); });
    EXPECT_LE(growth, test_support::flatHeapBytesPerRun) << "bytes kept a run";
}

INSTANTIATE_TEST_SUITE_P(
    EveryJob, QuimbryHeap,
    testing::Values(
        RepeatedJob{"Compute", [](QuimbryForms &f, int) { f.click("Ras"); }},
        RepeatedJob{"TypeAStep", [](QuimbryForms &f, int run) { f.type(run % 2 ? "3" : "4"); }},
        RepeatedJob{"PickAStep", [](QuimbryForms &f, int run) { f.pick(run % 2 ? 2 : 3); }},
        RepeatedJob{"ScrollAStep",
                    [](QuimbryForms &f, int run) {
                        f.scrollTo(run % 2 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
                    }},
        RepeatedJob{"OpenAndCloseTheCharts",
                    [](QuimbryForms &f, int) {
                        // The recorder's callback clicks the chart window's own close button, so
                        // each run opens and closes the window once.
                        common::ScopedModalRecorder charts(
                            [](QDialog &window) { window.findChild<QPushButton *>("BitBtn1")->click(); });
                        f.click("BitBtn1");
                    }}),
    [](const testing::TestParamInfo<RepeatedJob> &info) { return info.param.name; });

} // namespace
