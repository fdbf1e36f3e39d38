/*
 * Once per process, caps the C library's heap arenas and sets the default stack size for threads
 * made later. HeapArenasFor clamps a processor count into the arena bounds.
 */
#include "ThreadMemory.h"

#include "UsableProcessors.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

int HeapArenasFor(unsigned processors)
{
    // For example, 8 processors give 4 arenas, and 1 gives 2.
    return std::clamp(int(processors), FewestHeapArenas, MostHeapArenas);
}

namespace {

bool addressSpaceCapped()
{
    rlimit limit{};
    return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

}  // namespace

void BoundThreadMemory()
{
    static std::once_flag bounded;
    std::call_once(bounded, [] {
        if (!std::getenv("MALLOC_ARENA_MAX"))
            mallopt(M_ARENA_MAX, addressSpaceCapped() ? FewestHeapArenas : HeapArenasFor(UsableProcessors()));
        pthread_attr_t defaults;
        // If the defaults cannot be read, stacks keep the system size, but the arena cap set above
        // still holds.
        if (pthread_getattr_default_np(&defaults) != 0)
            return;
        pthread_attr_setstacksize(&defaults, ThreadStackSize);
        pthread_setattr_default_np(&defaults);
        pthread_attr_destroy(&defaults);
    });
}
