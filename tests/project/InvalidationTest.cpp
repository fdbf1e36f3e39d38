#include "project/Invalidation.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

enum class Flag { Set, Cleared, Unchanged };

struct ChangeCase {
    const char* name;
    std::function<void(TSystema&, Selection&)> change;
    Flag infoValid;
    Flag schemeDirty;
    bool rowsEmptied;
    bool optionListCleared;
    Flag optionsValid;
    Flag sysSelected;
    bool curBlockCleared;
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

TSystema systemWithLayoutAndOptions()
{
    TSystema system;
    system.Series = QStringLiteral("QT MAX III");
    system.RowSlot = {0, 0, 1};
    system.RowUnit = {0, 1, 0};
    system.HLengths.resize(3, 2);
    system.HLengths[1][0] = 7.5;
    system.OptCodes = QStringLiteral("2500001;3000001");
    system.OptQuantities = QStringLiteral("1;2");
    system.OptTotal = 120;
    return system;
}

Selection selectionWith(bool flags)
{
    Selection selection;
    selection.CurSys = 0;
    selection.CurSlot = 1;
    selection.CurBlock = 1;
    selection.SysSelected = selection.InfoValid = selection.SchemeDirty = selection.OptionsValid = flags;
    return selection;
}

void expectFlag(bool after, bool before, Flag expected, const char* what)
{
    switch (expected) {
    case Flag::Set:
        EXPECT_TRUE(after) << what;
        break;
    case Flag::Cleared:
        EXPECT_FALSE(after) << what;
        break;
    case Flag::Unchanged:
        EXPECT_EQ(after, before) << what;
        break;
    }
}

class Invalidation : public testing::TestWithParam<ChangeCase> {};

// Each change runs once from a state with every flag set and once with every flag clear, so
// that "set", "cleared" and "unchanged" are told apart.
TEST_P(Invalidation, MarksOnlyWhatTheChangeMakesStale)
{
    const ChangeCase& c = GetParam();
    for (bool flags : {true, false}) {
        SCOPED_TRACE(flags ? "flags set before" : "flags clear before");
        TSystema system = systemWithLayoutAndOptions();
        Selection selection = selectionWith(flags);
        c.change(system, selection);
        expectFlag(selection.InfoValid, flags, c.infoValid, "InfoValid");
        expectFlag(selection.SchemeDirty, flags, c.schemeDirty, "SchemeDirty");
        expectFlag(selection.OptionsValid, flags, c.optionsValid, "OptionsValid");
        expectFlag(selection.SysSelected, flags, c.sysSelected, "SysSelected");
        EXPECT_EQ(system.RowSlot.empty() && system.RowUnit.empty(), c.rowsEmptied);
        EXPECT_EQ(system.OptCodes.isEmpty() && system.OptQuantities.isEmpty() && system.OptTotal == 0,
                  c.optionListCleared);
        EXPECT_EQ(selection.CurBlock, c.curBlockCleared ? -1 : 1);
        // The entered lengths stay until the scheme is set up again.
        EXPECT_EQ(system.HLengths.at(1, 0), 7.5);
    }
}

using F = Flag;
const auto unitChanged = [](TSystema& s, Selection& sel) { OnIndoorUnitAddedOrReplaced(s, sel); };

INSTANTIATE_TEST_SUITE_P(
    Changes, Invalidation,
    testing::Values(
        ChangeCase{"NewSystem", [](TSystema&, Selection& sel) { OnNewSystem(sel); },
                   F::Cleared, F::Cleared, false, false, F::Cleared, F::Unchanged, false},
        ChangeCase{"RoomAddedToSystem", [](TSystema&, Selection& sel) { OnRoomAddedToSystem(sel); },
                   F::Cleared, F::Unchanged, false, false, F::Unchanged, F::Unchanged, false},
        ChangeCase{"IndoorUnitAddedOrReplaced", unitChanged,
                   F::Cleared, F::Set, true, true, F::Cleared, F::Unchanged, false},
        ChangeCase{"OutdoorUnitSameSeries",
                   [](TSystema& s, Selection& sel) { OnOutdoorUnitChosen(s, sel, QStringLiteral("QT MAX III")); },
                   F::Cleared, F::Unchanged, false, true, F::Cleared, F::Unchanged, false},
        ChangeCase{"OutdoorUnitOtherSeries",
                   [](TSystema& s, Selection& sel) { OnOutdoorUnitChosen(s, sel, QStringLiteral("QT MAX IV")); },
                   F::Cleared, F::Set, true, true, F::Cleared, F::Unchanged, true},
        ChangeCase{"PipingEdited", [](TSystema& s, Selection& sel) { OnPipingEdited(s, sel); },
                   F::Unchanged, F::Unchanged, false, true, F::Cleared, F::Unchanged, false},
        ChangeCase{"IndoorUnitDeleted", [](TSystema& s, Selection& sel) { OnIndoorUnitDeleted(s, sel); },
                   F::Cleared, F::Set, true, true, F::Cleared, F::Unchanged, false},
        ChangeCase{"EmptyRoomSlotDeleted", [](TSystema& s, Selection& sel) { OnRoomSlotDeleted(s, sel, false); },
                   F::Cleared, F::Unchanged, false, false, F::Unchanged, F::Cleared, false},
        ChangeCase{"RoomSlotWithUnitsDeleted", [](TSystema& s, Selection& sel) { OnRoomSlotDeleted(s, sel, true); },
                   F::Cleared, F::Set, true, true, F::Cleared, F::Cleared, false},
        ChangeCase{"SystemDeleted", [](TSystema&, Selection& sel) { OnSystemDeleted(sel); },
                   F::Cleared, F::Unchanged, false, false, F::Unchanged, F::Cleared, false},
        ChangeCase{"RoomAdded", [](TSystema&, Selection& sel) { OnRoomAdded(sel); },
                   F::Unchanged, F::Unchanged, false, false, F::Unchanged, F::Cleared, false},
        ChangeCase{"FreeRoomDeleted", [](TSystema&, Selection& sel) { OnRoomDeleted(sel, nullptr, false); },
                   F::Cleared, F::Unchanged, false, false, F::Unchanged, F::Cleared, false},
        ChangeCase{"RoomWithUnitsDeleted", [](TSystema& s, Selection& sel) { OnRoomDeleted(sel, &s, true); },
                   F::Cleared, F::Set, true, true, F::Cleared, F::Cleared, false}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(Invalidation, ANewProjectHasNoCurrentItemAndNothingValid)
{
    Selection selection = selectionWith(true);
    selection.TrNodeIndex = 4;
    OnProjectReplaced(selection);
    EXPECT_EQ(selection.CurSys, -1);
    EXPECT_EQ(selection.CurSlot, -1);
    EXPECT_EQ(selection.CurBlock, -1);
    EXPECT_EQ(selection.TrNodeIndex, -1);
    EXPECT_FALSE(selection.SysSelected || selection.InfoValid || selection.SchemeDirty || selection.OptionsValid);
}

TEST(Invalidation, ChoosingASystemMakesItCurrentWithNoSlotOrUnit)
{
    Selection selection = selectionWith(true);
    OnSystemChosen(selection, 2);
    EXPECT_EQ(selection.CurSys, 2);
    EXPECT_EQ(selection.CurSlot, -1);
    EXPECT_EQ(selection.CurBlock, -1);
    EXPECT_FALSE(selection.SchemeDirty);
    EXPECT_FALSE(selection.OptionsValid);
    EXPECT_TRUE(selection.InfoValid);
}

}  // namespace
