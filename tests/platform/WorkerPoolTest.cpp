// The fixed pool of worker threads: every piece of work runs once on one of its own threads, its
// result or failure reaches the caller, and no work outlives what it was handed.
#include "Deadline.h"
#include "ThreadStartRefusal.h"
#include "platform/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(WorkerPool, EveryPieceOfWorkGivesItsOwnResultOnTheSameFewThreads)
{
    WorkerPool pool(3);
    EXPECT_EQ(pool.size(), 3u);
    std::mutex mutex;
    std::set<std::thread::id> workers;
    // Two batches, each of many more pieces than threads: the second finds the same threads.
    for (int batch = 0; batch < 2; ++batch) {
        std::vector<Pending<int>> results;
        for (int k = 0; k < 200; ++k)
            results.push_back(pool.run([k, &mutex, &workers] {
                const std::lock_guard lock(mutex);
                workers.insert(std::this_thread::get_id());
                return k * k;
            }));
        for (int k = 0; k < 200; ++k)
            EXPECT_EQ(results[std::size_t(k)].get(), k * k);
    }
    EXPECT_LE(workers.size(), 3u);
    EXPECT_EQ(workers.count(std::this_thread::get_id()), 0u);
}

TEST(WorkerPool, WhatAPieceThrowsReachesItsCallerAlone)
{
    WorkerPool pool(2);
    Pending<int> failing = pool.run([]() -> int { throw std::runtime_error("no memory for the picture"); });
    Pending<int> fine = pool.run([] { return 7; });
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(fine.get(), 7);
}

// A piece of work that reads the caller's data is finished before the caller goes on, whether
// its result is dropped, replaced, or the pool ends before anyone asks for it.
TEST(WorkerPool, NoWorkOutlivesItsResultOrItsPool)
{
    std::atomic<int> finished = 0;
    const auto slowPiece = [&finished] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++finished;
    };
    WorkerPool pool(1);
    {
        Pending<void> dropped = pool.run(slowPiece);
    }
    EXPECT_EQ(finished, 1);
    Pending<void> replaced = pool.run(slowPiece);
    replaced = pool.run([] {});
    EXPECT_EQ(finished, 2);

    std::vector<Pending<int>> results;
    {
        WorkerPool ending(1);
        for (int k = 0; k < 5; ++k)
            results.push_back(ending.run([k, &slowPiece] {
                slowPiece();
                return k;
            }));
    }
    EXPECT_EQ(finished, 7);
    EXPECT_EQ(results[4].get(), 4);
}

// The data a piece of work holds (a megabyte of a document, say) goes once the work has run,
// while its result may be kept a long time after.
TEST(WorkerPool, WorkLetsGoOfItsDataOnceItHasRun)
{
    WorkerPool pool(1);
    auto data = std::make_shared<std::string>(1 << 20, 'x');
    const std::weak_ptr<std::string> watched = data;
    Pending<std::size_t> size = pool.run([data = std::move(data)] { return data->size(); });
    pool.run([] {}).wait();  // the one worker has finished with the first piece
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(size.get(), std::size_t(1) << 20);
}

// Work handed over while the system refuses to make threads (a process limit reached, no memory
// for a stack) still runs: on the caller when the pool has no thread, and the next piece, once
// threads may be made again, gets one.
TEST(WorkerPool, WorkRunsOnTheCallerWhenNoThreadCanBeMade)
{
    const Deadline deadline(std::chrono::seconds(60), "work handed over with threads refused");
    WorkerPool pool(3);
    const auto where = [] { return std::this_thread::get_id(); };
    {
        const ThreadStartRefusal refusal;
        EXPECT_EQ(pool.run(where).get(), std::this_thread::get_id());
        EXPECT_EQ(pool.run([] { return 5; }).get(), 5);
        EXPECT_GT(refusal.refused(), 0);
    }
    EXPECT_NE(pool.run(where).get(), std::this_thread::get_id());
}

// With some of its threads made, a pool refused more queues the work for the threads it has.
TEST(WorkerPool, WorkWaitsForTheThreadsThatExistWhenNoMoreCanBeMade)
{
    const Deadline deadline(std::chrono::seconds(60), "work handed over with threads refused");
    WorkerPool pool(3);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::promise<std::thread::id> started;
    Pending<void> holding = pool.run([&started, released] {
        started.set_value(std::this_thread::get_id());
        released.wait();
    });
    const std::thread::id worker = started.get_future().get();
    std::vector<Pending<std::thread::id>> queued;
    {
        const ThreadStartRefusal refusal;
        for (int k = 0; k < 4; ++k)
            queued.push_back(pool.run([] { return std::this_thread::get_id(); }));
        release.set_value();
        for (Pending<std::thread::id>& piece : queued)
            EXPECT_EQ(piece.get(), worker);
        EXPECT_GT(refusal.refused(), 0);
    }
}

}  // namespace
