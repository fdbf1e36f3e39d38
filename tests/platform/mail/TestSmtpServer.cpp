/*
 * Runs the Python SMTP server script as a child process, passing it the temporary folder, user and
 * password. The port is read from the first line the script prints, and the records it leaves in
 * the folder are read back. The process lives as long as the object.
 */
#include "TestSmtpServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TestSmtpServer::TestSmtpServer()
{
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(VRF_SMTP_SERVER_SCRIPT), folder_.path(), user, password});
    // Waits up to 20 seconds for the first output. If none arrives, port_ stays 0, so started() is
    // false and error_ holds the server's error output.
    if (!process_.waitForStarted() || !process_.waitForReadyRead(20000)) {
        error_ = QStringLiteral("the SMTP server did not start: ") + process_.readAllStandardError();
        return;
    }
    port_ = process_.readLine().trimmed().toInt();
}

TestSmtpServer::~TestSmtpServer()
{
    process_.closeWriteChannel();  // the server ends when its input closes
    if (!process_.waitForFinished(5000))
        process_.kill();
    process_.waitForFinished();
}

QString TestSmtpServer::serverEntry() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

QString TestSmtpServer::caFile() const { return folder_.filePath(QStringLiteral("cert.pem")); }

QList<TestSmtpServer::Message> TestSmtpServer::received() const
{
    QList<Message> messages;
    // Messages are numbered from 1 with no gaps, and the first missing JSON file ends the list.
    // The number of attachment files read follows the length of the record's attachments array.
    for (int n = 1; QFile::exists(folder_.filePath(QStringLiteral("message-%1.json").arg(n))); ++n) {
        const QString stem = folder_.filePath(QStringLiteral("message-%1").arg(n));
        Message message;
        message.record = QJsonDocument::fromJson(readFile(stem + ".json")).object();
        message.raw = readFile(stem + ".eml");
        for (qsizetype k = 1; k <= message.record.value("attachments").toArray().size(); ++k)
            message.attachments.append(readFile(stem + QStringLiteral("-attachment-%1.bin").arg(k)));
        messages.append(message);
    }
    return messages;
}

// Binds any free local port and closes it at once, so the connection is refused unless another
// process takes the port in the meantime.
int TestSmtpServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const int port = probe.serverPort();
    probe.close();
    return port;
}
