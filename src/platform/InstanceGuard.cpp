#include "InstanceGuard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int connectTimeoutMs = 200;
// Far longer than any check and registration takes; a lock held longer belongs to a program
// that hangs, and the start goes on without it rather than wait for ever.
constexpr int lockTimeoutMs = 10000;
constexpr int lockRetryMs = 2;

// The user's id, which the system always knows, unlike the user-name variables of the
// environment that a start may lack or carry another value in.
QString userId()
{
    return QString::number(::getuid());
}

// A short name from a text: free of characters a file or socket name cannot hold.
QString hashed(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

// The lock every start of the user's programs holds while it checks and registers: a lock on a
// file of the user's runtime folder, which the system lets go when the program ends in any way.
class StartLock {
public:
    StartLock()
    {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.isEmpty())
            folder = QDir::tempPath();
        const QString path = QDir(folder).filePath(QStringLiteral("vrf-start-") + hashed(userId()) + ".lock");
        descriptor_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor_ < 0)
            return;
        for (int waited = 0; ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0; waited += lockRetryMs) {
            if (waited >= lockTimeoutMs)
                return;
            QThread::msleep(lockRetryMs);
        }
    }
    ~StartLock()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);  // lets the lock go
    }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

private:
    int descriptor_ = -1;
};

bool isListening(const QString& serverName)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    const bool connected = socket.waitForConnected(connectTimeoutMs);
    socket.abort();
    return connected;
}

}  // namespace

InstanceGuard::InstanceGuard(QString scope) : scope_(scope.isEmpty() ? userId() : std::move(scope)) {}

InstanceGuard::~InstanceGuard() = default;

QString InstanceGuard::serverName(const QString& title) const
{
    // Hashing keeps the name short and free of characters a socket name cannot hold, and keeps
    // titles that differ only in case apart.
    return QStringLiteral("vrf-title-") + hashed(scope_ + QChar(0) + title);
}

bool InstanceGuard::claim(const QStringList& titles, const QString& ownTitle, QString* runningTitle)
{
    const StartLock lock;
    const QString running = firstRunning(titles);
    if (runningTitle)
        *runningTitle = running;
    if (!running.isEmpty())
        return false;
    registerUnlocked(ownTitle);
    return true;
}

bool InstanceGuard::anyRunning(const QStringList& titles) const
{
    return !firstRunning(titles).isEmpty();
}

QString InstanceGuard::firstRunning(const QStringList& titles) const
{
    for (const QString& title : titles) {
        if (server_ && server_->serverName() == serverName(title))
            continue;  // our own registration
        if (isListening(serverName(title)))
            return title;
    }
    return {};
}

bool InstanceGuard::registerTitle(const QString& title)
{
    const StartLock lock;
    return registerUnlocked(title);
}

bool InstanceGuard::registerUnlocked(const QString& title)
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
