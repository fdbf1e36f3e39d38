/*
 * Fixed user-facing texts of equipment selection, kept as inline constants, plus a few functions
 * that fill placeholders or join parts. Slot verdict texts, refusals of unit choices, tree and
 * list headings, outdoor-unit notices and catalogue data faults are grouped by where they appear.
 * Texts with %1 or %2 are templates that callers fill with QString::arg. Line breaks inside the
 * messages are written as '\r'.
 */
#pragma once

#include <QString>
#include <QStringList>

// Texts of the equipment selection, shown to the user as they stand.
namespace SelectionMessages {

// Verdicts of a room slot.
inline const QString NoUnit = QStringLiteral("Помещение не кондиционируется. Добавьте кондиционер.");
// Verdict text saying the units match the room's load.
inline const QString Optimal = QStringLiteral("Система кондиционирования подобрана оптимально");
// Verdict text saying the units exceed the load with a margin.
inline const QString WithMargin = QStringLiteral("Система кондиционирования выбрана с запасом");
// Names high room humidity, a unit at its operating limit, and asks to check outdoor air supply.
inline const QString HumidH2 = QStringLiteral(
    "Высокая влажность воздуха в помещении. Кондиционер (один из кондиционеров) находится на границе диапазона "
    "эксплуатации. Проверьте расход наружного воздуха подаваемого в помещение");
// Names a low evaporator temperature and a unit at its limit, and asks to raise the room
// temperature.
inline const QString ColdE2 = QStringLiteral(
    "Низкая температура испарителя. Кондиционер (один из кондиционеров) находится на границе диапазона "
    "эксплуатации. Для надежной работы системы кондиционирования увеличьте температуру в помещении");
// Capacity slightly short; the room may run one to two degrees above the set point.
inline const QString ShortC2 = QStringLiteral(
    "Холодопроизводительность кондиционеров чуть меньше требуемой. Температура в помещении может быть на один - "
    "два градуса выше заданной");
// Like HumidH2, but also states the set comfort conditions cannot be held.
inline const QString HumidH1 = QStringLiteral(
    "Высокая влажность воздуха в помещении. Кондиционер (один из кондиционеров) находится на границе диапазона "
    "эксплуатации. Поддержание заданных комфортных условий в помещении не возможно. Проверьте расход наружного "
    "воздуха подаваемого в помещение");
// Like ColdE2, but states the comfort conditions cannot be held instead of advising a temperature
// change.
inline const QString ColdE1 = QStringLiteral(
    "Низкая температура испарителя. Кондиционер (один из кондиционеров) находится на границе диапазона "
    "эксплуатации. Поддержание заданных комфортных условий в помещении не возможно");
// Capacity insufficient; the comfort conditions cannot be held.
inline const QString ShortC1 = QStringLiteral(
    "Холодопроизводительность кондиционеров недостаточна. Поддержание заданных комфортных условий в помещении не "
    "возможно");

// Systems, rooms and units.
inline const QString NoFreeRooms = QStringLiteral("Нет свободных помещений.");
// Asks the user to add a room.
inline const QString AddRoomFirst = QStringLiteral("Добавьте помещение.");
// RefuseAdding returns this when the only unit already present is large.
inline const QString BigUnitPresent = QStringLiteral("В системе уже есть блок более 8кВт. Замените его меньшим.");
// RefuseAdding returns this when a large unit would join existing units.
inline const QString NoBigUnit = QStringLiteral("Нельзя добавить в систему блок более 8кВт");
// RefuseReplacing returns this for a large replacement in a system of several units.
inline const QString NoBigUnitReplace = QStringLiteral("Нельзя добавить в систему блок более 8кВт. Замените его меньшим.");
// Generic database access failure.
inline const QString DatabaseError = QStringLiteral("Ошибка при обращении к базе данных");

// The systems tree and the candidate list.
inline const QString NoOutdoorNode = QStringLiteral("внешний блок");
// Candidate list heading when adding a unit.
inline const QString AddHeading = QStringLiteral("Добавить внутренний блок");
// Candidate list heading when replacing a unit.
inline const QString ReplaceHeading = QStringLiteral("Заменить внутренний блок");
// The system's name fills %1 of the delete question.
inline QString DeleteSystemQuestion(const QString& systemName)
{
    return QStringLiteral("Удалить систему %1?").arg(systemName);
}
// The room as its node in the systems tree reads.
inline QString DeleteRoomQuestion(const QString& roomNode)
{
    // The tree node's text fills %1, so the question names the room as the tree shows it.
    return QStringLiteral("Удалить помещение %1 из системы?").arg(roomNode);
}

// The outdoor unit.
inline const QString OilTraps = QString(34, QLatin1Char(' ')) + QStringLiteral("Внимание!") + QString(8, QLatin1Char(' '))
                                + QStringLiteral("\rЕсли наружный блок находится выше внутренних более \r"
                                                 "   чем на 20м, рекомендуется делать масловозвратные\r"
                                                 "      петли через каждые 10 метров на газовой трубе.");
// Leading and trailing spaces pad the first line around the '\r' break.
inline const QString NotBalanced =
    QStringLiteral("    Система не сбалансирована.    \rСначала добавьте внутренние блоки.");

// Faults of the data that the rules cannot get past.
inline const QString NoOutdoorRows =
    QStringLiteral("Для наружного блока \"%1\" в базе данных нет характеристик производительности.");
// %1 takes the outdoor unit, %2 the load in percent, before the literal " %".
inline const QString NoRowForLoad =
    QStringLiteral("Для наружного блока \"%1\" в базе данных нет характеристик при загрузке %2 %.");
// Shown when no planned outdoor load has been chosen.
inline const QString NoPlannedLoad = QStringLiteral("Не выбрана планируемая загрузка наружного блока.");
// %1 takes the system's name.
inline const QString CannotRate = QStringLiteral("Производительность блоков системы \"%1\" не удаётся рассчитать.");
// %1 takes the outdoor unit's model.
inline const QString NoOutdoorUnit = QStringLiteral("В базе данных нет наружного блока \"%1\".");
// %1 takes the unit, %2 the count read from the catalogue.
inline const QString BadModuleCount =
    QStringLiteral("У наружного блока \"%1\" в базе данных неверное число модулей: %2.");
// The outdoor units a listing's rating left out for a fault of the catalogue, in one message:
// (*) those without performance rows for the system's load, (**) those whose limits cannot be
// read.
inline QString OutdoorUnitsNotRated(const QStringList& missingRows, const QStringList& unreadableLimits)
{
    // Each non-empty list adds one part, its names joined by ", "; with both lists empty the
    // result is an empty string.
    QStringList parts;
    if (!missingRows.isEmpty())
        parts << QStringLiteral("Ошибка при обращении к БД. (*)\rВ базе данных нет характеристик "
                                "производительности наружных блоков: %1.")
                     .arg(missingRows.join(QStringLiteral(", ")));
    // Marked (**) so it matches the marks the listing shows.
    if (!unreadableLimits.isEmpty())
        parts << QStringLiteral("Ошибка при обращении к БД. (**)\rВ базе данных не заданы пределы загрузки и "
                                "подключения наружных блоков: %1.")
                     .arg(unreadableLimits.join(QStringLiteral(", ")));
    // When both parts exist they are separated by '\r'.
    return parts.join(QLatin1Char('\r'));
}
// The single-unit form of the (**) fault.
inline const QString OutdoorLimitsUnreadable =
    QStringLiteral("Для наружного блока \"%1\" в базе данных не заданы пределы загрузки и подключения.");

// A quantity counted in pieces ("шт") typed with a decimal separator.
inline const QString WholePieces =
    QStringLiteral("Количество этой опции считается в штуках и может быть только целым числом.");

// Options whose catalogue data cannot be used.
inline const QString OptionMissing = QStringLiteral("Опции с кодом \"%1\" нет в базе данных.");
// %1 takes the option's code.
inline const QString OptionPriceNotANumber =
    QStringLiteral("Цена опции с кодом \"%1\" в базе данных не является числом.");
// %1 takes the option's code.
inline const QString OptionQuantityNotANumber =
    QStringLiteral("Количество по умолчанию опции с кодом \"%1\" в базе данных не является числом.");

}  // namespace SelectionMessages
