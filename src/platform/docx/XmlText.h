#pragma once

#include <QString>

// The text with every character that XML 1.0 cannot hold left out: control characters other
// than tab, line feed and carriage return, unpaired surrogates, U+FFFE and U+FFFF.
QString XmlSafeText(const QString& text);
