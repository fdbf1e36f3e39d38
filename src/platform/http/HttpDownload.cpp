#include "HttpDownload.h"

#include "platform/SafeSave.h"

#include <QUrl>

#include <curl/curl.h>

#include <memory>

namespace {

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
    if (sink->received > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;  // makes the transfer fail
    }
    return sink->file->write(data, length) ? size * count : 0;
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

void setOptions(CURL* curl, const QByteArray& url, const HttpLimits& limits, Sink& sink)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
}

HttpResult failure(const QString& error) { return {false, error}; }

}  // namespace

HttpResult DownloadToFile(const QString& url, const QString& path, const HttpLimits& limits)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid() || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")))
        return failure(QStringLiteral("not an http or https address: %1").arg(url));

    SafeSaveFile file(path);
    if (!file.open())
        return failure(file.errorString());

    CurlHandle curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return failure(QStringLiteral("libcurl could not start"));
    Sink sink{&file, limits.maxBytes};
    setOptions(curl.get(), address.toEncoded(), limits, sink);
    const CURLcode code = curl_easy_perform(curl.get());
    if (sink.tooLarge)
        return failure(QStringLiteral("the answer is larger than %1 bytes").arg(limits.maxBytes));
    if (code != CURLE_OK)
        return failure(QString::fromUtf8(curl_easy_strerror(code)));
    if (!file.commit())
        return failure(file.errorString());
    return {true, {}};
}
