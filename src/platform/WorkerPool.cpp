#include "platform/WorkerPool.h"

#include "platform/ThreadMemory.h"
#include "platform/UsableProcessors.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// The threads of one pool and the work queued for them, under one lock.
class WorkerPool::Threads {
public:
    Threads(unsigned most, bool lasting, void (*prepareThread)())
        : most_(std::max(most, 1u)), lasting_(lasting), prepareThread_(prepareThread)
    {
        if (lasting_) {
            std::unique_lock lock(mutex_);
            for (unsigned k = 0; k < most_; ++k)
                startThread();
            threadPrepared_.wait(lock, [this] { return prepared_ >= running_.size(); });
        }
    }

    ~Threads()
    {
        std::vector<std::thread> ending;
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
            ending = takeAll();
        }
        workAdded_.notify_all();
        join(ending);
    }

    unsigned most() const { return most_; }

    // Queues the task for a thread of the pool, made for it when none is free, or runs it here
    // when the pool has no thread and none can be made.
    void post(std::unique_ptr<Task> task)
    {
        std::vector<std::thread> ended;
        {
            std::unique_lock lock(mutex_);
            ended.swap(ended_);
            if (queue_.size() >= idle_ && running_.size() < most_)
                startThread();
            if (!running_.empty()) {
                queue_.push_back(std::move(task));
                lock.unlock();
                workAdded_.notify_one();
            }
        }
        join(ended);
        if (task)
            task->run();
    }

private:
    // A thread the system refuses (too many threads, no memory for its stack) is not made.
    void startThread()
    {
        try {
            running_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
        }
    }

    // A thread's life: the work queued, one piece after the other, until the pool ends or (unless
    // the pool is lasting) no work came for a while.
    void work()
    {
        if (prepareThread_) {
            try {
                prepareThread_();
            } catch (...) {
            }
        }
        std::unique_lock lock(mutex_);
        ++prepared_;
        threadPrepared_.notify_all();
        for (;;) {
            if (!queue_.empty()) {
                std::unique_ptr<Task> task = std::move(queue_.front());
                queue_.pop_front();
                lock.unlock();
                task->run();
                task.reset();  // what the work holds goes now, not with the next piece
                lock.lock();
                continue;
            }
            if (ending_ || !waitForWork(lock))
                break;
        }
        if (!ending_)
            retire();
    }

    // False when no work came within the expiry time of a pool that is not lasting.
    bool waitForWork(std::unique_lock<std::mutex>& lock)
    {
        ++idle_;
        const auto woken = [this] { return !queue_.empty() || ending_; };
        bool found = true;
        if (lasting_)
            workAdded_.wait(lock, woken);
        else
            found = workAdded_.wait_for(lock, ExpiryTime, woken);
        --idle_;
        return found;
    }

    // A thread leaving for want of work is joined by the next post or by the pool's end.
    void retire()
    {
        const auto self = std::find_if(running_.begin(), running_.end(),
                                       [](const std::thread& t) { return t.get_id() == std::this_thread::get_id(); });
        ended_.push_back(std::move(*self));
        running_.erase(self);
    }

    std::vector<std::thread> takeAll()
    {
        std::vector<std::thread> all = std::move(running_);
        std::move(ended_.begin(), ended_.end(), std::back_inserter(all));
        running_.clear();
        ended_.clear();
        return all;
    }

    static void join(std::vector<std::thread>& threads)
    {
        for (std::thread& thread : threads)
            thread.join();
        threads.clear();
    }

    static constexpr std::chrono::seconds ExpiryTime{30};

    const unsigned most_;
    const bool lasting_;
    void (*const prepareThread_)();
    std::mutex mutex_;
    std::condition_variable workAdded_;
    std::condition_variable threadPrepared_;
    std::size_t prepared_ = 0;  // threads that have run prepareThread_ (or had none to run)
    std::deque<std::unique_ptr<Task>> queue_;
    std::vector<std::thread> running_;
    std::vector<std::thread> ended_;
    std::size_t idle_ = 0;
    bool ending_ = false;
};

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

WorkerPool& sharedOne(WorkerPool*& pool, unsigned threads, bool lasting, void (*prepareThread)())
{
    const std::lock_guard lock(sharedMutex);
    if (!pool) {
        if (!sharedPool && !lastingPool)
            qAddPostRoutine(endSharedPools);
        pool = new WorkerPool(threads, lasting, prepareThread);
    }
    return *pool;
}

}  // namespace

WorkerPool::WorkerPool(unsigned threads, bool lasting, void (*prepareThread)())
{
    BoundThreadMemory();
    threads_ = std::make_unique<Threads>(threads, lasting, prepareThread);
}

// The threads' destructor waits for the work queued and for the threads to end.
WorkerPool::~WorkerPool() = default;

WorkerPool& WorkerPool::shared()
{
    return sharedOne(sharedPool, UsableProcessors(), false, nullptr);
}

WorkerPool& WorkerPool::lasting(void (*prepareThread)())
{
    constexpr unsigned MostLasting = 4;
    return sharedOne(lastingPool, std::min(UsableProcessors(), MostLasting), true, prepareThread);
}

unsigned WorkerPool::size() const
{
    return threads_->most();
}

void WorkerPool::post(std::unique_ptr<Task> task)
{
    threads_->post(std::move(task));
}
