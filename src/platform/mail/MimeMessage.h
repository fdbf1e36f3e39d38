#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// What one message says. The addresses must be plain mailbox addresses (IsPlainMailAddress).
struct MailContent {
    QString from;
    QString to;
    QString subject;
    QStringList bodyLines;
    QString attachmentPath;  // empty or a missing file: no attachment
    QString mailer;          // the X-Mailer header; empty: none
};

// The message as it goes over the wire (lines end in CR LF): From, To, Date, Message-ID,
// MIME-Version, one Subject line holding the subject as one Windows-1251 encoded word
// (EncodeSubjectHeader), and a multipart/mixed body with the text lines as a UTF-8 text part in
// Base64 and, when the attachment file exists, the file in Base64 under its own file name.
struct MimeBuild {
    QByteArray message;
    bool attachmentUnreadable = false;  // the file exists but could not be read; message is empty
};
MimeBuild BuildMimeMessage(const MailContent& content, const QDateTime& date);
