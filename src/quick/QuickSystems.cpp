/*
 * Creates and copies systems of a quick project and keeps the selection on the new one. New
 * systems get a name no other system has. After the first, they take the report texts of the last
 * system, along with the default conditions and their enthalpy. Copies keep the target's tree node
 * but clear the units' tree nodes and the branch nodes. Both kinds of append mark the selection
 * for a new system and make the new one current with no unit selected.
 */
#include "QuickSystems.h"

#include "messages.h"
#include "heatgain/MoistAir.h"
#include "project/Invalidation.h"

#include <algorithm>

namespace {

bool nameTaken(const TSystemas& systems, const QString& name)
{
    // Names are compared exactly, as whole texts.
    return std::any_of(systems.begin(), systems.end(), [&](const TSystema& s) { return s.Name.text() == name; });
}

TSystema* currentOf(Project& project, const Selection& selection)
{
    const int s = selection.CurSys;
    return s >= 0 && std::size_t(s) < project.Systems.size() ? &project.Systems[std::size_t(s)] : nullptr;
}

}  // namespace

QString NewQuickSystemName(const TSystemas& systems)
{
    const auto count = static_cast<long long>(systems.size());
    // The search starts one above the count. With systems named stem+"1" and stem+"3", the count 2
    // first tries stem+"3", which is taken, and then gives stem+"4".
    for (long long a = 1;; ++a) {
        const QString name = QuickMessages::SystemNameStem + QString::number(count + a);
        if (!nameTaken(systems, name))
            return name;
    }
}

void UpdateIndoorEnthalpy(TSystema& system)
{
    // A zero temperature or zero humidity leaves the enthalpy as it was.
    if (system.IndoorTemp != 0 && system.HumidityPct != 0)
        system.IndoorAirEnthalpy = static_cast<double>(EnthalpyFromHumidity(system.IndoorTemp, system.HumidityPct / 100.0L));
}

std::int32_t AppendQuickSystem(Project& project, Selection& selection, const QString& sysType)
{
    TSystema system(TMatrName::QuickWidth);
    system.SysType = sysType;
    system.Name = NewQuickSystemName(project.Systems);
    // Only the last system's report texts are taken. The first system starts with empty ones.
    if (!project.Systems.empty()) {
        const TSystema& before = project.Systems.back();
        system.ProjectText = before.ProjectText;
        system.CustomerText = before.CustomerText;
        system.ExecutorText = before.ExecutorText;
    }
    system.IndoorTemp = DefaultIndoorTemp;
    system.OutdoorTemp = DefaultOutdoorTemp;
    system.HumidityPct = DefaultHumidityPct;
    UpdateIndoorEnthalpy(system);
    project.Systems.push_back(std::move(system));
    // The selection is marked before the index is set, so CurSys ends on the new system.
    OnNewSystem(selection);
    selection.CurSys = static_cast<std::int32_t>(project.Systems.size() - 1);
    selection.CurBlock = -1;
    return selection.CurSys;
}

void CopySystem(TSystema& target, const TSystema& source)
{
    // The target's own tree node is kept across the whole-record assignment.
    const std::int32_t treeNode = target.TreeNode;
    target = source;
    target.TreeNode = treeNode;
    // The copied units and branch nodes get no tree or scheme nodes of their own until they are
    // built again.
    for (TBlocks& unit : target.Blocks)
        unit.TreeNode = 0;
    target.NodeCount = 0;
    target.Nodes.clear();
}

std::int32_t AppendSystemCopy(Project& project, Selection& selection)
{
    const TSystema* source = currentOf(project, selection);
    if (!source)
        return -1;
    TSystema copy(TMatrName::QuickWidth);
    CopySystem(copy, *source);
    const auto count = static_cast<long long>(project.Systems.size());
    // This name is not tested against the other names, unlike NewQuickSystemName.
    copy.Name = QuickMessages::SystemNameStem + QString::number(count + 1);
    project.Systems.push_back(std::move(copy));
    OnNewSystem(selection);
    selection.CurSys = static_cast<std::int32_t>(project.Systems.size() - 1);
    selection.CurBlock = -1;
    return selection.CurSys;
}
