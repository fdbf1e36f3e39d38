#include "PipingFixtures.h"
#include "piping/PipePathMeasures.h"
#include "piping/PipingError.h"

#include <gtest/gtest.h>

namespace {

QString codeList(std::initializer_list<const char*> codes)
{
    QStringList list;
    for (const char* c : codes)
        list << QString::fromLatin1(c);
    return list.join(QLatin1Char(';'));
}

class PipeSchemeTest : public ::testing::Test {
protected:
    void compute(TSystema& s) { ComputePipeScheme(s, db_.catalogue(), state_); }

    PipingCatalogue db_;
    PipingState state_;
};

TEST_F(PipeSchemeTest, OneUnitHasItsPipeAndTheMainLineSizedByTheOutdoorUnit)
{
    TSystema s = schemeSystem({28});
    s.HLengths[0][0] = 6;
    s.MainLength = 12.5;
    compute(s);

    EXPECT_EQ(s.NodeCount, 0);
    EXPECT_TRUE(s.Nodes.empty());
    EXPECT_EQ(s.HLiquidDia[0][0], 6.4);
    EXPECT_EQ(s.HGasDia[0][0], 12.7);
    EXPECT_EQ(s.MainLiquidDia, 15.9);
    EXPECT_EQ(s.MainGasDia, 28.6);
    EXPECT_EQ(state_.SchemeCodes, codeList({"3212700", "3106400", "3115900", "3228600"}));
    EXPECT_EQ(state_.SchemeQuantities, QStringLiteral("6;6;12,5;12,5"));
}

TEST_F(PipeSchemeTest, TwoUnitsMeetAtTheFirstJointInRowZero)
{
    TSystema s = schemeSystem({28, 56});
    compute(s);

    ASSERT_EQ(s.NodeCount, 1);
    EXPECT_EQ(s.Cells[0][0], 84);
    EXPECT_EQ(s.CellNames[0][0], QStringLiteral("(1*)"));
    const TPipeNode& node = s.Nodes[0];
    EXPECT_EQ(node.JointKind, QStringLiteral("R_f"));
    EXPECT_EQ(node.JointCode, QStringLiteral("2302005"));
    EXPECT_EQ(node.PortIndexSum, (std::array<double, 3>{28, 56, 84}));
    EXPECT_EQ(node.PortRow, (std::array<std::int32_t, 3>{0, 1, -1}));
    EXPECT_EQ(node.PortLiquidKind[0], QStringLiteral("DL_ind"));
    EXPECT_EQ(node.PortLiquidKind[1], QStringLiteral("DL_ind"));
    EXPECT_EQ(node.PortLiquidKind[2], QStringLiteral("DL_f"));
    EXPECT_EQ(node.PortGasKind[2], QStringLiteral("DG_f"));
    EXPECT_EQ(node.PortLiquidDiam, (std::array<double, 3>{6.4, 6.4, 15.9}));
    EXPECT_EQ(node.PortGasDiam, (std::array<double, 3>{12.7, 12.7, 28.6}));
    EXPECT_EQ(node.ReducerUsed.size(), 3u);
    EXPECT_EQ(state_.JointNames, std::vector<QString>{QStringLiteral("J-2")});
}

// The default layout of three units, with every length entered: the nodes, the sizes and the
// item list in the order the items are added.
TEST_F(PipeSchemeTest, ThreeUnitsDefaultLayoutGolden)
{
    TSystema s = schemeSystem({28, 56, 71});
    s.VLengths[0][0] = 2;
    s.HLengths[0][1] = 3.5;
    s.HLengths[1][1] = 4;
    s.HLengths[2][1] = 5;
    s.MainLength = 10;
    compute(s);

    ASSERT_EQ(s.NodeCount, 2);
    EXPECT_EQ(s.CellNames[1][0], QStringLiteral("(1*)"));
    EXPECT_EQ(s.CellNames[0][0], QStringLiteral("(2*)"));
    EXPECT_EQ(s.Cells[1][0], 127);
    EXPECT_EQ(s.Cells[0][0], 155);
    const TPipeNode& n1 = s.Nodes[0];
    EXPECT_EQ(n1.PortRow, (std::array<std::int32_t, 3>{1, 2, -1}));
    EXPECT_EQ(n1.PortLiquidDiam, (std::array<double, 3>{6.4, 9.5, 9.5}));
    EXPECT_EQ(n1.JointKind, QStringLiteral("R_m"));
    EXPECT_EQ(n1.JointCode, QStringLiteral("2301005"));
    const TPipeNode& n2 = s.Nodes[1];
    EXPECT_EQ(n2.PortRow, (std::array<std::int32_t, 3>{0, -1, -1}));
    EXPECT_EQ(n2.PortLiquidKind[1], QStringLiteral("DL_m"));
    EXPECT_EQ(n2.PortGasDiam, (std::array<double, 3>{12.7, 19.1, 28.6}));
    EXPECT_EQ(s.VLiquidDia[0][0], 9.5);  // node 1's inlet
    EXPECT_EQ(s.VGasDia[0][0], 19.1);
    EXPECT_EQ(s.HLiquidDia[2][1], 9.5);
    EXPECT_EQ(s.HLiquidDia[0][0], 0);

    EXPECT_EQ(state_.SchemeCodes, codeList({"3219100", "3109500", "2301005", "3212700", "3106400", "3215900",
                                            "2302005", "3115900", "3228600"}));
    EXPECT_EQ(state_.SchemeQuantities, QStringLiteral("2;7;1;7,5;7,5;5;1;10;10"));
    EXPECT_TRUE(s.Nodes[0].PortLiquidFits[0] && s.Nodes[1].PortGasFits[2]);
}

TEST_F(PipeSchemeTest, RowsTurnedUpIntoColumnTwoPutTheFirstJointThere)
{
    TSystema s = schemeSystem({28, 28, 28, 28});
    for (int r = 1; r < 4; ++r)
        turnUpInto(s, r, 2);
    s.HLengths[0][1] = 3;  // part of the main line now
    compute(s);

    ASSERT_EQ(s.NodeCount, 3);
    EXPECT_EQ(s.CellNames[2][2], QStringLiteral("(1*)"));
    EXPECT_EQ(s.CellNames[1][2], QStringLiteral("(2*)"));
    EXPECT_EQ(s.CellNames[0][2], QStringLiteral("(3*)"));
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(s.HLiquidDia[0][j], 0);
        EXPECT_EQ(s.HGasDia[0][j], 0);
    }
    EXPECT_EQ(s.HLengths[0][1], 0);
    EXPECT_EQ(s.Nodes[2].PortLiquidDiam[2], 15.9);
    EXPECT_EQ(s.Nodes[2].PortLiquidKind[2], QStringLiteral("DL_f"));
}

TEST_F(PipeSchemeTest, EqualSumsPutThePipeFromTheRightOnPortOne)
{
    TSystema s = schemeSystem({40, 40, 40});
    compute(s);
    EXPECT_EQ(s.Nodes[0].PortRow, (std::array<std::int32_t, 3>{1, 2, -1}));
}

// A unit connection longer than 10 m whose size exceeds its joint's inlet takes the inlet's
// size and code; 10.0 m keeps its own. The gas size is smaller than the inlet's and stays.
TEST_F(PipeSchemeTest, LongUnitConnectionTakesTheInletSize)
{
    struct Case {
        double length;
        double liquid;
    };
    for (const Case& c : {Case{10.0, 12.7}, Case{10.1, 9.5}}) {
        TSystema s = schemeSystem({28, 56, 140});
        s.HLengths[2][1] = c.length;
        compute(s);
        EXPECT_EQ(s.HLiquidDia[2][1], c.liquid) << c.length;
        EXPECT_EQ(s.HGasDia[2][1], 19.1) << c.length;
        const bool capped = c.liquid == 9.5;
        EXPECT_EQ(state_.SchemeCodes.contains(QStringLiteral("3112700")), !capped) << c.length;
    }
}

// Lengths survive, under the rule "a section keeps its length while a node ends it", where no
// pipe runs any more after the layout changed: the old horizontal run of a row that now turns
// up further right, and the vertical above a node that is now on its row. They are cleared.
TEST_F(PipeSchemeTest, LayoutChangeClearsLengthsWhereNoPipeRuns)
{
    TSystema h = schemeSystem({28, 28, 28, 28});
    turnUpInto(h, 2, 1);
    h.HLengths[1][0] = 4;
    compute(h);
    ASSERT_EQ(h.HLengths[1][0], 4);  // row 1 runs from column 0 to the node at (1, 1)
    turnUpInto(h, 1, 1);
    compute(h);
    ASSERT_NE(h.Cells[1][1], 0);  // still a node at the section's right end
    EXPECT_EQ(h.HLengths[1][0], 0);

    TSystema v = schemeSystem({28, 28, 28, 28});
    for (int r = 1; r < 4; ++r)
        turnUpInto(v, r, 1);
    v.VLengths[0][1] = 3;
    compute(v);
    ASSERT_EQ(v.VLengths[0][1], 3);  // the vertical above row 1's turn-up node
    turnUpInto(v, 1, 0);
    compute(v);
    ASSERT_NE(v.Cells[1][1], 0);
    EXPECT_EQ(v.VLengths[0][1], 0);
    EXPECT_EQ(TotalPipeLength(v), 0);
}

// The nodes of the last computation are made anew, also where a row turns up into a node
// cell that the last computation filled.
TEST_F(PipeSchemeTest, ComputingAgainGivesTheSameScheme)
{
    TSystema s = schemeSystem({28, 56, 71, 40});
    turnUpInto(s, 2, 1);
    compute(s);
    ASSERT_EQ(s.CellNames[1][0], QStringLiteral("(2*)"));
    const TSystema once = s;
    const QString codes = state_.SchemeCodes;
    compute(s);
    EXPECT_TRUE(s == once);
    EXPECT_EQ(state_.SchemeCodes, codes);
}

// The state keeps the computation's working storage: used for systems of other sizes, other
// layouts and cell-name widths, and after a failed computation, it gives what a fresh state gives.
TEST_F(PipeSchemeTest, AReusedStateGivesWhatAFreshStateGives)
{
    auto system = [](int units, int column) {
        std::vector<double> indices;
        for (int r = 0; r < units; ++r)
            indices.push_back(28 + 28 * (r % 4));
        TSystema s = schemeSystem(indices);
        for (int r = 2; r < units; r += 3)
            turnUpInto(s, r, std::min(column, units - 2));
        for (int r = 0; r < units; ++r)
            for (int j = 0; j < s.HLengths.columnCount(); ++j)
                s.HLengths[r][j] = 2 + r % 7;
        s.MainLength = 15;
        return s;
    };
    TSystema quick = system(5, 2);
    quick.CellNames = TMatrName(TMatrName::QuickWidth);
    quick.CellNames.resize(5, 4);
    TSystema failing = system(6, 1);
    failing.OutdoorModel = QStringLiteral("нет такого");
    for (TSystema s : {system(24, 3), system(24, 5), system(1, 0), failing, system(7, 1), quick, system(3, 1)}) {
        TSystema fresh = s;
        PipingState freshState;
        if (s.OutdoorModel == QStringLiteral("нет такого")) {
            EXPECT_THROW(compute(s), PipingError);
            continue;
        }
        compute(s);
        ComputePipeScheme(fresh, db_.catalogue(), freshState);
        EXPECT_TRUE(s == fresh) << s.UnitCount;
        EXPECT_EQ(state_.SchemeCodes, freshState.SchemeCodes) << s.UnitCount;
        EXPECT_EQ(state_.SchemeQuantities, freshState.SchemeQuantities) << s.UnitCount;
        EXPECT_EQ(state_.JointNames, freshState.JointNames) << s.UnitCount;
    }
}

TEST_F(PipeSchemeTest, LengthsOfSectionsThatStillRunAreKept)
{
    TSystema s = schemeSystem({28, 28, 28, 28});
    turnUpInto(s, 2, 1);
    s.HLengths[1][0] = 4;
    s.HLengths[2][0] = 7;  // row 2 turns up at column 1: nothing runs left of it
    s.VLengths[1][0] = 2;  // no node below it
    compute(s);
    EXPECT_EQ(s.HLengths[1][0], 4);
    EXPECT_EQ(s.HLengths[2][0], 0);
    EXPECT_EQ(s.VLengths[1][0], 0);
}

TEST_F(PipeSchemeTest, BuildPipeSchemeComputesTheCurrentSystem)
{
    Project project;
    project.Systems = {schemeSystem({28}), schemeSystem({28, 56})};
    Selection selection;
    selection.CurSys = 1;
    BuildPipeScheme(project, selection, db_.catalogue(), state_, 2, 2);
    EXPECT_EQ(project.Systems[1].NodeCount, 1);
    EXPECT_EQ(project.Systems[0].HLiquidDia[0][0], 0);
    EXPECT_EQ(state_.SchemeScale, 2);

    selection.CurSys = -1;
    EXPECT_THROW(BuildPipeScheme(project, selection, db_.catalogue(), state_, 2, 1), PipingError);
    selection.CurSys = 1;
    EXPECT_THROW(BuildPipeScheme(project, selection, db_.catalogue(), state_, 3, 1), PipingError);
}

// A rule on the total length sees the lengths of existing sections only: the length left in a
// section that the layout no longer has does not make the unit pipes of 6.4 mm larger.
TEST(PipeSchemeThresholds, RulesSeeTheLengthsOfTheSchemeAsItNowIs)
{
    std::vector<RuleRow> rules = standardRules();
    rules[0].rule1 = QStringLiteral("3");
    rules[0].limit1 = QStringLiteral("50");
    rules[0].code1 = QStringLiteral("'3109500'");
    rules[0].name1 = QStringLiteral("'9.5'");
    PipingCatalogue db(rules);
    struct Case {
        int row, column;
        double liquid;
    };
    for (const Case& c : {Case{1, 0, 6.4}, Case{0, 1, 9.5}}) {
        TSystema s = schemeSystem({28, 28, 28});
        s.HLengths[c.row][c.column] = 51;
        PipingState state;
        ComputePipeScheme(s, db.catalogue(), state);
        EXPECT_EQ(s.HLiquidDia[1][1], c.liquid) << c.row << c.column;
    }
}

// Many units in the default layout, every joint's port 1 (a unit pipe of 6.4 mm) lacking its
// size: each joint gets the adapter "2570000" with its node number in characters 3 and 4.
TEST(PipeSchemeAdapters, AdapterCodesCarryTheJointNumber)
{
    PortSizes sizes = everySize();
    sizes.liquid[0] = {9.5, 12.7};
    PipingCatalogue db(standardRules(), sizes,
                       QStringLiteral("INSERT INTO NewReducer (Code, PipeDia, JointDia) VALUES ('2570000', 6.4, 9.5);"));
    struct Case {
        int units;
        QStringList adapters;
    };
    const Case cases[] = {
        {6, {"2571000", "2572000", "2573000", "2574000", "2575000"}},
        {12, {"2571000", "2572000", "2573000", "2574000", "2575000", "2576000", "2577000", "2578000", "2579000",
              "2510000", "2511000"}},
    };
    for (const Case& c : cases) {
        TSystema s = schemeSystem(std::vector<double>(std::size_t(c.units), 28));
        PipingState state;
        ComputePipeScheme(s, db.catalogue(), state);
        ASSERT_EQ(s.NodeCount, c.units - 1);
        const QStringList codes = state.SchemeCodes.split(QLatin1Char(';'));
        EXPECT_EQ(codes.mid(codes.size() - c.adapters.size()), c.adapters) << c.units;
        for (const TPipeNode& node : s.Nodes)
            EXPECT_TRUE(node.PortLiquidFits[0]);
        EXPECT_EQ(s.CellNames[0][0], QStringLiteral("(%1*)").arg(c.units - 1));
    }
}

}  // namespace
