#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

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

// A write that failed, with what stood in its way.
inline QString fileWriteFailed(const QString& path, const QString& reason)
{
    return QStringLiteral("Не удалось записать файл \"%1\": %2.").arg(QDir::toNativeSeparators(path), reason);
}

inline const QString folderMissing = QStringLiteral("папка не существует");
inline const QString folderNotWritable = QStringLiteral("нет права записи в папку");
inline const QString fileNotWritable = QStringLiteral("файл защищен от записи");
inline const QString diskRefusedWrite = QStringLiteral("диск отказал в записи");

// A save or a document that failed: the failure's own text, then the file and why, when that is
// known. A reason that names the file already says both.
inline QString failedFile(const QString& failure, const QString& path, const QString& reason)
{
    const QString file = QDir::toNativeSeparators(path);
    if (reason.contains(file))
        return failure + QLatin1Char('\r') + reason;
    return failure + QStringLiteral("\rФайл \"%1\".").arg(file)
           + (reason.isEmpty() ? QString() : QLatin1Char('\r') + reason);
}

// A file that would be larger than the programs read back is not written at all.
inline QString fileTooLargeToWrite(const QString& path, qint64 limitBytes)
{
    return QStringLiteral("Файл \"%1\" не записан: он занял бы более %2 МБ, а файл такого размера "
                          "программа не сможет открыть.")
        .arg(QDir::toNativeSeparators(path))
        .arg(limitBytes / (1024 * 1024));
}

// A library that a task needs (loaded when the task first needs it) could not be loaded, and why
// (one of the reasons below), when that is known.
inline QString libraryNotLoaded(const QString& library, const QString& reason = {})
{
    if (reason.isEmpty())
        return QStringLiteral("Не удалось загрузить библиотеку %1.").arg(library);
    return QStringLiteral("Не удалось загрузить библиотеку %1: %2.").arg(library, reason);
}

inline const QString libraryNotInstalled = QStringLiteral("библиотека не установлена");
inline const QString libraryNoMemory = QStringLiteral("недостаточно памяти");
inline const QString libraryIncompatible = QStringLiteral("библиотека повреждена или не подходит к программе");

// A character typed or pasted into a text field whose text goes into the project file, which the
// file cannot hold: named as it looks, when it can be seen, and by its code.
inline QString characterNotSaved(char32_t character)
{
    const QString code = QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
    const QString shown = QChar::isPrint(character)
                              ? QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&character, 1), code)
                              : code;
    return QStringLiteral("Символ %1 не может быть сохранен в файле проекта.\rТекст не изменен.").arg(shown);
}

// "до n цифр" (genitive: "цифры" after 1, 21, 31, …).
inline QString upToDigits(int n)
{
    const bool one = n % 10 == 1 && n % 100 != 11;
    return QStringLiteral("до %1 %2").arg(n).arg(one ? QStringLiteral("цифры") : QStringLiteral("цифр"));
}

// A text pasted into a number field that refuses it (quoted as QuotedValue quotes it): what the
// field takes instead, a whole number or one with a decimal separator, with the most digits of
// its whole and its fractional part where the field has a limit of its own (a count above 0).
inline QString pasteRefused(const QString& quoted, bool wholeNumber, int wholeDigits, int decimals)
{
    QStringList limits;
    if (wholeDigits > 0)
        limits << upToDigits(wholeDigits) + (wholeNumber ? QString() : QStringLiteral(" в целой части"));
    if (!wholeNumber && decimals > 0)
        limits << upToDigits(decimals) + QStringLiteral(" в дробной части");
    QString takes = wholeNumber ? QStringLiteral("целое число") : QStringLiteral("число");
    if (!limits.isEmpty())
        takes += QStringLiteral(" (%1)").arg(limits.join(QStringLiteral(" и ")));
    return QStringLiteral("Вставить «%1» нельзя: в это поле вводится %2.").arg(quoted, takes);
}

// A text pasted into a field that holds fewer characters.
inline QString pasteTooLong(const QString& quoted, int length)
{
    return QStringLiteral("Вставить «%1» нельзя: в этом поле помещается не больше %2 знаков.").arg(quoted).arg(length);
}

}  // namespace PlatformMessages
