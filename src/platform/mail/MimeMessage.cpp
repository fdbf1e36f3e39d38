/*
 * Assembles a multipart/mixed message as bytes: headers naming a random boundary, a Base64 UTF-8
 * text part, an optional Base64 attachment part, and the closing boundary. Each part opens with
 * "--" and the boundary on its own line, and the end line adds "--" after the boundary. Addresses
 * go out as Latin-1, so they must already be plain ASCII addresses.
 */
#include "MimeMessage.h"

#include "SubjectEncoding.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

const QByteArray crlf = "\r\n";

// Base64 in lines of 76 characters, each ended by CR LF.
QByteArray base64Lines(const QByteArray& bytes)
{
    const QByteArray text = bytes.toBase64();
    QByteArray lines;
    // For example, 100 Base64 characters give one line of 76 and one of 24, each ended by CR LF;
    // empty input gives an empty result.
    for (qsizetype start = 0; start < text.size(); start += 76)
        lines += text.mid(start, 76) + crlf;
    return lines;
}

QByteArray contentTypeFor(const QString& fileName)
{
    if (fileName.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive))
        return "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
    if (fileName.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive))
        return "application/msword";
    return "application/octet-stream";
}

QByteArray domainOf(const QString& address)
{
    // With no '@', lastIndexOf gives -1 and the whole address is taken.
    return address.mid(address.lastIndexOf(QLatin1Char('@')) + 1).toLatin1();
}

QByteArray headers(const MailContent& content, const QDateTime& date, const QByteArray& boundary)
{
    // Message-ID is a fresh UUID at the sender's domain, so two builds of the same content still
    // differ.
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    QByteArray text = "From: " + content.from.toLatin1() + crlf + "To: " + content.to.toLatin1() + crlf
                      + "Subject: " + EncodeSubjectHeader(content.subject).toLatin1() + crlf
                      + "Date: " + date.toString(Qt::RFC2822Date).toLatin1() + crlf
                      + "Message-ID: <" + id + "@" + domainOf(content.from) + ">" + crlf;
    if (!content.mailer.isEmpty())
        text += "X-Mailer: " + content.mailer.toUtf8().simplified() + crlf;
    return text + "MIME-Version: 1.0" + crlf + "Content-Type: multipart/mixed; boundary=\"" + boundary + "\""
           + crlf + crlf;
}

QByteArray textPart(const QStringList& lines)
{
    return "Content-Type: text/plain; charset=UTF-8" + crlf + "Content-Transfer-Encoding: base64" + crlf + crlf
           + base64Lines(lines.join(QStringLiteral("\r\n")).toUtf8());
}

// The file name as it can stand in quotes in a header: printable ASCII without quotes and
// backslashes; anything else becomes '_'.
QByteArray headerFileName(const QString& fileName)
{
    QByteArray name;
    for (const QChar c : fileName) {
        // For example, "отчёт 1.docx" becomes "______1.docx", while contentTypeFor still sees the
        // original name and picks the .docx type.
        const bool plain = c.unicode() > 0x20 && c.unicode() < 0x7f && c != QLatin1Char('"') && c != QLatin1Char('\\');
        name += plain ? char(c.unicode()) : '_';
    }
    return name;
}

QByteArray attachmentPart(const QString& fileName, const QByteArray& bytes)
{
    const QByteArray name = headerFileName(fileName);
    return "Content-Type: " + contentTypeFor(fileName) + "; name=\"" + name + "\"" + crlf
           + "Content-Transfer-Encoding: base64" + crlf + "Content-Disposition: attachment; filename=\"" + name
           + "\"" + crlf + crlf + base64Lines(bytes);
}

}  // namespace

MimeBuild BuildMimeMessage(const MailContent& content, const QDateTime& date)
{
    // '_' is not in the Base64 alphabet, so no encoded line can match a boundary line.
    const QByteArray boundary = "=_part_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray message = headers(content, date, boundary) + "--" + boundary + crlf + textPart(content.bodyLines);
    if (!content.attachmentPath.isEmpty() && QFileInfo::exists(content.attachmentPath)) {
        QFile file(content.attachmentPath);
        // A file that cannot be opened or read leaves an error set. That error fails the whole
        // build instead of sending the letter without its attachment.
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (file.error() != QFileDevice::NoError)
            return {{}, true};
        message += "--" + boundary + crlf + attachmentPart(QFileInfo(file).fileName(), bytes);
    }
    return {message + "--" + boundary + "--" + crlf, false};
}
