#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <type_traits>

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
    // Whether the result (or what the work threw) is there, without waiting.
    bool ready() const { return future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

private:
    void finish()
    {
        if (future_.valid())
            future_.wait();
    }

    std::future<T> future_;
};

// A few worker threads that take pieces of work in the order they are handed over. Qt frees what
// it keeps for each of them (fonts, text shaping) when the thread ends: a thread ends after some
// time without work, and every thread ends with its pool, which joins it. A thread is
// made when work finds none free, up to the pool's size; when the system refuses a new thread
// (too many processes or threads, no memory for its stack), the work waits for one of the
// pool's threads that exist, or, when there is none, runs on the caller before run() returns.
// Work handed over therefore always runs, and the next piece tries again for a new thread.
// Work handed over must not wait for other work of the same pool: a worker waiting for work
// queued behind it would wait for ever. A pool ends after the work queued.
class WorkerPool {
public:
    // `threads` at most; with `lasting`, a thread ends only with its pool, and the threads are
    // all made at once, the constructor returning once each has run `prepareThread`. Each thread
    // runs `prepareThread`, when given, once as it starts, before any work (a failure of it is
    // left to the work to meet again).
    explicit WorkerPool(unsigned threads, bool lasting = false, void (*prepareThread)() = nullptr);
    ~WorkerPool();

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The pool the program's background work shares: as many threads as the process may use
    // processors (UsableProcessors), made at its first use. It ends, and its threads with it, when
    // the application object is destroyed (before Qt lets go of its fonts); a use after that
    // makes it anew.
    static WorkerPool& shared();
    // A pool of a few threads (as many as the process may use processors, four at most), shared
    // as well, all made at its first use and none ending for want of work: what Qt loads for each
    // of them (fonts, loaded by `prepareThread` as each starts) is loaded once and kept until the
    // application object is destroyed, when the pool ends as the shared one does. The first use
    // names `prepareThread`.
    static WorkerPool& lasting(void (*prepareThread)() = nullptr);

    unsigned size() const;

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

    // Queues work whose end nobody waits for here (its own result goes where it says, a
    // QPromise say); the pool's end waits for it.
    template <class Work>
    void start(Work&& work)
    {
        post(std::make_unique<Detached<std::decay_t<Work>>>(std::forward<Work>(work)));
    }

    // A piece of work as the pool keeps it.
    struct Task {
        virtual ~Task() = default;
        virtual void run() = 0;
    };

private:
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

    template <class Work>
    struct Detached final : Task {
        explicit Detached(Work&& work) : work(std::move(work)) {}
        void run() override { work(); }
        Work work;
    };

    void post(std::unique_ptr<Task> task);

    class Threads;
    std::unique_ptr<Threads> threads_;
};
