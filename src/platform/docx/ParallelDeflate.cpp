#include "platform/docx/ParallelDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <future>
#include <new>
#include <thread>
#include <vector>

namespace {

// Pieces smaller than this are not worth a thread of their own.
constexpr std::size_t SmallestPiece = 1 << 20;
constexpr unsigned MostThreads = 8;

struct Piece {
    std::string bytes;
    std::uint32_t crc = 0;
};

// One piece as raw deflate; all but the last end with an empty stored block (a sync flush),
// the last with the end of the stream.
Piece deflatePiece(std::string_view data, int level, bool last)
{
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    Piece piece;
    // The bound covers the whole input in one call, and the flush marker's few bytes besides.
    piece.bytes.resize(deflateBound(&stream, uLong(data.size())) + 16);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(piece.bytes.data());
    stream.avail_out = uInt(piece.bytes.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    piece.bytes.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != (last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0)
        throw std::bad_alloc();
    piece.crc = std::uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));
    return piece;
}

}  // namespace

DeflatedData DeflateInParallel(std::string_view data, int level)
{
    // zlib counts a call's input in 32 bits: no piece is larger than a gigabyte.
    constexpr std::size_t LargestPiece = std::size_t(1) << 30;
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MostThreads);
    const std::size_t pieces =
        std::max(std::clamp<std::size_t>(data.size() / SmallestPiece, 1, threads), data.size() / LargestPiece + 1);
    const std::size_t pieceSize = data.size() / pieces;
    const auto pieceOf = [&](std::size_t i) {
        return i + 1 == pieces ? data.substr(i * pieceSize) : data.substr(i * pieceSize, pieceSize);
    };
    // The other threads take the first pieces while this one packs the last.
    std::vector<std::future<Piece>> others;
    for (std::size_t i = 0; i + 1 < pieces; ++i)
        others.push_back(std::async(std::launch::async, deflatePiece, pieceOf(i), level, false));
    const Piece last = deflatePiece(pieceOf(pieces - 1), level, true);

    DeflatedData result;
    result.size = data.size();
    const auto add = [&result](const Piece& piece, std::size_t length) {
        result.crc = std::uint32_t(crc32_combine(result.crc, piece.crc, z_off_t(length)));
        result.bytes += piece.bytes;
    };
    for (std::future<Piece>& other : others)
        add(other.get(), pieceSize);
    add(last, pieceOf(pieces - 1).size());
    return result;
}
