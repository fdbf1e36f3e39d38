#include "RoomList.h"

#include "HeatGainError.h"
#include "messages.h"
#include "platform/NumberKeys.h"
#include "project/Invalidation.h"
#include "platform/QuotedValue.h"

#include <limits>

namespace {

QString message(const char* text)
{
    return QString::fromUtf8(text);
}

bool validSlot(const Project& project, RoomSlotRef ref)
{
    if (ref.system < 0 || static_cast<std::size_t>(ref.system) >= project.Systems.size())
        return false;
    const TSystema& system = project.Systems[static_cast<std::size_t>(ref.system)];
    return ref.slot >= 0 && static_cast<std::size_t>(ref.slot) < system.Slots.size();
}

// A slot that does not (or no longer) hold the room is not taken out with it.
bool holdsRoom(const Project& project, RoomSlotRef held, int room)
{
    if (!validSlot(project, held))
        return false;
    const TSystema& system = project.Systems[static_cast<std::size_t>(held.system)];
    return system.Slots[static_cast<std::size_t>(held.slot)].Room == room;
}

// Slots refer to rooms by index: every room after the deleted one moves up by one.
void renumberSlots(Project& project, int deleted)
{
    for (TSystema& system : project.Systems) {
        for (TNum& slot : system.Slots) {
            if (slot.Room > deleted)
                --slot.Room;
        }
    }
}

// Takes the slot out of its system with its units' price, index and count.
void removeSlot(TSystema& system, std::size_t slot)
{
    const TNum& removed = system.Slots[slot];
    double price = 0;
    double index = 0;
    for (const TBlocks& unit : removed.Blocks) {
        price += unit.Price;
        index += unit.Ind;
    }
    system.SysPrice -= price;
    system.IndexSum -= index;
    system.UnitCount -= static_cast<std::int32_t>(removed.Blocks.size());
    system.Slots.erase(system.Slots.begin() + static_cast<std::ptrdiff_t>(slot));
}

// The current slot stays at the removed slot's position while there is a slot there, else it
// moves to the system's last slot (none when the system has no slot left). The current unit
// belonged to the removed slot.
void pointAtHeldSlot(Selection& selection, const TSystema& system, RoomSlotRef held)
{
    const int systemSlots = static_cast<int>(system.Slots.size());
    selection.CurSys = held.system;
    selection.CurSlot = held.slot < systemSlots ? held.slot : systemSlots - 1;
    selection.CurBlock = -1;
}

}  // namespace

TRoom NewRoomRecord(int number, double outdoorTemp)
{
    static const char kinds[] = "nsss";
    TRoom room;
    room.Number = number;
    room.OutdoorTemp = outdoorTemp;
    for (std::size_t k = 0; k < room.Walls.size(); ++k) {
        room.Walls[k].Kind = QLatin1Char(kinds[k]);
        room.Walls[k].Orientation = OrientationTexts[2 * k];  // "З", "С", "В", "Ю"
    }
    return room;
}

std::optional<QChar> RoomNumberKey(QChar key, QStringView text)
{
    const std::optional<QChar> put = NumberFieldKey(key, text, true, QLatin1Char(','));
    if (put && put->isDigit() && text.size() >= RoomNumberDigits)
        return std::nullopt;
    return put;
}

int NextRoomNumber(const QString& numberText)
{
    bool ok = false;
    const int number = numberText.trimmed().toInt(&ok, 10);
    if (!ok)
        throw HeatGainError(message(HeatGainMessages::BadRoomNumber).arg(QuotedValue(numberText)));
    if (number == std::numeric_limits<std::int32_t>::max())
        throw HeatGainError(message(HeatGainMessages::RoomNumberTooLarge).arg(number));
    return number + 1;
}

RoomSlotRef FirstSlotHoldingRoom(const Project& project, int room)
{
    for (std::size_t s = 0; s < project.Systems.size(); ++s) {
        const std::vector<TNum>& systemSlots = project.Systems[s].Slots;
        for (std::size_t n = 0; n < systemSlots.size(); ++n) {
            if (systemSlots[n].Room == room)
                return {static_cast<int>(s), static_cast<int>(n)};
        }
    }
    return {};
}

RoomSlotRef LastSlotHoldingRoom(const Project& project, int room)
{
    RoomSlotRef last;
    for (std::size_t s = 0; s < project.Systems.size(); ++s) {
        const std::vector<TNum>& systemSlots = project.Systems[s].Slots;
        for (std::size_t n = 0; n < systemSlots.size(); ++n) {
            if (systemSlots[n].Room == room)
                last = {static_cast<int>(s), static_cast<int>(n)};
        }
    }
    return last;
}

bool DeleteRoom(Project& project, Selection& selection, int room, RoomSlotRef held, const ActionQuestion& question)
{
    if (room < 0 || static_cast<std::size_t>(room) >= project.Rooms.size())
        return false;
    TSystema* system = holdsRoom(project, held, room) ? &project.Systems[static_cast<std::size_t>(held.system)]
                                                      : nullptr;
    const bool hadUnits = system && !system->Slots[static_cast<std::size_t>(held.slot)].Blocks.empty();
    if (!OnRoomDeleted(selection, system, hadUnits, question))
        return false;
    project.Rooms.erase(project.Rooms.begin() + room);
    renumberSlots(project, room);
    if (!system)
        return true;
    removeSlot(*system, static_cast<std::size_t>(held.slot));
    pointAtHeldSlot(selection, *system, held);
    return true;
}
