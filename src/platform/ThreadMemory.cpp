#include "ThreadMemory.h"

#include <cstdlib>
#include <mutex>

#include <malloc.h>
#include <pthread.h>

void BoundThreadMemory()
{
    static std::once_flag bounded;
    std::call_once(bounded, [] {
        if (!std::getenv("MALLOC_ARENA_MAX"))
            mallopt(M_ARENA_MAX, HeapArenas);
        pthread_attr_t defaults;
        if (pthread_getattr_default_np(&defaults) != 0)
            return;
        pthread_attr_setstacksize(&defaults, ThreadStackSize);
        pthread_setattr_default_np(&defaults);
        pthread_attr_destroy(&defaults);
    });
}
