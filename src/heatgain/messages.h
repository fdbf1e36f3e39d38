/*
 * Holds the texts the heat-gain calculation shows to the user: fixed char strings and three
 * QString texts, two of which are built around a room number. The %1 and %2 markers are where a
 * caller puts the values. Nothing here formats, checks or translates a text.
 */
#pragma once

#include <QString>

// Texts of the heat-gain calculation, shown to the user as they stand.
namespace HeatGainMessages {

// The %1 marker stands for the city's name, and the quotes around it are part of the shown text.
inline constexpr char CityNotFound[] = "Город \"%1\" не найден в базе данных.";
inline constexpr char RoomTypeNotFound[] = "Тип помещения \"%1\" не найден в базе данных.";
// This is the numbered counterpart of RoomTypeNotFound: %1 receives a number rather than a name.
inline constexpr char RoomTypeNumberNotFound[] = "Тип помещения с номером %1 не найден в базе данных.";
inline constexpr char RadiationNotFound[] =
    "В базе данных нет данных о солнечной радиации для широты %1.";
// There are two markers: %1 for the wall and %2 for the orientation text that was not recognised.
inline constexpr char BadOrientation[] = "Стена %1 помещения: неизвестная ориентация \"%2\".";
inline constexpr char BadRoomNumber[] = "Номер помещения \"%1\" не является целым числом.";
inline constexpr char RoomNumberTooLarge[] = "Номер помещения %1 слишком велик.";
inline constexpr char BadRoomArea[] = "Площадь помещения \"%1\" не является числом.";
inline constexpr char EntryNotNumber[] = "Значение \"%1\" не является числом.";
inline constexpr char EntryNotWholeNumber[] = "Значение \"%1\" не является целым числом.";
// This text has no marker. It names Knp = 0 itself, so it is shown without filling anything in.
inline constexpr char NoFloorPerPerson[] =
    "Для типа помещения не задана площадь на одного человека (Knp = 0).";
// The %1 marker takes the area and %2 the type name. The m² sign belongs to the literal.
inline constexpr char NoWallLength[] =
    "Для помещения площадью %1 м² по типу \"%2\" получается стена нулевой длины.";
inline constexpr char GainOutOfRange[] =
    "Теплопритоки помещения \"%1\" не удаётся рассчитать: проверьте данные помещения и города.";
inline constexpr char NoQuadraticTerm[] =
    "Рабочую точку кондиционера не удаётся рассчитать: коэффициенты блока вырождены.";
inline constexpr char DryCoilWithoutFreshAir[] =
    "Рабочую точку кондиционера не удаётся рассчитать: сухой теплообменник в помещении "
    "без притока наружного воздуха.";
inline constexpr char OperatingPointOutOfRange[] =
    "Рабочую точку кондиционера не удаётся рассчитать: результат вне допустимых значений.";

// Deleting a room that a system holds.
inline const QString roomInSystemQuestion =
    QStringLiteral("Удаляемое помещение прикреплено к системе.\r               Удалить его?               ");

// Leaving the heat-gain tab while a room lacks an area or a type.
inline QString roomWithoutArea(int number)
{
    // The room number is appended with QString::number, not put in through a marker. The \r and
    // the padding spaces are part of the text as shown.
    return QStringLiteral("Не для всех помещений задана площадь!\r       (см. помещение №") + QString::number(number)
           + QStringLiteral(")");
}

// This has the same shape as roomWithoutArea, for a room that lacks a type.
inline QString roomWithoutType(int number)
{
    return QStringLiteral("Не для всех помещений задан тип!\r     (см. помещение №") + QString::number(number)
           + QStringLiteral(")");
}

}  // namespace HeatGainMessages
