/*
 * Reads the body of a current-version project file: the rooms, then a counted list of systems.
 * Each system holds counted room slots, and each slot holds counted indoor units; after the slots
 * come the system's unit limits, scheme matrices and modules. Every count passes through readCount
 * with a ProjectFileFormat limit before anything is sized from it. The rooms are read first
 * because each slot's room index is checked against how many there are.
 */
#include "ProjectFileError.h"
#include "ProjectFileFormat.h"
#include "ProjectReaders.h"
#include "messages.h"

using namespace ProjectFileFormat;

namespace {

int unitsInSlots(const TSystema& system)
{
    int count = 0;
    for (const TNum& slot : system.Slots)
        count += int(slot.Blocks.size());
    return count;
}

// Each scheme row r names a slot and a unit inside it. A row that points past the slots read, or
// past that slot's units, makes the file damaged.
void checkRows(const TSystema& system)
{
    for (int r = 0; r < system.UnitCount; ++r) {
        const int slot = system.RowSlot[r];
        const int unit = system.RowUnit[r];
        if (slot < 0 || slot >= int(system.Slots.size()) || unit < 0
            || unit >= int(system.Slots[slot].Blocks.size()))
            throw FileFormatError(ProjectMessages::rowNamesNoUnit);
    }
}

}  // namespace

void CurrentVersionReader::readBody(Project& project)
{
    readRooms(project, true);
    const int count = readCount(MaxSystems);
    project.Systems.assign(count, TSystema{});
    for (TSystema& system : project.Systems)
        readSystem(system, int(project.Rooms.size()));
}

void CurrentVersionReader::readSystem(TSystema& system, int roomCount)
{
    readSystemHead(system);
    system.Slots.resize(readCount(MaxSlots));
    for (TNum& slot : system.Slots)
        readSlot(slot, roomCount);
    // The file's unit count is held against the units actually read in the slots; for example,
    // slots of 3 and 2 units give 5.
    readUnitLimits(system, unitsInSlots(system), MaxUnitCount, ProjectMessages::unitsDoNotMatch);
    system.CalcEnabled = readInteger() != 0;
    system.OutdoorPrice = readDouble();
    readSchemeMatrices(system, true);
    checkRows(system);
    readSystemEnd(system, MaxModules);
}

void CurrentVersionReader::readSlot(TNum& slot, int roomCount)
{
    skipLine();  // "roomsys" and its number
    slot.Room = readInteger();
    // A room index must name one of the rooms read before the systems, from 0 to roomCount − 1.
    if (slot.Room < 0 || slot.Room >= roomCount)
        throw FileFormatError(ProjectMessages::roomOutOfRange);
    for (double* value : {&slot.SlotTotal, &slot.SlotSensible, &slot.SlotHumidity})
        *value = readDouble();
    slot.Blocks.resize(readCount(MaxSlotUnits));
    for (TBlocks& unit : slot.Blocks)
        readUnit(unit);
    slot.Verdict = readInteger();
    slot.Light = readInteger();
    slot.SlotLoad = readDouble();
    slot.RoomEnthalpy = readDouble();
    slot.VerdictText = nextText();
}

void CurrentVersionReader::readUnit(TBlocks& unit)
{
    skipLine();  // "block" and its number
    unit.Mod = nextText();
    unit.Tip = nextText();
    unit.Ind = readDouble();
    readUnitRatings(unit);
}
