/*
 * Takes over pthread_create. While a ThreadStartRefusal lives, each call is counted and fails with
 * EAGAIN. Otherwise the call goes to the next definition that dlsym(RTLD_NEXT) finds. A shared
 * atomic flag keeps to one object at a time.
 */
#include "ThreadStartRefusal.h"

#include <atomic>
#include <cerrno>
#include <stdexcept>

#include <dlfcn.h>
#include <pthread.h>

namespace {

std::atomic<bool> refusing{false};
std::atomic<int> refusals{0};

using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

}  // namespace

// Takes the place of the C library's pthread_create (or a sanitizer's, which comes next) in the
// test program.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*), void* argument)
{
    if (refusing.load()) {
        ++refusals;
        return EAGAIN;
    }
    // The next definition is looked up once, on the first call that is not refused.
    static const auto next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    return next ? next(thread, attributes, start, argument) : EAGAIN;
}

ThreadStartRefusal::ThreadStartRefusal()
{
    if (refusing.exchange(true))
        throw std::logic_error("ThreadStartRefusal: one at a time");
    refusals = 0;
}

ThreadStartRefusal::~ThreadStartRefusal()
{
    refusing = false;
}

int ThreadStartRefusal::refused() const
{
    return refusals.load();
}
