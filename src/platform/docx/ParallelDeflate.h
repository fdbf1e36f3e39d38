#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Data packed as one raw deflate stream (what a zip entry stores) by several threads at once:
// the data is cut into pieces deflated side by side, each ending on a byte boundary so that the
// pieces joined make one stream, the last one closing it.
struct DeflatedData {
    std::string bytes;
    std::uint32_t crc = 0;    // CRC-32 of the data before packing
    std::uint64_t size = 0;   // its size before packing
};

// Throws std::bad_alloc when zlib cannot get the memory it needs.
DeflatedData DeflateInParallel(std::string_view data, int level);
