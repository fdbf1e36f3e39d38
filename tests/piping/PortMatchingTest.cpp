#include "PipingFixtures.h"
#include "piping/PipingError.h"
#include "piping/SchemeWork.h"

#include <gtest/gtest.h>

namespace {

// One joint of group 1 whose three ports meet liquid pipes of the given sizes and gas pipes
// that fit; the joint's own sizes, reducers and adapters are set by each test.
class PortMatchingTest : public ::testing::Test {
protected:
    PortMatchingTest()
    {
        system_ = schemeSystem({28, 56});
        TPipeNode node;
        node.JointCode = QStringLiteral("2301005");
        node.PortGasDiam = {12.7, 12.7, 12.7};
        system_.Nodes = {node};
        system_.NodeCount = 1;
        refn().Diameters[1] = {{{12.7}, {12.7}, {12.7}}};
        tables().Perehs.resize(1);
    }

    CatalogueTables& tables() { return db_.catalogue().tables; }
    TRefn& refn() { return tables().Refns[0]; }
    std::vector<TReducerRec>& reducers() { return tables().Perehs[0].Adapters; }
    TPipeNode& joint() { return system_.Nodes[0]; }

    // Runs the port matching of the joint with this many reducer slots; returns the items.
    QString match(std::array<double, 3> liquidPipes, int reducerSlots)
    {
        joint().PortLiquidDiam = liquidPipes;
        joint().ReducerUsed.assign(std::size_t(reducerSlots), false);
        joint().PortLiquidFits = {};
        joint().PortGasFits = {};
        SchemeWork work(buffers_, rules_, db_.catalogue());
        MatchJointPorts(work);
        return work.items.codesText();
    }

    PipingCatalogue db_;
    TRefnetRules rules_;
    SchemeBuffers buffers_;
    TSystema& system_ = buffers_.system;
};

TEST_F(PortMatchingTest, OwnSizesFitWithoutReducerOrAdapter)
{
    refn().Diameters[0] = {{{6.4, 9.5}, {9.5}, {15.9}}};
    reducers() = {{1, 9.5, 6.4, 0}};
    EXPECT_EQ(match({6.4, 9.52, 15.88}, 1), QString());  // sizes agree in whole tenths
    EXPECT_EQ(joint().PortLiquidFits, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(joint().PortGasFits, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(joint().ReducerUsed, std::vector<bool>{false});
}

// Ports are served in the order 1, 2, 3: port 1 takes the one reducer of slot 0, port 2 needs
// it as well and goes on to an adapter.
TEST_F(PortMatchingTest, EarlierPortUsesUpTheReducer)
{
    refn().Diameters[0] = {{{9.5}, {9.5}, {15.9}}};
    reducers() = {{1, 9.5, 6.4, 0}};
    tables().NewRefns = {{QStringLiteral("2570000"), 6.4, 9.5}};
    EXPECT_EQ(match({6.4, 6.4, 15.9}, 1), QStringLiteral("2571000"));
    EXPECT_EQ(joint().ReducerUsed, std::vector<bool>{true});
    EXPECT_EQ(joint().PortLiquidFits, (std::array<bool, 3>{true, true, true}));
}

// The direct adapter step looks only at "25" rows; the last step takes the last matching row.
TEST_F(PortMatchingTest, AdapterRowChoice)
{
    refn().Diameters[0] = {{{9.5}, {9.5}, {15.9}}};
    tables().NewRefns = {{QStringLiteral("3000000"), 6.4, 9.5}, {QStringLiteral("2570000"), 6.4, 9.5}};
    EXPECT_EQ(match({6.4, 9.5, 15.9}, 0), QStringLiteral("2571000"));

    tables().NewRefns = {{QStringLiteral("3000000"), 6.4, 9.5}, {QStringLiteral("3100000"), 6.4, 9.5}};
    EXPECT_EQ(match({6.4, 9.5, 15.9}, 0), QStringLiteral("3101000"));
}

// A port that only a supplied reducer and an adapter behind it can serve keeps the reducer;
// without an adapter the reducer is given back and the port stays unmatched.
TEST_F(PortMatchingTest, ReducerWithAdapter)
{
    refn().Diameters[0] = {{{12.7}, {9.5}, {15.9}}};
    reducers() = {{1, 12.7, 9.5, 0}};
    tables().NewRefns = {{QStringLiteral("3000000"), 6.4, 9.5}};
    EXPECT_EQ(match({6.4, 9.5, 15.9}, 1), QStringLiteral("3001000"));
    EXPECT_EQ(joint().ReducerUsed, std::vector<bool>{true});
    EXPECT_TRUE(joint().PortLiquidFits[0]);

    tables().NewRefns = {{QStringLiteral("3000000"), 6.4, 8.0}};
    EXPECT_EQ(match({6.4, 9.5, 15.9}, 1), QString());
    EXPECT_EQ(joint().ReducerUsed, std::vector<bool>{false});
    EXPECT_FALSE(joint().PortLiquidFits[0]);
}

TEST_F(PortMatchingTest, CatalogueFaultsAreClearErrors)
{
    refn().Diameters[0] = {{{9.5}, {9.5}, {15.9}}};
    reducers() = {{1, 9.5, 6.4, 1}};
    EXPECT_THROW(match({6.4, 9.5, 15.9}, 1), PipingError);  // slot 1 of a joint with one reducer

    reducers().clear();
    tables().NewRefns = {{QStringLiteral("257"), 6.4, 9.5}};
    EXPECT_THROW(match({6.4, 9.5, 15.9}, 0), PipingError);  // no room for the joint number

    for (const char* code : {"2309005", "23xx005", "23"}) {
        joint().JointCode = QString::fromLatin1(code);
        EXPECT_THROW(match({6.4, 9.5, 15.9}, 0), PipingError) << code;
    }
    joint().JointCode = QStringLiteral("0000000");
    EXPECT_EQ(match({6.4, 9.5, 15.9}, 0), QString());
    EXPECT_EQ(joint().PortLiquidFits, (std::array<bool, 3>{}));
}

}  // namespace
