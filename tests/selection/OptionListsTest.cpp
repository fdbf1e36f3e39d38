/*
 * Tests the helpers for semicolon-separated option code lists: counting items, reading the k-th
 * item, inserting a code in order, reading kit and size-family codes, and sorting codes while a
 * parallel quantity list follows. The cases show that items are numbered from 1 and that a
 * trailing separator counts as one more, empty, item.
 */
#include "selection/OptionLists.h"

#include "QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QChar semicolon = QLatin1Char(';');

// Three codes in byte order.
const QString A = QStringLiteral("2100001");
const QString B = QStringLiteral("2200001");
const QString C = QStringLiteral("3100001");

QString list(std::initializer_list<QString> items)
{
    return QStringList(items).join(semicolon);
}

TEST(CountCodeItems, CountsItemsAndASeparatorAfterTheLast)
{
    // A non-empty list counts its separators plus one, so A; holds 2 items, the second of them
    // empty; the empty string holds 0.
    const struct {
        QString list;
        int count;
    } cases[] = {
        {QString(), 0},
        {A, 1},
        {list({A, B}), 2},
        {A + semicolon, 2},
        {list({A, B, C}), 3},
        {list({A, B, C}) + semicolon, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountCodeItems(c.list), c.count) << c.list.toStdString();
}

TEST(GetListItem, ReturnsOnlyItemsFollowedByASeparator)
{
    // k counts from 1, and an item counts only when a separator closes it. For A;B with no
    // trailing separator, k=2 gives an empty string, and every miss overwrites item with an empty
    // string.
    const struct {
        QString list;
        int k;
        QString item;
    } cases[] = {
        {list({A, B}) + semicolon, 2, B},
        {list({A, B}), 2, QString()},
        {list({A, B}), 1, A},
        {A, 1, QString()},
        {list({A, B}) + semicolon, 3, QString()},
        {QString(), 1, QString()},
    };
    for (const auto& c : cases) {
        QString item = QStringLiteral("before");
        GetListItem(c.list, c.k, semicolon, item);
        EXPECT_EQ(item, c.item) << c.list.toStdString() << " k=" << c.k;
    }
}

TEST(GetListItem, LeavesTheItemAloneForANumberBelowOne)
{
    // A k below 1 leaves the output as it was, unlike a k past the end, which empties it.
    for (const int k : {0, -1}) {
        QString item = QStringLiteral("before");
        GetListItem(list({A, B}) + semicolon, k, semicolon, item);
        EXPECT_EQ(item, QStringLiteral("before")) << k;
    }
}

TEST(ListItem, TakesTheLastItemToo)
{
    // Unlike GetListItem, ListItem returns the last item without a closing separator; an empty
    // item in the middle comes back empty.
    EXPECT_EQ(ListItem(list({A, B}), 2), B);
    EXPECT_EQ(ListItem(list({A, B}), 3), QString());
    EXPECT_EQ(ListItem(list({A, QString(), B}), 2), QString());
}

TEST(InsertCodeSorted, PutsTheCodeBeforeTheFirstGreaterItem)
{
    // The code goes before the first item greater than it, or at the end. An equal item does not
    // stop the scan, and an unsorted list is not sorted first.
    const struct {
        QString list;
        QString code;
        QString result;
    } cases[] = {
        {list({A, C}), B, list({A, B, C})},
        {list({B, C}), A, list({A, B, C})},
        {list({A, B}), C, list({A, B, C})},
        {A, B, list({A, B})},
        {B, A, list({A, B})},
        {list({A, C}), A, list({A, A, C})},  // after the equal item
        {list({C, A}), B, list({B, C, A})},  // an unsorted list: before the first greater one
        {QString(), A, A},
    };
    for (const auto& c : cases) {
        QString result = c.list;
        InsertCodeSorted(result, c.code);
        EXPECT_EQ(result, c.result) << c.list.toStdString() << " + " << c.code.toStdString();
    }
}

TEST(InsertCodeSorted, ComparesTheBytesOfTheCodePage)
{
    // 'я' is 0xFF in the code page and so above every Latin letter; 'Ё' (0xA8) is below 'А' (0xC0)
    // although its character number is above it.
    QString latin = QStringLiteral("ZZZZZZ1");
    InsertCodeSorted(latin, QStringLiteral("яZZZZZ1"));
    EXPECT_EQ(latin, QStringLiteral("ZZZZZZ1;яZZZZZ1"));

    QString cyrillic = QStringLiteral("АZZZZZ1");
    InsertCodeSorted(cyrillic, QStringLiteral("ЁZZZZZ1"));
    EXPECT_EQ(cyrillic, QStringLiteral("ЁZZZZZ1;АZZZZZ1"));
}

TEST(OptionCodes, KitsFamiliesAndSizes)
{
    // In these cases the kits are the seven-character codes ending in 5, and the families are
    // those kits that start 25 or 30. The size is read from the third and fourth characters (07
    // gives 7), even in a code that is no kit; AB, or a code too short, gives -1.
    const struct {
        const char* code;
        bool kit;
        bool family;
        int size;
    } cases[] = {
        {"2300005", true, false, 0},
        {"2507005", true, true, 7},
        {"3012005", true, true, 12},
        {"2507001", false, false, 7},
        {"3100005", true, false, 0},
        {"25AB005", true, true, -1},
        {"25", false, false, -1},
    };
    for (const auto& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(IsKitCode(code), c.kit) << c.code;
        EXPECT_EQ(IsFamilyCode(code), c.family) << c.code;
        EXPECT_EQ(FamilySize(code), c.size) << c.code;
    }
}

TEST(OptionCodes, MembersShareEveryCharacterButTheSize)
{
    const QString family = QStringLiteral("2500105");
    // Family 2500105 has size 00. A member may differ from it only in the third and fourth
    // characters, so a change anywhere else, or a shorter code, is refused.
    const struct {
        const char* code;
        bool member;
    } cases[] = {
        {"2512105", true},  {"2506105", true}, {"2500105", true},  {"2512205", false},
        {"2612105", false}, {"2512104", false}, {"251210", false}, {"2512115", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BelongsToFamily(QString::fromLatin1(c.code), family), c.member) << c.code;
}

TEST(SortCodesWithQuantities, SortsStablyAndCarriesTheQuantities)
{
    // The two A items keep their order, so their quantities come out as 2 then 4.
    QString codes = list({C, A, B, A});
    QString quantities = QStringLiteral("1;2;3;4");
    SortCodesWithQuantities(codes, quantities);
    EXPECT_EQ(codes, list({A, A, B, C}));
    EXPECT_EQ(quantities, QStringLiteral("2;4;3;1"));
}

TEST(SortCodesWithQuantities, LeavesEmptyListsEmpty)
{
    QString codes, quantities;
    SortCodesWithQuantities(codes, quantities);
    EXPECT_TRUE(codes.isEmpty());
    EXPECT_TRUE(quantities.isEmpty());
}

}  // namespace
