/*
 * Probes for free address space with an inaccessible, unbacked mapping that is released at once.
 */
#include "AddressSpace.h"

#include <sys/mman.h>

bool HasAddressSpace(std::size_t bytes)
{
    void* reserved = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED)
        return false;
    munmap(reserved, bytes);
    return true;
}
