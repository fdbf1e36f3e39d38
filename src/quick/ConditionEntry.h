#pragma once

#include "platform/NumberFormat.h"
#include "project/TSystema.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>

// The entry of a system's conditions and of a unit's place and required capacity: which typed
// keys the edits take, how their texts are read and what is stored.

// The accepted ranges of the temperatures, °C. A system read from a file may hold 0 (not
// given); an edit left empty is refused like a value out of range.
inline constexpr double IndoorTempMin = 20, IndoorTempMax = 28;
inline constexpr double OutdoorTempMin = 20, OutdoorTempMax = 43;
inline constexpr int PlaceNameWidth = 12;
// Of a condition's or a requirement's text only the first characters count.
inline constexpr int ConditionTextWidth = 4;

// What becomes of a typed character. Backspace is '\b', Enter '\r'.
enum class KeyVerdict {
    Pass,             // the edit takes it
    Drop,             // nothing happens
    InsertSeparator,  // the decimal separator in force goes in instead
};
struct KeyResult {
    KeyVerdict verdict = KeyVerdict::Drop;
    bool startsTimer = false;  // the value is stored a moment later
};

// Temperatures: digits, Backspace and Enter; a separator key (IsDecimalSeparatorKey) becomes the
// separator once.
KeyResult TemperatureKey(QChar key, const QString& text, QChar separator);
// Humidity: at most two digits; Backspace always (storing), Enter.
KeyResult HumidityKey(QChar key, const QString& text);
// Required capacity: digits and Backspace (storing), a separator key as the separator once, Enter.
KeyResult RequiredCapKey(QChar key, const QString& text, QChar separator);
// The place name takes keys only for a current unit whose stored name is not full.
bool PlaceNameTakesKeys(bool unitSelected, const QString& storedName);

// The text an edit is read by: its first four characters; when `dropLeadingZero` and the first
// is '0', it is dropped and the rest is what the edit shows from then on (`rewritten`).
struct ConditionText {
    QString text;
    bool rewritten = false;
};
ConditionText ReadConditionText(const QString& editText, bool dropLeadingZero);

// A temperature left: stored when in range; refused (nothing stored) when empty, out of range
// or no number.
enum class TemperatureEntry { Stored, Refused };
TemperatureEntry EnterTemperature(double& field, const QString& text, double lowest, double highest,
                                  const NumberFormat& numbers);

// The humidity in whole percent of a read text; 0 for an empty text or no number.
std::int32_t HumidityFromText(const QString& text);

// The required capacity of a read text, whole watts: the digits before any decimal separator;
// empty when the text has none.
std::optional<std::int32_t> RequiredCapFromText(const QString& text);
