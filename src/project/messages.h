#pragma once

#include "platform/QuotedValue.h"

#include <QDir>
#include <QString>
#include <QStringList>

// Texts of the project files shown to the user, as they stand.
namespace ProjectMessages {

inline const QString saveFailed = QStringLiteral("Ошибка при сохранении файла.");
inline const QString overwriteFile = QStringLiteral("Файл с таким именем существует.\r      Перезаписать файл?");
inline const QString overwriteConverted =
    QStringLiteral("Файл с таким именем существует.\r      Перезаписать файл?       ");
inline const QString convertedSaveFailed = QStringLiteral(
    "Ошибка при сохранении преобразованного проекта.\r     Программа может работать не корректно.    ");
inline const QString dialogFilter = QStringLiteral("Проект подбора оборудования|*.ppo");

// The old-version question; the command line's differs in one line.
inline QString oldVersionQuestion(const QString& supportEmail, bool commandLine)
{
    return QStringLiteral("  Ваш проект был сохранен предыдущей  \r   версией программы QT MAX Planner.   \r"
                          "  Для конвертации отправьте проект по ")
           + (commandLine ? QStringLiteral("\r       по адресу ") : QStringLiteral("\r          адресу "))
           + supportEmail
           + QStringLiteral(".     \r Открыть этот проект под новым именем,\r      сохранив только информацию по   \r"
                            "                помещениям?           ");
}

inline QString invalidValues(const QString& supportEmail)
{
    return QStringLiteral("Проект содержит недопустимые значения.\r    Программа завершает свою работу.  \r"
                          "   С вопросами обращайтесь по адресу  \r             ")
           + supportEmail + QStringLiteral(".         ");
}

inline QString regionalSettings(const QString& supportEmail)
{
    return QStringLiteral("Языковые настройки операционной\rсистемы, при которых создавался\r проект, могут вызвать "
                          "ошибки в \r работе программы. С вопросами \r     обращайтесь по адресу     \r        ")
           + supportEmail + QStringLiteral(".       ");
}

// Damaged files: what was found, then where. A value is quoted cut and with its control
// characters made visible.
inline QString notAnInteger(const QString& text)
{
    return QStringLiteral("«%1» не является целым числом.").arg(QuotedValue(text));
}

inline QString notANumber(const QString& text)
{
    return QStringLiteral("«%1» не является числом.").arg(QuotedValue(text));
}

// A real beyond the range of a double ("1e999").
inline QString numberTooLarge(const QString& text)
{
    return QStringLiteral("«%1»: число слишком велико.").arg(QuotedValue(text));
}

inline QString outOfRange(long long value, int limit)
{
    return QStringLiteral("Недопустимое значение: %1 (допускается от 0 до %2).").arg(value).arg(limit);
}

inline const QString fileEnds = QStringLiteral("Файл проекта обрывается.");
inline const QString notAFlag = QStringLiteral("Ожидается True или False.");
inline const QString notAWallKind = QStringLiteral("Неизвестный вид стены.");
inline const QString unknownMark = QStringLiteral("Неизвестная отметка версии проекта.");
inline const QString unitsDoNotMatch =
    QStringLiteral("Число внутренних блоков системы не совпадает с её помещениями.");
inline const QString rowNamesNoUnit = QStringLiteral("Строка схемы не указывает на внутренний блок системы.");
inline const QString roomOutOfRange = QStringLiteral("Помещение системы не существует.");
inline const QString emptyCodeList = QStringLiteral("Список опций не совпадает со списком количеств.");

inline QString unknownCity(int index)
{
    return QStringLiteral("В каталоге нет города проекта (номер %1).").arg(index);
}

inline QString unknownRoomType(int type, const QString& room)
{
    return QStringLiteral("В каталоге нет типа помещения с номером %1 (помещение \"%2\").").arg(type).arg(QuotedValue(room));
}

inline QStringList quotedAll(const QStringList& values)
{
    QStringList quoted;
    for (const QString& value : values)
        quoted << QuotedValue(value);
    return quoted;
}

inline QString pipingKeptAsRead(const QStringList& systems)
{
    return QStringLiteral("Трубопровод не удалось пересчитать по текущему каталогу для систем: %1.\r"
                          "Эти системы открыты такими, какими были сохранены.")
        .arg(QLatin1Char('"') + quotedAll(systems).join(QStringLiteral("\", \"")) + QLatin1Char('"'));
}

// Systems whose options today's catalogue cannot all price: one line per system, its name and
// the codes.
inline QString unpricedOptionsLine(const QString& system, const QStringList& codes)
{
    return QStringLiteral("система \"%1\": %2").arg(QuotedValue(system), quotedAll(codes).join(QStringLiteral(", ")));
}

inline QString optionsKeptAsRead(const QStringList& systemLines)
{
    return QStringLiteral("В текущем каталоге нет цен опций:\r%1\r"
                          "Стоимость опций этих систем оставлена такой, какой была сохранена.")
        .arg(systemLines.join(QLatin1Char('\r')));
}

// A change that lays a system's piping scheme out anew resets the pipe lengths typed for it (the
// main line's is kept): the sentence that says so, added to a question the change asks anyway,
// and the question asked when there is none.
inline QString lengthsResetNote(const QString& system)
{
    return QStringLiteral("Длины трубопроводов, введённые для системы \"%1\", будут сброшены; длина магистрали "
                          "сохранится.")
        .arg(system);
}

inline QString lengthsResetQuestion(const QString& system)
{
    return lengthsResetNote(system) + QStringLiteral("\rПродолжить?");
}

// A row's pipe moved to another branch column drops the lengths of the segments that no longer
// end at a branch.
inline QString branchLengthsResetQuestion(const QString& system)
{
    return QStringLiteral("Длины трубопроводов, введённые для участков системы \"%1\", которые при переносе "
                          "отвода перестанут заканчиваться разветвителем, будут сброшены.\rПродолжить?")
        .arg(system);
}

// A question the action asks anyway, with the lengths note when there is one: one question, its
// statements first, then the note, then the sentence that asks, none of them centred with blanks
// as the question alone may be.
inline QString withLengthsNote(const QString& question, const QString& note)
{
    if (note.isEmpty())
        return question;
    QStringList statements, asks;
    for (const QString& line : question.split(QLatin1Char('\r'))) {
        const QString sentence = line.trimmed();
        if (!sentence.isEmpty())
            (sentence.endsWith(QLatin1Char('?')) ? asks : statements) << sentence;
    }
    return (statements << note << asks).join(QLatin1Char('\r'));
}

inline QString damagedFile(const QString& path, int line, const QString& what)
{
    return QStringLiteral("Файл проекта \"%1\" поврежден (строка %2).\r%3")
        .arg(QDir::toNativeSeparators(path))
        .arg(line)
        .arg(what);
}

}  // namespace ProjectMessages
