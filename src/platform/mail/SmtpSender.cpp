#include "SmtpSender.h"

#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

struct Upload {
    const QByteArray& data;
    qsizetype offset = 0;
};

size_t readMessage(char* buffer, size_t size, size_t count, void* userData)
{
    auto* upload = static_cast<Upload*>(userData);
    const size_t length = std::min(size * count, size_t(upload->data.size() - upload->offset));
    std::memcpy(buffer, upload->data.constData() + upload->offset, length);
    upload->offset += qsizetype(length);
    return length;
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using CurlList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

QByteArray serverUrl(const MailServer& server)
{
    QUrl url;
    url.setScheme(QStringLiteral("smtps"));
    url.setHost(server.host);
    url.setPort(server.port);
    return url.toEncoded();
}

void setConnection(CURL* curl, const QByteArray& url, const QByteArray& caFile, const SmtpLimits& limits)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtps");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMs);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalMs);
}

// The user name and password go onto the handle only: libcurl sends them in the AUTH LOGIN
// exchange and nothing here keeps or logs them.
void setLoginAndEnvelope(CURL* curl, const QByteArray& user, const QByteArray& password, const QByteArray& from,
                         curl_slist* recipients)
{
    curl_easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
}

void setUpload(CURL* curl, Upload& upload)
{
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
}

MailFailure failureOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK: return MailFailure::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return MailFailure::CannotConnect;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return MailFailure::Certificate;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED: return MailFailure::Tls;
    case CURLE_LOGIN_DENIED: return MailFailure::LoginDenied;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_WEIRD_SERVER_REPLY: return MailFailure::Rejected;
    case CURLE_OPERATION_TIMEDOUT: return MailFailure::TimedOut;
    default: return MailFailure::Other;
    }
}

}  // namespace

QString MailFailureName(MailFailure failure)
{
    switch (failure) {
    case MailFailure::None: return QStringLiteral("sent");
    case MailFailure::UnknownDomain: return QStringLiteral("unknown sender domain");
    case MailFailure::InvalidAddress: return QStringLiteral("invalid address");
    case MailFailure::AttachmentUnreadable: return QStringLiteral("attachment unreadable");
    case MailFailure::CannotConnect: return QStringLiteral("cannot connect");
    case MailFailure::Certificate: return QStringLiteral("server certificate not trusted");
    case MailFailure::Tls: return QStringLiteral("TLS failed");
    case MailFailure::LoginDenied: return QStringLiteral("login denied");
    case MailFailure::Rejected: return QStringLiteral("rejected by the server");
    case MailFailure::TimedOut: return QStringLiteral("timed out");
    case MailFailure::Other: break;
    }
    return QStringLiteral("failed");
}

MailResult SendSmtp(const MailServer& server, const QString& caFile, const SmtpLogin& login,
                    const SmtpEnvelope& envelope, const QByteArray& message, const SmtpLimits& limits)
{
    CurlHandle curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return {MailFailure::Other, QStringLiteral("libcurl could not start")};
    const QByteArray url = serverUrl(server), ca = caFile.toLocal8Bit();
    const QByteArray user = login.user.toUtf8(), password = login.password.toUtf8();
    const QByteArray from = "<" + envelope.from.toLatin1() + ">";
    CurlList recipients(curl_slist_append(nullptr, ("<" + envelope.to.toLatin1() + ">").constData()),
                        &curl_slist_free_all);
    Upload upload{message};
    char error[CURL_ERROR_SIZE] = {};
    setConnection(curl.get(), url, ca, limits);
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
    setLoginAndEnvelope(curl.get(), user, password, from, recipients.get());
    setUpload(curl.get(), upload);
    const CURLcode code = curl_easy_perform(curl.get());
    if (code == CURLE_OK)
        return {};
    return {failureOf(code), QString::fromUtf8(*error ? error : curl_easy_strerror(code))};
}
