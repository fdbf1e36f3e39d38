/*
 * Exercises the system-level operations on a Project and its Selection: appending a new system,
 * copying the current one, deleting one, and telling whether an unsaved project differs from a new
 * one. The fixture keeps one project and selection per test. append() passes an empty name, and
 * the tests show a generated "СистемаN" name used instead. Each operation also moves the
 * selection: the new or copied system becomes current, CurBlock goes back to -1, and deleting
 * adjusts or clears CurSys.
 */
#include "QuickFixtures.h"
#include "quick/QuickProjectChangeCheck.h"
#include "quick/QuickUnits.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class QuickSystems : public testing::Test {
protected:
    // Returns the index of the appended system, which also becomes selection.CurSys.
    std::int32_t append() { return AppendQuickSystem(project, selection, QString()); }

    Project project;
    Selection selection;
};

TEST_F(QuickSystems, ANewSystemHasTheDefaultConditionsAndNothingElse)
{
    EXPECT_EQ(append(), 0);
    const TSystema& system = project.Systems[0];
    EXPECT_EQ(system.Name.text(), "Система1");
    EXPECT_EQ(system.IndoorTemp, 24);
    EXPECT_EQ(system.OutdoorTemp, 30);
    EXPECT_EQ(system.HumidityPct, 50);
    // The computed enthalpy is checked against 47.80 within 0.005, unlike the exact 47.75 in the
    // project-file fixture.
    EXPECT_NEAR(system.IndoorAirEnthalpy, 47.80, 0.005);
    EXPECT_TRUE(system.Blocks.empty());
    EXPECT_EQ(system.UnitCount, 0);
    EXPECT_TRUE(system.OutdoorModel.isEmpty());
    EXPECT_TRUE(system.SysType.isEmpty());
    EXPECT_TRUE(system.Links.isEmpty() && system.HLengths.isEmpty() && system.RowSlot.empty());
    EXPECT_TRUE(system.ProjectText.isEmpty());
    EXPECT_EQ(system.CellNames.width(), TMatrName::QuickWidth);
    EXPECT_EQ(selection.CurSys, 0);
    EXPECT_EQ(selection.CurBlock, -1);
}

// A project without a file holds work of the user's once it differs from the one New makes: the
// conditions its first system starts with are not the user's; anything the user changes is.
TEST_F(QuickSystems, OnlyAChangedProjectDiffersFromANewOne)
{
    const NumberFormat numbers(QLatin1Char(','));
    EXPECT_FALSE(QuickProjectFile::DiffersFromNewProject(project, numbers));  // before its first system
    append();
    EXPECT_FALSE(QuickProjectFile::DiffersFromNewProject(project, numbers));
    // Each change is applied to a copy, so every case starts from the unchanged one-system
    // project.
    const std::function<void(Project&)> changes[] = {
        [](Project& p) { p.Systems[0].IndoorTemp = 26; },
        [](Project& p) { p.Systems[0].HumidityPct = 55; },
        [](Project& p) { p.Systems[0].Name = QStringLiteral("Офис"); },
        [](Project& p) { p.Systems[0].ProjectText = QStringLiteral("Поликлиника"); },
        [](Project& p) {
            Selection s;
            AppendQuickSystem(p, s, QString());
        },
    };
    for (std::size_t k = 0; k < std::size(changes); ++k) {
        SCOPED_TRACE(k);
        Project changed = project;
        changes[k](changed);
        EXPECT_TRUE(QuickProjectFile::DiffersFromNewProject(changed, numbers));
    }
}

TEST_F(QuickSystems, TheSecondSystemTakesTheReportTextsOfTheOneBefore)
{
    append();
    project.Systems[0].ProjectText = "Офис";
    project.Systems[0].CustomerText = "ООО Ромашка";
    project.Systems[0].ExecutorText = "Иванов";
    // The new system copies the three report texts from the system before it, not just its
    // conditions.
    append();
    const TSystema& second = project.Systems[1];
    EXPECT_EQ(second.Name.text(), "Система2");
    EXPECT_EQ(second.ProjectText, "Офис");
    EXPECT_EQ(second.CustomerText, "ООО Ромашка");
    EXPECT_EQ(second.ExecutorText, "Иванов");
}

TEST_F(QuickSystems, ANewNameSkipsTheNamesInUse)
{
    append();
    append();
    append();
    selection.CurSys = 0;
    DeleteQuickSystem(project, selection);
    // After deleting Система1 two systems remain, and "Система3" is still taken, so the new name
    // skips to "Система4".
    append();
    EXPECT_EQ(project.Systems.back().Name.text(), "Система4");
}

TEST_F(QuickSystems, ACopyTakesEverythingButTheTreeAndBranchNodes)
{
    append();
    append();
    TSystema& source = project.Systems[1];
    source = SystemOf("PRV S4", "PRV-224S4", {56, 71});
    source.Name = QStringLiteral("Система2");
    source.Blocks[0].PlaceName = QStringLiteral("Кабинет");
    source.Blocks[1].RequiredCap = 5600;
    source.Blocks[1].TreeNode = 3;
    source.TreeNode = 7;
    source.OptCodes = "1001010;2105010";
    source.OptQuantities = "1;2";
    source.OptTotal = 345;
    source.SysPrice = 9000;
    source.HLengths.resize(2, 1);
    source.HLengths[1][0] = 12.5;
    source.NodeCount = 1;
    source.Nodes.resize(1);
    selection.CurSys = 1;

    // The copy takes the units, options, prices and scheme lengths. Tree node numbers go back to 0
    // and the branch nodes are dropped, so NodeCount is 0 and Nodes is empty.
    EXPECT_EQ(AppendSystemCopy(project, selection), 2);
    const TSystema& copy = project.Systems[2];
    EXPECT_EQ(copy.Name.text(), "Система3");
    EXPECT_EQ(copy.Blocks.size(), 2u);
    EXPECT_EQ(copy.Blocks[0].PlaceName.text(), "Кабинет");
    EXPECT_EQ(copy.Blocks[1].RequiredCap, 5600);
    EXPECT_EQ(copy.Blocks[1].TreeNode, 0);
    EXPECT_EQ(copy.OutdoorModel.text(), "PRV-224S4");
    EXPECT_EQ(copy.OptCodes, "1001010;2105010");
    EXPECT_EQ(copy.OptTotal, 345);
    EXPECT_EQ(copy.SysPrice, 9000);
    EXPECT_EQ(copy.HLengths.at(1, 0), 12.5);
    EXPECT_EQ(copy.NodeCount, 0);
    EXPECT_TRUE(copy.Nodes.empty());
    EXPECT_EQ(copy.IndoorTemp, project.Systems[1].IndoorTemp);
    EXPECT_EQ(selection.CurSys, 2);
    EXPECT_EQ(selection.CurBlock, -1);
}

TEST_F(QuickSystems, ACopyIsNamedByTheCountEvenWhenTheNameIsTaken)
{
    append();
    append();
    selection.CurSys = 0;
    DeleteQuickSystem(project, selection);  // Система2 is left
    // Unlike append, a copy is named by the system count + 1: two systems after this, so
    // "Система2", even though that name is already in use.
    AppendSystemCopy(project, selection);
    EXPECT_EQ(project.Systems[1].Name.text(), "Система2");
    EXPECT_EQ(project.Systems[0].Name.text(), "Система2");
}

TEST_F(QuickSystems, WithoutACurrentSystemNothingIsCopied)
{
    selection.CurSys = -1;
    // With no current system AppendSystemCopy returns -1 and adds nothing.
    EXPECT_EQ(AppendSystemCopy(project, selection), -1);
    EXPECT_TRUE(project.Systems.empty());
}

TEST_F(QuickSystems, DeletingTheFirstOfThreeMovesTheOthersUpWhole)
{
    append();
    append();
    append();
    project.Systems[1].OptCodes = "1001010";
    project.Systems[1].OptTotal = 12;
    project.Systems[2].Blocks.push_back(UnitOf(28));
    selection.CurSys = 0;
    // The later systems move up whole, keeping options and units, and CurSys stays 0, now on the
    // former second system.
    DeleteQuickSystem(project, selection);
    ASSERT_EQ(project.Systems.size(), 2u);
    EXPECT_EQ(project.Systems[0].Name.text(), "Система2");
    EXPECT_EQ(project.Systems[0].OptCodes, "1001010");
    EXPECT_EQ(project.Systems[0].OptTotal, 12);
    EXPECT_EQ(project.Systems[1].Blocks.size(), 1u);
    EXPECT_EQ(selection.CurSys, 0);
}

TEST_F(QuickSystems, DeletingTheOnlySystemLeavesNone)
{
    append();
    selection.ModelStatus = {3, 4};
    selection.TrNodeIndex = 0;
    // Removing the last system also resets the tree selection: CurSys and TrNodeIndex become -1
    // and ModelStatus is emptied.
    DeleteQuickSystem(project, selection);
    EXPECT_TRUE(project.Systems.empty());
    EXPECT_EQ(selection.CurSys, -1);
    EXPECT_EQ(selection.TrNodeIndex, -1);
    EXPECT_TRUE(selection.ModelStatus.empty());
}

}  // namespace
