/*
 * Decides whether a project differs from file lines by writing it with ProjectFileText and
 * comparing through LinesDiffer. The writer also gathers the LineChecks that say how each line is
 * compared. Every system's scheme must first fit its unit count; a system that does not fit counts
 * as a difference without anything being written.
 */
#include "ProjectChangeCheck.h"

#include "ProjectFileWriter.h"
#include "SchemeShapes.h"

#include <algorithm>

namespace {

bool schemeFits(const TSystema& system)
{
    // A negative unit count is taken as 0, and a system of no units has nothing to fit.
    const int n = std::max(system.UnitCount, 0);
    if (n == 0)
        return true;
    if (int(system.RowSlot.size()) != n || int(system.RowUnit.size()) != n)
        return false;
    // ShapeA gives the size of the horizontal segment matrices for n units and ShapeB that of the
    // vertical ones; each matrix must cover its shape.
    const MatrixShape a = ShapeA(n), b = ShapeB(n);
    return Covers(system.Links, LinksShape(n)) && Covers(system.Cells, CellsShape(n))
           && Covers(system.CellNames, LinksShape(n)) && Covers(system.HLengths, a) && Covers(system.HLiquidDia, a)
           && Covers(system.HGasDia, a) && Covers(system.VLengths, b) && Covers(system.VLiquidDia, b)
           && Covers(system.VGasDia, b);
}

// The writer writes the modules a system counts from its four places.
bool modulesFit(const TSystema& system)
{
    return system.ModuleCount <= int(system.Modules.size());
}

template <typename Lines>
bool differs(const Project& project, const Lines& fileLines, const NumberFormat& numbers)
{
    if (!std::all_of(project.Systems.begin(), project.Systems.end(), schemeFits))
        return true;
    std::vector<LineCheck> checks;
    const TextLines lines = ProjectFileText(project, ProjectFileTexts{}, numbers, &checks);
    return LinesDiffer(lines, checks, fileLines);
}

}  // namespace

bool ProjectDiffersFromLines(const Project& project, const QStringList& fileLines, const NumberFormat& numbers)
{
    return differs(project, fileLines, numbers);
}

bool ProjectDiffersFromLines(const Project& project, const TextLines& fileLines, const NumberFormat& numbers)
{
    return differs(project, fileLines, numbers);
}

bool ProjectMatchesItsOwnLines(const Project& project)
{
    return std::all_of(project.Systems.begin(), project.Systems.end(),
                       [](const TSystema& system) { return schemeFits(system) && modulesFit(system); });
}
