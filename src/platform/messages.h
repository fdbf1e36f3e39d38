#pragma once

#include <QDir>
#include <QString>

// Every text of the platform facilities that a user may see, kept in one place.
namespace PlatformMessages {

inline QString fileReadFailed(const QString& path)
{
    return QStringLiteral("Не удалось прочитать файл \"%1\".").arg(QDir::toNativeSeparators(path));
}

inline QString notARegularFile(const QString& path)
{
    return QStringLiteral("Файл \"%1\" не может быть прочитан: это не обычный файл.").arg(QDir::toNativeSeparators(path));
}

inline QString fileTooLarge(const QString& path, qint64 limitBytes)
{
    return QStringLiteral("Файл \"%1\" слишком велик: допускается не более %2 МБ.")
        .arg(QDir::toNativeSeparators(path))
        .arg(limitBytes / (1024 * 1024));
}

inline QString fileWriteFailed(const QString& path)
{
    return QStringLiteral("Не удалось записать файл \"%1\".").arg(QDir::toNativeSeparators(path));
}

}  // namespace PlatformMessages
