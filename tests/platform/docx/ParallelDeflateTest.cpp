// Packing a large part on several threads as it comes: the pieces joined inflate to the data again.
#include "platform/docx/ParallelDeflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <utility>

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

// The data cut into pieces of `pieceSize` bytes and packed as a stream.
DeflatedData packedInPieces(const std::string& data, std::size_t pieceSize)
{
    DeflateStream stream;
    for (std::size_t start = 0; start < data.size(); start += pieceSize)
        stream.add(data.substr(start, pieceSize));
    stream.add({});  // an empty piece adds nothing
    return stream.finish();
}

TEST(ParallelDeflate, PiecesPackedSideBySideInflateToTheDataWithItsCrc)
{
    // Nothing, one piece, and more pieces than one (of a megabyte or more each) with a remainder;
    // more pieces than threads; pieces of every size down to a single byte.
    const std::pair<std::size_t, std::size_t> cases[] = {
        {0, 1 << 20}, {1, 1 << 20}, {(1 << 20) - 1, 1 << 20}, {(9 << 20) + 13, 1 << 20},
        {(9 << 20) + 13, 100003}, {5000, 1}};
    for (const auto& [size, pieceSize] : cases) {
        const std::string data = documentLikeText(size);
        const DeflatedData packed = packedInPieces(data, pieceSize);
        EXPECT_EQ(packed.size, size);
        EXPECT_EQ(packed.crc, crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), data.size())) << size;
        EXPECT_TRUE(inflated(packed.bytes, size) == data) << size;
        if (pieceSize > 1000) {
            EXPECT_LT(packed.bytes.size(), size / 4 + 64) << size;
        }
    }
}

}  // namespace
