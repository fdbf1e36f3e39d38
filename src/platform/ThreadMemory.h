#pragma once

#include <cstddef>

// What each thread of the process reserves of its address space, bounded to what the programs
// need: every thread made afterwards without a stack size of its own (Qt's, the libraries', the
// worker pools') gets a stack of ThreadStackSize instead of the system's 8 MB, and the C
// library's heap keeps at most HeapArenasFor(UsableProcessors()) arenas, shared by all threads,
// instead of one for each thread that allocates at the same time as another (each reserves 64 MB);
// the fewest (two) when the address space is capped, where every reserve counts against the cap. Under a cap on the
// address space (ulimit -v) a document run then reserves about what it uses. A MALLOC_ARENA_MAX
// set in the environment is left as it is. Called at the start of each program, before any
// thread is made; once is enough, more calls change nothing.
void BoundThreadMemory();

// The stack of a thread the programs make: the deepest work of a worker thread (lettering through
// the font libraries, drawing, packing pictures) uses a small part of it. The sanitizers' larger
// frames need more.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t ThreadStackSize = std::size_t(4) << 20;
#else
constexpr std::size_t ThreadStackSize = std::size_t(1) << 20;
#endif

// The heap's arenas for a process that may use `processors` processors: one for each, so that
// threads allocating at once seldom wait for one another, but at least two (the main thread's and
// one the others share) and at most MostHeapArenas, as each reserves up to 64 MB of address space.
// All documents of a big project written under a 450 MB cap on the address space peak at about
// 290 MB with two arenas and 415 MB with four; with eight the run no longer fits.
constexpr int FewestHeapArenas = 2;
constexpr int MostHeapArenas = 4;
int HeapArenasFor(unsigned processors);
