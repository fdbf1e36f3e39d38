#pragma once

// While it lives, the compression libraries find no memory for a new stream of raw deflate, the
// kind a document's package is packed in, as when the program runs short of memory: zlib's
// deflateInit2 says Z_MEM_ERROR, and the Intel storage library's deflate, which packs a
// document's main part, finds its working memory too small. Streams with zlib's wrapper (those of
// PNG pictures) are left alone: Qt's PNG writer does not free its row buffer when the PNG library
// fails. It stands in for zlib's deflateInit2_ and for isal_deflate in the test program that links
// it; one may live at a time.
class MemoryShortage {
public:
    MemoryShortage();
    ~MemoryShortage();

    MemoryShortage(const MemoryShortage&) = delete;
    MemoryShortage& operator=(const MemoryShortage&) = delete;
};
