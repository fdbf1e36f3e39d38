/*
 * Tests the choice of a pipe or joint item from refnet rules and the loading of those rules from a
 * catalogue. PickRefnetItem gets a rule list, the values RuleValues measures on a system, a kind,
 * a key, a mode and an index, and gives back an item whose code is "0000000" when no row matches.
 * The tests check the limit order, which column each match mode compares, and when threshold rules
 * replace the base code. LoadRefnetRules reads one series from a test catalogue built by SQL and
 * throws PipingError on an empty required cell.
 */
#include "PipingFixtures.h"
#include "piping/PipingError.h"
#include "piping/RefnetRules.h"

#include <gtest/gtest.h>

namespace {

// Builds a rule whose name equals its code, so either identifies the picked item; the threshold
// fields keep the values the type gives them.
TRefnetRule rule(const char* kind, int mode, int limit, const char* code, const char* key = "")
{
    TRefnetRule r;
    r.Kind = QString::fromLatin1(kind);
    r.MatchMode = mode;
    r.IndexLimit = limit;
    r.ItemCode = QString::fromLatin1(code);
    r.ItemName = QString::fromLatin1(code);
    r.Key = QString::fromLatin1(key);
    return r;
}

// Two units with a node at (0, 0): unit pipes of 5 m (row 0) and 12 m (row 1), a main line of
// 20 m and an index sum of 84: longest path 32 m, total 37 m.
TSystema measuredSystem()
{
    TSystema s = schemeSystem({28, 56});
    // The cell at the node holds the index sum 28 + 56 = 84, which threshold kind 11 compares.
    s.Cells[0][0] = 84;
    s.HLengths[0][0] = 5;
    s.HLengths[1][0] = 12;
    s.MainLength = 20;
    return s;
}

// A row of -1 stands for no particular unit row; only the code of the picked item is returned.
QString pick(const TRefnetRules& rules, const TSystema& s, const char* kind, int mode, int index,
             const char* key = "", int row = -1)
{
    RuleValues values(s);
    return PickRefnetItem(rules, values, row, QString::fromLatin1(kind), QString::fromLatin1(key), mode, index).code;
}

// The first row whose limit is at least the index wins: 56 is within A's 56, 57 passes on to B's
// 112, and 113 is beyond both and gives "0000000".
TEST(PickRefnetItem, IndexLimitsInCode2Order)
{
    const TRefnetRules rules = {rule("DL_ind", 2, 56, "A"), rule("DL_ind", 2, 112, "B")};
    const TSystema s = measuredSystem();
    EXPECT_EQ(pick(rules, s, "DL_ind", 2, 56), QStringLiteral("A"));
    EXPECT_EQ(pick(rules, s, "DL_ind", 2, 57), QStringLiteral("B"));
    EXPECT_EQ(pick(rules, s, "DL_ind", 2, 113), QStringLiteral("0000000"));
    EXPECT_EQ(pick(rules, s, "dl_ind", 2, 10), QStringLiteral("0000000"));  // kinds compare exactly
}

// A row matches only when the asked mode equals its own; mode 1 then compares the key alone, mode
// 2 the index limit alone.
TEST(PickRefnetItem, MatchModesLookAtTheirOwnColumnsOnly)
{
    const TRefnetRules rules = {rule("R_f", 1, 0, "K", "OUT-1"), rule("R_m", 2, 100, "M", "OTHER"),
                                rule("R_x", 3, 999, "X")};
    const TSystema s = measuredSystem();
    EXPECT_EQ(pick(rules, s, "R_f", 1, 500, "OUT-1"), QStringLiteral("K"));  // the limit 0 is not looked at
    EXPECT_EQ(pick(rules, s, "R_f", 1, 0, "OUT-2"), QStringLiteral("0000000"));
    EXPECT_EQ(pick(rules, s, "R_m", 2, 90, "OUT-1"), QStringLiteral("M"));  // the key is not looked at
    EXPECT_EQ(pick(rules, s, "R_x", 2, 1), QStringLiteral("0000000"));  // a row of mode 3
    EXPECT_EQ(pick(rules, s, "R_x", 1, 1), QStringLiteral("0000000"));
}

// Each kind of threshold fires only when its value is strictly above the limit.
TEST(PickRefnetItem, ThresholdRuleOfEachKind)
{
    struct Case {
        int kind;
        int limit;
        int row;
        bool fires;
    };
    // Kinds 1, 2, 3 and 11 compare the longest path, the given row's unit pipe, the total length
    // and the index sum; kind 2 without a row and the unknown kind 7 never fire.
    const Case cases[] = {
        {1, 31, -1, true}, {1, 32, -1, false},  // longest path 32 m
        {2, 11, 1, true},  {2, 12, 1, false},  {2, 0, -1, false},  // row 1's unit pipe 12 m
        {3, 36, -1, true}, {3, 37, -1, false},  // total 37 m
        {11, 83, -1, true}, {11, 84, -1, false},  // index sum 84
        {7, 0, -1, false},
    };
    const TSystema s = measuredSystem();
    for (const Case& c : cases) {
        TRefnetRule r = rule("DL_ind", 2, 100, "BASE");
        r.Rule1Kind = c.kind;
        r.Rule1Limit = c.limit;
        r.Rule1Code = QStringLiteral("FIRED");
        EXPECT_EQ(pick({r}, s, "DL_ind", 2, 50, "", c.row), c.fires ? QStringLiteral("FIRED") : QStringLiteral("BASE"))
            << c.kind << " " << c.limit;
    }
}

TEST(PickRefnetItem, SecondRuleOnlyByIndexSumAndOnlyAfterAFirstRule)
{
    struct Case {
        int kind1;
        int kind2;
        const char* expected;
    };
    const Case cases[] = {
        {-1, 11, "BASE"},    // no first rule: the second is not looked at
        {1, 11, "SECOND"},   // both fire: the second wins
        {1, 3, "FIRST"},     // a second rule on the total length never applies
        {7, 11, "SECOND"},   // a first rule of no known kind does not stop the second
    };
    const TSystema s = measuredSystem();
    // With both limits at 0, each known kind fires, because 32, 37 and 84 are all above 0.
    for (const Case& c : cases) {
        TRefnetRule r = rule("DL_ind", 2, 100, "BASE");
        r.Rule1Kind = c.kind1;
        r.Rule1Limit = 0;
        r.Rule1Code = QStringLiteral("FIRST");
        r.Rule2Kind = c.kind2;
        r.Rule2Limit = 0;
        r.Rule2Code = QStringLiteral("SECOND");
        EXPECT_EQ(pick({r}, s, "DL_ind", 2, 50), QString::fromLatin1(c.expected)) << c.kind1 << " " << c.kind2;
    }
}

// The index sum 84 is above 0, so rule 1 fires and its empty code and name replace "BASE" instead
// of falling back to it.
TEST(PickRefnetItem, FiredRuleWithEmptyCodeGivesEmptyCode)
{
    TRefnetRule r = rule("DL_ind", 2, 100, "BASE");
    r.Rule1Kind = 11;
    r.Rule1Limit = 0;
    const TSystema s = measuredSystem();
    RuleValues values(s);
    const RefnetItem item = PickRefnetItem({r}, values, -1, QStringLiteral("DL_ind"), {}, 2, 5);
    EXPECT_EQ(item.code, QString());
    EXPECT_EQ(item.name, QString());
}

TEST(LoadRefnetRules, RowsOfTheSeriesInCode2Order)
{
    // Rows of three series: the lower-case 's' row is loaded under "S" while 'Z' is not, and it
    // comes first by its code2 of 1. Its empty limit reads as 0, its empty code as "", and its
    // empty rule kinds as -1.
    const QString rows = QStringLiteral(
        "INSERT INTO room_ (Num, Type) VALUES (1, 'Офис');"
        "INSERT INTO RefnetNew (Series, Kind, Mode, KeyText, IndexBound, Code, Name, Rule1, Threshold1, Code1, "
        "Name1, Rule2, Threshold2, CodeB, NameB, code2) VALUES "
        "('S', 'DL_m', 2, NULL, 200, '3109500', '9.5', 3, 50, '3112700', '12.7', 11, 300, NULL, NULL, 2),"
        "('Z', 'DL_m', 2, NULL, 100, '3100000', '1', NULL, 0, NULL, NULL, NULL, 0, NULL, NULL, 1),"
        "('s', 'DL_ind', 2, NULL, NULL, NULL, '6.4', NULL, 0, NULL, NULL, NULL, 0, NULL, NULL, 1);");
    TestCatalogue file({rows});
    Catalogue catalogue(file.path(), NumberFormat());
    const TRefnetRules rules = LoadRefnetRules(catalogue, QStringLiteral("S"));
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].Kind, QStringLiteral("DL_ind"));
    EXPECT_EQ(rules[0].IndexLimit, 0);
    EXPECT_EQ(rules[0].ItemCode, QString());
    EXPECT_EQ(rules[0].Rule1Kind, -1);
    EXPECT_EQ(rules[0].Rule2Kind, -1);
    EXPECT_EQ(rules[1].Rule1Kind, 3);
    EXPECT_EQ(rules[1].Rule1Name, QStringLiteral("12.7"));
    EXPECT_EQ(rules[1].Rule2Limit, 300);
}

TEST(LoadRefnetRules, EmptyRequiredCellIsAnError)
{
    // Each column in turn is emptied by the UPDATE after an otherwise complete insert, so that one
    // empty cell alone must make loading throw; an empty IndexBound, as in the test above, is
    // allowed.
    for (const char* column : {"Kind", "Mode", "Name", "Threshold1", "Threshold2"}) {
        const QString sql = QStringLiteral(
            "INSERT INTO room_ (Num, Type) VALUES (1, 'Офис');"
            "INSERT INTO RefnetNew (Series, Kind, Mode, Name, Threshold1, Threshold2, code2) "
            "VALUES ('S', 'DL_m', 2, '9.5', 0, 0, 1); UPDATE RefnetNew SET %1 = NULL;").arg(QString::fromLatin1(column));
        TestCatalogue file({sql});
        Catalogue catalogue(file.path(), NumberFormat());
        EXPECT_THROW(LoadRefnetRules(catalogue, QStringLiteral("S")), PipingError) << column;
    }
}

}  // namespace
