#pragma once

// Ends the test program with a failure when it has not been destroyed within its time: a test of
// work that must end (documents with threads refused, say) then fails instead of waiting for
// ever. Made before what it watches; it starts a thread of its own.

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

class Deadline {
public:
    Deadline(std::chrono::seconds limit, std::string what)
        : watch_([this, limit, what = std::move(what)] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, limit, [this] { return done_; })) {
                  std::cerr << "FAILED: " << what << " did not end within " << limit.count() << " s" << std::endl;
                  std::_Exit(EXIT_FAILURE);
              }
          })
    {
    }

    ~Deadline()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        watch_.join();
    }

    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread watch_;
};
