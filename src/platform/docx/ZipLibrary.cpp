// libzip, loaded when a document is first written or a template first read rather than at the
// program's start: with the libraries it brings (libcrypto among them) it costs a start some
// thousands of symbol look-ups for nothing. The package code calls libzip's functions by their
// own names; the definitions here stand in for them and pass each call on to the loaded library.
#include "ZipLibrary.h"

#include "platform/LazyLibrary.h"

#include <cstdarg>

#include <zip.h>

namespace {

struct ZipCalls {
    decltype(&::zip_close) close;
    decltype(&::zip_delete) remove;
    decltype(&::zip_discard) discard;
    decltype(&::zip_error_fini) error_fini;
    decltype(&::zip_error_init) error_init;
    decltype(&::zip_error_set) error_set;
    decltype(&::zip_error_to_data) error_to_data;
    decltype(&::zip_fclose) fclose;
    decltype(&::zip_file_add) file_add;
    decltype(&::zip_fopen) fopen;
    decltype(&::zip_fread) fread;
    decltype(&::zip_name_locate) name_locate;
    decltype(&::zip_open_from_source) open_from_source;
    decltype(&::zip_set_file_compression) set_file_compression;
    decltype(&::zip_source_buffer) source_buffer;
    decltype(&::zip_source_buffer_create) source_buffer_create;
    decltype(&::zip_source_close) source_close;
    decltype(&::zip_source_free) source_free;
    decltype(&::zip_source_function) source_function;
    decltype(&::zip_source_keep) source_keep;
    decltype(&::zip_source_open) source_open;
    decltype(&::zip_source_read) source_read;
    decltype(&::zip_source_stat) source_stat;
    decltype(&::zip_stat) stat;
    decltype(&::zip_stat_init) stat_init;
};

void resolveAll(LazyLibrary& library, ZipCalls& zip)
{
    library.resolve("zip_close", zip.close)
        .resolve("zip_delete", zip.remove)
        .resolve("zip_discard", zip.discard)
        .resolve("zip_error_fini", zip.error_fini)
        .resolve("zip_error_init", zip.error_init)
        .resolve("zip_error_set", zip.error_set)
        .resolve("zip_error_to_data", zip.error_to_data)
        .resolve("zip_fclose", zip.fclose)
        .resolve("zip_file_add", zip.file_add)
        .resolve("zip_fopen", zip.fopen)
        .resolve("zip_fread", zip.fread)
        .resolve("zip_name_locate", zip.name_locate)
        .resolve("zip_open_from_source", zip.open_from_source)
        .resolve("zip_set_file_compression", zip.set_file_compression)
        .resolve("zip_source_buffer", zip.source_buffer)
        .resolve("zip_source_buffer_create", zip.source_buffer_create)
        .resolve("zip_source_close", zip.source_close)
        .resolve("zip_source_free", zip.source_free)
        .resolve("zip_source_function", zip.source_function)
        .resolve("zip_source_keep", zip.source_keep)
        .resolve("zip_source_open", zip.source_open)
        .resolve("zip_source_read", zip.source_read)
        .resolve("zip_source_stat", zip.source_stat)
        .resolve("zip_stat", zip.stat)
        .resolve("zip_stat_init", zip.stat_init);
}

// The library, loaded by the first call that finds it (from any thread). When it cannot be
// loaded, the first call of a document, which comes before any archive exists, fails with a
// message for the user saying why, and the next document tries again.
const ZipCalls& zipLibrary()
{
    static OnDemandLibrary<ZipCalls> library(QStringLiteral("zip"), 4, resolveAll);
    return library.required("libzip");
}

}  // namespace

void LoadZipLibrary()
{
    zipLibrary();
}

extern "C" {

int zip_close(zip_t* archive) { return zipLibrary().close(archive); }
int zip_delete(zip_t* archive, zip_uint64_t index) { return zipLibrary().remove(archive, index); }
void zip_discard(zip_t* archive) { zipLibrary().discard(archive); }
void zip_error_fini(zip_error_t* error) { zipLibrary().error_fini(error); }
void zip_error_init(zip_error_t* error) { zipLibrary().error_init(error); }
void zip_error_set(zip_error_t* error, int zipError, int systemError) { zipLibrary().error_set(error, zipError, systemError); }

zip_int64_t zip_error_to_data(const zip_error_t* error, void* data, zip_uint64_t length)
{
    return zipLibrary().error_to_data(error, data, length);
}

int zip_fclose(zip_file_t* file) { return zipLibrary().fclose(file); }

zip_int64_t zip_file_add(zip_t* archive, const char* name, zip_source_t* source, zip_flags_t flags)
{
    return zipLibrary().file_add(archive, name, source, flags);
}

zip_file_t* zip_fopen(zip_t* archive, const char* name, zip_flags_t flags) { return zipLibrary().fopen(archive, name, flags); }
zip_int64_t zip_fread(zip_file_t* file, void* data, zip_uint64_t length) { return zipLibrary().fread(file, data, length); }

zip_int64_t zip_name_locate(zip_t* archive, const char* name, zip_flags_t flags)
{
    return zipLibrary().name_locate(archive, name, flags);
}

zip_t* zip_open_from_source(zip_source_t* source, int flags, zip_error_t* error)
{
    return zipLibrary().open_from_source(source, flags, error);
}

int zip_set_file_compression(zip_t* archive, zip_uint64_t index, zip_int32_t method, zip_uint32_t level)
{
    return zipLibrary().set_file_compression(archive, index, method, level);
}

zip_source_t* zip_source_buffer(zip_t* archive, const void* data, zip_uint64_t length, int freeData)
{
    return zipLibrary().source_buffer(archive, data, length, freeData);
}

zip_source_t* zip_source_buffer_create(const void* data, zip_uint64_t length, int freeData, zip_error_t* error)
{
    return zipLibrary().source_buffer_create(data, length, freeData, error);
}

int zip_source_close(zip_source_t* source) { return zipLibrary().source_close(source); }
void zip_source_free(zip_source_t* source) { zipLibrary().source_free(source); }

zip_source_t* zip_source_function(zip_t* archive, zip_source_callback callback, void* userData)
{
    return zipLibrary().source_function(archive, callback, userData);
}

void zip_source_keep(zip_source_t* source) { zipLibrary().source_keep(source); }
int zip_source_open(zip_source_t* source) { return zipLibrary().source_open(source); }
zip_int64_t zip_source_read(zip_source_t* source, void* data, zip_uint64_t length) { return zipLibrary().source_read(source, data, length); }
int zip_source_stat(zip_source_t* source, zip_stat_t* stat) { return zipLibrary().source_stat(source, stat); }
int zip_stat(zip_t* archive, const char* name, zip_flags_t flags, zip_stat_t* stat) { return zipLibrary().stat(archive, name, flags, stat); }
void zip_stat_init(zip_stat_t* stat) { zipLibrary().stat_init(stat); }

// The set of commands a source supports, from a list that ends with -1: libzip's own rule, kept
// here as it takes a variable list that cannot be passed on.
zip_int64_t zip_source_make_command_bitmap(zip_source_cmd_t command, ...)
{
    zip_int64_t bitmap = ZIP_SOURCE_MAKE_COMMAND_BITMASK(command);
    va_list commands;
    va_start(commands, command);
    for (int next = va_arg(commands, int); next >= 0; next = va_arg(commands, int))
        bitmap |= ZIP_SOURCE_MAKE_COMMAND_BITMASK(next);
    va_end(commands);
    return bitmap;
}

}  // extern "C"
