#pragma once

#include <QString>

#include <cerrno>

// While it lives, every write into a file of one folder fails as on a full disk (ENOSPC), or with
// the error given (EDQUOT for a quota spent, EIO for a disk that fails); files elsewhere (the
// system's temporary folder among them) are written as usual. Opening, renaming and removing
// files still work, so a writer meets exactly what such a disk does to it: a write, or the flush
// of what it buffered, refused part way.
//
// It stands in for the C library's write() of the test program that links it, so it sees the
// writes of Qt and of every library that calls write() itself; one disk (of either kind) may
// live at a time.
class FullDisk {
public:
    explicit FullDisk(const QString& folder, int error = ENOSPC);
    ~FullDisk();

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

// While it lives, no file of one folder can be made or opened for writing, as on a disk mounted
// read-only (EROFS); reading works. It stands in for the C library's open64(), which Qt opens
// its files with.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(const QString& folder);
    ~ReadOnlyDisk();

    ReadOnlyDisk(const ReadOnlyDisk&) = delete;
    ReadOnlyDisk& operator=(const ReadOnlyDisk&) = delete;
};
