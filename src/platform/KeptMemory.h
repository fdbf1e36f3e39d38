#pragma once

// Sets, once at start, how much freed memory the C library may keep. A long document takes and
// frees a few hundred megabytes on the main thread and on the worker threads. By default each
// thread's heap keeps the free memory at its end up to a threshold that grows with the largest
// block ever freed (to 64 MiB a heap), so that the program grew with every document. With the
// thresholds fixed, blocks of up to 32 MiB still come from the heaps (as they do once the moving
// threshold has reached that size) and a heap hands back a free end larger than 2 MiB as soon as
// it is freed: what stays between documents is what the next one takes again.
//
// Handing every free page back after each document (trimming the heaps) would keep the program
// smaller still, but walking the heaps and taking the pages again costs more than writing a
// large document does. Does nothing where the C library has no such settings.
void LimitKeptMemory();
