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

double heapGrowthPerRun(const std::function<void()> &job, const HeapRuns &runs)
{
    const auto reading = [&runs] {
        if (runs.beforeReading)
            runs.beforeReading();
        return double(heapInUse());
    };
    runRepeatedly(job, runs.warmUp);
    double least = 0;
    for (int loop = 0; loop < loops; ++loop) {
        const double before = reading();
        runRepeatedly(job, runs.loop);
        const double growth = (reading() - before) / runs.loop;
        least = loop == 0 ? growth : std::min(least, growth);
        if (least <= runs.flatBytesPerRun)
            break;
    }
    return least;
}

} // namespace test_support
