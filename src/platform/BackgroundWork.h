#pragma once

#include "platform/WorkerPool.h"

#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

// Work that runs on a thread of its own while the thread that started it goes on with its events
// (a download, the mail): that thread learns of the end from a timer of its own that looks for
// the result, so that nothing passes between the two threads but the result itself. One piece at
// a time; the destructor waits for a piece still running.
template <class Result>
class BackgroundWork {
public:
    // `done` gets each result on the thread that made this object.
    explicit BackgroundWork(std::function<void(Result)> done) : done_(std::move(done))
    {
        constexpr std::chrono::milliseconds LookEvery{20};
        look_.setInterval(LookEvery);
        QObject::connect(&look_, &QTimer::timeout, [this] { lookForResult(); });
    }
    ~BackgroundWork() { pending_.reset(); }

    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    bool running() const { return pending_.has_value(); }

    void start(std::function<Result()> work)
    {
        pending_.emplace(thread_.run(std::move(work)));
        look_.start();
    }

private:
    void lookForResult()
    {
        if (!pending_ || !pending_->ready())
            return;
        look_.stop();
        Result result = pending_->get();
        pending_.reset();
        done_(std::move(result));
    }

    std::function<void(Result)> done_;
    WorkerPool thread_{1};
    std::optional<Pending<Result>> pending_;
    QTimer look_;
};
