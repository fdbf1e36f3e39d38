#pragma once

#include "Project.h"

#include <QString>

class Catalogue;

// The city of a project read from a file, by its Ind in City_: its name (for the city list) and
// its climate values. Index 0 means no city: no name and every value 0. Throws FileFormatError
// when the catalogue holds no such city, CatalogueError when the catalogue fails.
struct ProjectCity {
    QString name;
    CityValues values;
};
ProjectCity ReadProjectCity(Catalogue& catalogue, int cityIndex);
