#pragma once

// Texts of the piping computation, shown to the user as they stand.
namespace PipingMessages {

inline constexpr char PipeRuleMissingForIndex[] =
    "Для серии \"%1\" в базе данных нет правила \"%2\" для индекса %3.";
inline constexpr char PipeRuleMissingForModel[] =
    "Для серии \"%1\" в базе данных нет правила \"%2\" для наружного блока \"%3\".";
inline constexpr char PipeSizeNotNumber[] =
    "Правило \"%2\" серии \"%1\" задаёт диаметр трубы \"%3\", который не является числом.";
inline constexpr char RuleCellEmpty[] =
    "Таблица RefnetNew, серия \"%1\": в строке %2 не заполнен столбец %3.";
inline constexpr char NoCurrentSystem[] = "Не выбрана система для расчёта трубопровода.";
inline constexpr char SchemeNotSetUp[] =
    "Схема трубопровода системы \"%1\" не подготовлена к расчёту (%2).";
inline constexpr char JointWithoutGroup[] =
    "Код разветвителя \"%1\" не содержит номера группы.";
inline constexpr char JointGroupUnknown[] =
    "Разветвитель \"%1\": группы %2 нет в базе данных (групп: %3).";
inline constexpr char ReducerSlotOutOfRange[] =
    "Разветвитель \"%1\": переходник №%2, а у разветвителя переходников %3.";
inline constexpr char AdapterCodeTooShort[] = "Код переходника \"%1\" короче четырёх символов.";
inline constexpr char NoChargeClass[] =
    "Диаметр жидкостной трубы %1 мм не относится ни к одному классу дозаправки хладагента.";
inline constexpr char UnitRowOutOfRange[] = "В схеме трубопровода нет строки %1.";
// The fonts of the scheme pictures could not be loaded (not installed, or no memory for them).
inline constexpr char SchemeFontsNotLoaded[] = "Не удалось загрузить шрифты схемы трубопровода.";

// A segment length refused because the scheme would exceed a pipe-length limit of the outdoor
// unit. The long texts are for the longest branch of the system types that allow 90 m under
// conditions the program does not check; \r is a line break, the leading blanks belong to them.
inline constexpr char LengthOverLimit[] = "   Вводимая длина превышает\rдопустимую длину трубопровода";
inline constexpr char BranchLengthOverLimit[] =
    "    Длина трубопровода от первого разветвителя до внутреннего \rблока не должна превышать 40м, "
    "но при соблюдении ряда условий \r(см. инструкцию по монтажу QT MAX IV) может быть увеличена до 90м."
    "\rВ программе QT MAX Planner 6.0 данная возможность не реализована!";
inline constexpr char BranchLengthOverLimitPelora[] =
    "    Длина трубопровода от первого разветвителя до внутреннего \rблока не должна превышать 40м, "
    "но при соблюдении ряда условий \r(см. инструкцию по монтажу) может быть увеличена до 90м."
    "\rВ программе pelora_quick данная возможность не реализована!";

}  // namespace PipingMessages
