#include "SettingsFile.h"

#include "messages.h"
#include "platform/Errors.h"
#include "platform/SafeSave.h"
#include "platform/TextFile.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// A path the settings file can keep and give back unchanged: one line in Windows-1251.
bool fitsSettingsLine(const QString& text)
{
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return false;
    // The code page's converter may give a look-alike for a character it lacks (é as e) without
    // an error: only a text that reads back the same is kept.
    QStringEncoder encoder("windows-1251");
    QStringDecoder decoder("windows-1251");
    const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError() && QString(decoder.decode(bytes)) == text;
}

QString secondLineOf(const QString& path)
{
    if (!QFile::exists(path))
        return {};
    return TextFile::readLines(path).value(1);
}

}  // namespace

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
    // Copied as every file is written, so that a full disk cannot leave a cut copy behind.
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(PlatformMessages::fileReadFailed(source));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(PlatformMessages::fileReadFailed(source));
    WriteFailure failure;
    if (!SaveFileSafely(target, bytes, &failure))
        throw FileError(WriteFailedMessage(target, failure));
}

QString ReadLogoLine(const QString& dataDir, const QString& settingsFile)
{
    const QString path = QDir(dataDir).filePath(settingsFile);
    if (!QFile::exists(path))
        throw FileError(PlatformMessages::fileReadFailed(path));
    const QStringList lines = TextFile::readLines(path);
    return lines.isEmpty() ? QString() : lines.first();
}

void WriteLogoLine(const QString& programDir, const QString& dataDir, const QString& settingsFile,
                   const QString& logoPath)
{
    if (!fitsSettingsLine(logoPath))
        throw FileError(AppMessages::logoPathNotKept(logoPath));
    const QString target = QDir(dataDir).filePath(settingsFile);
    const QString source = QFile::exists(target) ? target : QDir(programDir).filePath(settingsFile);
    const QString secondLine = secondLineOf(source);
    if (!QDir().mkpath(dataDir))
        throw FileError(PlatformMessages::fileWriteFailed(target));
    TextFile::writeLines(target, {logoPath, secondLine});
}
