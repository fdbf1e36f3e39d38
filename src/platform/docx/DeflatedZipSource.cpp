/*
 * Hands libzip already-deflated bytes through a callback source. MakeDeflatedZipSource resets the
 * state's error and registers serve with the state. libzip then opens, stats and reads the source,
 * taking the compressed size, the CRC and the deflate method from the stat.
 */
#include "platform/docx/DeflatedZipSource.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

zip_int64_t describe(const DeflatedData& data, void* target)
{
    auto* stat = static_cast<zip_stat_t*>(target);
    zip_stat_init(stat);
    stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD | ZIP_STAT_MTIME;
    stat->size = data.size;
    stat->comp_size = data.bytes.size();
    stat->crc = data.crc;
    stat->comp_method = ZIP_CM_DEFLATE;
    stat->mtime = std::time(nullptr);
    return sizeof(zip_stat_t);
}

zip_int64_t serve(void* userdata, void* target, zip_uint64_t length, zip_source_cmd_t command)
{
    auto& state = *static_cast<DeflatedZipSource*>(userdata);
    const std::string& bytes = state.data->bytes;
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Each open rewinds, so libzip may read the same data more than once.
        state.offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // A read is capped at what is left. For example, 10 bytes left and a length of 4096 copy
        // 10 bytes, and the next read gives 0, which ends the data.
        const zip_uint64_t count = std::min<zip_uint64_t>(length, bytes.size() - state.offset);
        std::memcpy(target, bytes.data() + state.offset, count);
        state.offset += count;
        return zip_int64_t(count);
    }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_STAT:
        // A stat buffer smaller than zip_stat_t is refused.
        return length < sizeof(zip_stat_t) ? -1 : describe(*state.data, target);
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&state.error, target, length);
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        // Any other command fails, and the error kept here is what a later ZIP_SOURCE_ERROR
        // reports.
        zip_error_set(&state.error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

}  // namespace

zip_source_t* MakeDeflatedZipSource(zip_t* archive, DeflatedZipSource& state)
{
    zip_error_init(&state.error);
    return zip_source_function(archive, serve, &state);
}
