#pragma once

#include <QDir>
#include <QString>

// Every text of the platform facilities that a user may see, kept in one place.
namespace PlatformMessages {

inline QString fileReadFailed(const QString& path)
{
    return QStringLiteral("Не удалось прочитать файл \"%1\".").arg(QDir::toNativeSeparators(path));
}

inline QString fileWriteFailed(const QString& path)
{
    return QStringLiteral("Не удалось записать файл \"%1\".").arg(QDir::toNativeSeparators(path));
}

}  // namespace PlatformMessages
