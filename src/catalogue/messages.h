/*
 * Holds the catalogue messages as UTF-8 char arrays with numbered %N placeholders. The numbering
 * restarts in each text, so a detail text carries its own %1 before it fills a %2.
 */
#pragma once

// Texts of the catalogue access, shown to the user as they stand. %1 is the catalogue file,
// %2 and %3 the details.
namespace CatalogueMessages {

inline constexpr char FileMissing[] = "Файл каталога \"%1\" не найден.";
inline constexpr char FileUnreadable[] = "Файл каталога \"%1\" не удаётся прочитать.";
inline constexpr char FileNotCatalogue[] =
    "Файл \"%1\" не является каталогом оборудования (ожидается база данных Access или SQLite).";
// %2 takes one of the three detail texts that follow.
inline constexpr char AccessImportFailed[] = "Ошибка при чтении каталога \"%1\": %2";
// Details of AccessImportFailed for a damaged Access file.
inline constexpr char DamagedTable[] = "таблица \"%1\" повреждена";
inline constexpr char DamagedFile[] = "файл повреждён";
// Its %1 is the reader program, not the catalogue file.
inline constexpr char AccessHelperNotStarted[] = "не удаётся запустить программу чтения \"%1\"";
// A carriage return sets the query apart from the message. The three messages after it split the
// same way.
inline constexpr char QueryFailed[] = "Ошибка при обращении к каталогу \"%1\": %2\rЗапрос: %3";
inline constexpr char NoCurrentRow[] = "Каталог \"%1\": запрос не вернул ни одной строки.\rЗапрос: %2";
inline constexpr char NoSuchField[] = "Каталог \"%1\": в результате запроса нет поля %2.\rЗапрос: %3";
inline constexpr char EmptyNumber[] =
    "Каталог \"%1\": пустое значение поля %2 нельзя прочитать как число.\rЗапрос: %3";
// This one has four placeholders: %2 is the value read, %3 the field and %4 the query.
inline constexpr char NotANumber[] =
    "Каталог \"%1\": значение \"%2\" поля %3 не является числом.\rЗапрос: %4";
// %3 is the table name; characters 3-4 of the code are the ones meant.
inline constexpr char BadGroupCode[] =
    "Каталог \"%1\": в коде \"%2\" таблицы %3 символы 3-4 не являются номером группы.";
// The allowed ranges are written into the text itself, so they have to match the bounds of the
// check that raises it.
inline constexpr char BadDiameterSlot[] =
    "Каталог \"%1\": строка таблицы Refnet с кодом \"%2\" указывает линию %3 и подключение %4 "
    "(допустимы линии 1-2 и подключения 1-3).";

}  // namespace CatalogueMessages
