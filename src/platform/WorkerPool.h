#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

// The result of work handed to a WorkerPool. Dropping it waits for the work, as a future of
// std::async does, so that work never outlives the data it was handed by reference.
template <class T>
class Pending {
public:
    explicit Pending(std::future<T> future) : future_(std::move(future)) {}
    Pending(Pending&&) noexcept = default;
    Pending& operator=(Pending&& other) noexcept
    {
        finish();
        future_ = std::move(other.future_);
        return *this;
    }
    ~Pending() { finish(); }

    // The work's result, or what it threw; once.
    T get() { return future_.get(); }
    void wait() const { future_.wait(); }

private:
    void finish()
    {
        if (future_.valid())
            future_.wait();
    }

    std::future<T> future_;
};

// A fixed set of worker threads that take pieces of work in the order they are handed over.
// Work handed over must not wait for other work of the same pool: a worker waiting for work
// queued behind it would wait for ever. The threads end with the pool, after the work queued.
class WorkerPool {
public:
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The pool the program's background work shares: as many threads as the machine has
    // processors, started at its first use and kept for the rest of the program, so that a
    // long piece of work such as a document does not start threads of its own every time.
    static WorkerPool& shared();

    unsigned size() const { return unsigned(threads_.size()); }

    // Queues the work; its result, or what it threw, comes through the Pending. The work and
    // what it holds are let go as soon as it has run, not kept with its result.
    template <class Work>
    Pending<std::invoke_result_t<std::decay_t<Work>&>> run(Work&& work)
    {
        auto task = std::make_unique<TaskFor<std::decay_t<Work>>>(std::forward<Work>(work));
        auto result = Pending(task->promise.get_future());
        post(std::move(task));
        return result;
    }

private:
    struct Task {
        virtual ~Task() = default;
        virtual void run() = 0;
    };

    template <class Work>
    struct TaskFor final : Task {
        using Result = std::invoke_result_t<Work&>;

        explicit TaskFor(Work&& work) : work(std::move(work)) {}
        explicit TaskFor(const Work& work) : work(work) {}

        void run() override
        {
            try {
                if constexpr (std::is_void_v<Result>) {
                    work();
                    promise.set_value();
                } else {
                    promise.set_value(work());
                }
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        }

        Work work;
        std::promise<Result> promise;
    };

    void post(std::unique_ptr<Task> task);
    void serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::unique_ptr<Task>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
