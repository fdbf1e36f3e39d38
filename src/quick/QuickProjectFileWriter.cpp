#include "QuickProjectFileWriter.h"

#include "QuickProjectFileFormat.h"
#include "QuickSchemeForSaving.h"
#include "project/ProjectLineCodecs.h"
#include "project/ProjectLineWriter.h"
#include "project/SchemeShapes.h"
#include "platform/TextFile.h"

#include <initializer_list>
#include <stdexcept>

namespace {

using namespace QuickProjectFileFormat;

const QChar itemSeparator(ItemSeparator);

// The model line: the model alone, or the model, ';' and the place the unit serves.
QString modelLine(const TBlocks& unit)
{
    return unit.PlaceName.isEmpty() ? unit.Mod : unit.Mod + itemSeparator + unit.PlaceName.text();
}

void writeUnit(ProjectLineWriter& out, const TBlocks& unit, int j)
{
    out.label(QStringLiteral("block%1").arg(j));
    out.text(modelLine(unit));
    out.text(unit.Tip);
    out.real(unit.Ind);
    out.integer(unit.RequiredCap);
    out.reals({unit.Total, unit.Sensible, unit.Heating, unit.Price});
    out.uncompared();
    for (Extended coef : unit.Coefs)
        out.real(coef);
    out.reals({unit.Extra1, unit.Extra2, unit.Extra3, unit.Extra4});
    out.compared();
}

void writeConditions(ProjectLineWriter& out, const TSystema& system)
{
    out.reals({system.CapacitySum, system.SpareReal, system.IndoorTemp, system.OutdoorTemp});
    out.integer(system.HumidityPct);
    out.real(system.IndoorAirEnthalpy);
}

void writeOutdoorLimits(ProjectLineWriter& out, const TSystema& system)
{
    out.integer(system.EmptiedMark);
    out.text(system.OutdoorModel);
    out.real(system.IndexSum);
    out.integer(system.UnitCount);
    out.reals({system.MaxIndexSum, system.MinIndexSum});
    out.uncompared();
    out.reals({system.MaxLoad, system.MinLoad});
    out.compared();
    out.integer(system.MaxUnits);
    out.integer(system.MinUnits);
    out.real(system.OutdoorPrice);
}

void writeMatrices(ProjectLineWriter& out, const TSystema& system)
{
    if (!QuickSchemeFits(system))
        throw std::out_of_range("scheme arrays do not fit the system's units");
    WriteSchemeMatrices(out, system, false);
}

void writeSystem(ProjectLineWriter& out, const TSystema& system, int i, const ReportTexts& texts)
{
    out.label(QStringLiteral("system%1").arg(i));
    out.text(system.Name);
    out.text(system.SysType);
    out.text(system.Series);
    writeConditions(out, system);
    out.line(QStringLiteral("blocksys,s:%1").arg(system.Blocks.size()));
    for (int j = 0; j < int(system.Blocks.size()); ++j)
        writeUnit(out, system.Blocks[std::size_t(j)], j + 1);
    writeOutdoorLimits(out, system);
    writeMatrices(out, system);
    WriteOutdoorData(out, system);
    out.text(system.OptCodes);
    out.text(system.OptQuantities);
    out.real(system.OptTotal);
    out.text(texts.project);
    out.text(texts.customer);
    out.text(texts.executor);
}

}  // namespace

namespace QuickProjectFile {

QStringList ProjectLines(const Project& project, const std::optional<ReportTexts>& reportTexts,
                         const NumberFormat& numbers, std::vector<bool>* compared)
{
    QStringList lines;
    ProjectLineWriter out(lines, numbers, compared);
    out.label(QChar(CurrentMark) + IntegerText(ProjectVersion));
    out.line(QStringLiteral("systems:%1").arg(project.Systems.size()));
    for (int i = 0; i < int(project.Systems.size()); ++i) {
        const TSystema& system = project.Systems[std::size_t(i)];
        const ReportTexts own{system.ProjectText, system.CustomerText, system.ExecutorText};
        writeSystem(out, system, i + 1, reportTexts.value_or(own));
    }
    return lines;
}

void SaveInPpo(const QString& path, const Project& project, const std::optional<ReportTexts>& reportTexts,
               const NumberFormat& numbers)
{
    const QStringList lines = ProjectLines(project, reportTexts, numbers);
    TextFileWriter writer(path);
    for (const QString& line : lines)
        writer.writeLine(line);
    writer.commit();
}

}  // namespace QuickProjectFile
