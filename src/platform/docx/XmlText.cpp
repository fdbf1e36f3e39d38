/*
 * Strips from a QString every UTF-16 unit that cannot stand in XML 1.0 text; a surrogate is kept
 * only as part of a high-then-low pair.
 */
#include "platform/docx/XmlText.h"

#include <algorithm>

namespace {

bool allowedInXml(char32_t code)
{
    // The ranges of the XML 1.0 Char production, which leave out lone surrogates and U+FFFE and
    // U+FFFF.
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

}  // namespace

QString XmlSafeText(const QString& text)
{
    // Nearly every text is clean already and is handed back as it is, without a copy.
    const auto clean = [](QChar unit) { return !unit.isSurrogate() && allowedInXml(unit.unicode()); };
    // Any surrogate, even one in a valid pair, sends the text down the copying path below.
    if (std::all_of(text.cbegin(), text.cend(), clean))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        // A valid pair always encodes a value from 0x10000 to 0x10FFFF, which is allowed, so it is
        // copied without a check; a lone surrogate is dropped.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result += unit;
            result += text[++i];
        } else if (!unit.isSurrogate() && allowedInXml(unit.unicode())) {
            result += unit;
        }
    }
    return result;
}
