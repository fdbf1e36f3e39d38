#pragma once

#include <QString>

// Texts of the quick editions' selection, shown to the user as they stand.
namespace QuickMessages {

// Unit sizes refused when adding or replacing an indoor unit.
inline const QString BigUnitPresent = QStringLiteral("В системе уже есть блок более 8кВт. Замените его меньшим.");
inline const QString NoUnitAbove8kW = QStringLiteral("Нельзя добавить в систему блок более 8кВт");
inline const QString NoUnitAbove8kWReplace = QStringLiteral("Нельзя добавить в систему блок более 8кВт.");
inline const QString NoUnitAbove20kW = QStringLiteral("Нельзя добавить в систему блок более 20кВт");
inline const QString NoUnitBelow1_5kW = QStringLiteral("Нельзя добавить в систему блок менее 1,5кВт");

// Outdoor units refused for the units a system holds. The first letter of "Cистема" is a
// Latin capital C, as the program has always shown it.
inline const QString SystemHasUnitsAbove20kW =
    QStringLiteral("    Cистема содержит блоки более 20кВт.  \rЗамените их и снова выберите нужный блок.");
inline const QString SystemHasUnitsBelow1_5kW =
    QStringLiteral("   Cистема содержит блоки менее 1,5кВт.  \rЗамените их и снова выберите нужный блок.");

// The operability of a system.
inline const QString Operable = QStringLiteral("Система работоспособна");
inline const QString NotOperable = QStringLiteral("Система не работоспособна");

// Condition ranges.
inline const QString IndoorTempRange = QStringLiteral("Температура не попадает в диапазон 20-28С");
inline const QString OutdoorTempRange = QStringLiteral("Температура не попадает в диапазон 20-43С");

// Names and captions.
inline const QString SystemNameStem = QStringLiteral("Система");
inline const QString PlaceNameStem = QStringLiteral("пом. ");
inline const QString NoOutdoorNode = QStringLiteral("внешний блок");
inline const QString AddHeading = QStringLiteral("Добавить внутренний блок");
inline const QString ReplaceHeading = QStringLiteral("Заменить внутренний блок");
inline const QString DatabaseError = QStringLiteral("Ошибка при обращении к базе данных");

}  // namespace QuickMessages
