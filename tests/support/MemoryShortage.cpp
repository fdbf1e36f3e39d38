#include "MemoryShortage.h"

#include <zlib.h>

#include <atomic>
#include <stdexcept>

#include <dlfcn.h>

namespace {

std::atomic<bool> short_{false};

using Init = int (*)(z_streamp, int, int, int, int, int, const char*, int);

}  // namespace

// Takes the place of zlib's deflateInit2_ (behind the deflateInit2 macro) in the test program.
extern "C" int deflateInit2_(z_streamp stream, int level, int method, int windowBits, int memLevel, int strategy,
                             const char* version, int streamSize)
{
    if (short_.load() && windowBits < 0)
        return Z_MEM_ERROR;
    static const auto library = reinterpret_cast<Init>(dlsym(RTLD_NEXT, "deflateInit2_"));
    return library ? library(stream, level, method, windowBits, memLevel, strategy, version, streamSize)
                   : Z_MEM_ERROR;
}

MemoryShortage::MemoryShortage()
{
    if (short_.exchange(true))
        throw std::logic_error("MemoryShortage: one at a time");
}

MemoryShortage::~MemoryShortage()
{
    short_ = false;
}
