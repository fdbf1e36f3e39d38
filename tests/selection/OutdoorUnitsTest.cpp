/*
 * Tests the outdoor-unit selection functions: listing series and system types, querying candidate
 * units, formatting grid cells, rating candidates against a project's system, and applying a
 * chosen unit to a system. Catalogues are built from SQL INSERT statements generated from
 * OutdoorEntry records, then opened through Catalogue with a comma decimal separator. Rating tests
 * skip the catalogue, building OutdoorRow vectors and Project systems directly. The OutdoorChoice
 * fixture prepares one system and a selection pointing at it, so each ApplyOutdoorUnit test starts
 * from the same series, price, layout and options and checks which of them change.
 */
#include "selection/OutdoorUnits.h"

#include "QtPrinters.h"
#include "SelectionFixtures.h"
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueError.h"
#include "heatgain/RoomOperatingPoint.h"
#include "selection/IndoorRating.h"
#include "selection/SelectionError.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A comma decimal separator, so every expected number text in this file uses a comma; for example,
// 50.5 is written 50,5.
const NumberFormat Numbers{QLatin1Char(',')};

// ---- A catalogue of outdoor units ------------------------------------------------------------

// One VRVoutS row; every column named as the catalogue's schema names it.
struct OutdoorEntry {
    // The defaults describe one non-combined unit with unit bounds 1–13, load bounds 50–130 and
    // index-sum bounds 50–130; each test overrides only the columns it varies.
    QString mod = QStringLiteral("OU-1");
    QString system = QStringLiteral("QT MAX IV");
    QString series = QStringLiteral("QT MAX IV");
    int maxUnits = 13;
    int minUnits = 1;
    double maxLoad = 130;
    double minLoad = 50;
    double sIndMax = 130;
    double sIndMin = 50;
    // Kept as text and spliced into the SQL unquoted, so it must already be a valid SQL number.
    QString price = QStringLiteral("1000");
    double coolCap = 22.4;
    int combined = 0;
    int numModul = 1;
    QString val37 = QStringLiteral("37.5");  // an SQL value: NULL for an empty cell
    // Spliced unquoted like val37, so NULL leaves Val15 empty; the NO15 unit uses this to make
    // ApplyOutdoorUnit fail.
    QString val15 = QStringLiteral("15.5");
};

// Wraps text in single quotes and doubles any quote inside it, so a model such as O'X stays one
// SQL literal.
QString quoted(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString insertOutdoor(const OutdoorEntry& s)
{
    // The columns no test varies get fixed literals that echo their names (Val16 16.5, Module2A
    // 2.1, Val40 40.5), so a test can see which column reached which field. The first arg call
    // fills %1–%3 at once, and each later call fills the lowest remaining placeholder, so the call
    // order must follow %4 to %15.
    return QStringLiteral(
               "INSERT INTO VRVoutS (Mod, System, Series, MaxUnits, MinUnits, MaxLoad, MinLoad, SIndMax, SIndMin, "
               "Price, CoolCap, Pos14, Val15, Val16, Combined, Pos18, Joint1, Joint2, NumModul, "
               "Module1, Module1A, Module1B, Module2, Module2A, Module2B, Module3, Module3A, Module3B, "
               "Module4, Module4A, Module4B, Val35, Val37, Val38, Val39, Val40, Val41, "
               "MaxTotalLength, MaxOutdoorToFar, MaxBranchToFar, ClassIn) VALUES "
               "(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, 'P14', %12, 16.5, %13, 'P18', 19.5, 20.5, %14, "
               "'M1', 1.1, 1.2, 'M2', 2.1, 2.2, 'M3', 3.1, 3.2, 'M4', 4.1, 4.2, 35.5, %15, 38.5, 39.5, 40.5, "
               "41.5, 1000, 175, 90, 'C')")
        .arg(quoted(s.mod), quoted(s.system), quoted(s.series))
        .arg(s.maxUnits)
        .arg(s.minUnits)
        .arg(s.maxLoad)
        .arg(s.minLoad)
        .arg(s.sIndMax)
        .arg(s.sIndMin)
        .arg(s.price)
        .arg(s.coolCap)
        .arg(s.val15)
        .arg(s.combined)
        .arg(s.numModul)
        .arg(s.val37);
}

// Placed first in every catalogue built here, ahead of the VRVoutS rows.
const QString RoomType = QStringLiteral("INSERT INTO room_ (Num, Type) VALUES (1, 'Офис')");

// Returns the room row, then one INSERT per unit in the given order; that table order is what
// equal sort keys fall back on.
QStringList catalogueOf(const std::vector<OutdoorEntry>& units)
{
    QStringList sql{RoomType};
    for (const OutdoorEntry& unit : units)
        sql << insertOutdoor(unit);
    return sql;
}

// A non-combined unit that differs from the defaults only in model, series, type and SIndMin, the
// smallest index sum by which candidates are ordered.
OutdoorEntry unit(const QString& mod, const QString& series, const QString& system, double sIndMin)
{
    OutdoorEntry entry;
    entry.mod = mod;
    entry.series = series;
    entry.system = system;
    entry.sIndMin = sIndMin;
    return entry;
}

// Column 0 of each candidate row is the model, Mod.
QStringList modelsOf(const std::vector<OutdoorRow>& rows)
{
    QStringList models;
    for (const OutdoorRow& row : rows)
        models << row.at(0).toString();
    return models;
}

// ---- Lists and candidates --------------------------------------------------------------------

class OutdoorLists : public ::testing::Test {
protected:
    // Six units. A, E and F share series QT MAX IV and type T1, with smallest index sums 200, 80
    // and 90. B and D have other series and tie at 100. C alone has type T2.
    TestCatalogue file_{catalogueOf({
        unit(QStringLiteral("A"), QStringLiteral("QT MAX IV"), QStringLiteral("T1"), 200),
        unit(QStringLiteral("B"), QStringLiteral("mini QT MAX III"), QStringLiteral("T1"), 100),
        unit(QStringLiteral("C"), QStringLiteral("QT MAX IV"), QStringLiteral("T2"), 50),
        unit(QStringLiteral("D"), QStringLiteral("QT MAX compact"), QStringLiteral("T1"), 100),
        unit(QStringLiteral("E"), QStringLiteral("QT MAX IV"), QStringLiteral("T1"), 80),
        unit(QStringLiteral("F"), QStringLiteral("QT MAX IV"), QStringLiteral("T1"), 90),
    })};
    // Declared after file_ because members are built in declaration order; swapped, the catalogue
    // would read the path of a TestCatalogue not yet constructed.
    Catalogue catalogue_{file_.path(), Numbers};
};

TEST_F(OutdoorLists, SeriesOnceEachAfterAll)
{
    // The first item comes first, then each distinct series once, sorted without regard to case:
    // mini before QT, and compact before IV. A byte order would put IV first.
    EXPECT_EQ(OutdoorSeriesItems(catalogue_),
              (QStringList{QStringLiteral("все"), QStringLiteral("mini QT MAX III"), QStringLiteral("QT MAX compact"),
                           QStringLiteral("QT MAX IV")}));
}

TEST_F(OutdoorLists, SystemTypesOnceEach)
{
    // T1 occurs in five rows and T2 in one; each appears once.
    EXPECT_EQ(OutdoorSystemTypes(catalogue_), (QStringList{QStringLiteral("T1"), QStringLiteral("T2")}));
}

TEST(OutdoorListsWithoutSeries, RowsWithoutSeriesOrTypeAddNoEmptyItem)
{
    // The rows hold a NULL series, an empty series and type, and a NULL type; the expectations
    // show that neither NULL nor an empty text becomes a list item.
    const TestCatalogue file(
        {RoomType, QStringLiteral("INSERT INTO VRVoutS (Mod, System, Series) VALUES ('A', 'T1', NULL), "
                                  "('B', '', ''), ('C', NULL, 'S')")});
    Catalogue catalogue(file.path(), Numbers);
    EXPECT_EQ(OutdoorSeriesItems(catalogue), (QStringList{QStringLiteral("все"), QStringLiteral("S")}));
    EXPECT_EQ(OutdoorSystemTypes(catalogue), QStringList{QStringLiteral("T1")});
}

// An empty series matches any series; models holds the expected order.
struct CandidateCase {
    const char* series;
    const char* type;
    QStringList models;
};

// Each parameter reruns against the six-unit catalogue of OutdoorLists.
class OutdoorCandidateQuery : public OutdoorLists, public ::testing::WithParamInterface<CandidateCase> {};

// By the smallest index sum, equal sums in table order; texts compare without regard to case;
// a value is never part of the statement.
TEST_P(OutdoorCandidateQuery, ListsTheUnitsOfSeriesAndType)
{
    const CandidateCase& c = GetParam();
    const auto rows = OutdoorCandidates(catalogue_, QString::fromUtf8(c.series), QString::fromUtf8(c.type));
    EXPECT_EQ(modelsOf(rows), c.models);
}

// With no series, the T1 units sort E 80, F 90, then B and D both at 100 in table order, then A
// 200. The last two cases carry quote and OR text that must match no unit.
INSTANTIATE_TEST_SUITE_P(
    Filters, OutdoorCandidateQuery,
    ::testing::Values(
        CandidateCase{"QT MAX IV", "T1", {QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("A")}},
        CandidateCase{"", "T1",
                      {QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("B"), QStringLiteral("D"),
                       QStringLiteral("A")}},
        CandidateCase{"qt max iv", "t1", {QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("A")}},
        CandidateCase{"QT MAX IV", "T2", {QStringLiteral("C")}},
        CandidateCase{"QT MAX compact", "T2", {}},
        CandidateCase{"QT MAX IV\") OR (1=1", "T1", {}},
        CandidateCase{"", "T1' OR '1'='1", {}}));

TEST_F(OutdoorLists, CandidateRowsHoldEveryColumnByPosition)
{
    const auto rows = OutdoorCandidates(catalogue_, QStringLiteral("QT MAX compact"), QStringLiteral("T1"));
    ASSERT_EQ(rows.size(), 1U);
    // Positions follow the table's column order, not the INSERT list: 2 is Series, 10 the smallest
    // index sum (100 for D), and 44 holds 90, the fixed MaxBranchToFar value.
    ASSERT_GE(rows[0].size(), 45U);
    EXPECT_EQ(rows[0][2].toString(), QStringLiteral("QT MAX compact"));
    EXPECT_DOUBLE_EQ(rows[0][10].toDouble(), 100);
    EXPECT_DOUBLE_EQ(rows[0][44].toDouble(), 90);
}

// ---- Grid cells ------------------------------------------------------------------------------

OutdoorRow gridRow(QVariant nominal, QVariant price)
{
    // Sized 13 so that positions 0–12 exist. It fills only what the grid reads: unit bounds 13 and
    // 1 at 5 and 6, index bounds 130 and 50.5 at 9 and 10, price at 11, nominal capacity at 12.
    OutdoorRow row(13);
    row[0] = QStringLiteral("QTM4-224");
    row[5] = 13;
    row[6] = 1;
    row[9] = 130.0;
    row[10] = 50.5;
    row[11] = std::move(price);
    row[12] = std::move(nominal);
    return row;
}

TEST(OutdoorGridCells, CellsOfACandidate)
{
    const auto cells = OutdoorGridCells(gridRow(14.25, 5400.5), Numbers);
    // Nine cells: a fixed i, the model, two empty cells, capacity 14.25 shown as 14,2 (exact in
    // binary, so half to even goes down), units as smallest/largest, index sums as
    // smallest/largest, the price, and an empty last cell.
    const std::array<QString, 9> expected{QStringLiteral("i"), QStringLiteral("QTM4-224"), QString(), QString(),
                                          QStringLiteral("14,2"), QStringLiteral("1/13"),
                                          QStringLiteral("50,5/130"), QStringLiteral("5400,5"), QString()};
    EXPECT_EQ(cells, expected);
}

// QVariant fields let a case pass a number, a text or nothing.
struct CellCase {
    QVariant nominal;
    QVariant price;
    const char* capacityCell;
    const char* priceCell;
};

class OutdoorGridNumberCells : public ::testing::TestWithParam<CellCase> {};

// The nominal capacity to 0.1 (halves to even); the price as a number text, or as it stands.
TEST_P(OutdoorGridNumberCells, RoundsCapacityAndWritesPrice)
{
    const CellCase& c = GetParam();
    const auto cells = OutdoorGridCells(gridRow(c.nominal, c.price), Numbers);
    EXPECT_EQ(cells[4], QString::fromUtf8(c.capacityCell));
    EXPECT_EQ(cells[7], QString::fromUtf8(c.priceCell));
}

// 14.75 is exact in binary and rounds to the even 14,8. The whole number 28 gets no decimal. A
// price that is not a number appears unchanged. Null values give empty cells. Texts already
// written with a comma come back as they are.
INSTANTIATE_TEST_SUITE_P(Values, OutdoorGridNumberCells,
                         ::testing::Values(CellCase{14.75, 1000, "14,8", "1000"},
                                           CellCase{28, QStringLiteral("по запросу"), "28", "по запросу"},
                                           CellCase{QVariant(), QVariant(), "", ""},
                                           CellCase{QStringLiteral("22,4"), QStringLiteral("1200,5"), "22,4",
                                                    "1200,5"}));

TEST(OutdoorGridCells, UnitAndIndexCellsStayEmptyWithoutNumbers)
{
    // Clearing the largest unit count or making the largest index sum a non-number empties that
    // whole pair cell instead of writing half of it.
    OutdoorRow row = gridRow(22.4, 1000);
    row[5] = QVariant();
    row[9] = QStringLiteral("много");
    const auto cells = OutdoorGridCells(row, Numbers);
    EXPECT_EQ(cells[5], QString());
    EXPECT_EQ(cells[6], QString());
}

// ---- Rating ----------------------------------------------------------------------------------

const QString Model = QStringLiteral("M");

// A candidate row with the limits the rating reads.
struct Limits {
    // Aggregate initialization fills these fields in declaration order, so {100, 100, 50} sets the
    // largest index sum, the largest load and the smallest load.
    double maxIndexSum = 130;
    double maxLoad = 130;
    double minLoad = 50;
    int maxUnits = 64;
    int minUnits = 1;
    QString model = Model;
};

// Sets only the columns the rating reads; columns 1–4 and 10–12 stay null.
OutdoorRow candidate(const Limits& l)
{
    OutdoorRow row(13);
    row[0] = l.model;
    row[5] = l.maxUnits;
    row[6] = l.minUnits;
    row[7] = l.maxLoad;
    row[8] = l.minLoad;
    row[9] = l.maxIndexSum;
    return row;
}

// A system of one slot per inner list, each slot's room an office, the slots' stored enthalpy
// `h`; the records' sums kept as adding would keep them.
Project projectWith(const std::vector<std::vector<double>>& layout, double h = 50)
{
    Project project;
    TSystema& system = project.Systems.emplace_back();
    for (const auto& indices : layout) {
        TNum& slot = system.Slots.emplace_back();
        // The index is taken before the room is appended, so slot k refers to room k.
        slot.Room = static_cast<std::int32_t>(project.Rooms.size());
        slot.RoomEnthalpy = h;
        project.Rooms.push_back(officeRoom());
        for (double ind : indices) {
            slot.Blocks.push_back(placed(ind));
            // System totals accumulate beside the blocks, so {{50, 50}} gives IndexSum 100 and
            // UnitCount 2.
            system.IndexSum += ind;
            ++system.UnitCount;
        }
    }
    return project;
}

// Rates system 0. By default the planned load is 100, the system counts as calculated, and the
// outdoor rows come from steppedRows for model M.
OutdoorRatings rate(const Project& project, const std::vector<Limits>& rows, double plannedLoad = 100,
                    bool calculated = true, const CatalogueTables& tables = tablesWith(steppedRows(Model)))
{
    std::vector<OutdoorRow> candidates;
    for (const Limits& l : rows)
        candidates.push_back(candidate(l));
    return RateOutdoorUnits(project, tables, 0, candidates, plannedLoad, calculated, Numbers);
}

struct NothingCase {
    const char* name;
    std::vector<std::vector<double>> layout;
};

class OutdoorRatingWithoutUnits : public ::testing::TestWithParam<NothingCase> {};

// Nothing to rate: every row mark 1 with no capacity, the load 0, the first row the best.
TEST_P(OutdoorRatingWithoutUnits, MarksEveryRowOne)
{
    // Three candidates for an uncalculated system with no units; every row gets the same result,
    // so the first stays best.
    const OutdoorRatings r = rate(projectWith(GetParam().layout), {{130}, {200}, {100}}, 100, false);
    ASSERT_EQ(r.rows.size(), 3U);
    for (const OutdoorRating& row : r.rows) {
        EXPECT_EQ(row.mark, 1);
        EXPECT_EQ(row.load, QStringLiteral("0"));
        EXPECT_EQ(row.capacity, QString());
    }
    EXPECT_EQ(r.bestRow, 0);
    EXPECT_TRUE(r.missingRows.isEmpty());
}

// The lambda names each instance after its case, giving NoSlots and EmptySlots.
INSTANTIATE_TEST_SUITE_P(Systems, OutdoorRatingWithoutUnits,
                         ::testing::Values(NothingCase{"NoSlots", {}}, NothingCase{"EmptySlots", {{}, {}}}),
                         [](const auto& info) { return info.param.name; });

TEST(OutdoorRating, NothingToRateWithoutCandidatesOrSystem)
{
    const Project project = projectWith({{50}});
    // No candidates, a system index past the only system (1), and a negative index each give no
    // rows rather than an error.
    EXPECT_TRUE(rate(project, {}).rows.empty());
    const std::vector<OutdoorRow> one{candidate({})};
    EXPECT_TRUE(RateOutdoorUnits(project, {}, 1, one, 100, true, Numbers).rows.empty());
    EXPECT_TRUE(RateOutdoorUnits(project, {}, -1, one, 100, true, Numbers).rows.empty());
}

struct MarkCase {
    double maxIndexSum;  // with the largest load 130 and the planned load 100, the nominal index
    int mark;            // at the planned load is maxIndexSum / 1.3
    double indexSum = 100;
};

class OutdoorRatingMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(OutdoorRatingMarks, BySizeAgainstTheIndexSum)
{
    // The index sum is split between two units in one slot, so 100 becomes 50 + 50.
    const double half = GetParam().indexSum / 2;
    const OutdoorRatings r = rate(projectWith({{half, half}}), {{GetParam().maxIndexSum}});
    ASSERT_EQ(r.rows.size(), 1U);
    EXPECT_EQ(r.rows[0].mark, GetParam().mark);
    EXPECT_FALSE(r.rows[0].capacity.isEmpty());
}

// The mark changes where the nominal index divided by the index sum reaches 0.8, 0.95 and 1.1.
// 104/1.3 = 80 is exactly 0.8 of 100 and gets 2, while 102.7/1.3 = 79 gets 1. The 200 cases show
// that the ratio decides, not the gap.
INSTANTIATE_TEST_SUITE_P(Bounds, OutdoorRatingMarks,
                         ::testing::Values(MarkCase{102.7, 1},    // 79 % of the index sum
                                           MarkCase{104, 2},      // exactly 0.8
                                           MarkCase{123.4, 2},    // 94.9 %
                                           MarkCase{123.5, 3},    // exactly 0.95
                                           MarkCase{142.87, 3},   // 109.9 %
                                           MarkCase{143, 4},      // exactly 1.1
                                           MarkCase{200, 4},
                                           MarkCase{208, 2, 200},   // exactly 0.8 of 200
                                           MarkCase{247, 3, 200},   // exactly 0.95
                                           MarkCase{286, 4, 200})); // exactly 1.1

struct LoadPointCase {
    double indexSum;
    double maxLoad;
    double maxIndexSum;
    double minLoad;
    const char* capacity;  // kW; the rows deliver 1 kW at 50 % up to 9 kW at 130 %
};

class OutdoorRatingLoadPoint : public ::testing::TestWithParam<LoadPointCase> {};

// The capacity between the rows around the load; a load in the 40 % step is taken at 50 %, one
// in the 130 % step at 130 %.
TEST_P(OutdoorRatingLoadPoint, InterpolatesBetweenRows)
{
    const LoadPointCase& c = GetParam();
    // Judging by the cases, the load in percent is indexSum / maxIndexSum · maxLoad.
    const OutdoorRatings r = rate(projectWith({{c.indexSum}}), {{c.maxIndexSum, c.maxLoad, c.minLoad}});
    ASSERT_EQ(r.rows.size(), 1U);
    EXPECT_EQ(r.rows[0].capacity, QString::fromUtf8(c.capacity));
    EXPECT_NE(r.rows[0].mark, 5);
}

// 40.5 % lies in the 40 % step and is taken at 50 %, giving 1. 75 % lies halfway between the 70 %
// and 80 % rows, giving 3,5. 240/260·130 = 120 % gives 8. 261/260·130 = 130.5 % lies in the 130 %
// step, giving 9.
INSTANTIATE_TEST_SUITE_P(Loads, OutdoorRatingLoadPoint,
                         ::testing::Values(LoadPointCase{40.5, 100, 100, 40, "1"},
                                           LoadPointCase{75, 100, 100, 50, "3,5"},
                                           LoadPointCase{240, 130, 260, 50, "8"},
                                           LoadPointCase{261, 130, 260, 50, "9"}));

// load is the expected load text, which is truncated: 261.2/260·130 = 130.6 shows as 130.
struct LimitCase {
    const char* name;
    std::vector<std::vector<double>> layout;
    Limits limits;
    bool allowed;
    const char* load;
};

class OutdoorRatingLimits : public ::testing::TestWithParam<LimitCase> {};

// The load rounded (halves to even) must not exceed the largest load, the load truncated must
// reach the smallest, and the unit count must lie within the candidate's bounds.
TEST_P(OutdoorRatingLimits, NotAllowedOutsideTheCandidatesLimits)
{
    const LimitCase& c = GetParam();
    const OutdoorRatings r = rate(projectWith(c.layout), {c.limits});
    ASSERT_EQ(r.rows.size(), 1U);
    EXPECT_EQ(r.rows[0].mark == 5, !c.allowed);
    EXPECT_EQ(r.rows[0].capacity.isEmpty(), !c.allowed);
    EXPECT_EQ(r.rows[0].load, QString::fromUtf8(c.load));
}

// 130.5 rounds to even 130 and passes; 130.6 rounds to 131, over the limit. 49.9 truncates to 49,
// under 50. Two units fail a largest count of 1 and a smallest of 3, but pass bounds of exactly 2
// and 2.
INSTANTIATE_TEST_SUITE_P(
    Limits, OutdoorRatingLimits,
    ::testing::Values(LimitCase{"Load130point5", {{261}}, {260, 130, 50}, true, "130"},
                      LimitCase{"Load130point6", {{261.2}}, {260, 130, 50}, false, "130"},
                      LimitCase{"LoadAtSmallest", {{50}}, {100, 100, 50}, true, "50"},
                      LimitCase{"LoadBelowSmallest", {{49.9}}, {100, 100, 50}, false, "49"},
                      LimitCase{"TooManyUnits", {{40, 40}}, {130, 130, 50, 1, 1}, false, "80"},
                      LimitCase{"TooFewUnits", {{40, 40}}, {130, 130, 50, 64, 3}, false, "80"},
                      LimitCase{"UnitsAtBounds", {{40, 40}}, {130, 130, 50, 2, 2}, true, "80"}),
    [](const auto& info) { return info.param.name; });

struct EnthalpyCase {
    double h;            // stored by the last room evaluation
    Extended scale;      // of the outdoor unit's rows
    const char* capacity;
};

class OutdoorRatingStoredEnthalpy : public ::testing::TestWithParam<EnthalpyCase> {};

// A calculated system rates with the enthalpy stored in its slot: the indoor unit of index 70
// gives 70·(0.003·h − 0.0434) kW, the outdoor unit at 70 % gives scale·0.7·(0.336·h − 4.8608)
// kW, and the smaller counts.
TEST_P(OutdoorRatingStoredEnthalpy, TakesTheSmallerSide)
{
    const EnthalpyCase& c = GetParam();
    const OutdoorRatings r =
        rate(projectWith({{70}}, c.h), {{100, 100, 50}}, 100, true, tablesWith(outdoorRows(c.scale, Model)));
    ASSERT_EQ(r.rows.size(), 1U);
    EXPECT_EQ(r.rows[0].capacity, QString::fromUtf8(c.capacity));
}

INSTANTIATE_TEST_SUITE_P(Sides, OutdoorRatingStoredEnthalpy,
                         ::testing::Values(EnthalpyCase{50, 0.5L, "4,2"}, EnthalpyCase{60, 0.5L, "5,4"},
                                           EnthalpyCase{50, 2, "7,5"}, EnthalpyCase{60, 2, "9,6"}));

// Slots at 50 and 60 kJ/kg give 7.462 and 9.562 kW, so the mean enthalpy is 55.617 and the
// outdoor unit delivers 0.35·(0.336·55.617 − 4.8608) = 4.84 kW; a slot without units adds
// nothing, whatever it stores.
TEST(OutdoorRating, MeanEnthalpyWeightsTheSlotsWithUnits)
{
    // Each of the first two slots holds one index-70 unit, so the load is 140/200·100 = 70 % and
    // 0.35 is 0.5·0.7. The mean 55.617 weights each enthalpy by its slot's indoor capacity:
    // (50·7.462 + 60·9.562)/17.024.
    Project project = projectWith({{70}, {70}, {}});
    project.Systems[0].Slots[1].RoomEnthalpy = 60;
    project.Systems[0].Slots[2].RoomEnthalpy = 200;
    const OutdoorRatings r = rate(project, {{200, 100, 50}}, 100, true, tablesWith(outdoorRows(0.5L, Model)));
    ASSERT_EQ(r.rows.size(), 1U);
    EXPECT_EQ(r.rows[0].capacity, QStringLiteral("4,8"));
}

// An uncalculated system solves each slot's operating point and ignores what the slots store;
// a slot without units is not solved.
TEST(OutdoorRating, UncalculatedSystemUsesTheOperatingPoint)
{
    // Every slot stores enthalpy 10; the uncalculated run must match the run fed the solved
    // enthalpy, not this stored value.
    Project project = projectWith({{28, 36}, {}}, 10);
    const CatalogueTables tables = tablesWith(outdoorRows(0.3L, Model));
    const std::vector<Limits> rows{{100, 100, 50}};
    const OutdoorRatings uncalculated = rate(project, rows, 100, false, tables);

    const TRoom& room = project.Rooms[0];
    // The block index from Bl_Fi100 selects whose coefficients RoomOperatingPoint solves with.
    // Storing the result and rating as calculated repeats the uncalculated path by hand.
    const std::int32_t coil = Bl_Fi100(project, 0, 0, room.RoomTemp);
    project.Systems[0].Slots[0].RoomEnthalpy =
        RoomOperatingPoint(room, project.Systems[0].Slots[0].Blocks[static_cast<std::size_t>(coil)].Coefs,
                           room.RoomTemp)
            .Enthalpy;
    const OutdoorRatings stored = rate(project, rows, 100, true, tables);

    ASSERT_EQ(uncalculated.rows.size(), 1U);
    ASSERT_EQ(stored.rows.size(), 1U);
    EXPECT_FALSE(uncalculated.rows[0].capacity.isEmpty());
    EXPECT_EQ(uncalculated.rows[0].capacity, stored.rows[0].capacity);
}

struct MissingCase {
    const char* name;
    double indexSum;
    Limits limits;
    const char* load;
};

class OutdoorRatingMissingRows : public ::testing::TestWithParam<MissingCase> {};

// No rows for the model, or a load beyond the nine rows: not rated, and the model is named.
TEST_P(OutdoorRatingMissingRows, MarksFiveAndNamesTheModel)
{
    const MissingCase& c = GetParam();
    // A default candidate of model M follows each case, so the first row is not the only row
    // rated.
    const OutdoorRatings r = rate(projectWith({{c.indexSum}}), {c.limits, {}});
    ASSERT_EQ(r.rows.size(), 2U);
    EXPECT_EQ(r.rows[0].mark, 5);
    EXPECT_EQ(r.rows[0].capacity, QString());
    EXPECT_EQ(r.rows[0].load, QString::fromUtf8(c.load));
    EXPECT_EQ(r.missingRows, QStringList{c.limits.model});
}

// 35 % lies below the 40 % step and 145 % above the 130 % step, while both lie within the
// candidate's own load limits, so only the missing rows stop the rating.
INSTANTIATE_TEST_SUITE_P(
    Rows, OutdoorRatingMissingRows,
    ::testing::Values(MissingCase{"ModelWithoutRows", 100, {130, 130, 50, 64, 1, QStringLiteral("X")}, "100"},
                      MissingCase{"LoadBelowTheRows", 35, {100, 100, 30}, "35"},
                      MissingCase{"LoadAboveTheRows", 145, {150, 150, 50}, "145"}),
    [](const auto& info) { return info.param.name; });

TEST(OutdoorRating, UnreadableLimitsMarkFiveAndTheOtherRowsAreRated)
{
    // Row 0 has no largest index sum and row 1 a largest load of zero. Both get mark 5, no load
    // text, and are named as unreadable. Row 2 has a nominal index of 130/1.3 = 100 against the
    // sum 100, a ratio of 1.0, so it gets mark 3 and is best.
    std::vector<OutdoorRow> candidates{candidate({}), candidate({}), candidate({})};
    candidates[0][0] = QStringLiteral("EMPTY");
    candidates[0][9] = QVariant();
    candidates[1][0] = QStringLiteral("ZERO");
    candidates[1][7] = 0.0;
    const OutdoorRatings r =
        RateOutdoorUnits(projectWith({{100}}), tablesWith(steppedRows(Model)), 0, candidates, 100, true, Numbers);
    ASSERT_EQ(r.rows.size(), 3U);
    for (int d : {0, 1}) {
        EXPECT_EQ(r.rows[static_cast<std::size_t>(d)].mark, 5);
        EXPECT_EQ(r.rows[static_cast<std::size_t>(d)].load, QString());
    }
    EXPECT_EQ(r.unreadableRows, (QStringList{QStringLiteral("EMPTY"), QStringLiteral("ZERO")}));
    EXPECT_EQ(r.rows[2].mark, 3);
    EXPECT_EQ(r.bestRow, 2);
}

struct BestCase {
    const char* name;
    double plannedLoad;
    std::vector<double> maxIndexSums;  // index sum 100, largest load 100
    int bestRow;
};

class OutdoorRatingBestRow : public ::testing::TestWithParam<BestCase> {};

// The row whose nominal index at the planned load lies closest to the index sum, the earlier
// on a tie; from 130 % on, no candidate smaller than the system.
TEST_P(OutdoorRatingBestRow, ClosestToTheIndexSum)
{
    const BestCase& c = GetParam();
    std::vector<Limits> rows;
    for (double sum : c.maxIndexSums)
        rows.push_back({sum, 100, 0});
    EXPECT_EQ(rate(projectWith({{100}}), rows, c.plannedLoad).bestRow, c.bestRow);
}

// The nominal index is maxIndexSum·plannedLoad/100. At 120, 150 gives 180 and 76 gives 91.2, so 76
// is closer to 100. At 130, 76 gives 98.8, below the system, and is skipped, leaving 150 (195)
// unless 80 gives 104.
INSTANTIATE_TEST_SUITE_P(Rows, OutdoorRatingBestRow,
                         ::testing::Values(BestCase{"FirstStays", 100, {100, 150}, 0},
                                           BestCase{"Closer", 100, {150, 120, 98}, 2},
                                           BestCase{"TieKeepsEarlier", 100, {150, 105, 105}, 1},
                                           BestCase{"SmallerCountsBelow130", 120, {150, 76}, 1},
                                           BestCase{"SmallerSkippedAt130", 130, {150, 76}, 0},
                                           BestCase{"LargerTakenAt130", 130, {150, 76, 80}, 2}),
                         [](const auto& info) { return info.param.name; });

// ---- Choosing a unit -------------------------------------------------------------------------

OutdoorEntry combinedUnit(const QString& mod, const QString& type, int modules)
{
    OutdoorEntry entry;
    entry.mod = mod;
    entry.system = type;
    // Only the type, Combined and the module count change; the series stays the default QT MAX IV,
    // so C2-III differs from C2-IV only in type.
    entry.combined = 1;
    entry.numModul = modules;
    return entry;
}

class OutdoorChoice : public ::testing::Test {
protected:
    // System 0 gets an indoor price of 500, two layout rows, one option and a valid state; the
    // selection points at slot 0, block 1. Each test then checks which of these a choice resets.
    OutdoorChoice()
    {
        TSystema& system = project_.Systems.emplace_back();
        system.Series = QStringLiteral("QT MAX IV");
        system.SysPrice = 500;
        system.RowSlot = {0, 0};
        system.RowUnit = {0, 1};
        system.OptCodes = QStringLiteral("2300015");
        system.OptQuantities = QStringLiteral("1");
        system.OptTotal = 120;
        selection_.CurSys = 0;
        selection_.CurSlot = 0;
        selection_.CurBlock = 1;
        selection_.InfoValid = true;
        selection_.OptionsValid = true;
    }

    TSystema& system() { return project_.Systems[0]; }

    // A default single unit that differs only in model and price text.
    static OutdoorEntry priced(const QString& mod, const QString& price)
    {
        OutdoorEntry entry;
        entry.mod = mod;
        entry.price = price;
        return entry;
    }

    static std::vector<OutdoorEntry> units()
    {
        // OTHER is the only unit outside the fixture's series. NO15 lacks Val15, FIVE claims five
        // modules, and E37 lacks Val37; each serves an edge or failure test.
        OutdoorEntry other = unit(QStringLiteral("OTHER"), QStringLiteral("QT MAX compact"), QStringLiteral("T"), 50);
        OutdoorEntry noPos15 = priced(QStringLiteral("NO15"), QStringLiteral("900"));
        noPos15.val15 = QStringLiteral("NULL");
        OutdoorEntry five = combinedUnit(QStringLiteral("FIVE"), QStringLiteral("QT MAX IV"), 5);
        OutdoorEntry empty37 = combinedUnit(QStringLiteral("E37"), QStringLiteral("QT MAX IV"), 3);
        empty37.val37 = QStringLiteral("NULL");
        return {priced(QStringLiteral("P1000"), QStringLiteral("1000")),
                priced(QStringLiteral("P1200"), QStringLiteral("1200")),
                other,
                noPos15,
                five,
                empty37,
                combinedUnit(QStringLiteral("C2-IV"), QStringLiteral("QT MAX IV"), 2),
                combinedUnit(QStringLiteral("C2-III"), QStringLiteral("QT MAX III"), 2),
                combinedUnit(QStringLiteral("C2"), QStringLiteral("QT MAX"), 2),
                combinedUnit(QStringLiteral("C3-IV"), QStringLiteral("QT MAX IV"), 3),
                combinedUnit(QStringLiteral("C4"), QStringLiteral("QT MAX IV"), 4)};
    }

    // Declared before catalogue_ for the same construction order as in OutdoorLists.
    TestCatalogue file_{catalogueOf(units())};
    Catalogue catalogue_{file_.path(), Numbers};
    Project project_;
    Selection selection_;
};

TEST_F(OutdoorChoice, TakesTheUnitsRow)
{
    // p1000 finds P1000 without regard to case; the call returns the unit's series, and the system
    // stores the model as the catalogue spells it.
    EXPECT_EQ(ApplyOutdoorUnit(catalogue_, project_, selection_, QStringLiteral("p1000")), QStringLiteral("QT MAX IV"));
    const TSystema& s = system();
    EXPECT_EQ(s.OutdoorModel.text(), QStringLiteral("P1000"));
    EXPECT_EQ(s.SysType.text(), QStringLiteral("QT MAX IV"));
    EXPECT_EQ(s.Series.text(), QStringLiteral("QT MAX IV"));
    EXPECT_EQ(s.MaxUnits, 13);
    EXPECT_EQ(s.MinUnits, 1);
    EXPECT_DOUBLE_EQ(s.MaxLoad, 130);
    EXPECT_DOUBLE_EQ(s.MinLoad, 50);
    EXPECT_DOUBLE_EQ(s.MaxIndexSum, 130);
    EXPECT_DOUBLE_EQ(s.MinIndexSum, 50);
    EXPECT_DOUBLE_EQ(s.OutdoorPrice, 1000);
    EXPECT_EQ(s.OutdoorPos14.text(), QStringLiteral("P14"));
    EXPECT_DOUBLE_EQ(s.OutdoorPos15, 15.5);
    EXPECT_DOUBLE_EQ(s.OutdoorPos16, 16.5);
    EXPECT_DOUBLE_EQ(s.OutdoorPos40, 40.5);
    EXPECT_DOUBLE_EQ(s.OutdoorPos41, 41.5);
    EXPECT_DOUBLE_EQ(s.MaxTotalLength, 1000);
    EXPECT_DOUBLE_EQ(s.MaxOutdoorToFar, 175);
    EXPECT_DOUBLE_EQ(s.MaxBranchToFar, 90);
    EXPECT_EQ(s.Combined, 0);
    EXPECT_EQ(s.ModuleCount, 1);
    // A single unit leaves Pos18 empty even though its row holds P18; only combined units take it,
    // as OutdoorChoiceModules checks.
    EXPECT_EQ(s.OutdoorPos18.text(), QString());
}

// The system's price follows the outdoor unit's price: 500 of indoor units, then 1000, then 1200.
TEST_F(OutdoorChoice, PriceTakesTheDifference)
{
    ApplyOutdoorUnit(catalogue_, project_, selection_, QStringLiteral("P1000"));
    EXPECT_DOUBLE_EQ(system().SysPrice, 1500);
    ApplyOutdoorUnit(catalogue_, project_, selection_, QStringLiteral("P1200"));
    // 1700 = 1500 − 1000 + 1200: the old outdoor price is taken off before the new one is added,
    // so repeated choices do not pile up.
    EXPECT_DOUBLE_EQ(system().SysPrice, 1700);
    EXPECT_DOUBLE_EQ(system().OutdoorPrice, 1200);
}

TEST_F(OutdoorChoice, SameSeriesKeepsTheLayoutButNotTheOptions)
{
    // A unit of the same series keeps SchemeDirty, CurBlock and the layout rows, but clears every
    // option field and both validity flags.
    ApplyOutdoorUnit(catalogue_, project_, selection_, QStringLiteral("P1000"));
    EXPECT_FALSE(selection_.SchemeDirty);
    EXPECT_EQ(selection_.CurBlock, 1);
    EXPECT_EQ(system().RowSlot.size(), 2U);
    EXPECT_FALSE(selection_.InfoValid);
    EXPECT_FALSE(selection_.OptionsValid);
    EXPECT_TRUE(system().OptCodes.isEmpty());
    EXPECT_TRUE(system().OptQuantities.isEmpty());
    EXPECT_EQ(system().OptTotal, 0);
}

TEST_F(OutdoorChoice, OtherSeriesResetsTheLayoutAndTheUnit)
{
    // A series change clears the layout rows, the options and the current block (to −1), and marks
    // the scheme dirty.
    EXPECT_EQ(ApplyOutdoorUnit(catalogue_, project_, selection_, QStringLiteral("OTHER")),
              QStringLiteral("QT MAX compact"));
    EXPECT_TRUE(selection_.SchemeDirty);
    EXPECT_EQ(selection_.CurBlock, -1);
    EXPECT_TRUE(system().RowSlot.empty());
    EXPECT_TRUE(system().RowUnit.empty());
    EXPECT_TRUE(system().OptCodes.isEmpty());
    EXPECT_EQ(system().Series.text(), QStringLiteral("QT MAX compact"));
}

struct ModuleCase {
    const char* model;
    int modules;
    double pos19;
    double pos38;
};

class OutdoorChoiceModules : public OutdoorChoice, public ::testing::WithParamInterface<ModuleCase> {};

// The joint values beside two modules only for types other than QT MAX III and IV, beside
// three or four always; the fourth module's joint only with four.
TEST_P(OutdoorChoiceModules, CombinedUnitTakesItsModules)
{
    const ModuleCase& c = GetParam();
    ApplyOutdoorUnit(catalogue_, project_, selection_, QString::fromUtf8(c.model));
    const TSystema& s = system();
    EXPECT_EQ(s.Combined, 1);
    EXPECT_EQ(s.ModuleCount, c.modules);
    EXPECT_EQ(s.OutdoorPos18.text(), QStringLiteral("P18"));
    EXPECT_DOUBLE_EQ(s.OutdoorPos19, c.pos19);
    EXPECT_DOUBLE_EQ(s.OutdoorPos20, c.pos19 == 0 ? 0 : 20.5);
    EXPECT_DOUBLE_EQ(s.OutdoorPos38, c.pos38);
    EXPECT_DOUBLE_EQ(s.OutdoorPos39, c.pos38 == 0 ? 0 : 39.5);
    EXPECT_DOUBLE_EQ(s.OutdoorPos35, 35.5);
    EXPECT_DOUBLE_EQ(s.OutdoorPos37, 37.5);
    // Module k should read Mk with values k.1 and k.2, the fixed literals of insertOutdoor; the
    // slots beyond the count must stay empty.
    for (int k = 1; k <= c.modules; ++k) {
        const TOutdoorModule& m = s.Modules[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(m.ModuleModel.text(), QStringLiteral("M%1").arg(k));
        EXPECT_DOUBLE_EQ(m.ModuleValue1, k + 0.1);
        EXPECT_DOUBLE_EQ(m.ModuleValue2, k + 0.2);
    }
    for (int k = c.modules + 1; k <= 4; ++k)
        EXPECT_TRUE(s.Modules[static_cast<std::size_t>(k - 1)].ModuleModel.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Units, OutdoorChoiceModules,
                         ::testing::Values(ModuleCase{"C2-IV", 2, 0, 0}, ModuleCase{"C2-III", 2, 0, 0},
                                           ModuleCase{"C2", 2, 19.5, 0}, ModuleCase{"C3-IV", 3, 19.5, 0},
                                           ModuleCase{"C4", 4, 19.5, 38.5}));

TEST_F(OutdoorChoice, EmptyColumn37ReadsAsZero)
{
    // Preset to 7, so a zero afterwards shows that the empty column was written rather than
    // skipped.
    system().OutdoorPos37 = 7;
    ApplyOutdoorUnit(catalogue_, project_, selection_, QStringLiteral("E37"));
    EXPECT_EQ(system().OutdoorPos37, 0);
}

TEST_F(OutdoorChoice, SingleUnitAfterACombinedOneHasOneModule)
{
    ApplyOutdoorUnit(catalogue_, project_, selection_, QStringLiteral("C4"));
    ApplyOutdoorUnit(catalogue_, project_, selection_, QStringLiteral("P1000"));
    // Combined may end at 0 or below, but the module count must fall from 4 back to 1.
    EXPECT_LE(system().Combined, 0);
    EXPECT_EQ(system().ModuleCount, 1);
}

struct FailureCase {
    const char* model;
    bool catalogueError;  // else SelectionError
};

class OutdoorChoiceFailure : public OutdoorChoice, public ::testing::WithParamInterface<FailureCase> {};

// A unit that cannot be read whole changes neither the system nor the selection.
TEST_P(OutdoorChoiceFailure, LeavesTheSystemUnchanged)
{
    // Starting from a combined unit makes the unchanged check cover the module fields too.
    ApplyOutdoorUnit(catalogue_, project_, selection_, QStringLiteral("C3-IV"));
    // Copied before the call; the system is compared whole with ==, the selection field by field.
    const TSystema before = system();
    const Selection selectionBefore = selection_;
    const QString model = QString::fromUtf8(GetParam().model);
    if (GetParam().catalogueError)
        EXPECT_THROW(ApplyOutdoorUnit(catalogue_, project_, selection_, model), CatalogueError);
    else
        EXPECT_THROW(ApplyOutdoorUnit(catalogue_, project_, selection_, model), SelectionError);
    EXPECT_TRUE(system() == before);
    EXPECT_EQ(selection_.CurBlock, selectionBefore.CurBlock);
    EXPECT_EQ(selection_.SchemeDirty, selectionBefore.SchemeDirty);
    EXPECT_EQ(selection_.OptionsValid, selectionBefore.OptionsValid);
}

// NONE is not in the catalogue, the quoted OR text must match no model, NO15 lacks Val15 and
// raises a CatalogueError, and FIVE claims more modules than the four the table describes.
INSTANTIATE_TEST_SUITE_P(Rows, OutdoorChoiceFailure,
                         ::testing::Values(FailureCase{"NONE", false}, FailureCase{"P1000\") OR (\"1\"=\"1", false},
                                           FailureCase{"NO15", true}, FailureCase{"FIVE", false}));

// ---- Labels and warnings ---------------------------------------------------------------------

TEST(OutdoorChoiceTexts, OilTrapWarningForAllButTwoSeries)
{
    // In the cases shown, only these two series skip the oil-trap warning.
    EXPECT_FALSE(WarnsAboutOilTraps(QStringLiteral("mini QT MAX III")));
    EXPECT_FALSE(WarnsAboutOilTraps(QStringLiteral("QT MAX compact")));
    EXPECT_TRUE(WarnsAboutOilTraps(QStringLiteral("QT MAX IV")));
}

TEST(OutdoorChoiceTexts, RefrigerantFollowsTheType)
{
    // R22 is appended for QT MAX II and R410 for the other shown types; an empty type still gets a
    // label, with a leading space.
    EXPECT_EQ(RefrigerantLabel(QStringLiteral("QT MAX II")), QStringLiteral("QT MAX II (R22)"));
    EXPECT_EQ(RefrigerantLabel(QStringLiteral("QT MAX III")), QStringLiteral("QT MAX III (R410)"));
    EXPECT_EQ(RefrigerantLabel(QString()), QStringLiteral(" (R410)"));
}

}  // namespace
