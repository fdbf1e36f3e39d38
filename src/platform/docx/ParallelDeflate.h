#pragma once

#include "platform/WorkerPool.h"

#include <cstdint>
#include <string>
#include <vector>

// Data packed as one raw deflate stream (what a zip entry stores) by several threads at once.
struct DeflatedData {
    std::string bytes;
    std::uint32_t crc = 0;    // CRC-32 of the data before packing
    std::uint64_t size = 0;   // its size before packing
};

// A deflate stream packed while its data is still being made: each piece handed over is
// deflated on a thread of the shared worker pool, ending on a byte boundary so that the pieces joined make
// one stream, while the caller goes on making the next piece; finish() closes the stream.
// A failure to get memory throws std::bad_alloc, from add() or finish().
class DeflateStream {
public:
    DeflateStream();

    // Packs the piece after the ones before it.
    void add(std::string piece);
    // Waits for every piece and hands over the whole stream, closed.
    DeflatedData finish();

private:
    void waitForFreeWorker();

    std::vector<Pending<DeflatedData>> pieces_;
    std::size_t collected_ = 0;  // pieces_ before this index are already waited for
};
