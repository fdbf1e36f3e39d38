/*
 * Writes a quick project as text lines, one value a line, in exactly the order QuickProjectReader
 * reads them back. The header line and the system count come first. Then each system's head,
 * conditions, units, limits, outdoor price, scheme matrices and end follow. Every line goes
 * through one ProjectLineWriter, which also records the per-line compare marks when checks are
 * asked for.
 */
#include "QuickProjectFileWriter.h"

#include "QuickProjectFileFormat.h"
#include "QuickSchemeForSaving.h"
#include "project/ProjectLineCodecs.h"
#include "project/ProjectLineWriter.h"

#include <initializer_list>
#include <stdexcept>

namespace {

using namespace QuickProjectFileFormat;

const QChar itemSeparator(ItemSeparator);

// The model line: the model alone, or the model, ';' and the place the unit serves.
QString modelLine(const TBlocks& unit)
{
    // For example, model "M" and place "Room 1" give "M;Room 1". The reader splits this line at
    // the first ';'.
    return unit.PlaceName.isEmpty() ? unit.Mod : unit.Mod + itemSeparator + unit.PlaceName.text();
}

void writeUnit(ProjectLineWriter& out, const TBlocks& unit, int j)
{
    // Labels such as "block1" are numbered from 1, and the change check does not compare them.
    out.label(QStringLiteral("block%1").arg(j));
    out.text(modelLine(unit));
    out.text(unit.Tip);
    out.real(unit.Ind);
    out.integer(unit.RequiredCap);
    WriteUnitRatings(out, unit);
}

void writeConditions(ProjectLineWriter& out, const TSystema& system)
{
    // The four reals, the humidity and the enthalpy come in the order readConditions reads them,
    // where the file's separator is detected.
    out.reals({system.CapacitySum, system.SpareReal, system.IndoorTemp, system.OutdoorTemp});
    out.integer(system.HumidityPct);
    out.real(system.IndoorAirEnthalpy);
}

void writeMatrices(ProjectLineWriter& out, const TSystema& system)
{
    // Refusing here keeps a misfit matrix from being written in a shape the reader would misread.
    // Only the lines already written precede the throw.
    if (!QuickSchemeFits(system))
        throw std::out_of_range("scheme arrays do not fit the system's units");
    WriteSchemeMatrices(out, system, false);
}

void writeSystem(ProjectLineWriter& out, const TSystema& system, int i)
{
    WriteSystemHead(out, system, i);
    writeConditions(out, system);
    // The unit count line is what readCount reads to size the unit list, so it must equal the
    // number of unit blocks that follow.
    out.line(QStringLiteral("blocksys,s:%1").arg(system.Blocks.size()));
    for (int j = 0; j < int(system.Blocks.size()); ++j)
        writeUnit(out, system.Blocks[std::size_t(j)], j + 1);
    out.integer(system.EmptiedMark);
    WriteUnitLimits(out, system);
    out.real(system.OutdoorPrice);
    writeMatrices(out, system);
    WriteSystemEnd(out, system);
}

}  // namespace

namespace QuickProjectFile {

QStringList ProjectLines(const Project& project, const NumberFormat& numbers, std::vector<LineCheck>* checks)
{
    return ProjectText(project, numbers, checks).toStringList();
}

TextLines ProjectText(const Project& project, const NumberFormat& numbers, std::vector<LineCheck>* checks)
{
    TextLines lines;
    ProjectLineWriter out(lines, numbers, checks);
    // The version line is written as a label, so the change check never compares it.
    out.label(QChar(CurrentMark) + IntegerText(ProjectVersion));
    // The system count line is what readBody reads, with its MaxSystems limit.
    out.line(QStringLiteral("systems:%1").arg(project.Systems.size()));
    for (int i = 0; i < int(project.Systems.size()); ++i)
        writeSystem(out, project.Systems[std::size_t(i)], i + 1);
    return lines;
}

std::optional<TextLines> SaveInPpo(const QString& path, const Project& project, const NumberFormat& numbers)
{
    return SaveProjectLines(path, ProjectText(project, numbers));
}

}  // namespace QuickProjectFile
