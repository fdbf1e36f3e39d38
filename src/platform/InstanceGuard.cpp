#include "InstanceGuard.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr int connectTimeoutMs = 200;

QString userName()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    return name;
}

bool isListening(const QString& serverName)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    const bool connected = socket.waitForConnected(connectTimeoutMs);
    socket.abort();
    return connected;
}

}  // namespace

InstanceGuard::InstanceGuard(QString scope) : scope_(scope.isEmpty() ? userName() : std::move(scope)) {}

InstanceGuard::~InstanceGuard() = default;

QString InstanceGuard::serverName(const QString& title) const
{
    // Hashing keeps the name short and free of characters a socket name cannot hold, and keeps
    // titles that differ only in case apart.
    const QByteArray key = (scope_ + QChar(0) + title).toUtf8();
    return QStringLiteral("vrf-title-")
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
}

bool InstanceGuard::anyRunning(const QStringList& titles) const
{
    for (const QString& title : titles) {
        if (server_ && server_->serverName() == serverName(title))
            continue;  // our own registration
        if (isListening(serverName(title)))
            return true;
    }
    return false;
}

bool InstanceGuard::registerTitle(const QString& title)
{
    server_.reset();
    const QString name = serverName(title);
    if (isListening(name))
        return false;
    QLocalServer::removeServer(name);  // left behind by a program that did not end cleanly
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name))
        return false;
    // Asking programs only need the connection to succeed: close each one at once.
    QLocalServer* listening = server.get();
    QObject::connect(listening, &QLocalServer::newConnection, listening, [listening] {
        while (QLocalSocket* socket = listening->nextPendingConnection()) {
            socket->abort();
            socket->deleteLater();
        }
    });
    server_ = std::move(server);
    return true;
}
