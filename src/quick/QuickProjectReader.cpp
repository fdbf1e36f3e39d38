#include "QuickProjectReader.h"

#include "QuickProjectFileFormat.h"
#include "messages.h"
#include "project/ProjectFileError.h"
#include "project/ProjectLineCodecs.h"
#include "project/SchemeShapes.h"
#include "project/messages.h"

#include <cmath>

using namespace QuickProjectFileFormat;

namespace {

const QChar itemSeparator(ItemSeparator);

double finite(long double value, QStringView text)
{
    const double stored = double(value);
    if (!std::isfinite(stored))
        throw FileFormatError(QuickMessages::NumberTooLarge(text.toString()));
    return stored;
}

// A cell beyond the range of a double (the list codecs read it as infinite) is refused.
void checkFinite(const TMatrFloat& matrix, const QString& line)
{
    for (int r = 0; r < matrix.rowCount(); ++r)
        for (double cell : matrix[r])
            if (!std::isfinite(cell))
                throw FileFormatError(QuickMessages::NumberTooLarge(line));
}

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
    project.Systems.assign(std::size_t(count), TSystema(TMatrName::QuickWidth));
    for (TSystema& system : project.Systems)
        readSystem(system);
}

void QuickProjectReader::readSystem(TSystema& system)
{
    skipLine();  // "system" and its number
    system.Name = nextLine();
    system.SysType = nextLine();
    system.Series = nextLine();
    readConditions(system);
    refuseListSeparator();
    system.Blocks.resize(std::size_t(readCount(MaxUnitCount)));
    for (TBlocks& unit : system.Blocks)
        readUnit(unit);
    readOutdoorLimits(system);
    readMatrices(system);
    readOutdoorData(system);
    readOptions(system);
    system.ProjectText = nextLine();
    system.CustomerText = nextLine();
    system.ExecutorText = nextLine();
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
    skipLine();  // "block" and its number
    const QString& model = nextLine();
    const qsizetype separator = model.indexOf(itemSeparator);
    unit.Mod = separator < 0 ? model : model.left(separator);
    unit.PlaceName = separator < 0 ? QString() : model.mid(separator + 1);
    unit.Tip = nextLine();
    unit.Ind = readDouble();
    unit.RequiredCap = readInteger();
    for (double* value : {&unit.Total, &unit.Sensible, &unit.Heating, &unit.Price})
        *value = readDouble();
    for (Extended& coef : unit.Coefs)
        coef = readReal();
    for (double* value : {&unit.Extra1, &unit.Extra2, &unit.Extra3, &unit.Extra4})
        *value = readDouble();
}

void QuickProjectReader::readOutdoorLimits(TSystema& system)
{
    system.EmptiedMark = readInteger();
    system.OutdoorModel = nextLine();
    system.IndexSum = readDouble();
    system.UnitCount = readInteger(MaxUnitCount);
    if (system.UnitCount != int(system.Blocks.size()))
        throw FileFormatError(QuickMessages::UnitCountDoesNotMatch);
    for (double* value : {&system.MaxIndexSum, &system.MinIndexSum, &system.MaxLoad, &system.MinLoad})
        *value = readDouble();
    system.MaxUnits = readInteger();
    system.MinUnits = readInteger();
    system.OutdoorPrice = readDouble();
}

void QuickProjectReader::readMatrices(TSystema& system)
{
    const int n = system.UnitCount;
    const MatrixShape links = LinksShape(n), cells = CellsShape(n), a = ShapeA(n), b = ShapeB(n);
    system.Links.resize(links.rows, links.columns);
    TextToIntMatrix(nextLine(), system.Links, links.rows, links.columns, itemSeparator);
    system.Cells.resize(cells.rows, cells.columns);
    const QString& cellsLine = nextLine();
    TextToFloatMatrix(cellsLine, system.Cells, cells.rows, cells.columns, itemSeparator, numbers());
    checkFinite(system.Cells, cellsLine);
    system.CellNames.resize(links.rows, links.columns);
    TextToNameMatrix(nextLine(), system.CellNames, links.rows, links.columns, itemSeparator);
    for (auto [matrix, shape] : {std::pair{&system.HLengths, a}, {&system.VLengths, b}, {&system.HLiquidDia, a},
                                 {&system.HGasDia, a}, {&system.VLiquidDia, b}, {&system.VGasDia, b}}) {
        matrix->resize(shape.rows, shape.columns);
        const QString& line = nextLine();
        TextToFloatMatrix(line, *matrix, shape.rows, shape.columns, itemSeparator, numbers());
        checkFinite(*matrix, line);
    }
    system.RowSlot.assign(std::size_t(n), 0);
    TextToIntList(nextLine(), system.RowSlot, n, itemSeparator);
    checkRows(system);
}

void QuickProjectReader::readOutdoorData(TSystema& system)
{
    system.MainLength = readDouble();
    system.OutdoorPos14 = nextLine();
    system.OutdoorPos15 = readDouble();
    system.OutdoorPos16 = readDouble();
    system.Combined = readInteger();
    system.OutdoorPos18 = nextLine();
    system.OutdoorPos19 = readDouble();
    system.OutdoorPos20 = readDouble();
    system.ModuleCount = readInteger(MaxModules);
    for (int k = 0; k < system.ModuleCount; ++k) {
        TOutdoorModule& module = system.Modules[std::size_t(k)];
        module.ModuleModel = nextLine();
        module.ModuleValue1 = readDouble();
        module.ModuleValue2 = readDouble();
    }
    for (double* value : {&system.OutdoorPos35, &system.OutdoorPos37, &system.OutdoorPos40, &system.OutdoorPos41,
                          &system.OutdoorPos38, &system.OutdoorPos39, &system.MaxTotalLength,
                          &system.MaxOutdoorToFar, &system.MaxBranchToFar, &system.SysPrice})
        *value = readDouble();
}

// The quantities follow the file's separator; they are kept in the user's, as every other number
// of the program. An empty total line leaves the total at 0.
void QuickProjectReader::readOptions(TSystema& system)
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
        system.OptTotal = finite(*value, total);
    }
}

double QuickProjectReader::readDouble()
{
    const long double value = readReal();
    return finite(value, lines_[lineNumber() - 1]);
}

double QuickProjectReader::readDetectedDouble()
{
    const long double value = readRoomReal();
    return finite(value, lines_[lineNumber() - 1]);
}
