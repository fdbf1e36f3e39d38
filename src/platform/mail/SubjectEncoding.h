#pragma once

#include <QString>

// The Subject header value for a text: one RFC 2047 encoded word, "=?Windows-1251?B?" + the
// Base64 of the text's Windows-1251 bytes + "?=", with no line breaks however long the text is.
// Characters that Windows-1251 cannot hold (and the control character SUB) arrive as '?'.
// An empty text gives "=?Windows-1251?B?\?=".
QString EncodeSubjectHeader(const QString& text);
