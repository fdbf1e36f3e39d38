#include "QuickPageSetUp.h"

#include "messages.h"
#include "piping/PipeScheme.h"
#include "piping/PipingState.h"
#include "selection/OptionsPage.h"
#include "selection/SchemeMatrices.h"

#include <cstddef>
#include <stdexcept>

namespace {

TSystema* systemAt(Project& project, int index)
{
    return index >= 0 && std::size_t(index) < project.Systems.size() ? &project.Systems[std::size_t(index)] : nullptr;
}

bool hasScheme(const TSystema& system)
{
    return system.UnitCount > 0 && !system.Blocks.empty() && !system.OutdoorModel.isEmpty();
}

bool rowsMatchCount(const TSystema& system)
{
    return system.RowSlot.size() == std::size_t(system.UnitCount < 0 ? 0 : system.UnitCount);
}

// Makes another system current for a while; the current one comes back on every way out.
class CurrentSystemFor {
public:
    CurrentSystemFor(Selection& selection, int index) : selection_(selection), kept_(selection.CurSys)
    {
        selection_.CurSys = index;
    }
    ~CurrentSystemFor() { selection_.CurSys = kept_; }
    CurrentSystemFor(const CurrentSystemFor&) = delete;
    CurrentSystemFor& operator=(const CurrentSystemFor&) = delete;

private:
    Selection& selection_;
    int kept_;
};

// The node matrix filled from the scheme rows; false when the rows name no unit of the system
// (rows kept from a damaged file, set up again when the system's turn comes).
bool fillCells(TSystema& system)
{
    try {
        FillSchemeCells(system);
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

struct ReportsWork {
    Catalogue& catalogue;
    Project& project;
    Selection& selection;
    PipingState& piping;
    const NumberFormat& numbers;

    void compute(int index)
    {
        const TSystema& system = project.Systems[std::size_t(index)];
        CurrentSystemFor current(selection, index);
        BuildPipeScheme(project, selection, catalogue, piping, system.UnitCount, piping.SchemeScale);
        if (system.OptCodes.isEmpty())
            AvtoSaveOp(catalogue, project, index, piping.SchemeCodes, piping.SchemeQuantities, numbers);
    }

    // The piping items go back to being the current system's, or are emptied when it has no
    // scheme whose rows are set up.
    void restoreCurrentItems(bool computeAgain)
    {
        TSystema* current = systemAt(project, selection.CurSys);
        if (computeAgain && current && hasScheme(*current) && rowsMatchCount(*current) && fillCells(*current)) {
            BuildPipeScheme(project, selection, catalogue, piping, current->UnitCount, piping.SchemeScale);
            return;
        }
        piping.SchemeCodes.clear();
        piping.SchemeQuantities.clear();
    }

    void prepare(int index)
    {
        TSystema& system = project.Systems[std::size_t(index)];
        const bool rowsDiffer = !rowsMatchCount(system);
        if (!rowsDiffer && !system.OptCodes.isEmpty())
            return;
        const bool hadItems = !piping.SchemeCodes.isEmpty();
        bool notTheCurrentMark = false;  // setting up another system never marks the current one
        SetUpSchemeMatrices(system, SchemeSetUpMode::Reports, notTheCurrentMark);
        if (hasScheme(system))
            compute(index);
        // Rows set up anew keep the items only when there were some; a missing option list
        // computes the current system's again in any case.
        restoreCurrentItems(rowsDiffer ? hadItems : true);
    }
};

}  // namespace

SchemePageState SchemePageStateOf(const Project& project, int index)
{
    if (index < 0 || std::size_t(index) >= project.Systems.size())
        return {QuickMessages::NoSystem, false};
    const TSystema& system = project.Systems[std::size_t(index)];
    const QString name = system.Name.text();
    if (system.UnitCount < 1 || system.Blocks.empty())
        return {name + QuickMessages::SchemeWithoutUnits, false};
    if (system.OutdoorModel.isEmpty())
        return {name + QuickMessages::SchemeWithoutOutdoorUnit, false};
    return {name, true};
}

void PrepareQuickReports(Catalogue& catalogue, Project& project, Selection& selection, PipingState& piping,
                         const NumberFormat& numbers)
{
    ReportsWork work{catalogue, project, selection, piping, numbers};
    for (std::size_t i = 0; i < project.Systems.size(); ++i)
        work.prepare(int(i));
}
