#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

struct sqlite3;

// The Access import runs in a helper program of its own, "catalogue_import" beside the programs:
// the reading library trusts what the file states, and a damaged file can crash it, run it
// without end or make it take all memory. The helper gets the file's path as its argument and
// writes to its standard output either the copy as an SQLite file (exit code Imported) or the
// message for a file it refuses (exit code Refused, the message in UTF-8).
namespace AccessImportHelper {
inline constexpr char ProgramName[] = "catalogue_import";
inline constexpr int Imported = 0;
inline constexpr int Refused = 3;
// A build with the address or the thread sanitizer reserves terabytes of address space for its
// own books, which no address-space limit admits: there the helper runs under its time limit and
// the limit on its output alone.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool AddressSpaceLimited = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool AddressSpaceLimited = false;
#else
inline constexpr bool AddressSpaceLimited = true;
#endif
#else
inline constexpr bool AddressSpaceLimited = true;
#endif
}  // namespace AccessImportHelper

// How the helper is run: the program and the arguments before the file's path, and the limits
// it runs under.
struct AccessImportRun {
    QString program;
    QStringList arguments;
    std::chrono::milliseconds timeLimit;
    qint64 memoryLimit;  // bytes of address space; the helper's output may not exceed it either
};

// The helper beside the running program, with the limits for a catalogue file of this size:
// room for the copy in memory, never more than a fixed ceiling.
AccessImportRun DefaultAccessImportRun(qint64 fileSize);

// The bytes of the file that are stored on disk: its size, less the holes of a sparse file.
qint64 StoredFileSize(const QString& path);

// Copies an Access file into destination as ImportAccessFile does, reading it in the helper.
// Throws CatalogueError naming the file: the helper's own message for a file it refuses, and the
// damaged-file message when it crashes, runs into a limit or hands over no database.
void ImportAccessFileApart(const QString& path, sqlite3* destination, const AccessImportRun& run);
