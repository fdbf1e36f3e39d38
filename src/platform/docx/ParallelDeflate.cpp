#include "platform/docx/ParallelDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace {

// Pieces packed at once at most: each holds its data and its packed bytes until it is joined.
constexpr unsigned MostPieces = 8;

// One piece as raw deflate, ending with an empty stored block (a sync flush) so that the next
// piece can follow it, or with the end of the stream.
DeflatedData deflatePiece(const std::string& data, int level, bool last)
{
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, deflateEnd);
    // The bound covers the whole input in one call, and the flush marker's few bytes besides. The
    // buffer is left as it comes: the packed bytes fill a few per cent of it, and the pages that
    // are never written never take memory.
    const std::size_t bound = deflateBound(&stream, uLong(data.size())) + 16;
    const std::unique_ptr<char[]> buffer(new char[bound]);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(buffer.get());
    stream.avail_out = uInt(bound);
    if (deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH) != (last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0)
        throw std::bad_alloc();
    DeflatedData piece;
    piece.bytes.assign(buffer.get(), stream.total_out);
    piece.crc = std::uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));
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

DeflateStream::DeflateStream(int level) : level_(level) {}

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
    pieces_.push_back(WorkerPool::shared().run([data = std::move(piece), level = level_] {
        return deflatePiece(data, level, false);
    }));
}

DeflatedData DeflateStream::finish()
{
    std::vector<DeflatedData> packed;
    packed.reserve(pieces_.size() + 1);
    for (Pending<DeflatedData>& piece : pieces_)
        packed.push_back(piece.get());
    pieces_.clear();
    collected_ = 0;
    packed.push_back(deflatePiece({}, level_, true));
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
