#include "SettingsFile.h"

#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>

void SeedDataDir(const QString& programDir, const QString& dataDir, const QString& settingsFile)
{
    const QString target = QDir(dataDir).filePath(settingsFile);
    if (QFile::exists(target))
        return;
    if (!QDir().mkpath(dataDir))
        throw FileError(PlatformMessages::fileWriteFailed(target));
    const QString source = QDir(programDir).filePath(settingsFile);
    // A missing source is reported when the settings are read.
    if (!QFile::exists(source))
        return;
    if (!QFile::copy(source, target))
        throw FileError(PlatformMessages::fileWriteFailed(target));
    // The program folder's file may be read-only; the user's copy must stay writable.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
}

QString ReadLogoLine(const QString& dataDir, const QString& settingsFile)
{
    const QString path = QDir(dataDir).filePath(settingsFile);
    if (!QFile::exists(path))
        throw FileError(PlatformMessages::fileReadFailed(path));
    const QStringList lines = TextFile::readLines(path);
    return lines.isEmpty() ? QString() : lines.first();
}
