#include "platform/WorkerPool.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <mutex>

namespace {

// The pools the program shares, made at their first use.
std::mutex sharedMutex;
WorkerPool* sharedPool = nullptr;
WorkerPool* lastingPool = nullptr;

// Called by the application object's destructor: the shared pools' threads end while Qt's
// fonts, which each of them may hold a cache of, still stand.
void endSharedPools()
{
    WorkerPool* ending[] = {nullptr, nullptr};
    {
        const std::lock_guard lock(sharedMutex);
        std::swap(ending[0], sharedPool);
        std::swap(ending[1], lastingPool);
    }
    for (WorkerPool* pool : ending)
        delete pool;
}

WorkerPool& sharedOne(WorkerPool*& pool, unsigned threads, bool lasting)
{
    const std::lock_guard lock(sharedMutex);
    if (!pool) {
        if (!sharedPool && !lastingPool)
            qAddPostRoutine(endSharedPools);
        pool = new WorkerPool(threads, lasting);
    }
    return *pool;
}

}  // namespace

WorkerPool::WorkerPool(unsigned threads, bool lasting) : threads_(std::make_unique<QThreadPool>())
{
    threads_->setMaxThreadCount(int(std::max(threads, 1u)));
    if (lasting)
        threads_->setExpiryTimeout(-1);
}

// The pool's destructor waits for the work queued and for its threads to end.
WorkerPool::~WorkerPool() = default;

WorkerPool& WorkerPool::shared()
{
    return sharedOne(sharedPool, unsigned(std::max(QThread::idealThreadCount(), 1)), false);
}

WorkerPool& WorkerPool::lasting()
{
    constexpr int MostLasting = 4;
    return sharedOne(lastingPool, unsigned(std::clamp(QThread::idealThreadCount(), 1, MostLasting)), true);
}

unsigned WorkerPool::size() const
{
    return unsigned(threads_->maxThreadCount());
}

void WorkerPool::post(std::unique_ptr<QRunnable> task)
{
    task->setAutoDelete(true);
    HandedOver(task.get());
    threads_->start(task.release());
}
