#include "QtWorkerThreads.h"

#include "ThreadMemory.h"
#include "UsableProcessors.h"

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

void KeepQtWorkerThreads()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = int(UsableProcessors());
    pool.setMaxThreadCount(threads);
    pool.setStackSize(uint(ThreadStackSize));
    pool.setExpiryTimeout(-1);
    // One piece of work for each thread, each held until all have started, so that each gets a
    // thread of its own.
    const auto started = std::make_shared<QSemaphore>();
    const auto release = std::make_shared<QSemaphore>();
    for (int k = 0; k < threads; ++k)
        pool.start([started, release] {
            started->release();
            release->acquire();
        });
    constexpr int MostWaitMs = 5000;
    started->tryAcquire(threads, MostWaitMs);
    release->release(threads);
}
