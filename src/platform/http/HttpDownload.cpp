/*
 * Downloads one http or https address into a file through libcurl, driving the easy handle from a
 * private multi handle so that a wait on the network can be interrupted. DownloadToFile checks the
 * address and opens a SafeSaveFile. It then sets the options with a Sink that counts and writes
 * the body, runs perform, and commits the file only after a successful transfer. DownloadCancel
 * and DownloadWaiter share the cancel's mutex and waiting_ pointer: the waiter publishes the multi
 * handle while the wait runs, and cancel() sets its flag and then wakes that handle.
 */
#include "HttpDownload.h"

#include "platform/CurlLibrary.h"
#include "platform/SafeSave.h"

#include <QUrl>

#include <memory>

namespace {

// libcurl, once the transfer that calls this has found it loaded.
const CurlLibrary& curlLib()
{
    // Each caller runs after DownloadToFile has found get() non-null; wake() reaches this only
    // while a transfer's multi handle is published.
    return *CurlLibrary::get();
}

// Shared with writeBody through CURLOPT_WRITEDATA; received counts every byte offered, including a
// refused chunk.
struct Sink {
    SafeSaveFile* file;
    qint64 maxBytes;
    qint64 received = 0;
    bool tooLarge = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* userData)
{
    auto* sink = static_cast<Sink*>(userData);
    const qint64 length = qint64(size * count);
    sink->received += length;
    // With maxBytes 2097152, a 16384-byte chunk arriving after 2090000 bytes brings received to
    // 2106384, so the chunk is refused and tooLarge tells the caller why.
    if (sink->received > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;  // makes the transfer fail
    }
    return sink->file->write(data, length) ? size * count : 0;
}

using CurlHandle = std::unique_ptr<CURL, void (*)(CURL*)>;
using CurlMulti = std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)>;

void setOptions(CURL* curl, const QByteArray& url, const HttpLimits& limits, Sink& sink)
{
    curlLib().easy_setopt(curl, CURLOPT_URL, url.constData());
    curlLib().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curlLib().easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curlLib().easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curlLib().easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // A status of 400 and up becomes a CURLcode failure, so an error page is never committed.
    curlLib().easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curlLib().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curlLib().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curlLib().easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // Stops early on an announced size; writeBody enforces the limit when none is announced.
    curlLib().easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    curlLib().easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curlLib().easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
}

HttpResult failure(const QString& error) { return {false, error}; }

}  // namespace

// Makes a transfer's wait known to its cancel while the transfer runs.
class DownloadWaiter {
public:
    DownloadWaiter(DownloadCancel* cancel, CURLM* multi) : cancel_(cancel)
    {
        if (cancel_) {
            std::lock_guard lock(cancel_->mutex_);
            cancel_->waiting_ = multi;
        }
    }
    ~DownloadWaiter()
    {
        if (cancel_) {
            std::lock_guard lock(cancel_->mutex_);
            cancel_->waiting_ = nullptr;
        }
    }
    DownloadWaiter(const DownloadWaiter&) = delete;
    DownloadWaiter& operator=(const DownloadWaiter&) = delete;

    // The lock keeps the multi handle alive between the check and the wakeup, since the destructor
    // clears waiting_ under the same lock before perform's multi is cleaned up.
    static void wake(DownloadCancel& cancel)
    {
        std::lock_guard lock(cancel.mutex_);
        if (cancel.waiting_)
            curlLib().multi_wakeup(static_cast<CURLM*>(cancel.waiting_));
    }

private:
    DownloadCancel* cancel_;
};

void DownloadCancel::cancel()
{
    // Set before the wake so that the woken loop in perform sees it at its next check.
    cancelled_ = true;
    DownloadWaiter::wake(*this);
}

namespace {

bool isCancelled(const DownloadCancel* cancel) { return cancel && cancel->cancelled(); }

// Runs one transfer to its end, waiting for the network without a busy loop; a cancel ends the
// wait at once.
CURLcode perform(CURL* easy, DownloadCancel* cancel)
{
    CurlMulti multi(curlLib().multi_init(), curlLib().multi_cleanup);
    if (!multi || curlLib().multi_add_handle(multi.get(), easy) != CURLM_OK)
        return CURLE_FAILED_INIT;
    // Stays aborted only if no CURLMSG_DONE arrives, as after a cancel or a failed poll.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    {
        const DownloadWaiter waiter(cancel, multi.get());
        for (int running = 1; running > 0 && !isCancelled(cancel);) {
            if (curlLib().multi_perform(multi.get(), &running) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
                break;
            }
            int left = 0;
            while (CURLMsg* message = curlLib().multi_info_read(multi.get(), &left)) {
                if (message->msg == CURLMSG_DONE)
                    result = message->data.result;
            }
            // Waits at most 1000 ms, returning early on socket activity or on a wakeup from
            // cancel().
            if (running > 0 && curlLib().multi_poll(multi.get(), nullptr, 0, 1000, nullptr) != CURLM_OK)
                break;
        }
        // A cancel overrides any result already read, even for a transfer that had just finished.
        if (isCancelled(cancel))
            result = CURLE_ABORTED_BY_CALLBACK;
    }
    // Removed before the multi handle is cleaned up on return, leaving the easy handle to
    // DownloadToFile's own cleanup.
    curlLib().multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

HttpResult DownloadToFile(const QString& url, const QString& path, const HttpLimits& limits, DownloadCancel* cancel)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid() || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")))
        return failure(QStringLiteral("not an http or https address: %1").arg(url));

    SafeSaveFile file(path);
    if (!file.open())
        return failure(file.errorString());

    if (!CurlLibrary::get())
        return failure(QStringLiteral("libcurl could not start"));
    CurlHandle curl(curlLib().easy_init(), curlLib().easy_cleanup);
    if (!curl)
        return failure(QStringLiteral("libcurl could not start"));
    Sink sink{&file, limits.maxBytes};
    setOptions(curl.get(), address.toEncoded(), limits, sink);
    if (isCancelled(cancel))
        return failure(QStringLiteral("cancelled"));
    const CURLcode code = perform(curl.get(), cancel);
    // Checked before code because the refused write also fails the transfer, and the size gives
    // the clearer message.
    if (sink.tooLarge)
        return failure(QStringLiteral("the answer is larger than %1 bytes").arg(limits.maxBytes));
    if (code != CURLE_OK)
        return failure(QString::fromUtf8(curlLib().easy_strerror(code)));
    if (!file.commit())
        return failure(file.errorString());
    return {true, {}};
}
