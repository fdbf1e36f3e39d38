/*
 * Defines the catalogue's text order by giving each character a weight and comparing texts weight
 * by weight. It then hands that same comparison to SQLite as a UTF-16 collation, so that SQL
 * sorting and the C++ comparison agree.
 */
#include "TextCollation.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// Sort weight of one character. Classes are spaced far apart so that each class keeps its
// own inner order.
unsigned collationWeight(QChar c)
{
    // Lower-casing first is what makes case ignored: 'A' and 'a' get one weight.
    const char16_t lower = c.toLower().unicode();
    constexpr unsigned Digits = 0x10000;
    constexpr unsigned Latin = 0x20000;
    constexpr unsigned Cyrillic = 0x30000;
    constexpr unsigned Other = 0x40000;

    if (lower >= u'0' && lower <= u'9')
        return Digits + (lower - u'0');
    if (lower >= u'a' && lower <= u'z')
        return Latin + (lower - u'a');
    // With е at Cyrillic + 10, ё takes the odd slot Cyrillic + 11 and ж takes Cyrillic + 12.
    if (lower == u'ё')
        return Cyrillic + 2 * (u'е' - u'а') + 1;
    if (lower >= u'а' && lower <= u'я')
        return Cyrillic + 2 * (lower - u'а');
    if (lower < 0x80 && !QChar(lower).isLetterOrNumber())
        return lower;  // blanks and ASCII punctuation first, in code order
    return Other + lower;
}

// SQLite passes lengths in bytes, so halving them gives UTF-16 units.
int collate(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const QStringView viewA(static_cast<const char16_t*>(a), lengthA / 2);
    const QStringView viewB(static_cast<const char16_t*>(b), lengthB / 2);
    return CompareCatalogueText(viewA, viewB);
}

}  // namespace

// The first differing weight decides the result. If one text is a prefix of the other, the shorter
// one sorts first: "ab" against "abc" gives -1.
int CompareCatalogueText(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const unsigned wa = collationWeight(a[i]);
        const unsigned wb = collationWeight(b[i]);
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool RegisterCatalogueCollation(sqlite3* connection)
{
    // SQLITE_UTF16 makes SQLite convert texts to native UTF-16 before calling collate. No user
    // data or destructor is passed.
    return sqlite3_create_collation_v2(connection, CatalogueCollationName, SQLITE_UTF16, nullptr,
                                       collate, nullptr)
        == SQLITE_OK;
}
