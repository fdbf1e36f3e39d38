#pragma once

#include <QChar>
#include <QStringView>

#include <optional>

// The shared key filter of the number fields: which typed (or pasted) characters a number field
// takes, and what it makes of them.

// True for the keys that put the decimal separator into a number field: ',' and '.', and 'б' and
// 'ю' in either case, which the Russian keyboard layout types on the very same keys.
bool IsDecimalSeparatorKey(QChar key);

// The character a key puts into a number field holding `text`, or nothing when the field refuses
// it. Digits and backspace pass; a separator key becomes `separator` unless the field takes whole
// numbers or already holds a separator; every other key is refused.
std::optional<QChar> NumberFieldKey(QChar key, QStringView text, bool wholeNumber, QChar separator);
