#include "MemoryShortage.h"

#include <isa-l/igzip_lib.h>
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

// Takes the place of the Intel storage library's isal_deflate in the test program.
extern "C" int isal_deflate(isal_zstream* stream)
{
    if (short_.load())
        return ISAL_INVALID_LEVEL_BUF;
    static const auto library = reinterpret_cast<int (*)(isal_zstream*)>(dlsym(RTLD_NEXT, "isal_deflate"));
    return library ? library(stream) : ISAL_INVALID_LEVEL_BUF;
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
