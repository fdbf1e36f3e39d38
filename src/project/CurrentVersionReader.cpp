#include "ProjectFileError.h"
#include "ProjectFileFormat.h"
#include "ProjectLineCodecs.h"
#include "ProjectReaders.h"
#include "SchemeShapes.h"
#include "messages.h"

using namespace ProjectFileFormat;

namespace {

const QChar itemSeparator(ItemSeparator);

int unitsInSlots(const TSystema& system)
{
    int count = 0;
    for (const TNum& slot : system.Slots)
        count += int(slot.Blocks.size());
    return count;
}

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
    skipLine();  // "system" and its number
    system.Name = nextLine();
    system.SysType = nextLine();
    system.Series = nextLine();
    system.Slots.resize(readCount(MaxSlots));
    for (TNum& slot : system.Slots)
        readSlot(slot, roomCount);
    system.OutdoorModel = nextLine();
    system.IndexSum = double(readReal());
    system.UnitCount = readInteger(MaxUnitCount);
    if (system.UnitCount != unitsInSlots(system))
        throw FileFormatError(ProjectMessages::unitsDoNotMatch);
    for (double* value : {&system.MaxIndexSum, &system.MinIndexSum, &system.MaxLoad, &system.MinLoad})
        *value = double(readReal());
    system.MaxUnits = readInteger();
    system.MinUnits = readInteger();
    system.CalcEnabled = readInteger() != 0;
    system.OutdoorPrice = double(readReal());
    readMatrices(system);
    readOutdoorData(system);
    readOptions(system);
    system.ProjectText = nextLine();
    system.CustomerText = nextLine();
    system.ExecutorText = nextLine();
}

void CurrentVersionReader::readSlot(TNum& slot, int roomCount)
{
    skipLine();  // "roomsys" and its number
    slot.Room = readInteger();
    if (slot.Room < 0 || slot.Room >= roomCount)
        throw FileFormatError(ProjectMessages::roomOutOfRange);
    for (double* value : {&slot.SlotTotal, &slot.SlotSensible, &slot.SlotHumidity})
        *value = double(readReal());
    slot.Blocks.resize(readCount(MaxSlotUnits));
    for (TBlocks& unit : slot.Blocks)
        readUnit(unit);
    slot.Verdict = readInteger();
    slot.Light = readInteger();
    slot.SlotLoad = double(readReal());
    slot.RoomEnthalpy = double(readReal());
    slot.VerdictText = nextLine();
}

void CurrentVersionReader::readUnit(TBlocks& unit)
{
    skipLine();  // "block" and its number
    unit.Mod = nextLine();
    unit.Tip = nextLine();
    for (double* value : {&unit.Ind, &unit.Total, &unit.Sensible, &unit.Heating, &unit.Price})
        *value = double(readReal());
    for (Extended& coef : unit.Coefs)
        coef = readReal();
    for (double* value : {&unit.Extra1, &unit.Extra2, &unit.Extra3, &unit.Extra4})
        *value = double(readReal());
}

void CurrentVersionReader::readMatrices(TSystema& system)
{
    const int n = system.UnitCount;
    const MatrixShape links = LinksShape(n), cells = CellsShape(n), a = ShapeA(n), b = ShapeB(n);
    system.Links.resize(links.rows, links.columns);
    TextToIntMatrix(nextLine(), system.Links, links.rows, links.columns, itemSeparator);
    system.Cells.resize(cells.rows, cells.columns);
    TextToFloatMatrix(nextLine(), system.Cells, cells.rows, cells.columns, itemSeparator, numbers());
    system.CellNames.resize(links.rows, links.columns);
    TextToNameMatrix(nextLine(), system.CellNames, links.rows, links.columns, itemSeparator);
    for (auto [matrix, shape] : {std::pair{&system.HLengths, a}, {&system.VLengths, b}, {&system.HLiquidDia, a},
                                 {&system.HGasDia, a}, {&system.VLiquidDia, b}, {&system.VGasDia, b}}) {
        matrix->resize(shape.rows, shape.columns);
        TextToFloatMatrix(nextLine(), *matrix, shape.rows, shape.columns, itemSeparator, numbers());
    }
    system.RowSlot.assign(n, 0);
    TextToIntList(nextLine(), system.RowSlot, n, itemSeparator);
    system.RowUnit.assign(n, 0);
    TextToIntList(nextLine(), system.RowUnit, n, itemSeparator);
    checkRows(system);
}

void CurrentVersionReader::readOutdoorData(TSystema& system)
{
    system.MainLength = double(readReal());
    system.OutdoorPos14 = nextLine();
    system.OutdoorPos15 = double(readReal());
    system.OutdoorPos16 = double(readReal());
    system.Combined = readInteger();
    system.OutdoorPos18 = nextLine();
    system.OutdoorPos19 = double(readReal());
    system.OutdoorPos20 = double(readReal());
    system.ModuleCount = readInteger(MaxModules);
    for (int k = 0; k < system.ModuleCount; ++k) {
        TOutdoorModule& module = system.Modules[k];
        module.ModuleModel = nextLine();
        module.ModuleValue1 = double(readReal());
        module.ModuleValue2 = double(readReal());
    }
    for (double* value : {&system.OutdoorPos35, &system.OutdoorPos37, &system.OutdoorPos40, &system.OutdoorPos41,
                          &system.OutdoorPos38, &system.OutdoorPos39, &system.MaxTotalLength,
                          &system.MaxOutdoorToFar, &system.MaxBranchToFar, &system.SysPrice})
        *value = double(readReal());
}

// The quantities follow the file's separator; they are kept in the user's, as every other number
// of the program. An empty total line keeps the total.
void CurrentVersionReader::readOptions(TSystema& system)
{
    system.OptCodes = nextLine();
    system.OptQuantities = nextLine();
    refuseListSeparator();
    if (decimalSeparator() != systemSeparator())
        system.OptQuantities.replace(decimalSeparator(), systemSeparator());
    const QString& total = nextLine();
    if (!total.isEmpty()) {
        const auto value = numbers().toNumber(total);
        if (!value)
            throw FileFormatError(ProjectMessages::notANumber(total));
        system.OptTotal = double(*value);
    }
}
