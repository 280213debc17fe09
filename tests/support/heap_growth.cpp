#include "support/heap_growth.h"

#include <QCoreApplication>
#include <QEvent>

#include <malloc.h>

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#define HEAP_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_UNDER_ADDRESS_SANITIZER 1
#endif
#endif

namespace test_support {
namespace {

constexpr int warmUpRuns = 200;
constexpr int loopRuns = 1000;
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

bool heapGrowthMeasurable()
{
#ifdef HEAP_UNDER_ADDRESS_SANITIZER
    return false;
#else
    return true;
#endif
}

std::size_t heapInUse()
{
    finishQueuedWork();
    // Large blocks are mapped apart from the arenas.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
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
