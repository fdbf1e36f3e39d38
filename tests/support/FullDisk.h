#pragma once

#include <QString>

// While it lives, every write into a file of one folder fails as on a full disk (ENOSPC); files
// elsewhere (the system's temporary folder among them) are written as usual. Opening, renaming
// and removing files still work, so a writer meets exactly what a full disk does to it: a write,
// or the flush of what it buffered, refused part way.
//
// It stands in for the C library's write() of the test program that links it, so it sees the
// writes of Qt and of every library that calls write() itself; one may live at a time.
class FullDisk {
public:
    explicit FullDisk(const QString& folder);
    ~FullDisk();

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};
