/*
 * Tests how a system's option list is built, shown, saved and refreshed. The catalogue's Opzii
 * rows describe options, Obsh rows give each block's common codes, and NeObsh rows give each
 * block's own codes. BuildOptionRows returns the page rows: a header and the common options, then
 * a header and the own options of the outdoor unit and of each indoor unit. With OptCodes empty,
 * kit and family rows take their quantities from the piping codes passed in; with a stored list,
 * the stored quantities are read back row by row. SaveOptionRows and AvtoSaveOp write OptCodes,
 * OptQuantities and OptTotal, and RefreshPipingItems rewrites the kit rows of a list marked stale.
 */
#include "selection/OptionsPage.h"

#include "QtPrinters.h"
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "selection/SelectionError.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Options: a plain common option L (2100001), a kit K (2300105), a size family F (2500105), an
// outdoor unit's own option (1100001), an indoor unit's own option (1200001), and options whose
// price or default quantity is no number. OUT-K has the common list K;L, OUT-F the family,
// OUT-KF all three; IN-A has its own option, the IN-… faults name options the catalogue
// cannot price.
const char* const catalogueRows = R"sql(
INSERT INTO room_ (Num, Type) VALUES (1, 'Офис');
INSERT INTO Opzii (Kod, Model, NameOp, EdIzm, Grp, Kol, Price, Prim) VALUES
  ('2100001', 'RC-1', 'Пульт', 'шт', 'A', 1, 12.34, 'Проводной пульт'),
  ('2300105', 'J-1', 'Разветвитель', 'шт', 'B', 1, 50, NULL),
  ('2500105', NULL, 'Переходник', 'шт', 'B', 1, 10, NULL),
  ('1100001', 'DR', 'Дренаж', 'м', 'C', 2.5, 3, NULL),
  ('1200001', 'F-1', 'Фильтр', 'шт', 'C', 1, 7.25, NULL),
  ('1999992', 'X', 'Без цены', 'шт', 'C', 1, 'нет', NULL),
  ('1999993', 'X', 'Без количества', 'шт', 'C', 'нет', 1, NULL);
INSERT INTO Obsh (Block, Opzii) VALUES
  ('OUT-K', '2300105;2100001'),
  ('OUT-F', '2500105'),
  ('OUT-KF', '2300105;2500105;2100001'),
  ('IN-OB', '2100001;2200001;3000001');
INSERT INTO NeObsh (Block, Opzii, Prim) VALUES
  ('OUT-K', '1100001', NULL),
  ('OUT-KF', '1100001', NULL),
  ('IN-A', '1200001', 'Пульт, кабель'),
  ('IN-MISSING', '1999991', NULL),
  ('IN-BADPRICE', '1999992', NULL),
  ('IN-BADQTY', '1999993', NULL);
)sql";

using Cells = std::vector<QString>;

// Flattens a row into seven cells, so a whole page compares with one EXPECT_EQ.
Cells cells(const OptionRow& row)
{
    return {row.name, row.designation, row.unit, row.price, row.quantity, row.sum, row.code};
}

std::vector<Cells> cells(const std::vector<OptionRow>& rows)
{
    std::vector<Cells> all;
    for (const OptionRow& row : rows)
        all.push_back(cells(row));
    return all;
}

// A header row has only a title, in the name cell.
Cells header(const char* title)
{
    return {QString::fromUtf8(title), {}, {}, {}, {}, {}, {}};
}

Cells option(const char* name, const char* designation, const char* unit, const char* price, const char* quantity,
             const char* sum, const char* code)
{
    return {QString::fromUtf8(name), QString::fromUtf8(designation), QString::fromUtf8(unit), QString::fromUtf8(price),
            QString::fromUtf8(quantity), QString::fromUtf8(sum), QString::fromUtf8(code)};
}

class OptionsPage : public testing::Test {
protected:
    // numbers_ is declared above catalogue_, so it is built before the Catalogue constructor
    // receives it.
    OptionsPage() : file_({QString::fromUtf8(catalogueRows)}), catalogue_(file_.path(), numbers_) {}

    // A system with the outdoor unit and one room holding the indoor units.
    TSystema& addSystem(const char* outdoor, std::initializer_list<const char*> indoor)
    {
        TSystema& system = project_.Systems.emplace_back();
        system.OutdoorModel = QString::fromUtf8(outdoor);
        TNum& slot = system.Slots.emplace_back();
        for (const char* model : indoor) {
            TBlocks& unit = slot.Blocks.emplace_back();
            unit.Mod = QString::fromUtf8(model);
            // Keeps UnitCount equal to the number of indoor units in the single slot.
            ++system.UnitCount;
        }
        return system;
    }

    // A list stored in the system, as the page's "Сохранить" leaves it.
    static void store(TSystema& system, const char* codes, const char* quantities, double total)
    {
        system.OptCodes = QString::fromUtf8(codes);
        system.OptQuantities = QString::fromUtf8(quantities);
        system.OptTotal = total;
    }

    // Codes and quantities are parallel semicolon lists matched by position; the defaults pass no
    // piping items.
    std::vector<OptionRow> rows(const char* codes = "", const char* quantities = "")
    {
        return BuildOptionRows(catalogue_, project_, 0, QString::fromUtf8(codes), QString::fromUtf8(quantities),
                               numbers_);
    }

    NumberFormat numbers_{QLatin1Char(',')};
    TestCatalogue file_;
    Catalogue catalogue_;
    Project project_;
};

TEST_F(OptionsPage, CommonListIsTheOutdoorListWithTheIndoorCodesInsertedSorted)
{
    addSystem("OUT-K", {"IN-OB", "IN-OB"});
    int count = -1;
    // OUT-K's list 2300105;2100001 comes first. From IN-OB, 2100001 is already present and is not
    // added again, 2200001 goes before the first greater item 2300105, and 3000001 goes at the
    // end; the second IN-OB adds nothing.
    EXPECT_EQ(ObOp(catalogue_, project_, 0, count), QStringLiteral("2200001;2300105;2100001;3000001"));
    EXPECT_EQ(count, 4);

    project_.Systems[0].OutdoorModel = QString();
    // With no outdoor model, the list holds only the indoor codes.
    EXPECT_EQ(ObOp(catalogue_, project_, 0, count), QStringLiteral("2100001;2200001;3000001"));
    EXPECT_EQ(count, 3);

    // A system index past the end gives an empty list and sets count to 0.
    EXPECT_EQ(ObOp(catalogue_, project_, 1, count), QString());
    EXPECT_EQ(count, 0);
}

TEST_F(OptionsPage, DefaultModeShowsAKitWithTheQuantityThePipingChose)
{
    addSystem("OUT-K", {"IN-A"});
    // The kit row takes quantity 3 from the piping pair 2300105/3, and piping code 3106400, which
    // is in no list, gives no row. The price 12,34 shows as 12,3, and the sum is worked from that
    // shown price, 12,3 × 1. 7,25 shows as 7,2, the even tenth.
    const std::vector<Cells> expected = {
        header("Общий раздел"),
        option("Разветвитель", "J-1", "шт", "50", "3", "150", "2300105"),
        option("Пульт", "RC-1", "шт", "12,3", "1", "12,3", "2100001"),
        header("Внешний блок OUT-K"),
        option("Дренаж", "DR", "м", "3", "2,5", "7,5", "1100001"),
        header("Внутренний блок IN-A"),
        option("Фильтр", "F-1", "шт", "7,2", "1", "7,2", "1200001"),
    };
    EXPECT_EQ(cells(rows("3106400;2300105", "5;3")), expected);

    // With the kit absent from the piping codes, its row is left out and the other rows keep their
    // places.
    std::vector<Cells> withoutKit = expected;
    withoutKit.erase(withoutKit.begin() + 1);
    EXPECT_EQ(cells(rows("3106400", "5")), withoutKit);
}

TEST_F(OptionsPage, FamilyRowsFollowTheSortedPipingItems)
{
    addSystem("OUT-F", {"IN-A"});
    // F's members are the piping codes that match F in every character but the size, in code
    // order. 2512205 differs in the fifth character and gives no row. Each name gets its size as a
    // prefix, and the NULL model leaves the designation empty.
    const std::vector<Cells> expected = {
        header("Общий раздел"),
        option("6* Переходник", "", "шт", "10", "2", "20", "2506105"),
        option("12* Переходник", "", "шт", "10", "1", "10", "2512105"),
        header("Внешний блок OUT-F"),
        header("Внутренний блок IN-A"),
        option("Фильтр", "F-1", "шт", "7,2", "1", "7,2", "1200001"),
    };
    EXPECT_EQ(cells(rows("2512105;2506105;2512205", "1;2;4")), expected);
}

TEST_F(OptionsPage, WithoutCommonOptionsTheFirstRowStaysEmpty)
{
    addSystem("OUT-NONE", {"IN-A"});
    // OUT-NONE has no Obsh row and IN-A adds no common code, so the common header stays in place
    // with an empty title.
    const std::vector<Cells> expected = {
        header(""),
        header("Внешний блок OUT-NONE"),
        header("Внутренний блок IN-A"),
        option("Фильтр", "F-1", "шт", "7,2", "1", "7,2", "1200001"),
    };
    EXPECT_EQ(cells(rows()), expected);
}

TEST_F(OptionsPage, SystemWithoutUnitsOrOutdoorUnitHasNoRows)
{
    // System 0 has no outdoor model, system 1 has no indoor units, and system 2 does not exist;
    // each gives an empty page.
    addSystem("", {"IN-A"});
    addSystem("OUT-K", {});
    for (const int system : {0, 1, 2})
        EXPECT_TRUE(BuildOptionRows(catalogue_, project_, system, {}, {}, numbers_).empty()) << system;
}

TEST_F(OptionsPage, SavedQuantitiesComeBackInTheSameRows)
{
    TSystema& system = addSystem("OUT-KF", {"IN-A", "IN-A"});
    // Rows: 0 common header, 1 K, 2 and 3 F's members 2506105 and 2512105, 4 L, 5 outdoor header,
    // 6 its option, 7 and 9 indoor headers, 8 and 10 their options.
    std::vector<OptionRow> page = rows("2300105;2512105;2506105", "3;1;2");
    ASSERT_EQ(page.size(), 11u);
    const auto type = [&](std::size_t row, const char* quantity) {
        page[row].quantity = QString::fromUtf8(quantity);
        page[row].sum = OptionRowSum(page[row].price, page[row].quantity, numbers_);
    };
    type(4, "4");   // L
    type(6, "");    // the outdoor unit's option, emptied
    type(10, "3");  // the second indoor unit's option
    // 150 + 20 + 10 + 4 × 12,3 + 0 + 7,2 + 3 × 7,2 = 258; the emptied quantity sums to 0.
    const QString total = OptionsTotal(page, numbers_);
    EXPECT_EQ(total, QStringLiteral("258"));

    ASSERT_TRUE(SaveOptionRows(system, page, total, numbers_));
    EXPECT_EQ(system.OptCodes, QStringLiteral("2300105;2506105;2512105;2100001;1100001;1200001;1200001"));
    // The emptied quantity is stored as 0, and each indoor unit keeps its own place in the list.
    EXPECT_EQ(system.OptQuantities, QStringLiteral("3;2;1;4;0;1;3"));
    EXPECT_DOUBLE_EQ(system.OptTotal, 258.0);

    // With OptCodes now set, rows() reads the stored list back. The emptied cell returns as 0,
    // which is why the page is typed to 0 before comparing.
    type(6, "0");
    EXPECT_EQ(cells(rows()), cells(page));
}

TEST_F(OptionsPage, AfterALostOptionLaterRowsTakeTheirDefaults)
{
    TSystema& system = addSystem("OUT-K", {"IN-A"});
    // 1999999 sits second, where the page has L. From that point the stored quantities 9, 4, 7 and
    // 5 go unused, and each later row shows its catalogue default.
    system.OptCodes = QStringLiteral("2300105;1999999;2100001;1100001;1200001");
    system.OptQuantities = QStringLiteral("3;9;4;7;5");
    const std::vector<Cells> expected = {
        header("Общий раздел"),
        option("Разветвитель", "J-1", "шт", "50", "3", "150", "2300105"),
        option("Пульт", "RC-1", "шт", "12,3", "1", "12,3", "2100001"),
        header("Внешний блок OUT-K"),
        option("Дренаж", "DR", "м", "3", "2,5", "7,5", "1100001"),
        header("Внутренний блок IN-A"),
        option("Фильтр", "F-1", "шт", "7,2", "1", "7,2", "1200001"),
    };
    // The piping items do not count in stored mode.
    EXPECT_EQ(cells(rows("2300105", "8")), expected);
}

TEST_F(OptionsPage, StoredModeShowsNoKitRowTheListDoesNotHold)
{
    TSystema& system = addSystem("OUT-K", {"IN-A"});
    system.OptCodes = QStringLiteral("2100001;1100001;1200001");
    system.OptQuantities = QStringLiteral("4;7;5");
    // The stored list holds no kit code, so K gets no row even though the piping names it; the
    // other rows read 4, 7 and 5 in order.
    const std::vector<OptionRow> page = rows("2300105", "8");
    ASSERT_EQ(page.size(), 6u);
    EXPECT_EQ(page[1].code, QStringLiteral("2100001"));
    EXPECT_EQ(page[1].quantity, QStringLiteral("4"));
    EXPECT_EQ(page[3].quantity, QStringLiteral("7"));
    EXPECT_EQ(page[5].quantity, QStringLiteral("5"));
}

// A scheme edited since its list was stored: the kits (a joint, a family's members) come from the
// piping as computed now, in the rows the page gives them, and the total follows; the quantities
// typed stay. A list not marked, or an empty one, is left as it is.
TEST_F(OptionsPage, PipingItemsAreDerivedAgainAndTypedQuantitiesKept)
{
    TSystema& system = addSystem("OUT-KF", {"IN-A"});
    store(system, "2300105;2512105;2100001;1100001;1200001", "3;1;4;7;5", 1);
    const TSystema unmarked = system;
    // OptItemsStale is false here, so the call must leave the system equal to its copy.
    RefreshPipingItems(catalogue_, project_, 0, QStringLiteral("2506105;2300105"), QStringLiteral("2;1"), numbers_);
    EXPECT_EQ(project_.Systems[0], unmarked);

    project_.Systems[0].OptItemsStale = true;
    RefreshPipingItems(catalogue_, project_, 0, QStringLiteral("2506105;2300105;2508105"), QStringLiteral("2;1;6"),
                       numbers_);
    const TSystema& refreshed = project_.Systems[0];
    // 2512105 is dropped because the piping no longer names it. 2506105 and 2508105 follow K in
    // code order, and K takes the piping's quantity 1. L and the outdoor and indoor options keep
    // their typed 4, 7 and 5.
    EXPECT_EQ(refreshed.OptCodes, QStringLiteral("2300105;2506105;2508105;2100001;1100001;1200001"));
    EXPECT_EQ(refreshed.OptQuantities, QStringLiteral("1;2;6;4;7;5"));
    // 50 + 20 + 60 + 4 × 12,3 + 7 × 3 + 5 × 7,2
    EXPECT_DOUBLE_EQ(refreshed.OptTotal, 236.2);
    EXPECT_FALSE(refreshed.OptItemsStale);

    // The piping chose no kit now: the kit rows go, the rest stays.
    project_.Systems[0].OptItemsStale = true;
    RefreshPipingItems(catalogue_, project_, 0, {}, {}, numbers_);
    EXPECT_EQ(project_.Systems[0].OptCodes, QStringLiteral("2100001;1100001;1200001"));
    EXPECT_EQ(project_.Systems[0].OptQuantities, QStringLiteral("4;7;5"));

    TSystema& empty = addSystem("OUT-K", {"IN-A"});
    empty.OptItemsStale = true;
    // An empty stored list gets no kit rows, yet the stale mark is still cleared.
    RefreshPipingItems(catalogue_, project_, 1, QStringLiteral("2300105"), QStringLiteral("1"), numbers_);
    EXPECT_TRUE(project_.Systems[1].OptCodes.isEmpty());
    EXPECT_FALSE(project_.Systems[1].OptItemsStale);
}

TEST_F(OptionsPage, UnusableCatalogueDataStopsBeforeAnythingIsStored)
{
    const struct {
        const char* model;
        const char* code;
    } cases[] = {{"IN-MISSING", "1999991"}, {"IN-BADPRICE", "1999992"}, {"IN-BADQTY", "1999993"}};
    for (const auto& c : cases) {
        project_.Systems.clear();
        // Each model names an own option the catalogue cannot use: it has no Opzii row, its price
        // is not a number, or its quantity is not a number. OptCodes holds a marker so the test
        // can see that it was left untouched.
        TSystema& system = addSystem("OUT-K", {"IN-A", c.model});
        system.OptCodes = QStringLiteral("kept");
        try {
            AvtoSaveOp(catalogue_, project_, 0, {}, {}, numbers_);
            ADD_FAILURE() << c.model << ": no error";
        } catch (const SelectionError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.code))) << error.what();
        }
        EXPECT_EQ(project_.Systems[0].OptCodes, QStringLiteral("kept")) << c.model;
        EXPECT_EQ(project_.Systems[0].OptQuantities, QString()) << c.model;

        project_.Systems[0].OptCodes.clear();
        // With the stored list cleared, building the page in default mode throws the same error.
        EXPECT_THROW(rows(), SelectionError) << c.model;
    }
}

TEST_F(OptionsPage, AKitThatGivesNoRowIsNotLookedUp)
{
    // 2300505 is in no Opzii row; without piping items it gives no row and so no error.
    addSystem("OUT-NONE", {"IN-KIT"});
    // This local catalogue adds IN-KIT's common code 2300505, which has no Opzii row.
    TestCatalogue file({QString::fromUtf8(catalogueRows)
                        + QStringLiteral("INSERT INTO Obsh (Block, Opzii) VALUES ('IN-KIT', '2300505');")});
    Catalogue catalogue(file.path(), numbers_);
    // Three header rows only: the piping does not choose the kit, so it is never priced and
    // nothing throws. Once the piping chooses it, the missing row throws.
    EXPECT_EQ(BuildOptionRows(catalogue, project_, 0, {}, {}, numbers_).size(), 3u);
    EXPECT_THROW(BuildOptionRows(catalogue, project_, 0, QStringLiteral("2300505"), QStringLiteral("1"), numbers_),
                 SelectionError);
}

TEST_F(OptionsPage, SaveNeedsANumberForTheTotal)
{
    TSystema& system = addSystem("OUT-K", {"IN-A"});
    store(system, "2100001", "1", 12.3);
    const TSystema before = system;
    const std::vector<OptionRow> page = rows();
    // None of these totals parses as a number, so every save is refused and the system stays equal
    // to its copy.
    for (const char* total : {"", "12,3 у.е.", "abc"})
        EXPECT_FALSE(SaveOptionRows(system, page, QString::fromUtf8(total), numbers_)) << total;
    EXPECT_EQ(system, before);

    TSystema withoutOutdoor = before;
    // Without an outdoor model the save is refused even though the total is valid.
    withoutOutdoor.OutdoorModel = QString();
    EXPECT_FALSE(SaveOptionRows(withoutOutdoor, page, QStringLiteral("1"), numbers_));
    EXPECT_EQ(withoutOutdoor.OptCodes, before.OptCodes);
}

// What a quantity cell takes, however the text comes: digits, and one separator where the unit is
// not pieces, shown as the user's separator; six digits before it and three after it at most.
TEST(QuantityTexts, DigitsAndOneSeparatorWhereTheUnitAllowsIt)
{
    struct Case {
        const char* text;
        bool pieces;
        QuantityText verdict;
        const char* shown;
    };
    const Case cases[] = {
        {"", true, QuantityText::Complete, ""},        {"12", true, QuantityText::Complete, "12"},
        {"2,5", false, QuantityText::Complete, "2,5"}, {"2.5", false, QuantityText::Complete, "2,5"},
        {"5,", false, QuantityText::Complete, "5,"},   {",", false, QuantityText::Partial, ","},
        {"2,5", true, QuantityText::Refused, ""},      {"2,5,1", false, QuantityText::Refused, ""},
        {"abc", false, QuantityText::Refused, ""},     {"-3", true, QuantityText::Refused, ""},
        {"1E5", false, QuantityText::Refused, ""},     {" 7", true, QuantityText::Refused, ""},
        {"999999", true, QuantityText::Complete, "999999"},
        {"1234567", true, QuantityText::Refused, ""},
        {"123456789012345678901234567890", false, QuantityText::Refused, ""},
        {"999999.999", false, QuantityText::Complete, "999999,999"},
        {"1,2345", false, QuantityText::Refused, ""},
        {",125", false, QuantityText::Complete, ",125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(CheckQuantityText(text, c.pieces, QLatin1Char(',')), c.verdict);
        // A dot is accepted and shown as the given comma. A lone separator is Partial, and one
        // after digits is Complete. Pieces refuse any separator. Refused texts are not compared
        // afterwards.
        if (c.verdict != QuantityText::Refused) {
            EXPECT_EQ(text, QString::fromUtf8(c.shown));
        }
    }
}

TEST(OptionSums, RoundToATenthWithHalvesToEven)
{
    const NumberFormat numbers(QLatin1Char(','));
    // 2,5 × 1,5 = 3,75 rounds to the even 3,8, and 2,5 × 2,5 = 6,25 to the even 6,2. An empty
    // quantity sums to 0, and a non-number gives an empty cell.
    const struct {
        const char* price;
        const char* quantity;
        const char* sum;
    } cases[] = {
        {"12,3", "3", "36,9"},  {"2,5", "1,5", "3,8"}, {"2,5", "2,5", "6,2"},
        {"2,5", "1.5", "3,8"},  {"12,3", "", "0"},     {"12,3", "x", ""},
        // A quantity far beyond what a cell takes (read from a file) is priced, not held at a limit.
        {"18", "123456789012345678901234567890", "2,22222220222222E30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OptionRowSum(QString::fromUtf8(c.price), QString::fromUtf8(c.quantity), numbers),
                  QString::fromUtf8(c.sum))
            << c.price << " x " << c.quantity;
}

TEST(OptionSums, TotalCountsRowsWithACodeAndASum)
{
    const NumberFormat numbers(QLatin1Char(','));
    std::vector<OptionRow> rows(4);
    rows[0].sum = QStringLiteral("100");  // a header: no code
    rows[1].code = QStringLiteral("2100001"), rows[1].sum = QStringLiteral("0,1");
    rows[2].code = QStringLiteral("2100002"), rows[2].sum = QStringLiteral("0,2");
    rows[3].code = QStringLiteral("2100003");  // no sum
    EXPECT_EQ(OptionsTotal(rows, numbers), QStringLiteral("0,3"));
    // 0,1 + 0,2 shows as 0,3, and no rows show 0.
    EXPECT_EQ(OptionsTotal({}, numbers), QStringLiteral("0"));
}

TEST_F(OptionsPage, DefaultListWithoutThePage)
{
    const struct {
        const char* outdoor;
        const char* schemeCodes;
        const char* schemeQuantities;
        const char* codes;
        const char* quantities;
        double total;
    } cases[] = {
        // K from the piping items, F's members in byte order at F's price, L, the units' own.
        {"OUT-KF", "2300105;2512105;2506105", "3;1;2", "2300105;2506105;2512105;2100001;1100001;1200001",
         "3;2;1;1;2,5;1", 207.0},
        // A kit the piping did not choose gives nothing.
        {"OUT-K", "", "", "2100001;1100001;1200001", "1;2,5;1", 27.0},
    };
    // AvtoSaveOp stores the list without the page. 207 matches each line priced from the catalogue
    // and rounded to a tenth on its own: 150 + 20 + 10 + 12,3 + 7,5 + 7,2. Rounding the exact sum
    // 207,09 instead would give 207,1.
    for (const auto& c : cases) {
        project_.Systems.clear();
        addSystem(c.outdoor, {"IN-A"});
        AvtoSaveOp(catalogue_, project_, 0, QString::fromUtf8(c.schemeCodes), QString::fromUtf8(c.schemeQuantities),
                   numbers_);
        const TSystema& system = project_.Systems[0];
        EXPECT_EQ(system.OptCodes, QString::fromUtf8(c.codes)) << c.outdoor;
        EXPECT_EQ(system.OptQuantities, QString::fromUtf8(c.quantities)) << c.outdoor;
        EXPECT_DOUBLE_EQ(system.OptTotal, c.total) << c.outdoor;
    }
}

TEST_F(OptionsPage, DefaultListTotalUsesTheCataloguePrice)
{
    // Three of L at 12.34 make 37.0; the page, from its price 12.3, shows 36.9.
    addSystem("OUT-K", {});
    TestCatalogue file({QString::fromUtf8(catalogueRows) + QStringLiteral("UPDATE Opzii SET Kol = 3 WHERE Kod = '2100001';")});
    Catalogue catalogue(file.path(), numbers_);
    // Kol 3 makes L's default quantity 3: 3 × 12,34 = 37,02 rounds to 37, and 7,5 for the drainage
    // brings it to 44,5. The system has no indoor units, yet the list is still stored.
    AvtoSaveOp(catalogue, project_, 0, {}, {}, numbers_);
    EXPECT_EQ(project_.Systems[0].OptCodes, QStringLiteral("2100001;1100001"));
    EXPECT_DOUBLE_EQ(project_.Systems[0].OptTotal, 44.5);
}

TEST_F(OptionsPage, Hints)
{
    // OptionHint gives the Prim column, or empty when it is NULL or the code has no row.
    // DeliveryKitHint puts a prefix before the NeObsh note; OUT-K's NULL note and an unknown block
    // both give empty.
    EXPECT_EQ(OptionHint(catalogue_, QStringLiteral("2100001")), QStringLiteral("Проводной пульт"));
    EXPECT_EQ(OptionHint(catalogue_, QStringLiteral("2300105")), QString());
    EXPECT_EQ(OptionHint(catalogue_, QStringLiteral("0000000")), QString());
    EXPECT_EQ(DeliveryKitHint(catalogue_, QStringLiteral("IN-A")), QStringLiteral("Комплект поставки: Пульт, кабель"));
    EXPECT_EQ(DeliveryKitHint(catalogue_, QStringLiteral("OUT-K")), QString());
    EXPECT_EQ(DeliveryKitHint(catalogue_, QStringLiteral("NONE")), QString());
}

}  // namespace
