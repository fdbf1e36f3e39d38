#include "PipingFixtures.h"
#include "piping/PipingError.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<RuleRow> rulesWithout(const QString& kind)
{
    std::vector<RuleRow> rules = standardRules();
    std::erase_if(rules, [&](const RuleRow& r) { return r.kind == kind; });
    return rules;
}

// A pipe without a rule, or with a size that is no number, stops the computation with an
// error naming the series and the kind; the system and the previous results stay as they were.
TEST(PipeSchemeErrors, PipeRuleFaultsLeaveEverythingAsItWas)
{
    struct Case {
        std::vector<RuleRow> rules;
        const char* kind;
        const char* detail;
    };
    std::vector<RuleRow> badName = standardRules();
    badName[9].name = QStringLiteral("19-1");  // the first DG_m rule
    const Case cases[] = {
        {rulesWithout(QStringLiteral("DG_m")), "DG_m", "индекса 127"},
        {rulesWithout(QStringLiteral("DL_f")), "DL_f", "OUT-1"},
        {badName, "DG_m", "19-1"},
    };
    for (const Case& c : cases) {
        PipingCatalogue db(c.rules);
        PipingState state;
        state.SchemeCodes = QStringLiteral("1000001");
        TSystema s = schemeSystem({28, 56, 71});
        s.HLengths[0][0] = 5;  // a stale length the computation would clear
        const TSystema before = s;
        try {
            ComputePipeScheme(s, db.catalogue(), state);
            ADD_FAILURE() << c.kind;
        } catch (const PipingError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("\"S\""))) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.kind))) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.detail))) << e.what();
        }
        EXPECT_TRUE(s == before) << c.kind;
        EXPECT_EQ(state.SchemeCodes, QStringLiteral("1000001"));
    }
}

TEST(PipeSchemeErrors, SeriesWithoutRulesCannotSizeTheUnitPipes)
{
    PipingCatalogue db;
    TSystema s = schemeSystem({28});
    s.Series = QStringLiteral("Другая");
    PipingState state;
    EXPECT_THROW(ComputePipeScheme(s, db.catalogue(), state), PipingError);
}

// A scheme that is not set up for the computation is refused before anything is changed.
TEST(PipeSchemeErrors, SchemeNotSetUpIsRefused)
{
    PipingCatalogue db;
    const std::vector<std::function<void(TSystema&)>> breaks = {
        [](TSystema& s) { s.UnitCount = 4; },
        [](TSystema& s) { s.HLengths.resize(3, 3); },
        [](TSystema& s) { s.Links[2][0] = 0; },
        [](TSystema& s) { s.Links[2][1] = 1; },
        [](TSystema& s) { s.Links[0][1] = 1; },
        [](TSystema& s) { s.Cells[2][2] = 0; },
        [](TSystema& s) { s.UnitCount = 0; },
    };
    for (std::size_t k = 0; k < breaks.size(); ++k) {
        TSystema s = schemeSystem({28, 56, 71});
        breaks[k](s);
        const TSystema before = s;
        PipingState state;
        EXPECT_THROW(ComputePipeScheme(s, db.catalogue(), state), PipingError) << k;
        EXPECT_TRUE(s == before) << k;
    }
}

// A joint without a rule is listed under "0000000", gets no reducers and no port matching.
TEST(PipeSchemeErrors, JointWithoutRuleIsListedAsZeros)
{
    PipingCatalogue db(rulesWithout(QStringLiteral("R_m")));
    TSystema s = schemeSystem({28, 56, 71, 28});
    PipingState state;
    ComputePipeScheme(s, db.catalogue(), state);
    EXPECT_EQ(s.Nodes[0].JointCode, QStringLiteral("0000000"));
    EXPECT_TRUE(s.Nodes[0].ReducerUsed.empty());
    EXPECT_EQ(s.Nodes[0].PortLiquidFits, (std::array<bool, 3>{}));
    const QStringList codes = state.SchemeCodes.split(QLatin1Char(';'));
    const QStringList quantities = state.SchemeQuantities.split(QLatin1Char(';'));
    const qsizetype at = codes.indexOf(QStringLiteral("0000000"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(quantities[at], QStringLiteral("2"));
    EXPECT_TRUE(s.Nodes[2].PortLiquidFits[0]);  // the first joint has its rule
}

}  // namespace
