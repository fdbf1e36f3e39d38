#pragma once

#include "MailSettings.h"

#include <QByteArray>
#include <QString>

// Why a message was not sent.
enum class MailFailure {
    None,                  // sent
    UnknownDomain,         // the sender domain is not one of the settings' domains
    InvalidAddress,        // the sender or recipient is not a plain mailbox address
    AttachmentUnreadable,  // the attachment file exists but could not be read
    CannotConnect,         // the server's name did not resolve or nothing answered in time
    Certificate,           // the server's certificate is not trusted or not for that host
    Tls,                   // the TLS negotiation failed otherwise
    LoginDenied,           // the server refused the login
    Rejected,              // the server refused the sender, the recipient or the message
    TimedOut,              // the server stopped answering
    Other,
};

// The outcome of one sending. detail is libcurl's description of a failure, for logs; it never
// holds the password.
struct MailResult {
    MailFailure failure = MailFailure::None;
    QString detail;

    bool sent() const { return failure == MailFailure::None; }
};

// A short English name of a failure kind, for logs.
QString MailFailureName(MailFailure failure);

// Time limits of one sending. The connection (TCP and TLS) must be made within connectMs; the
// exchange ends as failed when nothing moves for stallSeconds or it takes longer than totalMs.
struct SmtpLimits {
    long connectMs = 5000;
    long stallSeconds = 30;
    long totalMs = 120000;
};

// One SMTP exchange over TLS from the first byte: connect, EHLO, AUTH LOGIN with the user name
// and password, MAIL FROM, RCPT TO (the one recipient), DATA with the message, QUIT. The
// server's certificate is verified against caFile (empty: the system's store) and must name the
// host; the connection goes directly to the server, never through a proxy. Blocks the calling
// thread, which may be any thread.
struct SmtpEnvelope {
    QString from;
    QString to;
};
struct SmtpLogin {
    QString user;
    QString password;
};
MailResult SendSmtp(const MailServer& server, const QString& caFile, const SmtpLogin& login,
                    const SmtpEnvelope& envelope, const QByteArray& message, const SmtpLimits& limits = {});
