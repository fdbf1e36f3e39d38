#pragma once

#include <cstddef>

// What each thread of the process reserves of its address space, bounded to what the programs
// need: every thread made afterwards without a stack size of its own (Qt's, the libraries', the
// worker pools') gets a stack of ThreadStackSize instead of the system's 8 MB, and the C
// library's heap keeps at most HeapArenas arenas, shared by all threads, instead of one for each
// thread that allocates at the same time as another (each reserves 64 MB). Under a cap on the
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

// The heap's arenas: the main one and one the other threads share.
constexpr int HeapArenas = 2;
