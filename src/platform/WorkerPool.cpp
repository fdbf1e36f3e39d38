#include "platform/WorkerPool.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <mutex>

namespace {

std::mutex sharedMutex;
WorkerPool* sharedPool = nullptr;

// Called by the application object's destructor: the shared pool's threads end while Qt's
// fonts, which each of them may hold a cache of, still stand.
void endSharedPool()
{
    WorkerPool* ending = nullptr;
    {
        const std::lock_guard lock(sharedMutex);
        std::swap(ending, sharedPool);
    }
    delete ending;
}

}  // namespace

WorkerPool::WorkerPool(unsigned threads) : threads_(std::make_unique<QThreadPool>())
{
    threads_->setMaxThreadCount(int(std::max(threads, 1u)));
}

// The pool's destructor waits for the work queued and for its threads to end.
WorkerPool::~WorkerPool() = default;

WorkerPool& WorkerPool::shared()
{
    const std::lock_guard lock(sharedMutex);
    if (!sharedPool) {
        sharedPool = new WorkerPool(unsigned(std::max(QThread::idealThreadCount(), 1)));
        qAddPostRoutine(endSharedPool);
    }
    return *sharedPool;
}

unsigned WorkerPool::size() const
{
    return unsigned(threads_->maxThreadCount());
}

void WorkerPool::post(std::unique_ptr<QRunnable> task)
{
    task->setAutoDelete(true);
    threads_->start(task.release());
}
