/*
 * Counts the font-setting requests made by threads other than the counter's maker, by putting
 * FcConfigSubstitute in the library's place and handing each call on to the next definition that
 * dlsym finds. The constructor records the owner, clears the list and only then raises the flag.
 * The destructor lowers it. count() and threads() read the list under the mutex.
 */
#include "FontLoads.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <dlfcn.h>

namespace {

std::atomic<bool> counting{false};
std::thread::id owner;  // set before `counting`, read only while it holds
std::mutex loadsMutex;
std::vector<std::thread::id> loads;  // the thread of each load

using Substitute = int (*)(void* config, void* pattern, int kind);

}  // namespace

// Takes the place of the font configuration library's FcConfigSubstitute in the test program.
extern "C" int FcConfigSubstitute(void* config, void* pattern, int kind)
{
    static const auto library = reinterpret_cast<Substitute>(dlsym(RTLD_NEXT, "FcConfigSubstitute"));
    // The owner is stored before the flag is raised, so a thread that sees the flag set reads a
    // settled owner.
    if (counting.load() && std::this_thread::get_id() != owner) {
        const std::lock_guard lock(loadsMutex);
        loads.push_back(std::this_thread::get_id());
    }
    // When dlsym found no library function, the call returns 0.
    return library ? library(config, pattern, kind) : 0;
}

FontLoadsElsewhere::FontLoadsElsewhere()
{
    // A second counter made while one lives throws.
    if (counting.load())
        throw std::logic_error("FontLoadsElsewhere: one at a time");
    owner = std::this_thread::get_id();
    {
        const std::lock_guard lock(loadsMutex);
        loads.clear();
    }
    counting = true;
}

FontLoadsElsewhere::~FontLoadsElsewhere()
{
    counting = false;
}

int FontLoadsElsewhere::count() const
{
    const std::lock_guard lock(loadsMutex);
    return int(loads.size());
}

int FontLoadsElsewhere::threads() const
{
    const std::lock_guard lock(loadsMutex);
    std::vector<std::thread::id> distinct = loads;
    std::sort(distinct.begin(), distinct.end());
    // Sorting puts equal ids side by side for unique, so ids A, B, A become A, A, B and give 2.
    return int(std::unique(distinct.begin(), distinct.end()) - distinct.begin());
}
