#pragma once

#include "catalogue/CatalogueTables.h"
#include "project/Project.h"

// The capacity indices of a project of the previous file version: each unit whose model the
// indoor catalogue holds (the first row of that exact model) takes the catalogue's capacity
// index. A unit whose model the catalogue does not hold is left as it is. Returns whether any
// index changed.
bool RepairCapacityIndices(Project& project, const std::vector<TIndoorModel>& indoorModels);
