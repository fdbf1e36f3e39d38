/*
 * Reads heat-gain inputs from the catalogue: a city's index, temperature and climate, a room
 * type's number, defaults and coefficients, and solar radiation for a latitude. Each reader runs
 * one keyed query through firstRow and then takes the fields of the first row by position. When no
 * row comes back, firstRow throws HeatGainError with a message that names the missing city, type
 * or latitude. The coefficient readers write into a TRoomTypeCoefs owned by the caller and leave
 * the fields they do not read as they were.
 */
#include "HeatGainCatalogue.h"

#include "HeatGainError.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueSql.h"
#include "messages.h"
#include "platform/QuotedValue.h"

namespace {

// Runs the query and stands on its first row; a missing row is reported with `missing`.
CatalogueQuery& firstRow(Catalogue& catalogue, const char* sql, const QVariant& key, const QString& missing)
{
    catalogue.Zapros(QString::fromUtf8(sql), {key});
    CatalogueQuery& query = catalogue.MS_QT();
    // Only the first row counts: callers read its fields and never move on, so any further rows
    // for the same key are ignored.
    if (query.Eof())
        throw HeatGainError(missing);
    return query;
}

double real(const CatalogueQuery& query, int field)
{
    // The catalogue gives floats, which are widened to double here.
    return static_cast<double>(query.Fields(field).AsFloat());
}

QString typeMissing(const QString& type)
{
    return QString::fromUtf8(HeatGainMessages::RoomTypeNotFound).arg(QuotedValue(type));
}

QString typeNumberMissing(int type)
{
    return QString::fromUtf8(HeatGainMessages::RoomTypeNumberNotFound).arg(type);
}

QString cityMissing(const QString& city)
{
    return QString::fromUtf8(HeatGainMessages::CityNotFound).arg(QuotedValue(city));
}

}  // namespace

int ReadCityIndex(Catalogue& catalogue, const QString& city)
{
    return firstRow(catalogue, CatalogueSql::CityIndexByName, city, cityMissing(city)).Fields(0).AsInteger();
}

double ReadCityTemperature(Catalogue& catalogue, const QString& city)
{
    return real(firstRow(catalogue, CatalogueSql::CityTemperatureByName, city, cityMissing(city)), 0);
}

CityClimate ReadCityClimate(Catalogue& catalogue, const QString& city)
{
    const CatalogueQuery& query = firstRow(catalogue, CatalogueSql::CityClimateByName, city, cityMissing(city));
    return {query.Fields(0).AsInteger(), real(query, 1), real(query, 2), real(query, 3)};
}

int ReadRoomTypeNumber(Catalogue& catalogue, const QString& type)
{
    return firstRow(catalogue, CatalogueSql::RoomTypeNumberByName, type, typeMissing(type)).Fields(0).AsInteger();
}

RoomTypeDefaults ReadRoomTypeDefaults(Catalogue& catalogue, const QString& type, TRoomTypeCoefs& coefs)
{
    const CatalogueQuery& query = firstRow(catalogue, CatalogueSql::RoomTypeDefaultsByName, type, typeMissing(type));
    // Fields 3 and 4 go into the caller's KL1 and KSw, the same pair that ReadPlanCoefs reads, so
    // a later call to ReadPlanCoefs overwrites them.
    const RoomTypeDefaults defaults{query.Fields(0).AsInteger(), real(query, 1), real(query, 2)};
    coefs.KL1 = real(query, 3);
    coefs.KSw = real(query, 4);
    return defaults;
}

void ReadPlanCoefs(Catalogue& catalogue, const QString& type, TRoomTypeCoefs& coefs)
{
    const CatalogueQuery& query = firstRow(catalogue, CatalogueSql::RoomPlanCoefsByName, type, typeMissing(type));
    coefs.KL1 = real(query, 0);
    coefs.KSw = real(query, 1);
}

void ReadTypeCoefs(Catalogue& catalogue, int type, TRoomTypeCoefs& coefs)
{
    const CatalogueQuery& gains =
        firstRow(catalogue, CatalogueSql::RoomGainCoefsByNumber, type, typeNumberMissing(type));
    coefs.KQeq = real(gains, 0);
    coefs.KQl = real(gains, 1);
    coefs.Kgven1 = real(gains, 2);
    coefs.Kgven2 = real(gains, 3);
    coefs.Kgven3 = real(gains, 4);
    coefs.Knp = real(gains, 5);
    coefs.KQst = real(gains, 6);
    // KQst comes from the gains query here, while ReadComponentCoefs takes it from field 7 of its
    // single query.
    const CatalogueQuery& loads =
        firstRow(catalogue, CatalogueSql::RoomLoadCoefsByNumber, type, typeNumberMissing(type));
    coefs.KQsm = real(loads, 0);
    coefs.KQfl = real(loads, 1);
    coefs.KQcel = real(loads, 2);
    coefs.KQw2 = real(loads, 3);
    coefs.KQw3 = real(loads, 4);
    coefs.KQpp = real(loads, 5);
    coefs.KQpex = real(loads, 6);
}

void ReadComponentCoefs(Catalogue& catalogue, int type, TRoomTypeCoefs& coefs)
{
    // Sets the same seven load coefficients as ReadTypeCoefs plus KQst, and leaves KQeq, KQl, the
    // three Kgven fields and Knp unchanged.
    const CatalogueQuery& query =
        firstRow(catalogue, CatalogueSql::RoomComponentCoefsByNumber, type, typeNumberMissing(type));
    coefs.KQsm = real(query, 0);
    coefs.KQfl = real(query, 1);
    coefs.KQcel = real(query, 2);
    coefs.KQw2 = real(query, 3);
    coefs.KQw3 = real(query, 4);
    coefs.KQpp = real(query, 5);
    coefs.KQpex = real(query, 6);
    coefs.KQst = real(query, 7);
}

SolarRadiation ReadSolarRadiation(Catalogue& catalogue, int latitude)
{
    const CatalogueQuery& query = firstRow(catalogue, CatalogueSql::RadiationByLatitude, latitude,
                                           QString::fromUtf8(HeatGainMessages::RadiationNotFound).arg(latitude));
    // The six radiation values are filled in field order 0 to 5.
    return {real(query, 0), real(query, 1), real(query, 2), real(query, 3), real(query, 4), real(query, 5)};
}
