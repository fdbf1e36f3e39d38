#include "QuickProjectRepairs.h"


// Goes over every unit of every system. A unit takes its catalogue row's index only where the two
// differ, so a project that already matches reports nothing repaired.
bool RepairCapacityIndices(Project& project, const std::vector<TIndoorModel>& indoorModels)
{
    bool repaired = false;
    for (TSystema& system : project.Systems)
        for (TBlocks& unit : system.Blocks) {
            const TIndoorModel* row = FindIndoorModel(indoorModels, unit.Mod);
            if (row && double(row->Ind) != unit.Ind) {
                unit.Ind = double(row->Ind);
                repaired = true;
            }
        }
    return repaired;
}
