// Packing a large part on several threads: the pieces joined inflate to the data again.
#include "platform/docx/ParallelDeflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

// Text that repeats like a document's XML but not exactly, so that every piece packs differently.
std::string documentLikeText(std::size_t size)
{
    std::string text;
    text.reserve(size + 64);
    for (std::size_t row = 0; text.size() < size; ++row)
        text += "<w:tc><w:p><w:r><w:t>" + std::to_string(row * 7919 % 100003) + "</w:t></w:r></w:p></w:tc>";
    text.resize(size);
    return text;
}

std::string inflated(const std::string& bytes, std::size_t size)
{
    z_stream stream{};
    EXPECT_EQ(inflateInit2(&stream, -MAX_WBITS), Z_OK);
    std::string result(size + 1, '\0');  // room for one byte too many, which would show
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(result.data());
    stream.avail_out = uInt(result.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0u);  // the stream ends where the bytes do
    result.resize(stream.total_out);
    inflateEnd(&stream);
    return result;
}

TEST(ParallelDeflate, PiecesPackedSideBySideInflateToTheDataWithItsCrc)
{
    // Nothing, one piece, and more pieces than one (of a megabyte or more each) with a remainder.
    const std::size_t sizes[] = {0, 1, (1 << 20) - 1, (9 << 20) + 13};
    for (const std::size_t size : sizes) {
        const std::string data = documentLikeText(size);
        const DeflatedData packed = DeflateInParallel(data, 1);
        EXPECT_EQ(packed.size, size);
        EXPECT_EQ(packed.crc, crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), data.size())) << size;
        EXPECT_TRUE(inflated(packed.bytes, size) == data) << size;
        EXPECT_LT(packed.bytes.size(), size / 4 + 64) << size;
    }
}

}  // namespace
