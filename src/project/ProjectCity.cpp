/*
 * Looks a project's city up in the catalogue's City_ table by its Ind and copies its name and
 * climate values. Index 0 returns at once, with only the index set.
 */
#include "ProjectCity.h"

#include "ProjectFileError.h"
#include "messages.h"
#include "catalogue/Catalogue.h"

ProjectCity ReadProjectCity(Catalogue& catalogue, int cityIndex)
{
    ProjectCity city;
    city.values.CityIndex = cityIndex;
    if (cityIndex == 0)
        return city;
    catalogue.Zapros(QStringLiteral("Select CityName,lat,ent,tem,ddhp from City_ where Ind=? ORDER BY rowid"),
                     {cityIndex});
    CatalogueQuery& query = catalogue.MS_QT();
    if (query.Eof())
        throw FileFormatError(ProjectMessages::unknownCity(cityIndex));
    // Field positions follow the SELECT list: name, lat, ent, tem, ddhp.
    city.name = query.Fields(0).AsString();
    city.values.CityLat = query.Fields(1).AsInteger();
    city.values.CityEnt = double(query.Fields(2).AsFloat());
    city.values.CityTem = double(query.Fields(3).AsFloat());
    city.values.CityDdhp = double(query.Fields(4).AsFloat());
    return city;
}
