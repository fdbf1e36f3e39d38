/*
 * Handles ';'-joined lists of option codes: counting, picking and inserting items, sorting codes
 * together with their quantities, and telling kit, family and member codes apart by character
 * positions. Ordering goes through byteLess, which compares plain ASCII codes directly and others
 * by their Windows-1251 bytes. InsertCodeSorted and SortCodesWithQuantities both use byteLess, so
 * both produce the same order.
 */
#include "OptionLists.h"

#include "platform/TextFile.h"

#include <QStringList>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

const QChar ListSeparator = QLatin1Char(';');

// Codes are compared as the bytes of their Windows-1251 form; plain ASCII codes (the usual case)
// compare the same way as their characters.
bool isAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool byteLess(const QString& a, const QString& b)
{
    if (isAscii(a) && isAscii(b))
        return a < b;
    return TextFile::encode(a) < TextFile::encode(b);
}

bool charAt(QStringView code, qsizetype index, char expected)
{
    // Returns false instead of reading past the end when the code is too short.
    return code.size() > index && code[index] == QLatin1Char(expected);
}

}  // namespace

int CountCodeItems(const QString& list, QChar separator)
{
    if (list.isEmpty())
        return 0;
    // One item, and one more for every separator still found as the list is shortened by an item
    // of seven characters and its separator at a time.
    int count = 1;
    QStringView rest(list);
    while (rest.contains(separator)) {
        ++count;
        // For "AAAAAAA;BBBBBBB": count is 1, a ';' is found so it becomes 2, then the rest is
        // "BBBBBBB" with no ';', giving 2. "AAAAAAA;" also gives 2, since its rest of 8 characters
        // is dropped.
        rest = rest.size() > 8 ? rest.mid(8) : QStringView();
    }
    return count;
}

void GetListItem(const QString& list, int k, QChar separator, QString& item)
{
    QStringView rest(list);
    for (int i = 0; i < k; ++i) {
        const qsizetype at = rest.indexOf(separator);
        if (at < 0) {
            item.clear();  // no separator left: every further item is empty
            return;
        }
        // Each step keeps the text before the next separator, so after k steps item holds item k:
        // "A;B;" with k = 2 gives "B".
        item = rest.left(at).toString();
        rest = rest.mid(at + 1);
    }
}

QString ListItem(const QString& list, int k)
{
    QString item;
    // The added separator makes the last item reachable: "A;B" gives "B" for k = 2 and empty for k
    // = 3.
    GetListItem(list + ListSeparator, k, ListSeparator, item);
    return item;
}

void InsertCodeSorted(QString& list, const QString& code)
{
    if (list.isEmpty()) {
        list = code;
        return;
    }
    QStringList items = list.split(ListSeparator);
    const auto greater = std::find_if(items.begin(), items.end(),
                                      [&code](const QString& item) { return byteLess(code, item); });
    // Splitting and rejoining keeps the other items as they were: inserting "B" into "A;C" gives
    // "A;B;C".
    items.insert(greater, code);
    list = items.join(ListSeparator);
}

bool IsKitCode(QStringView code)
{
    return charAt(code, 6, '5');
}

bool IsFamilyCode(QStringView code)
{
    return IsKitCode(code) && (code.startsWith(u"25") || code.startsWith(u"30"));
}

bool BelongsToFamily(QStringView code, QStringView family)
{
    if (code.size() < 7 || family.size() < 7)
        return false;
    // Characters 3 and 4 are skipped; they carry the member's size that FamilySize reads.
    for (const qsizetype i : {0, 1, 4, 5, 6})
        if (code[i] != family[i])
            return false;
    return true;
}

int FamilySize(QStringView code)
{
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (code.size() < 4 || !digit(code[2]) || !digit(code[3]))
        return -1;
    // "2507…" gives 7, "2512…" gives 12.
    return (code[2].unicode() - '0') * 10 + (code[3].unicode() - '0');
}

void SortCodesWithQuantities(QString& codes, QString& quantities)
{
    if (codes.isEmpty())
        return;
    const QStringList codeItems = codes.split(ListSeparator);
    QStringList quantityItems = quantities.split(ListSeparator);
    while (quantityItems.size() < codeItems.size())
        quantityItems << QString();

    // Positions are sorted rather than codes, so each quantity can follow its code; stable_sort
    // keeps equal codes in their order.
    std::vector<qsizetype> order(static_cast<std::size_t>(codeItems.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&codeItems](qsizetype a, qsizetype b) { return byteLess(codeItems[a], codeItems[b]); });

    QStringList sortedCodes, sortedQuantities;
    for (const qsizetype i : order) {
        sortedCodes << codeItems[i];
        sortedQuantities << quantityItems[i];
    }
    // Quantities beyond the last code stay where they were.
    for (qsizetype i = codeItems.size(); i < quantityItems.size(); ++i)
        sortedQuantities << quantityItems[i];
    codes = sortedCodes.join(ListSeparator);
    quantities = sortedQuantities.join(ListSeparator);
}
