#include "support/heap_growth.h"

#include <QCoreApplication>
#include <QEvent>

#include <malloc.h>

#include <algorithm>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define HEAP_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_UNDER_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef HEAP_UNDER_ADDRESS_SANITIZER
// Part of the sanitizer runtime's public interface; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace test_support {
namespace {

#ifdef HEAP_UNDER_ADDRESS_SANITIZER
// AddressSanitizer runs the jobs several times slower; a few hundred runs still show a leak of a
// few hundred bytes a run.
constexpr int warmUpRuns = 50;
constexpr int loopRuns = 200;
#else
constexpr int warmUpRuns = 200;
constexpr int loopRuns = 1000;
#endif
// A cache that fills slowly (glyphs, pixmaps, a growing hash table) may still grow in the first
// loop; memory kept by every run grows the heap in each of them.
constexpr int loops = 3;

void finishQueuedWork()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void runRepeatedly(const std::function<void()> &job, int runs)
{
    for (int run = 0; run < runs; ++run) {
        job();
        finishQueuedWork();
    }
}

} // namespace

std::size_t heapInUse()
{
    finishQueuedWork();
#ifdef HEAP_UNDER_ADDRESS_SANITIZER
    // AddressSanitizer allocates from a heap of its own, which glibc's counters never see.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped apart from the arenas.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

double heapGrowthPerRun(const std::function<void()> &job)
{
    runRepeatedly(job, warmUpRuns);
    double least = 0;
    for (int loop = 0; loop < loops; ++loop) {
        const std::size_t before = heapInUse();
        runRepeatedly(job, loopRuns);
        const double growth = (double(heapInUse()) - double(before)) / loopRuns;
        least = loop == 0 ? growth : std::min(least, growth);
        if (least <= flatHeapBytesPerRun)
            break;
    }
    return least;
}

} // namespace test_support
