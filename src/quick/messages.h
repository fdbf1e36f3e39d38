#pragma once

#include "selection/messages.h"

#include <QString>

// Texts of the quick editions' selection, shown to the user as they stand. Those the planner's
// selection shows as well are its own.
namespace QuickMessages {

// Unit sizes refused when adding or replacing an indoor unit.
inline const QString& BigUnitPresent = SelectionMessages::BigUnitPresent;
inline const QString& NoUnitAbove8kW = SelectionMessages::NoBigUnit;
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
inline const QString& NoOutdoorNode = SelectionMessages::NoOutdoorNode;
inline const QString& AddHeading = SelectionMessages::AddHeading;
inline const QString& ReplaceHeading = SelectionMessages::ReplaceHeading;
inline const QString& DatabaseError = SelectionMessages::DatabaseError;

// The scheme and options pages.
inline const QString SchemeTitle = QStringLiteral("СИСТЕМА:");
inline const QString NoSystem = QStringLiteral("нет системы");
inline const QString SchemeWithoutUnits = QStringLiteral("   - в системе нет прикрепленных внутренних блоков");
inline const QString SchemeWithoutOutdoorUnit = QStringLiteral("   - в системе нет наружного блока");
inline const QString OptionsTotalCaption = QStringLiteral("Итого сумма:");

// The equipment order as a workbook.
inline const QString ExcelFilterNew = QStringLiteral("Книга Excel|*.xlsx");
inline const QString ExcelFilterOld = QStringLiteral("Книга Excel|*.xls");
inline const QString WaitNoExcel = QStringLiteral("Подождите, пожалуйста. Не пользуйтесь MS Excel.");

// Project files.
inline const QString ProjectDialogFilterRqk = QStringLiteral("Проект подбора оборудования|*.rqk");
inline const QString ProjectDialogFilterPpq = QStringLiteral("Проект подбора оборудования|*.ppq");
inline const QString RepairedPipes = QStringLiteral(
    "                 Внимание!\r  В проекте обнаружены неверные диаметры труб.\rПрограмма автоматически произвела исправления.");
inline QString OldProjectVersion(const QString& supportEmail)
{
    return QStringLiteral("  Ваш проект был сохранен предыдущей  \r        версией программы qtmax_quick.    \r"
                          "  Для конвертации отправьте проект по \r          адресу ")
           + supportEmail + QStringLiteral(".     ");
}
// Damaged project files: what was found.
inline const QString UnitCountDoesNotMatch = QStringLiteral("Число внутренних блоков системы не совпадает с её блоками.");
inline const QString UnknownVersion = QStringLiteral("Неизвестная версия проекта.");

}  // namespace QuickMessages
