/*
 * Fixes glibc's malloc thresholds: blocks up to 32 MiB come from the heap, and free heap ends
 * above 2 MiB are released. Other C libraries are left untouched.
 */
#include "platform/KeptMemory.h"

#include <cstdlib>  // defines __GLIBC__ with the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int LargestHeapBlock = 32 << 20;
constexpr int LargestFreeEnd = 2 << 20;

}  // namespace

void LimitKeptMemory()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, LargestFreeEnd);
#endif
}
