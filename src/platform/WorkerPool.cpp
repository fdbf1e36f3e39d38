#include "platform/WorkerPool.h"

#include <algorithm>

WorkerPool::WorkerPool(unsigned threads)
{
    threads_.reserve(std::max(threads, 1u));
    for (unsigned k = 0; k < std::max(threads, 1u); ++k)
        threads_.emplace_back([this] { serve(); });
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

WorkerPool& WorkerPool::shared()
{
    static WorkerPool pool(std::max(std::thread::hardware_concurrency(), 1u));
    return pool;
}

void WorkerPool::post(std::unique_ptr<Task> task)
{
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

// A task keeps what its work throws for its result, so nothing leaves the loop. The task goes
// before the next is taken, and with it the data its work was handed.
void WorkerPool::serve()
{
    for (;;) {
        std::unique_ptr<Task> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        task->run();
    }
}
