#pragma once

#include <QDir>
#include <QString>

// Texts of the workbook writer that a user may see.
namespace XlsxMessages {

inline QString writeFailed(const QString& path)
{
    return QStringLiteral("Не удалось записать книгу \"%1\".").arg(QDir::toNativeSeparators(path));
}

}  // namespace XlsxMessages
