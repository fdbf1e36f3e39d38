#pragma once

#include <QString>

// A value from a file or from the user's input as a message quotes it: cut after its first
// QuotedValueLength characters, with "…" in place of the rest, and each control character shown
// as a visible mark (the sign of the character, "␍" for a carriage return, "␉" for a tab), so
// that a long or odd value neither widens the message box beyond the screen nor breaks its lines.
constexpr int QuotedValueLength = 40;
QString QuotedValue(const QString& value);
