#pragma once

#include <QDir>
#include <QString>

// Texts of the document writer that a user may see.
namespace DocxMessages {

inline QString templateUnreadable(const QString& path)
{
    return QStringLiteral("Шаблон документа \"%1\" не найден или повреждён.").arg(QDir::toNativeSeparators(path));
}

inline QString writeFailed(const QString& path)
{
    return QStringLiteral("Не удалось записать документ \"%1\".").arg(QDir::toNativeSeparators(path));
}

inline QString notSavedYet()
{
    return QStringLiteral("Документ ещё не сохранён под именем.");
}

}  // namespace DocxMessages
