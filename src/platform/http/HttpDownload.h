#pragma once

#include <QString>

#include <atomic>
#include <mutex>

// Limits of one download. The calls block the calling thread for at most totalTimeoutMs.
struct HttpLimits {
    long connectTimeoutMs = 3000;
    long totalTimeoutMs = 10000;
    qint64 maxBytes = 2 * 1024 * 1024;
};

struct HttpResult {
    bool ok = false;
    QString error;  // what went wrong, for logs; empty on success
};

// Stops a download from another thread: the download under way ends at once, failed, and one
// started afterwards fails without connecting.
class DownloadCancel {
public:
    void cancel();
    bool cancelled() const { return cancelled_; }

private:
    friend class DownloadWaiter;
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    void* waiting_ = nullptr;  // the transfer's wait that cancel() interrupts, while there is one
};

// Downloads an http or https address into a file. Redirects are followed, to http and https
// addresses only. A server error (status 400 and up), a time-out, a body over the size limit, a
// cancel or any other failure gives ok = false and leaves an existing file unchanged: the file
// is replaced only when the whole body has arrived.
HttpResult DownloadToFile(const QString& url, const QString& path, const HttpLimits& limits = {},
                          DownloadCancel* cancel = nullptr);
