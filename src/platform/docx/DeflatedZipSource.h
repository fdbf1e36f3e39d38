#pragma once

#include "platform/docx/ParallelDeflate.h"

#include <zip.h>

// A zip source that hands an archive data already deflated, which the archive stores as it is
// (with the CRC and size given) instead of packing it again. The data must outlive the source.
struct DeflatedZipSource {
    const DeflatedData* data = nullptr;
    zip_uint64_t offset = 0;
    zip_error_t error{};
};

// The source reading `state`, which must outlive it; null when libzip cannot make it.
zip_source_t* MakeDeflatedZipSource(zip_t* archive, DeflatedZipSource& state);
