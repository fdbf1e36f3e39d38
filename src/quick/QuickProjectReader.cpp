/*
 * Reads the systems of a quick project file, mirroring the writer's order line for line. readBody
 * sizes the system list from the count line and reads each system in turn. readSystem reads the
 * head, the conditions (where the decimal separator is detected), the units, the limits, the
 * outdoor price, the scheme arrays and the end. Each count is capped before anything is sized from
 * it.
 */
#include "QuickProjectReader.h"

#include "QuickProjectFileFormat.h"
#include "messages.h"
#include "project/ProjectFileError.h"
#include "project/messages.h"

using namespace QuickProjectFileFormat;

namespace {

const QChar itemSeparator(ItemSeparator);

// Each scheme row must name an existing unit. For example, with 3 units a row value of 3 or −1 is
// refused.
void checkRows(const TSystema& system)
{
    for (std::int32_t unit : system.RowSlot)
        if (unit < 0 || unit >= int(system.Blocks.size()))
            throw FileFormatError(ProjectMessages::rowNamesNoUnit);
}

}  // namespace

void QuickProjectReader::readBody(Project& project)
{
    const int count = readCount(MaxSystems);
    // Every system starts as a quick-width record before its lines overwrite it.
    project.Systems.assign(std::size_t(count), TSystema(TMatrName::QuickWidth));
    for (TSystema& system : project.Systems)
        readSystem(system);
}

void QuickProjectReader::readSystem(TSystema& system)
{
    readSystemHead(system);
    readConditions(system);
    // This check comes right after the conditions, where the file's separator has just been
    // detected.
    refuseListSeparator();
    system.Blocks.resize(std::size_t(readCount(MaxUnitCount)));
    for (TBlocks& unit : system.Blocks)
        readUnit(unit);
    system.EmptiedMark = readInteger();
    // The limits are read against the number of units actually read, so a unit count that does not
    // match them is refused with the quick message.
    readUnitLimits(system, int(system.Blocks.size()), MaxUnitCount, QuickMessages::UnitCountDoesNotMatch);
    system.OutdoorPrice = readDouble();
    readSchemeMatrices(system, false);
    // This runs after the scheme arrays are read, since they fill the row list it checks.
    checkRows(system);
    readSystemEnd(system, MaxModules);
}

// The six condition lines are where the file's decimal separator is found.
void QuickProjectReader::readConditions(TSystema& system)
{
    system.CapacitySum = readDetectedDouble();
    system.SpareReal = readDetectedDouble();
    system.IndoorTemp = readDetectedDouble();
    system.OutdoorTemp = readDetectedDouble();
    system.HumidityPct = readInteger();
    system.IndoorAirEnthalpy = readDetectedDouble();
}

// The model line holds the model alone, or the model, ';' and the place the unit serves.
void QuickProjectReader::readUnit(TBlocks& unit)
{
    // The "blockN" label is not checked, only skipped.
    skipLine();  // "block" and its number
    const QString model = nextText();
    // Only the first ';' splits the line, so "M;Room;2" gives model "M" and place "Room;2".
    const qsizetype separator = model.indexOf(itemSeparator);
    unit.Mod = separator < 0 ? model : model.left(separator);
    unit.PlaceName = separator < 0 ? QString() : model.mid(separator + 1);
    unit.Tip = nextText();
    unit.Ind = readDouble();
    unit.RequiredCap = readInteger();
    readUnitRatings(unit);
}
