#include "QuickProjectRepairs.h"

#include <algorithm>

namespace {

const TIndoorModel* firstRowOf(const std::vector<TIndoorModel>& models, const QString& model)
{
    const auto row = std::find_if(models.begin(), models.end(), [&](const TIndoorModel& m) { return m.Mod == model; });
    return row == models.end() ? nullptr : &*row;
}

}  // namespace

bool RepairCapacityIndices(Project& project, const std::vector<TIndoorModel>& indoorModels)
{
    bool repaired = false;
    for (TSystema& system : project.Systems)
        for (TBlocks& unit : system.Blocks) {
            const TIndoorModel* row = firstRowOf(indoorModels, unit.Mod);
            if (row && double(row->Ind) != unit.Ind) {
                unit.Ind = double(row->Ind);
                repaired = true;
            }
        }
    return repaired;
}
