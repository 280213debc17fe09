#pragma once

#include <cstddef>
#include <functional>

// Whether a job, run again and again as a person repeats it, keeps memory it never gives back.
// Memory that is held rather than lost escapes the leak check at exit, so the heap in use is
// read around a long loop of runs instead.
namespace test_support {

// The bytes the heap holds in use now, after everything Qt had queued, deferred deletes included.
std::size_t heapInUse();

// The heap's average growth per run, in bytes, over a loop of runs after a warm-up; the least of a
// few such loops in a row, stopping at the first that stays under flatHeapBytesPerRun. Qt's queued
// work is done after every run, as the event loop does it between a person's actions.
double heapGrowthPerRun(const std::function<void()> &job);

// A job that keeps nothing grows the heap by less than this a run on average; one that keeps
// even a small object each run grows it by far more.
inline constexpr double flatHeapBytesPerRun = 16;

} // namespace test_support
