#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A local SMTP server for tests (smtp_server.py beside this file): TLS from the first byte on
// 127.0.0.1 with a self-signed certificate made for it, AUTH LOGIN with one accepted user and
// password. Every message it takes is kept in its folder; received() reads them back.
class TestSmtpServer {
public:
    static inline const QString user = QStringLiteral("dealer");
    static inline const QString password = QStringLiteral("Secret 465");

    TestSmtpServer();
    ~TestSmtpServer();

    // Whether the server runs; error() tells why not.
    bool started() const { return port_ > 0; }
    QString error() const { return error_; }
    int port() const { return port_; }
    // The server entry of the mail settings, "127.0.0.1:port".
    QString serverEntry() const;
    // The certificate to trust.
    QString caFile() const;

    struct Message {
        QJsonObject record;  // envelope, mechanism, login, subject_lines, from, to, text, attachments
        QByteArray raw;
        QList<QByteArray> attachments;  // decoded bytes, in order
    };
    QList<Message> received() const;

    // A port on 127.0.0.1 where nothing listens.
    static int closedPort();

private:
    QTemporaryDir folder_;
    QProcess process_;
    int port_ = 0;
    QString error_;
};
