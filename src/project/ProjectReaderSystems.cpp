// The sections of a system block that the planner's and the quick editions' project files hold
// in the same lines. Each format's reader reads its own lines between them.
#include "ProjectFileError.h"
#include "ProjectFileFormat.h"
#include "ProjectLineCodecs.h"
#include "ProjectReader.h"
#include "SchemeShapes.h"
#include "messages.h"

namespace {

// Both formats part the items of a list line with the same character.
const QChar itemSeparator(ProjectFileFormat::ItemSeparator);

}  // namespace

void ProjectReader::readSystemHead(TSystema& system)
{
    skipLine();  // "system" and its number
    system.Name = nextText();
    system.SysType = nextText();
    system.Series = nextText();
}

void ProjectReader::readUnitRatings(TBlocks& unit)
{
    for (double* value : {&unit.Total, &unit.Sensible, &unit.Heating, &unit.Price})
        *value = readDouble();
    for (Extended& coef : unit.Coefs)
        coef = readDouble();  // the catalogue gives them as doubles, and the file keeps doubles
    for (double* value : {&unit.Extra1, &unit.Extra2, &unit.Extra3, &unit.Extra4})
        *value = readDouble();
}

void ProjectReader::readUnitLimits(TSystema& system, int units, int maxUnitCount, const QString& unitsMismatch)
{
    system.OutdoorModel = nextText();
    system.IndexSum = readDouble();
    system.UnitCount = readInteger(maxUnitCount);
    if (system.UnitCount != units)
        throw FileFormatError(unitsMismatch);
    for (double* value : {&system.MaxIndexSum, &system.MinIndexSum, &system.MaxLoad, &system.MinLoad})
        *value = readDouble();
    system.MaxUnits = readInteger();
    system.MinUnits = readInteger();
}

void ProjectReader::readSchemeMatrices(TSystema& system, bool withRowUnits)
{
    const int n = system.UnitCount;
    const MatrixShape links = LinksShape(n), cells = CellsShape(n), a = ShapeA(n), b = ShapeB(n);
    system.Links.resize(links.rows, links.columns);
    TextToIntMatrix(nextLine(), system.Links, links.rows, links.columns, itemSeparator);
    readFloatMatrix(system.Cells, cells.rows, cells.columns);
    system.CellNames.resize(links.rows, links.columns);
    TextToNameMatrix(nextLine(), system.CellNames, links.rows, links.columns, itemSeparator);
    for (auto [matrix, shape] : {std::pair{&system.HLengths, a}, {&system.VLengths, b}, {&system.HLiquidDia, a},
                                 {&system.HGasDia, a}, {&system.VLiquidDia, b}, {&system.VGasDia, b}})
        readFloatMatrix(*matrix, shape.rows, shape.columns);
    system.RowSlot.assign(std::size_t(n), 0);
    TextToIntList(nextLine(), system.RowSlot, n, itemSeparator);
    if (withRowUnits) {
        system.RowUnit.assign(std::size_t(n), 0);
        TextToIntList(nextLine(), system.RowUnit, n, itemSeparator);
    }
}

// The list codecs read a cell beyond the range of a double as infinite: it is refused.
void ProjectReader::readFloatMatrix(TMatrFloat& matrix, int rows, int columns)
{
    matrix.resize(rows, columns);
    const QStringView line = nextLine();
    TextToFloatMatrix(line, matrix, rows, columns, itemSeparator, numbers());
    for (int r = 0; r < matrix.rowCount(); ++r)
        for (double cell : matrix[r])
            finite(cell, line);
}

void ProjectReader::readSystemEnd(TSystema& system, int maxModules)
{
    readOutdoorData(system, maxModules);
    readOptions(system);
    system.ProjectText = nextText();
    system.CustomerText = nextText();
    system.ExecutorText = nextText();
}

void ProjectReader::readOutdoorData(TSystema& system, int maxModules)
{
    system.MainLength = readDouble();
    system.OutdoorPos14 = nextText();
    system.OutdoorPos15 = readDouble();
    system.OutdoorPos16 = readDouble();
    system.Combined = readInteger();
    system.OutdoorPos18 = nextText();
    system.OutdoorPos19 = readDouble();
    system.OutdoorPos20 = readDouble();
    system.ModuleCount = readInteger(maxModules);
    for (int k = 0; k < system.ModuleCount; ++k) {
        TOutdoorModule& module = system.Modules.at(std::size_t(k));
        module.ModuleModel = nextText();
        module.ModuleValue1 = readDouble();
        module.ModuleValue2 = readDouble();
    }
    for (double* value : {&system.OutdoorPos35, &system.OutdoorPos37, &system.OutdoorPos40, &system.OutdoorPos41,
                          &system.OutdoorPos38, &system.OutdoorPos39, &system.MaxTotalLength,
                          &system.MaxOutdoorToFar, &system.MaxBranchToFar, &system.SysPrice})
        *value = readDouble();
}

// The quantities follow the file's separator; they are kept in the user's, as every other number
// of the program. A list may hold both '.' and ',' (lists put together on machines of either
// setting): each becomes the user's. An empty total line leaves the total as it is (0 in a new
// system).
void ProjectReader::readOptions(TSystema& system)
{
    system.OptCodes = nextText();
    system.OptQuantities = nextText();
    refuseListSeparator();
    for (const QChar separator : {decimalSeparator(), QChar(u'.'), QChar(u',')})
        if (separator != systemSeparator())
            system.OptQuantities.replace(separator, systemSeparator());
    const QStringView total = nextLine();
    if (!total.isEmpty())
        system.OptTotal = toDouble(total);
}
