#pragma once

#include <cstddef>
#include <functional>

// Whether a job, run again and again as a person repeats it, keeps memory it never gives back.
// Memory that is held rather than lost escapes the leak check at exit, so the heap in use is
// read around a long loop of runs instead.
namespace test_support {

// Whether glibc's heap counters see the program's memory. Under AddressSanitizer they don't, and
// the sanitizer's own count of allocated bytes moved by kilobytes over loops that kept nothing:
// averaging that out would take loops far too long for its slower runs.
bool heapGrowthMeasurable();
inline constexpr const char *heapNotMeasurable = "AddressSanitizer keeps a heap of its own";

// The bytes the heap holds in use now, after everything Qt had queued, deferred deletes included.
std::size_t heapInUse();

// A job that keeps nothing measures a few bytes a run, up to some twenty on a loaded machine,
// where the allocator's caches hold more at one reading than at another; a job that keeps the
// chart items of a redraw, a few hundred bytes each time, measures far more.
inline constexpr double flatHeapBytesPerRun = 64;

// How a measurement runs: the runs before the first reading, the runs between two readings, the
// growth a run may show and still count as flat, and what brings the program to rest before each
// reading besides Qt's queued work.
struct HeapRuns {
    int warmUp = 200;
    int loop = 1000;
    double flatBytesPerRun = flatHeapBytesPerRun;
    std::function<void()> beforeReading;
};

// The heap's average growth per run, in bytes, over a loop of runs after a warm-up; the least of a
// few such loops in a row, stopping at the first that stays flat. Qt's queued work is done after
// every run, as the event loop does it between a person's actions.
double heapGrowthPerRun(const std::function<void()> &job, const HeapRuns &runs = {});

} // namespace test_support
