/*
 * Tests the invalidation handlers. Each edit to a TSystema or the current Selection must clear
 * exactly the flags, rows, option list and current block that the edit makes stale, and leave
 * everything else alone. A parameterized table of ChangeCase gives the expected outcome of each
 * handler, and each case runs from both an all-set and an all-clear start. Further tests cover
 * replacing the project, choosing a system, the question asked before typed lengths are dropped,
 * piping edits that mark option kits stale, and moving a branch.
 */
#include "project/Invalidation.h"
#include "project/messages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Set and Cleared fix the flag's value after the change, whatever it was before; Unchanged
// requires the flag to equal its starting value.
enum class Flag { Set, Cleared, Unchanged };

// One row of the table. The bools are compared with what is observed. Because the start state has
// rows, an option list and a block, false requires each of them to stay.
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

// Lets gtest print a parameter by its name instead of its raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The start state has three rows, a typed horizontal length at [1][0], and an option list with a
// total. So every "emptied" or "cleared" check has something to lose, and HoldsTypedLengths is
// true.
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

// The current block is 1, so a cleared block (-1) can be told from a kept one. All four flags take
// the given value.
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
    // From the all-set start, a Cleared flag shows a real change; from the all-clear start, a Set
    // flag does. Unchanged must hold in both runs.
    for (bool flags : {true, false}) {
        SCOPED_TRACE(flags ? "flags set before" : "flags clear before");
        TSystema system = systemWithLayoutAndOptions();
        Selection selection = selectionWith(flags);
        c.change(system, selection);
        expectFlag(selection.InfoValid, flags, c.infoValid, "InfoValid");
        expectFlag(selection.SchemeDirty, flags, c.schemeDirty, "SchemeDirty");
        expectFlag(selection.OptionsValid, flags, c.optionsValid, "OptionsValid");
        expectFlag(selection.SysSelected, flags, c.sysSelected, "SysSelected");
        // Rows count as emptied only when both vectors are empty.
        EXPECT_EQ(system.RowSlot.empty() && system.RowUnit.empty(), c.rowsEmptied);
        EXPECT_EQ(system.OptCodes.isEmpty() && system.OptQuantities.isEmpty() && system.OptTotal == 0,
                  c.optionListCleared);
        EXPECT_EQ(selection.CurBlock, c.curBlockCleared ? -1 : 1);
        // The entered lengths stay until the scheme is set up again.
        EXPECT_EQ(system.HLengths.at(1, 0), 7.5);
    }
}

using F = Flag;
// The handler must report true, meaning the change went ahead.
const auto unitChanged = [](TSystema& s, Selection& sel) { EXPECT_TRUE(OnIndoorUnitAddedOrReplaced(s, sel)); };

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
                   [](TSystema& s, Selection& sel) { EXPECT_TRUE(OnOutdoorUnitChosen(s, sel, QStringLiteral("QT MAX III"))); },
                   F::Cleared, F::Unchanged, false, true, F::Cleared, F::Unchanged, false},
        ChangeCase{"OutdoorUnitOtherSeries",
                   [](TSystema& s, Selection& sel) { EXPECT_TRUE(OnOutdoorUnitChosen(s, sel, QStringLiteral("QT MAX IV"))); },
                   F::Cleared, F::Set, true, true, F::Cleared, F::Unchanged, true},
        ChangeCase{"PipingEdited",
                   [](TSystema& s, Selection& sel) {
                       // OnPipingEdited compares against this copy. The main length changed is a
                       // piping edit, so only OptionsValid should drop.
                       const TSystema before = s;
                       s.MainLength = 12;
                       OnPipingEdited(before, s, sel);
                   },
                   F::Unchanged, F::Unchanged, false, false, F::Cleared, F::Unchanged, false},
        ChangeCase{"IndoorUnitDeleted", [](TSystema& s, Selection& sel) { EXPECT_TRUE(OnIndoorUnitDeleted(s, sel)); },
                   F::Cleared, F::Set, true, true, F::Cleared, F::Unchanged, false},
        ChangeCase{"EmptyRoomSlotDeleted", [](TSystema& s, Selection& sel) { EXPECT_TRUE(OnRoomSlotDeleted(s, sel, false)); },
                   F::Cleared, F::Unchanged, false, false, F::Unchanged, F::Cleared, false},
        ChangeCase{"RoomSlotWithUnitsDeleted", [](TSystema& s, Selection& sel) { EXPECT_TRUE(OnRoomSlotDeleted(s, sel, true)); },
                   F::Cleared, F::Set, true, true, F::Cleared, F::Cleared, false},
        ChangeCase{"SystemDeleted", [](TSystema&, Selection& sel) { OnSystemDeleted(sel); },
                   F::Cleared, F::Unchanged, false, false, F::Unchanged, F::Cleared, false},
        ChangeCase{"RoomAdded", [](TSystema&, Selection& sel) { OnRoomAdded(sel); },
                   F::Unchanged, F::Unchanged, false, false, F::Unchanged, F::Cleared, false},
        ChangeCase{"FreeRoomDeleted", [](TSystema&, Selection& sel) { EXPECT_TRUE(OnRoomDeleted(sel, nullptr, false)); },
                   F::Cleared, F::Unchanged, false, false, F::Unchanged, F::Cleared, false},
        ChangeCase{"RoomWithUnitsDeleted", [](TSystema& s, Selection& sel) { EXPECT_TRUE(OnRoomDeleted(sel, &s, true)); },
                   F::Cleared, F::Set, true, true, F::Cleared, F::Cleared, false}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// TrNodeIndex 4 checks that replacing the project also resets the tree node to -1, along with the
// current system, slot and block.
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

// From the all-set start, the slot and block go to -1 and the scheme and option marks are cleared,
// while InfoValid ends true.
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

// Each change that lays a scheme out anew, and the same change's question.
struct SchemeChange {
    const char* name;
    std::function<bool(TSystema&, Selection&, const ActionQuestion&)> change;
    // True for the handlers that take an ActionQuestion. They ask through it, not through
    // selection.askLengthsReset.
    bool hasOwnQuestion;
};

// Each entry wraps its handler in one signature; entries without a question of their own ignore
// the ActionQuestion argument.
const SchemeChange schemeChanges[] = {
    {"unit added or replaced", [](TSystema& s, Selection& sel, const ActionQuestion&) {
         return OnIndoorUnitAddedOrReplaced(s, sel); }, false},
    {"outdoor unit of another series", [](TSystema& s, Selection& sel, const ActionQuestion&) {
         return OnOutdoorUnitChosen(s, sel, QStringLiteral("QT MAX IV")); }, false},
    {"unit deleted", [](TSystema& s, Selection& sel, const ActionQuestion&) { return OnIndoorUnitDeleted(s, sel); },
     false},
    {"room slot with units deleted", [](TSystema& s, Selection& sel, const ActionQuestion& q) {
         return OnRoomSlotDeleted(s, sel, true, q); }, true},
    {"room with units deleted", [](TSystema& s, Selection& sel, const ActionQuestion& q) {
         return OnRoomDeleted(sel, &s, true, q); }, true},
};

// A change that would lay out anew the scheme of a system holding typed lengths asks first,
// naming the system: "no" leaves the system and every mark as they were, "yes" goes on. A change
// that asks a question of its own asks that one, with the lengths sentence added.
TEST(Invalidation, TypedLengthsGoOnlyAfterTheUserSaidYes)
{
    // Each change runs with the answer no, then yes. The hook and the own question both return
    // that answer, and the handler's result must equal it.
    for (const SchemeChange& c : schemeChanges) {
        SCOPED_TRACE(c.name);
        for (bool yes : {false, true}) {
            TSystema system = systemWithLayoutAndOptions();
            system.Name = QStringLiteral("Система81");
            Selection selection = selectionWith(true);
            QStringList asked;
            selection.askLengthsReset = [&](const QString& question) {
                asked << question;
                return yes;
            };
            QStringList notes;
            const ActionQuestion own = [&](const QString& note) {
                notes << note;
                return yes;
            };
            // The whole system is compared on "no", so any field the handler touched before asking
            // would show.
            const TSystema before = system;
            EXPECT_EQ(c.change(system, selection, own), yes);
            if (c.hasOwnQuestion) {
                EXPECT_TRUE(asked.isEmpty());
                // With its own question, the handler passes the lengths sentence for the system's
                // name as the note and never calls the selection hook.
                EXPECT_EQ(notes, QStringList{ProjectMessages::lengthsResetNote("Система81")});
            } else {
                EXPECT_EQ(asked, QStringList{ProjectMessages::lengthsResetQuestion("Система81")});
            }
            // On "no", the flags and the current block also stay as selectionWith left them.
            if (!yes) {
                EXPECT_EQ(system, before);
                EXPECT_TRUE(selection.InfoValid && selection.OptionsValid && selection.SysSelected);
                EXPECT_EQ(selection.CurBlock, 1);
            } else {
                EXPECT_TRUE(system.RowSlot.empty());
            }
        }
    }
}

// Without a typed length, or once the rows the lengths belonged to are gone, nothing is asked but
// the action's own question, without the lengths sentence.
TEST(Invalidation, NothingIsAskedWhenNoTypedLengthWouldGo)
{
    // After the resize, noLengths must hold no typed length, as the check below requires. rowsGone
    // keeps its lengths but has no rows.
    TSystema noLengths = systemWithLayoutAndOptions();
    noLengths.HLengths.resize(3, 2);
    TSystema rowsGone = systemWithLayoutAndOptions();
    rowsGone.RowSlot.clear();
    rowsGone.RowUnit.clear();
    EXPECT_TRUE(HoldsTypedLengths(systemWithLayoutAndOptions()));
    for (const TSystema& start : {noLengths, rowsGone}) {
        EXPECT_FALSE(HoldsTypedLengths(start));
        for (const SchemeChange& c : schemeChanges) {
            SCOPED_TRACE(c.name);
            TSystema system = start;
            Selection selection = selectionWith(true);
            bool asked = false;
            // Notes the call and then returns false, so a question asked wrongly would also stop
            // the change and fail the result check.
            selection.askLengthsReset = [&](const QString&) { return asked = true, false; };
            QStringList notes;
            EXPECT_TRUE(c.change(system, selection, [&](const QString& note) { return notes << note, true; }));
            EXPECT_FALSE(asked);
            // A handler with its own question still asks it, with an empty note in place of the
            // lengths sentence.
            EXPECT_EQ(notes, c.hasOwnQuestion ? QStringList{QString()} : QStringList{});
        }
    }
}

// What the dealer shapes on the piping page (connections, unit order, lengths) is what makes an
// edit: the same again marks nothing; a change keeps the option list, whose kits and total it
// marks to be derived again.
TEST(Invalidation, APipingEditKeepsTheOptionListAndMarksWhatItDerives)
{
    // Four piping edits: a horizontal length, the main length, the row order, and a link; each
    // must count as a change.
    const std::function<void(TSystema&)> edits[] = {
        [](TSystema& s) { s.HLengths[1][0] = 8; },
        [](TSystema& s) { s.MainLength = 3; },
        [](TSystema& s) { s.RowSlot = {1, 0, 0}; },
        [](TSystema& s) {
            s.Links.resize(3, 2);
            s.Links[2][1] = 1;
        },
    };
    for (const auto& edit : edits) {
        TSystema system = systemWithLayoutAndOptions();
        Selection selection = selectionWith(true);
        const TSystema before = system;
        // The same layout passed as both before and after must mark nothing and alter nothing.
        OnPipingEdited(before, system, selection);
        EXPECT_EQ(system, before);
        EXPECT_TRUE(selection.OptionsValid);

        edit(system);
        // Compared with the same "before", the edit keeps the option list as it was, marks it
        // stale and clears OptionsValid.
        OnPipingEdited(before, system, selection);
        EXPECT_FALSE(selection.OptionsValid);
        EXPECT_TRUE(system.OptItemsStale);
        EXPECT_EQ(system.OptCodes, before.OptCodes);
        EXPECT_EQ(system.OptQuantities, before.OptQuantities);
        EXPECT_EQ(system.OptTotal, before.OptTotal);
    }

    // Without a list there is nothing to derive again; a list emptied has nothing left stale.
    TSystema system = systemWithLayoutAndOptions();
    // The list is emptied first, so the piping edit below has no kits to mark stale.
    ClearOptionList(system);
    Selection selection = selectionWith(true);
    const TSystema before = system;
    system.MainLength = 4;
    OnPipingEdited(before, system, selection);
    EXPECT_FALSE(system.OptItemsStale);
    // A list marked stale and then cleared again shows that ClearOptionList also resets
    // OptItemsStale.
    system.OptCodes = QStringLiteral("2500001");
    system.OptItemsStale = true;
    ClearOptionList(system);
    EXPECT_FALSE(system.OptItemsStale);
}

// A branch moved asks only when the layout that follows drops a length typed: a segment typed
// before and 0 after.
TEST(Invalidation, ABranchMovedAsksOnlyWhenATypedLengthGoes)
{
    TSystema before = systemWithLayoutAndOptions();
    before.Name = QStringLiteral("Система2");
    // A typed vertical length at [0][0], in a system whose name the question must carry.
    before.VLengths.resize(2, 2);
    before.VLengths[0][0] = 0.8;
    for (bool yes : {false, true}) {
        Selection selection = selectionWith(true);
        QStringList asked;
        selection.askLengthsReset = [&](const QString& question) {
            asked << question;
            return yes;
        };
        TSystema kept = before;
        kept.HLengths[0][0] = 3;  // a segment that gains no length is no loss
        EXPECT_TRUE(OnBranchMoved(before, kept, selection));
        EXPECT_TRUE(asked.isEmpty());
        // The typed vertical length dropped to 0 asks once, and the answer decides the result.
        // asked holds only this question, because the first move asked nothing.
        TSystema dropped = before;
        dropped.VLengths[0][0] = 0;
        EXPECT_EQ(OnBranchMoved(before, dropped, selection), yes);
        EXPECT_EQ(asked, QStringList{ProjectMessages::branchLengthsResetQuestion(QStringLiteral("Система2"))});
    }
}

}  // namespace
