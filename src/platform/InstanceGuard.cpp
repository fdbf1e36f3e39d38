#include "InstanceGuard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// A short name from a text: free of characters a file name cannot hold.
QString hashed(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

// The folder of the registrations and of the start lock: the user's runtime folder, which the
// system keeps for the user alone.
QString lockFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

// Opens a lock file without waiting, only when it is a regular file of the user: the folder may
// be one that others can write to (the fallback when the runtime folder is unusable), and a pipe
// or device planted under a lock's name would block the open or the lock for ever, a link would
// lead elsewhere, and another user's file is not ours to lock. Anything else counts as a file
// that cannot be opened: -1.
int openFile(const QString& path, int flags)
{
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return -1;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::getuid()) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// Whether the folder is the user's alone: the user's own, and no one else may write into it (the
// user's runtime folder is such a folder; the system's temporary folder is not).
bool isOwnFolder(const QString& folder)
{
    struct stat status {};
    return ::stat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::getuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Whether something stands under the name that is not a regular file of the user (a pipe, a
// link, a folder, another user's file), looked at without following a link.
bool occupiedByOther(const QByteArray& path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && (!S_ISREG(status.st_mode) || status.st_uid != ::getuid());
}

// Moves what stands under the lock's name to a name of its own beside it, kept as it is. Should
// another start have put a lock file of its own there in the meantime, that file goes back.
void putAside(const QByteArray& path)
{
    const QByteArray aside = path + ".aside-" + QUuid::createUuid().toByteArray(QUuid::Id128);
    if (::rename(path.constData(), aside.constData()) != 0)
        return;  // gone already
    if (!occupiedByOther(aside))
        ::renameat2(AT_FDCWD, aside.constData(), AT_FDCWD, path.constData(), RENAME_NOREPLACE);
}

// Opens the lock file at the path for writing, made when missing. In a folder of the user's own,
// anything else that stands under its name is put aside and the file made anew; elsewhere it
// means that the lock cannot be had: -1.
int openLockFile(const QString& path, bool ownFolder)
{
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int descriptor = openFile(path, O_RDWR | O_CREAT);
        if (descriptor >= 0 || !ownFolder || !occupiedByOther(name))
            return descriptor;
        putAside(name);
    }
    return -1;
}

// The lock every start of the user's programs holds while it checks and registers, and every
// program while it gives its registration up: a lock on a file of the user's runtime folder,
// which the system lets go when the program ends in any way.
class StartLock {
public:
    StartLock(const QString& folder, bool ownFolder)
    {
        const QString path = QDir(folder).filePath(QStringLiteral("vrf-start-") + hashed(userId()) + ".lock");
        descriptor_ = openLockFile(path, ownFolder);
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

// Whether a running program holds the lock of a registration file. A file without a lock is one
// left behind by a program that did not end cleanly.
bool isHeld(const QString& path)
{
    const int descriptor = openFile(path, O_RDONLY);
    if (descriptor < 0)
        return false;
    const bool held = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0;
    ::close(descriptor);
    return held;
}

}  // namespace

InstanceGuard::InstanceGuard(QString scope)
    : scope_(scope.isEmpty() ? userId() : std::move(scope)), folder_(lockFolder()), ownFolder_(isOwnFolder(folder_))
{
}

InstanceGuard::~InstanceGuard()
{
    unregister();
}

QString InstanceGuard::registrationPath(const QString& title) const
{
    // Hashing keeps the name short and free of characters a file name cannot hold, and keeps
    // titles that differ only in case apart.
    return QDir(folder_).filePath(QStringLiteral("vrf-title-") + hashed(scope_ + QChar(0) + title) + ".lock");
}

bool InstanceGuard::claim(const QStringList& titles, const QString& ownTitle, QString* runningTitle)
{
    const StartLock lock(folder_, ownFolder_);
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
        const QString path = registrationPath(title);
        if (registered() && registeredPath_ == path)
            continue;  // our own registration
        if (isHeld(path))
            return title;
    }
    return {};
}

bool InstanceGuard::registerTitle(const QString& title)
{
    const StartLock lock(folder_, ownFolder_);
    return registerUnlocked(title);
}

bool InstanceGuard::registerUnlocked(const QString& title)
{
    releaseUnlocked();
    const QString path = registrationPath(title);
    const int descriptor = openLockFile(path, ownFolder_);
    if (descriptor < 0)
        return false;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);  // a running program holds the title
        return false;
    }
    descriptor_ = descriptor;
    registeredPath_ = path;
    return true;
}

void InstanceGuard::unregister()
{
    if (!registered())
        return;
    const StartLock lock(folder_, ownFolder_);
    releaseUnlocked();
}

// The file goes with the registration, under the start lock: a start that opened it a moment
// before finds its lock gone and registers anew, and no start can take a file that is about to
// go.
void InstanceGuard::releaseUnlocked()
{
    if (!registered())
        return;
    ::unlink(QFile::encodeName(registeredPath_).constData());
    ::close(descriptor_);
    descriptor_ = -1;
    registeredPath_.clear();
}
