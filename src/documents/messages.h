#pragma once

#include "platform/QuotedValue.h"
#include "platform/messages.h"

#include <QDir>
#include <QString>

// Texts of the documents subsystem, exactly as the user sees them.
namespace DocumentMessages {

inline QString unbalancedSystem(const QString& systemName)
{
    return QStringLiteral("Система: ") + QuotedValue(systemName) + QStringLiteral(" подобрана с ошибками.") + QLatin1Char('\r')
           + QStringLiteral("Проверьте количество внутренних блоков и") + QLatin1Char('\r')
           + QStringLiteral("               сумму индексов.          ") + QLatin1Char('\r')
           + QStringLiteral("           Исправьте, пожалуйста!!!     ");
}

inline const QString fileExists = QStringLiteral("Файл с таким именем существует.\r      Перезаписать файл?");
// An existing file that cannot be replaced: the file and why (a sentence) after the words of old.
inline QString cannotDeleteFile(const QString& path, const QString& reason)
{
    return PlatformMessages::failedFile(QStringLiteral("Не возможно удалить существующий файл"), path, reason);
}
inline const QString programFile =
    QStringLiteral("Этот файл принадлежит программе и не может быть заменен.\rВыберите другое имя или другую папку.");
inline const QString waitNoWord = QStringLiteral("Подождите, пожалуйста. Не пользуйтесь MS Word.");
inline const QString creationFailed = QStringLiteral("Ошибка при создании файла");

inline QString fileNotOpened(const QString& path)
{
    return QStringLiteral("Файл ") + path + QStringLiteral(" не открыт!");
}

inline const QString pictureNotDrawn = QStringLiteral("Картинка не нарисована!");

inline const QString wordFilterNew = QStringLiteral("Документ Word|*.docx");
inline const QString wordFilterOld = QStringLiteral("Документ Word|*.doc");

// The equipment order: a project without systems is refused.
inline const QString noEquipment = QStringLiteral("Оборудование не подобрано.\r Исправьте, пожалуйста!!! ");

// The logo change: the open dialog's filter, a picture too large, a file that is no picture.
inline const QString logoFilter = QStringLiteral("Логотип|*.bmp");
inline const QString logoTooLarge = QStringLiteral("Логотип имеет большие размеры\r (требуемый размер 125х120). ");

inline QString logoUnreadable(const QString& path)
{
    return QStringLiteral("Не удалось загрузить рисунок \"%1\".").arg(QDir::toNativeSeparators(path));
}

// What stops the proposal: a quantity that is not a number, an option without name or price.
inline QString badOptionQuantity(const QString& systemName, const QString& code, const QString& quantity)
{
    return QStringLiteral("Система \"%1\": количество \"%2\" опции %3 не является числом.")
        .arg(QuotedValue(systemName), QuotedValue(quantity), QuotedValue(code));
}

inline QString optionWithoutName(const QString& code)
{
    return QStringLiteral("В каталоге у опции %1 не указано наименование.").arg(code);
}

inline QString optionWithoutPrice(const QString& code)
{
    return QStringLiteral("В каталоге у опции %1 не указана цена.").arg(code);
}

}  // namespace DocumentMessages
