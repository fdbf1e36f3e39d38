/*
 * Sends a finished message in one blocking libcurl easy transfer over smtps. SendSmtp first checks
 * that the library is loaded and creates a handle. It then converts its inputs to byte arrays and
 * sets the connection, login, envelope and upload options before easy_perform. The recipient list,
 * the error buffer and the Upload must live until easy_perform returns, because the handle holds
 * pointers to them. The read callback feeds the message from an Upload cursor, and a failing
 * CURLcode is mapped to a MailFailure together with libcurl's error text.
 */
#include "SmtpSender.h"

#include "platform/CurlLibrary.h"

#include <QUrl>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// libcurl, once the transfer that calls this has found it loaded.
const CurlLibrary& curlLib()
{
    return *CurlLibrary::get();
}

struct Upload {
    // This refers to the caller's message, which must outlive the transfer.
    const QByteArray& data;
    qsizetype offset = 0;
};

size_t readMessage(char* buffer, size_t size, size_t count, void* userData)
{
    auto* upload = static_cast<Upload*>(userData);
    // Each call copies at most what the buffer holds; once offset reaches the end it returns 0,
    // which libcurl takes as the end of data. For example, 100000 bytes with a 65536-byte buffer
    // go out as 65536, then 34464, then 0.
    const size_t length = std::min(size * count, size_t(upload->data.size() - upload->offset));
    std::memcpy(buffer, upload->data.constData() + upload->offset, length);
    upload->offset += qsizetype(length);
    return length;
}

using CurlHandle = std::unique_ptr<CURL, void (*)(CURL*)>;
using CurlList = std::unique_ptr<curl_slist, void (*)(curl_slist*)>;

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
    curlLib().easy_setopt(curl, CURLOPT_URL, url.constData());
    // Only smtps is allowed, so the handle cannot fall back to plain SMTP.
    curlLib().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtps");
    curlLib().easy_setopt(curl, CURLOPT_NOPROXY, "*");
    // NOSIGNAL keeps libcurl from using signals for its timeouts, which is needed when the call
    // runs on a thread other than the main one.
    curlLib().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // CURLUSESSL_ALL makes the transfer fail rather than continue unencrypted.
    curlLib().easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curlLib().easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curlLib().easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // A value of 2 requires the certificate to name the host in the URL.
    curlLib().easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curlLib().easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    curlLib().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMs);
    // A limit of 1 byte per second over stallSeconds aborts a transfer that moves nothing for that
    // long, which reports as a timeout.
    curlLib().easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curlLib().easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
    curlLib().easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalMs);
}

// The user name and password go onto the handle only: libcurl sends them in the AUTH LOGIN
// exchange and nothing here keeps or logs them.
void setLoginAndEnvelope(CURL* curl, const QByteArray& user, const QByteArray& password, const QByteArray& from,
                         curl_slist* recipients)
{
    // This pins the mechanism to AUTH LOGIN instead of whichever mechanism the server offers.
    curlLib().easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    curlLib().easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curlLib().easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curlLib().easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curlLib().easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
}

void setUpload(CURL* curl, Upload& upload)
{
    curlLib().easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // The size is given so that libcurl knows the upload length before reading.
    curlLib().easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));
    curlLib().easy_setopt(curl, CURLOPT_READFUNCTION, readMessage);
    // The handle keeps the address of the caller's Upload, which must stay alive through
    // easy_perform.
    curlLib().easy_setopt(curl, CURLOPT_READDATA, &upload);
}

MailFailure failureOf(CURLcode code)
{
    // Any code not listed here, including other TLS or protocol errors, falls to Other.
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
    // Other shares the generic "failed" with any value outside the enum.
    case MailFailure::Other: break;
    }
    return QStringLiteral("failed");
}

MailResult SendSmtp(const MailServer& server, const QString& caFile, const SmtpLogin& login,
                    const SmtpEnvelope& envelope, const QByteArray& message, const SmtpLimits& limits)
{
    if (!CurlLibrary::get())
        return {MailFailure::Other, QStringLiteral("libcurl could not start")};
    CurlHandle curl(curlLib().easy_init(), curlLib().easy_cleanup);
    if (!curl)
        return {MailFailure::Other, QStringLiteral("libcurl could not start")};
    const QByteArray url = serverUrl(server), ca = caFile.toLocal8Bit();
    const QByteArray user = login.user.toUtf8(), password = login.password.toUtf8();
    // The envelope addresses are wrapped in angle brackets for MAIL FROM and RCPT TO; Latin-1 is
    // enough because plain addresses are ASCII.
    const QByteArray from = "<" + envelope.from.toLatin1() + ">";
    CurlList recipients(curlLib().slist_append(nullptr, ("<" + envelope.to.toLatin1() + ">").constData()),
                        curlLib().slist_free_all);
    Upload upload{message};
    // The buffer starts zero-filled so that an error buffer libcurl left unwritten can be detected
    // afterwards.
    char error[CURL_ERROR_SIZE] = {};
    setConnection(curl.get(), url, ca, limits);
    curlLib().easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
    setLoginAndEnvelope(curl.get(), user, password, from, recipients.get());
    setUpload(curl.get(), upload);
    const CURLcode code = curlLib().easy_perform(curl.get());
    if (code == CURLE_OK)
        return {};
    // libcurl's own message in the error buffer is preferred; when it wrote nothing, the generic
    // text for the code is used.
    return {failureOf(code), QString::fromUtf8(*error ? error : curlLib().easy_strerror(code))};
}
