#include "project/ProjectLineWriter.h"

#include "project/ProjectFileFormat.h"
#include "project/ProjectFileWriter.h"
#include "project/ProjectLineCodecs.h"
#include "project/SchemeShapes.h"
#include "platform/TextFile.h"

#include <cmath>

namespace {

const QChar itemSeparator(ProjectFileFormat::ItemSeparator);

void writeOutdoorData(ProjectLineWriter& out, const TSystema& system)
{
    out.real(system.MainLength);
    out.text(system.OutdoorPos14);
    out.reals({system.OutdoorPos15, system.OutdoorPos16});
    out.integer(system.Combined);
    out.text(system.OutdoorPos18);
    out.reals({system.OutdoorPos19, system.OutdoorPos20});
    out.integer(system.ModuleCount);
    for (int k = 0; k < system.ModuleCount; ++k) {
        const TOutdoorModule& module = system.Modules.at(std::size_t(k));
        out.text(module.ModuleModel);
        out.reals({module.ModuleValue1, module.ModuleValue2});
    }
    out.reals({system.OutdoorPos35, system.OutdoorPos37, system.OutdoorPos40, system.OutdoorPos41,
               system.OutdoorPos38, system.OutdoorPos39});
    out.reals({system.MaxTotalLength, system.MaxOutdoorToFar, system.MaxBranchToFar});
    out.real(system.SysPrice);
}

}  // namespace

// Whole values, the most common in a project, are written straight as integers: the general
// format writes them the same way up to 15 digits. Others take the digits they need to read
// back unchanged, so that a project saved and opened again holds the same values.
QString ProjectRealText(double value, const NumberFormat& numbers)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return numbers.toExactText(value);
}

std::optional<QStringList> SaveProjectLines(const QString& path, const QStringList& lines)
{
    TextFileWriter writer(path);
    for (const QString& line : lines)
        writer.writeLine(line);
    writer.commit();
    if (writer.replacedCharacters())
        return std::nullopt;
    return lines;
}

void ProjectLineWriter::line(const QString& text)
{
    lines_.append(text);
    if (checks_)
        checks_->push_back({comparing_, 0});
}

void ProjectLineWriter::label(const QString& text)
{
    uncompared();
    line(text);
    compared();
}

void ProjectLineWriter::text(const QString& value) { line(OneLineText(value)); }

void ProjectLineWriter::text(const QString& value, int keptWidth)
{
    line(OneLineText(value));
    if (checks_)
        checks_->back().keptWidth = keptWidth;
}

void ProjectLineWriter::integer(long long value) { line(IntegerText(value)); }

void ProjectLineWriter::real(double value) { line(ProjectRealText(value, numbers_)); }

void ProjectLineWriter::reals(std::initializer_list<double> values)
{
    for (double value : values)
        real(value);
}

void WriteSchemeMatrices(ProjectLineWriter& out, const TSystema& system, bool withRowUnits)
{
    const int n = system.UnitCount;
    const NumberFormat& numbers = out.numbers();
    const MatrixShape links = LinksShape(n), a = ShapeA(n), b = ShapeB(n);
    out.line(IntMatrixToText(system.Links, links.rows, links.columns, itemSeparator));
    out.line(FloatMatrixToText(system.Cells, n, n, itemSeparator, numbers));
    out.line(NameMatrixToText(system.CellNames, links.rows, links.columns, itemSeparator));
    out.line(FloatMatrixToText(system.HLengths, a.rows, a.columns, itemSeparator, numbers));
    out.line(FloatMatrixToText(system.VLengths, b.rows, b.columns, itemSeparator, numbers));
    out.line(FloatMatrixToText(system.HLiquidDia, a.rows, a.columns, itemSeparator, numbers));
    out.line(FloatMatrixToText(system.HGasDia, a.rows, a.columns, itemSeparator, numbers));
    out.line(FloatMatrixToText(system.VLiquidDia, b.rows, b.columns, itemSeparator, numbers));
    out.line(FloatMatrixToText(system.VGasDia, b.rows, b.columns, itemSeparator, numbers));
    out.line(IntListToText(system.RowSlot, n, itemSeparator));
    if (withRowUnits)
        out.line(IntListToText(system.RowUnit, n, itemSeparator));
}

void WriteSystemHead(ProjectLineWriter& out, const TSystema& system, int number)
{
    out.label(QStringLiteral("system%1").arg(number));
    out.text(system.Name);
    out.text(system.SysType);
    out.text(system.Series);
}

void WriteUnitRatings(ProjectLineWriter& out, const TBlocks& unit)
{
    out.reals({unit.Total, unit.Sensible, unit.Heating, unit.Price});
    out.uncompared();
    for (Extended coef : unit.Coefs)
        out.real(double(coef));
    out.reals({unit.Extra1, unit.Extra2, unit.Extra3, unit.Extra4});
    out.compared();
}

void WriteUnitLimits(ProjectLineWriter& out, const TSystema& system)
{
    out.text(system.OutdoorModel);
    out.real(system.IndexSum);
    out.integer(system.UnitCount);
    out.reals({system.MaxIndexSum, system.MinIndexSum});
    out.uncompared();
    out.reals({system.MaxLoad, system.MinLoad});
    out.compared();
    out.integer(system.MaxUnits);
    out.integer(system.MinUnits);
}

void WriteSystemEnd(ProjectLineWriter& out, const TSystema& system)
{
    writeOutdoorData(out, system);
    out.text(system.OptCodes);
    out.text(system.OptQuantities);
    out.real(system.OptTotal);
    out.text(system.ProjectText);
    out.text(system.CustomerText);
    out.text(system.ExecutorText);
}
