#pragma once

// While it lives, the compression library finds no memory for a new stream, as when the program
// runs short of memory: zlib's deflateInit2 says Z_MEM_ERROR. It stands in for zlib's
// deflateInit2_ in the test program that links it; one may live at a time.
class MemoryShortage {
public:
    MemoryShortage();
    ~MemoryShortage();

    MemoryShortage(const MemoryShortage&) = delete;
    MemoryShortage& operator=(const MemoryShortage&) = delete;
};
