#include "platform/docx/ParallelDeflate.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// Pieces packed at once at most: each holds its data and its packed bytes until it is joined.
constexpr unsigned MostPieces = 8;

// The level of the Intel storage library's deflate: its first level packs a document's XML as
// small as zlib's fastest does, several times faster. Its tokens fit in a small buffer of the
// level's own; a larger one packs a piece no smaller.
constexpr std::uint32_t PackingLevel = 1;
constexpr std::uint32_t LevelBufferSize = ISAL_DEF_LVL1_SMALL;

// Packs the data into `out` (which must be large enough for it); false when it was not.
bool packInto(std::string_view data, bool last, std::span<char> out, std::size_t& packedSize)
{
    const auto stream = std::make_unique_for_overwrite<isal_zstream>();
    const auto levelBuffer = std::make_unique_for_overwrite<std::uint8_t[]>(LevelBufferSize);
    isal_deflate_init(stream.get());
    stream->level = PackingLevel;
    stream->level_buf = levelBuffer.get();
    stream->level_buf_size = LevelBufferSize;
    stream->end_of_stream = last ? 1 : 0;
    stream->flush = last ? NO_FLUSH : SYNC_FLUSH;
    stream->next_in = reinterpret_cast<std::uint8_t*>(const_cast<char*>(data.data()));
    stream->avail_in = std::uint32_t(data.size());
    stream->next_out = reinterpret_cast<std::uint8_t*>(out.data());
    stream->avail_out = std::uint32_t(out.size());
    switch (isal_deflate(stream.get())) {
    case COMP_OK: break;
    // The level's working memory did not suffice.
    case ISAL_INVALID_LEVEL_BUF: throw std::bad_alloc();
    default: throw std::logic_error("deflate settings refused");
    }
    // Done when all the data was taken and the output did not run out before the stream was
    // closed or flushed to a byte boundary.
    const bool done = stream->avail_in == 0 && stream->avail_out > 0
                      && (!last || stream->internal_state.state == ZSTATE_END);
    packedSize = stream->total_out;
    return done;
}

// One piece as raw deflate, ending with an empty stored block (a sync flush) so that the next
// piece can follow it, or with the end of the stream.
DeflatedData deflatePiece(const std::string& data, bool last)
{
    // Room for the data stored as it is, with the blocks' headers, is always enough. The buffer
    // is left as it comes: the packed bytes fill a few per cent of it, and the pages that are
    // never written never take memory.
    std::size_t room = data.size() + data.size() / 64 + 1024;
    std::size_t packedSize = 0;
    std::unique_ptr<char[]> buffer(new char[room]);
    while (!packInto(data, last, {buffer.get(), room}, packedSize)) {
        room *= 2;
        buffer.reset(new char[room]);
    }
    DeflatedData piece;
    piece.bytes.assign(buffer.get(), packedSize);
    piece.crc = crc32_gzip_refl(0, reinterpret_cast<const unsigned char*>(data.data()), std::uint64_t(data.size()));
    piece.size = data.size();
    return piece;
}

void append(DeflatedData& whole, const DeflatedData& piece)
{
    whole.crc = std::uint32_t(crc32_combine(whole.crc, piece.crc, z_off_t(piece.size)));
    whole.size += piece.size;
    whole.bytes += piece.bytes;
}

}  // namespace

DeflateStream::DeflateStream() = default;

// No more pieces are packed at once than the pool has threads (and a few at most): a caller
// that makes its pieces faster than they are packed waits for the oldest.
void DeflateStream::waitForFreeWorker()
{
    const std::size_t workers = std::min(WorkerPool::shared().size(), MostPieces);
    if (pieces_.size() - collected_ >= workers)
        pieces_[collected_++].wait();
}

void DeflateStream::add(std::string piece)
{
    // zlib counts a call's input in 32 bits.
    constexpr std::size_t LargestPiece = std::size_t(1) << 30;
    if (piece.size() > LargestPiece) {
        for (std::size_t start = 0; start < piece.size(); start += LargestPiece)
            add(piece.substr(start, LargestPiece));
        return;
    }
    if (piece.empty())
        return;
    waitForFreeWorker();
    pieces_.push_back(WorkerPool::shared().run([data = std::move(piece)] { return deflatePiece(data, false); }));
}

DeflatedData DeflateStream::finish()
{
    std::vector<DeflatedData> packed;
    packed.reserve(pieces_.size() + 1);
    for (Pending<DeflatedData>& piece : pieces_)
        packed.push_back(piece.get());
    pieces_.clear();
    collected_ = 0;
    packed.push_back(deflatePiece({}, true));
    // The stream is joined in one buffer of its whole size, not one grown piece by piece.
    std::size_t size = 0;
    for (const DeflatedData& piece : packed)
        size += piece.bytes.size();
    DeflatedData whole;
    whole.bytes.reserve(size);
    for (const DeflatedData& piece : packed)
        append(whole, piece);
    return whole;
}
