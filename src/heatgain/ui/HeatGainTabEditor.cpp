// The room editor: showing a room, taking the user's entries and the wall combos, and what a
// changed room sets off in the selection.
#include "HeatGainTab.h"

#include "HeatGainLinks.h"
#include "heatgain/RoomList.h"
#include "heatgain/RoomPlan.h"
#include "platform/Errors.h"
#include "platform/ui/ProgressScope.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Turns each \r of a caption into \n, the line break a QLabel shows.
QString labelText(const QString& caption)
{
    return QString(caption).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Temperatures take the lighter path in recalculateAfterEntry, which recomputes gains only.
bool isTemperature(RoomEntry entry)
{
    return entry == RoomEntry::RoomTemp || entry == RoomEntry::OutdoorTemp;
}

}  // namespace

// The wall argument is read only for WallLength and Glazing, and must then be 0..3.
QLineEdit* HeatGainTab::entryEdit(RoomEntry entry, int wall) const
{
    switch (entry) {
    case RoomEntry::Area: return PlPom;
    case RoomEntry::Height: return EH;
    case RoomEntry::RoomTemp: return ETr;
    case RoomEntry::OutdoorTemp: return ETs;
    case RoomEntry::Equipment: return EQeq;
    case RoomEntry::Lighting: return EQl;
    case RoomEntry::FreshAir: return EGven;
    case RoomEntry::People: return Enp;
    case RoomEntry::WallLength: return EL[std::size_t(wall)];
    case RoomEntry::Glazing: return Eost[std::size_t(wall)];
    }
    return nullptr;
}

void HeatGainTab::showEntry(int room, RoomEntry entry, int wall)
{
    // Shows the stored value formatted by RoomEntryText, not the text that was typed.
    entryEdit(entry, wall)->setText(RoomEntryText(project_.Rooms[std::size_t(room)], entry, wall, numbers_));
}

void HeatGainTab::SetValue(int room)
{
    const TRoom& r = project_.Rooms[std::size_t(room)];
    // Only the four range captions that depend on the room change, at indices 3 to 6. adjustSize
    // lets each label fit a caption that may span several lines.
    const RoomRangeLabels ranges = RangeLabelsFor(r, numbers_);
    ParameterLabels[3]->setText(labelText(ranges.Equipment));
    ParameterLabels[4]->setText(labelText(ranges.Lighting));
    ParameterLabels[5]->setText(labelText(ranges.FreshAir));
    ParameterLabels[6]->setText(labelText(ranges.People));
    for (std::size_t k = 3; k <= 6; ++k)
        ParameterLabels[k]->adjustSize();
    for (RoomEntry entry : {RoomEntry::Height, RoomEntry::RoomTemp, RoomEntry::OutdoorTemp, RoomEntry::FreshAir,
                            RoomEntry::People, RoomEntry::Lighting, RoomEntry::Equipment})
        showEntry(room, entry, 0);
    for (int k = 0; k < 4; ++k) {
        const TWall& wall = r.Walls[std::size_t(k)];
        showEntry(room, RoomEntry::WallLength, k);
        showEntry(room, RoomEntry::Glazing, k);
        // Index 0 is each combo's first choice. Kind 'n' gives 0, and a non-zero Blinds or
        // NeighbourCooled gives 0. An unknown orientation gives −1, which leaves the combo blank.
        Etps[std::size_t(k)]->setCurrentIndex(wall.Kind == QLatin1Char('n') ? 0 : 1);
        Ezhal[std::size_t(k)]->setCurrentIndex(wall.Blinds != 0 ? 0 : 1);
        Eort[std::size_t(k)]->setCurrentIndex(OrientationIndex(wall.Orientation.text()).value_or(-1));
        Ekond[std::size_t(k)]->setCurrentIndex(wall.NeighbourCooled != 0 ? 0 : 1);
    }
}

void HeatGainTab::EnbDisenb(bool enabled)
{
    // The area field, the type list and the grid are not touched here.
    for (QWidget* control : std::initializer_list<QWidget*>{EH, ETr, ETs, EGven, Enp, EQl, EQeq})
        control->setEnabled(enabled);
    for (int k = 0; k < 4; ++k)
        for (QWidget* control : std::initializer_list<QWidget*>{EL[std::size_t(k)], Eost[std::size_t(k)], Etps[std::size_t(k)],
                                                                Ezhal[std::size_t(k)], Eort[std::size_t(k)], Ekond[std::size_t(k)]})
            control->setEnabled(enabled);
}

void HeatGainTab::ClearEdit()
{
    // Index −1 blanks the combos; ComBoxChange ignores any index below 0.
    for (QLineEdit* edit : {EH, ETr, ETs, EGven, Enp, EQl, EQeq})
        edit->clear();
    for (int k = 0; k < 4; ++k) {
        EL[std::size_t(k)]->clear();
        Eost[std::size_t(k)]->clear();
        for (QComboBox* combo : {Etps[std::size_t(k)], Ezhal[std::size_t(k)], Eort[std::size_t(k)], Ekond[std::size_t(k)]})
            combo->setCurrentIndex(-1);
    }
}

// Enter in (or leaving) an editor field: the value is kept or the stored one shown again, then
// the room is recalculated and its system, when it has one, re-evaluated.
void HeatGainTab::EditKeyPress(QLineEdit& edit, RoomEntry entry, int wall)
{
    // currentRoom is 0 even when there is no current row, so this check against the room count is
    // what stops an empty project.
    const int room = currentRoom();
    if (room < 0 || std::size_t(room) >= project_.Rooms.size())
        return;
    // An unreadable text gives no value, and the stored value is shown back. Restored means
    // ApplyRoomEntry refused the value. Column 3 of the grid supplies the room's type text.
    const std::optional<double> value = ReadEntryValue(edit.text(), entry);
    const EntryOutcome outcome = value ? ApplyRoomEntry(catalogue_, project_, room, entry, wall, *value,
                                                        cell(3, room + 1), coefs_)
                                       : EntryOutcome::Restored;
    if (outcome == EntryOutcome::Restored)
        showEntry(room, entry, wall);
    // The recalculation and the system re-evaluation run whether the entry was kept or refused.
    recalculateAfterEntry(room, entry);
    reevaluateSystemOf(room);
}

// Edit5 and Edit4 of the selection page edit the room of the current room slot.
void HeatGainTab::enterSlotTemperature(QLineEdit& edit, RoomEntry entry)
{
    // This runs inside guarded itself because it is called from the selection page, not through
    // wireHandlers. The room is the one held by the current slot of the current system. Nothing
    // happens when either index is out of range.
    guarded([this, &edit, entry] {
        const Selection& s = selection_;
        if (s.CurSys < 0 || std::size_t(s.CurSys) >= project_.Systems.size())
            return;
        const TSystema& system = project_.Systems[std::size_t(s.CurSys)];
        if (s.CurSlot < 0 || std::size_t(s.CurSlot) >= system.Slots.size())
            return;
        const int room = system.Slots[std::size_t(s.CurSlot)].Room;
        std::optional<double> value;
        // Only the room temperature swallows a read error. A UserError for the outdoor temperature
        // reaches guarded, which shows it and restores the records.
        if (entry == RoomEntry::RoomTemp) {
            try {
                value = ReadEntryValue(edit.text(), entry);
            } catch (const UserError&) {
                value.reset();  // an unreadable room temperature is silently replaced
            }
        } else {
            value = ReadEntryValue(edit.text(), entry);
        }
        // The edit is rewritten from the stored value when nothing was read or the value was
        // refused. showEntry then puts the same value into the tab's own field.
        if (!value || ApplyRoomEntry(catalogue_, project_, room, entry, 0, *value, cell(3, room + 1), coefs_)
                          == EntryOutcome::Restored)
            edit.setText(RoomEntryText(project_.Rooms[std::size_t(room)], entry, 0, numbers_));
        showEntry(room, entry, 0);
        recalculateAfterEntry(room, entry);
        reevaluateSystemOf(room);
    });
}

// A temperature changes only the gains (of every room, for the outdoor temperature), which the
// selection's rooms list shows too; any other entry recalculates the room whole.
void HeatGainTab::recalculateAfterEntry(int room, RoomEntry entry)
{
    if (!isTemperature(entry)) {
        ZapMass(room);
        return;
    }
    TeploPrit(room);
    // Every row's gain cells are rewritten from the stored gains, because an outdoor temperature
    // change affects every room.
    for (std::size_t other = 0; other < project_.Rooms.size(); ++other) {
        setCell(5, int(other) + 1, QString::number(project_.Rooms[other].TotalGain));
        setCell(6, int(other) + 1, QString::number(project_.Rooms[other].SensibleGain));
    }
    links_.showRoomLoads();
}

// The system whose slot holds the changed room: its verdicts again while the heat-gain tab is
// in front and the system is calculated; the unit page's views while that page is in front.
void HeatGainTab::reevaluateSystemOf(int room)
{
    // Only the first slot that holds the room is handled.
    const RoomSlotRef held = FirstSlotHoldingRoom(project_, room);
    if (!held.found())
        return;
    // CzvPom works on selection_.CurSys, so CurSys is pointed at the room's system for the call.
    // It is put back afterwards, even when CzvPom throws.
    if (links_.heatGainPageShown() && project_.Systems[std::size_t(held.system)].CalcEnabled) {
        const int current = selection_.CurSys;
        selection_.CurSys = held.system;
        try {
            links_.CzvPom();
        } catch (...) {
            selection_.CurSys = current;
            throw;
        }
        selection_.CurSys = current;
    }
    if (links_.unitsPageShown())
        refreshSlotViews(held.system, held.slot);
}

void HeatGainTab::refreshSlotViews(int system, int slot)
{
    // ProgressScope keeps the main window from taking input while the selection views are rebuilt.
    // The steps move the display through 33, 50, 67, 83 and 100.
    ProgressScope progress(links_.progress());
    TNum& held = project_.Systems[std::size_t(system)].Slots[std::size_t(slot)];
    // The slot's load takes the room's new total gain even when nothing else is refreshed.
    held.SlotLoad = project_.Rooms[std::size_t(held.Room)].TotalGain;
    // Without units in the slot, or with no system selected, only the load changes.
    if (held.Blocks.empty() || !selection_.SysSelected)
        return;
    if (links_.CheckBox1Checked())
        links_.CzvPom();
    progress.step(33);
    links_.VneshCvt();
    links_.startTimer3();
    progress.step(50);
    // The tree and the table show selection_.CurSys, not necessarily the changed room's system.
    // TrNodeIndex is read only when CurSlot is within that system's slots.
    const int current = selection_.CurSys;
    links_.ShowTree(current);
    const TSystema& shown = project_.Systems[std::size_t(current)];
    if (selection_.CurSlot >= 0 && std::size_t(selection_.CurSlot) < shown.Slots.size())
        selection_.TrNodeIndex = shown.Slots[std::size_t(selection_.CurSlot)].TreeNode;
    progress.step(67);
    links_.ShowTabl(current, selection_.CurSlot, -1);
    progress.step(83);
    links_.OtbrSys();
    progress.step(100);
}

// Enter in (or leaving) the area field. A refused area leaves the stored one in the field, or
// an empty field for a room that has none yet.
void HeatGainTab::TemKeyPress()
{
    // With no rooms, the field keeps whatever was typed.
    if (project_.Rooms.empty())
        return;
    const int row = currentGridRow();
    const int room = row - 1;
    TRoom& r = project_.Rooms[std::size_t(room)];
    const QString text = PlPom->text();
    // Non-empty text that is not a number, or that ApplyAreaEntry refuses, is replaced by the
    // stored area, or by an empty field when the area is 0. An empty field shows the stored area
    // again if there is one.
    if (!text.trimmed().isEmpty()) {
        const std::optional<long double> value = numbers_.userToNumber(text);
        if (!value || ApplyAreaEntry(r, double(*value)) == EntryOutcome::Restored)
            PlPom->setText(r.Area != 0 ? numbers_.toText(r.Area) : QString());
    } else if (r.Area != 0) {
        PlPom->setText(numbers_.toText(r.Area));
    }
    // ZapMass runs even for a refused area. Area column 4 of the grid then takes the field's final
    // text.
    ZapMass(room);
    setCell(4, row, PlPom->text());
    // The first system holding the room is re-evaluated as reevaluateSystemOf does it while the
    // heat-gain page is in front, without refreshing the unit page's views.
    const RoomSlotRef held = FirstSlotHoldingRoom(project_, room);
    if (held.found() && links_.heatGainPageShown() && project_.Systems[std::size_t(held.system)].CalcEnabled) {
        const int current = selection_.CurSys;
        selection_.CurSys = held.system;
        links_.CzvPom();
        selection_.CurSys = current;
    }
    SelectRow();
}

void HeatGainTab::ComBoxChange(QComboBox& combo)
{
    const int room = currentRoom();
    if (room < 0 || std::size_t(room) >= project_.Rooms.size() || combo.currentIndex() < 0)
        return;
    const QString name = combo.objectName();
    // The wall comes from the last character of the object name: a name ending in 3 gives wall 2.
    const int wall = name.right(1).toInt() - 1;
    TRoom& r = project_.Rooms[std::size_t(room)];
    const bool first = combo.currentIndex() == 0;  // "наруж." or "да"
    // Index 0 means outer wall for Etps, so SetWallKind gets false. For Ezhal and Ekond, index 0
    // means yes. Eort passes its index as the chosen direction.
    if (name.startsWith(QLatin1String("Etps")))
        SetWallKind(r, wall, !first);
    else if (name.startsWith(QLatin1String("Ezhal")))
        SetWallBlinds(r, wall, first);
    else if (name.startsWith(QLatin1String("Ekond")))
        SetNeighbourCooled(r, wall, first);
    else if (name.startsWith(QLatin1String("Eort")))
        chooseOrientation(wall, combo.currentIndex());
    // Every handled combo change recalculates the room in full.
    ZapMass(room);
}

// The plan turns until the wall faces the chosen direction; the other walls follow.
void HeatGainTab::chooseOrientation(int wall, int chosen)
{
    const int room = currentRoom();
    // OrientationTurns returns a signed count of 45° turns, and a negative count turns
    // counter-clockwise: −2 gives two counter-clockwise turns. Each turnPlan call also
    // recalculates the room.
    const int turns = OrientationTurns(project_.Rooms[std::size_t(room)], wall, chosen);
    for (int k = 0; k < std::abs(turns); ++k)
        turnPlan(turns < 0);
    TRoom& r = project_.Rooms[std::size_t(room)];
    // After the turns, the chosen wall and the others get their orientations set directly, and all
    // four combos are updated to show them.
    SetWallOrientations(r, wall, chosen);
    for (int k = 0; k < 4; ++k)
        Eort[std::size_t(k)]->setCurrentIndex(OrientationIndex(r.Walls[std::size_t(k)].Orientation.text()).value_or(-1));
}
