#pragma once

#include <QString>

// Whether a text is a plain mailbox address "local@domain" that can stand as it is in the SMTP
// envelope and in the From and To headers: printable ASCII, exactly one '@' with text on both
// sides, and none of the characters that would end or extend an address or a header there
// (blanks, line breaks and other control characters, <>()[],;:\ and quotes).
bool IsPlainMailAddress(const QString& address);
