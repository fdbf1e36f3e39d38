#include "OutdoorUnits.h"

#include "IndoorRating.h"
#include "SelectionError.h"
#include "UnitChoice.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueSql.h"
#include "heatgain/RoomOperatingPoint.h"
#include "heatgain/UnitPolynomials.h"
#include "messages.h"
#include "project/Invalidation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

// Positions of the VRVoutS columns read here.
namespace col {
constexpr int Model = 0;
constexpr int SysType = 1;
constexpr int Series = 2;
constexpr int MostUnits = 5;
constexpr int FewestUnits = 6;
constexpr int LargestLoad = 7;
constexpr int SmallestLoad = 8;
constexpr int LargestIndexSum = 9;
constexpr int SmallestIndexSum = 10;
constexpr int Price = 11;
constexpr int NominalCapacity = 12;
constexpr int Pos14 = 14;
constexpr int Pos15 = 15;
constexpr int Pos16 = 16;
constexpr int Combined = 17;
constexpr int Pos18 = 18;
constexpr int Pos19 = 19;
constexpr int Pos20 = 20;
constexpr int ModuleCount = 21;
constexpr int FirstModule = 22;  // module k at 22 + 3(k − 1), its two values after it
constexpr int Pos35 = 35;
constexpr int Pos37 = 37;
constexpr int Pos38 = 38;
constexpr int Pos39 = 39;
constexpr int Pos40 = 40;
constexpr int Pos41 = 41;
constexpr int MaxTotalLength = 42;
constexpr int MaxOutdoorToFar = 43;
constexpr int MaxBranchToFar = 44;
}  // namespace col

const QString CompactSeries = QStringLiteral("QT MAX compact");
const QString R22Type = QStringLiteral("QT MAX II");

// ---- Candidate rows ----

QString textIn(const OutdoorRow& row, int column)
{
    return static_cast<std::size_t>(column) < row.size() ? row[static_cast<std::size_t>(column)].toString() : QString();
}

// A cell as a number; empty for an empty cell, a missing column or a text that is no number.
std::optional<long double> numberIn(const OutdoorRow& row, int column, const NumberFormat& numbers)
{
    if (static_cast<std::size_t>(column) >= row.size())
        return std::nullopt;
    const QVariant& value = row[static_cast<std::size_t>(column)];
    if (value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return static_cast<long double>(value.toLongLong());
    default:
        return numbers.toNumber(value.toString());
    }
}

std::optional<long long> integerIn(const OutdoorRow& row, int column, const NumberFormat& numbers)
{
    const auto number = numberIn(row, column, numbers);
    return number ? std::optional<long long>(Round(*number)) : std::nullopt;
}

// "a/b" of the cells at `first` and `second`, each read by `read` and written by `write`;
// empty when either is no number.
template <typename Read, typename Write>
QString pairText(int first, int second, Read read, Write write)
{
    const auto a = read(first);
    const auto b = read(second);
    if (!a || !b)
        return {};
    return write(*a) + QLatin1Char('/') + write(*b);
}

std::vector<OutdoorRow> allRows(CatalogueQuery& query)
{
    std::vector<OutdoorRow> rows;
    rows.reserve(static_cast<std::size_t>(query.RecordCount()));
    for (; !query.Eof(); query.Next()) {
        OutdoorRow& row = rows.emplace_back();
        for (int column = 0; column < query.FieldCount(); ++column)
            row.push_back(query.Fields(column).Value());
    }
    query.Close();
    return rows;
}

QStringList firstColumn(CatalogueQuery& query)
{
    QStringList items;
    for (; !query.Eof(); query.Next())
        items << query.Fields(0).AsString();
    query.Close();
    return items;
}

// ---- Rating ----

// What a candidate's rating reads of its row.
struct CandidateLimits {
    QString model;
    long double maxLoad = 0;
    long double minLoad = 0;
    long double maxIndexSum = 0;
    long long maxUnits = 0;
    long long minUnits = 0;
};

std::optional<CandidateLimits> limitsOf(const OutdoorRow& row, const NumberFormat& numbers)
{
    const auto maxLoad = numberIn(row, col::LargestLoad, numbers);
    const auto minLoad = numberIn(row, col::SmallestLoad, numbers);
    const auto maxIndexSum = numberIn(row, col::LargestIndexSum, numbers);
    const auto maxUnits = integerIn(row, col::MostUnits, numbers);
    const auto minUnits = integerIn(row, col::FewestUnits, numbers);
    if (!maxLoad || !minLoad || !maxIndexSum || !maxUnits || !minUnits || !(*maxLoad > 0) || !(*maxIndexSum > 0))
        return std::nullopt;
    return CandidateLimits{textIn(row, col::Model), *maxLoad, *minLoad, *maxIndexSum, *maxUnits, *minUnits};
}

// The system's side of the comparison: its index sum I, unit count n, the capacity of its
// indoor units (W) and their capacity-weighted mean air-on enthalpy.
struct SystemSide {
    long double indexSum = 0;
    long long unitCount = 0;
    bool rated = false;  // the system has room slots and an index sum above 0
    long double plannedLoad = 0;
    long double sumQ = 0;
    long double meanEnthalpy = 0;
    long double outdoorTemp = 0;  // of the room of the first slot
};

// The air-on enthalpy of a slot with units: stored by the last room evaluation when the system
// is calculated, else that of the operating point of the coil that sets it.
double slotEnthalpy(const Project& project, std::int32_t system, std::int32_t slot, const TRoom& room, bool calculated)
{
    const TNum& num = project.Systems[static_cast<std::size_t>(system)].Slots[static_cast<std::size_t>(slot)];
    if (calculated)
        return num.RoomEnthalpy;
    const std::int32_t coil = Bl_Fi100(project, system, slot, room.RoomTemp);
    return RoomOperatingPoint(room, num.Blocks[static_cast<std::size_t>(coil)].Coefs, room.RoomTemp).Enthalpy;
}

void addIndoorCapacity(SystemSide& side, const Project& project, std::int32_t system, bool calculated)
{
    const TSystema& s = project.Systems[static_cast<std::size_t>(system)];
    long double sumQh = 0;
    for (std::size_t j = 0; j < s.Slots.size(); ++j) {
        const TNum& slot = s.Slots[j];
        if (slot.Blocks.empty())
            continue;
        const TRoom& room = project.Rooms.at(static_cast<std::size_t>(slot.Room));
        const long double h = slotEnthalpy(project, system, static_cast<std::int32_t>(j), room, calculated);
        long double slotQ = 0;
        for (const TBlocks& unit : slot.Blocks)
            slotQ += 1000 * CoolingCapacityPoly(unit.Coefs, h, room.OutdoorTemp);
        side.sumQ += slotQ;
        sumQh += slotQ * h;
    }
    side.meanEnthalpy = side.sumQ != 0 ? sumQh / side.sumQ : 0;
    side.outdoorTemp = project.Rooms.at(static_cast<std::size_t>(s.Slots.front().Room)).OutdoorTemp;
}

SystemSide systemSide(const Project& project, std::int32_t system, double plannedLoad, bool calculated)
{
    const TSystema& s = project.Systems[static_cast<std::size_t>(system)];
    SystemSide side;
    side.indexSum = s.IndexSum;
    side.unitCount = s.UnitCount;
    side.plannedLoad = plannedLoad;
    side.rated = !s.Slots.empty() && s.IndexSum > 0;
    if (side.rated)
        addIndoorCapacity(side, project, system, calculated);
    return side;
}

// The candidate's nominal index at the planned load over the system's index sum.
long double sizeRatio(const CandidateLimits& c, const SystemSide& side)
{
    return c.maxIndexSum / c.maxLoad * side.plannedLoad / side.indexSum;
}

// The candidate is not allowed when the system would load it beyond its largest load (rounded)
// or below its smallest load (truncated), or when the system has too many or too few units.
bool withinLimits(const CandidateLimits& c, const SystemSide& side)
{
    const long double load = side.indexSum * c.maxLoad / c.maxIndexSum;
    return Round(load) <= c.maxLoad && Trunc(load) >= c.minLoad && c.maxUnits >= side.unitCount
           && c.minUnits <= side.unitCount;
}

// The outdoor unit's capacity (W) at the system's load, between the performance rows of the
// ten-percent steps around it; a load in the 40 % step counts as 50 %, one in the 130 % step as
// 130 %. Empty when the model has no rows or the load falls outside them.
std::optional<long double> outdoorCapacity(const CatalogueTables& tables, const CandidateLimits& c,
                                           const SystemSide& side)
{
    double load = static_cast<double>(c.maxLoad / c.maxIndexSum * side.indexSum);
    long long lo = Trunc(load / 10) * 10;
    if (lo == 40) {
        lo = 50;
        load = 50;
    } else if (lo == 130) {
        lo = 120;
        load = 130;
    }
    const long long k = Round((lo - 40) / 10.0L);  // rows k and k + 1, counted from 1
    const auto perf = std::find_if(tables.OutdoorPerfs.begin(), tables.OutdoorPerfs.end(),
                                   [&](const TOutdoorPerf& p) { return p.Mod == c.model; });
    if (perf == tables.OutdoorPerfs.end() || k < 1 || k + 1 > static_cast<long long>(perf->Rows.size()))
        return std::nullopt;
    const auto& rowLo = perf->Rows[static_cast<std::size_t>(k - 1)];
    const auto& rowHi = perf->Rows[static_cast<std::size_t>(k)];
    const long double qlo = 1000 * CoolingCapacityPoly(rowLo, side.meanEnthalpy, side.outdoorTemp);
    const long double qhi = 1000 * CoolingCapacityPoly(rowHi, side.meanEnthalpy, side.outdoorTemp);
    return qlo + (qhi - qlo) * (load - lo) / 10;
}

// The candidate's size against the system: x, its nominal index at the planned load.
std::int32_t markBySize(const CandidateLimits& c, const SystemSide& side)
{
    return OutdoorCodeBySize(c.maxIndexSum * side.plannedLoad / c.maxLoad, side.indexSum);
}

OutdoorRating rateCandidate(const CatalogueTables& tables, const CandidateLimits& c, const SystemSide& side,
                            const NumberFormat& numbers, OutdoorRatings& ratings)
{
    OutdoorRating rating;
    rating.load = QString::number(Trunc(c.maxLoad / c.maxIndexSum * side.indexSum));
    if (!side.rated)
        return rating;
    rating.mark = 5;  // until it passes the limits and its rows give a capacity
    if (!withinLimits(c, side))
        return rating;
    const auto capacity = outdoorCapacity(tables, c, side);
    if (!capacity) {
        ratings.missingRows << c.model;
        return rating;
    }
    const long double delivered = std::min(*capacity, side.sumQ);
    rating.capacity = numbers.toText(Round(delivered / 100) / 10.0L);
    rating.mark = markBySize(c, side);
    return rating;
}

// Whether candidate row d, of the given limits, fits the system better than the best row so far
// (whose deviation `best` holds, empty before any). Row 0 is the first reference; at a planned
// load of 130 % or more only a candidate not smaller than the system can take its place.
bool fitsBetter(std::size_t d, const CandidateLimits& c, const SystemSide& side, std::optional<long double>& best)
{
    const long double ratio = sizeRatio(c, side);
    const long double deviation = std::fabs(ratio - 1);
    const bool first = d == 0;
    const bool better = !first && (!best || deviation < *best) && (side.plannedLoad < 130 || ratio - 1 >= 0);
    if (first || better)
        best = deviation;
    return better;
}

// ---- The chosen unit ----

double real(const CatalogueQuery& row, int column)
{
    return static_cast<double>(row.Fields(column).AsFloat());
}

// The limits and the price; the system's price follows the change of the outdoor unit's price.
void takeLimitsAndPrice(TSystema& system, const CatalogueQuery& row)
{
    system.OutdoorModel = row.Fields(col::Model).AsString();
    system.MaxIndexSum = real(row, col::LargestIndexSum);
    system.MinIndexSum = real(row, col::SmallestIndexSum);
    system.MaxUnits = row.Fields(col::MostUnits).AsInteger();
    system.MinUnits = row.Fields(col::FewestUnits).AsInteger();
    const double price = real(row, col::Price);
    system.SysPrice = price + (system.SysPrice - system.OutdoorPrice);
    system.OutdoorPrice = price;
}

void takeTypeAndCarried(TSystema& system, const CatalogueQuery& row)
{
    system.SysType = row.Fields(col::SysType).AsString();
    system.Series = row.Fields(col::Series).AsString();
    system.MinLoad = real(row, col::SmallestLoad);
    system.MaxLoad = real(row, col::LargestLoad);
    system.OutdoorPos14 = row.Fields(col::Pos14).AsString();
    system.OutdoorPos15 = real(row, col::Pos15);
    system.OutdoorPos16 = real(row, col::Pos16);
    system.Combined = row.Fields(col::Combined).AsInteger();
    system.MaxTotalLength = real(row, col::MaxTotalLength);
    system.MaxOutdoorToFar = real(row, col::MaxOutdoorToFar);
    system.MaxBranchToFar = real(row, col::MaxBranchToFar);
    system.OutdoorPos40 = real(row, col::Pos40);
    system.OutdoorPos41 = real(row, col::Pos41);
}

// The joint values beside a unit of two modules are shown only as the rule allows (by default
// for types other than QT MAX III and IV); those of more modules always.
bool showsModuleJoint(const TSystema& system, int modules, const ModuleJointRule& joints)
{
    if (modules > 2)
        return true;
    if (modules < 2 || !joints.twoModules)
        return false;
    const QString& type = system.SysType.text();
    return std::none_of(joints.twoModuleExceptTypes.begin(), joints.twoModuleExceptTypes.end(),
                        [&](const QString& except) { return type.contains(except); });
}

void takeModules(TSystema& system, const CatalogueQuery& row, const ModuleJointRule& joints)
{
    const int modules = row.Fields(col::ModuleCount).AsInteger();
    if (modules < 1 || modules > static_cast<int>(system.Modules.size()))
        throw SelectionError(SelectionMessages::BadModuleCount.arg(system.OutdoorModel.text()).arg(modules));
    system.OutdoorPos18 = row.Fields(col::Pos18).AsString();
    system.ModuleCount = modules;
    const bool joint = showsModuleJoint(system, modules, joints);
    system.OutdoorPos19 = joint ? real(row, col::Pos19) : 0;
    system.OutdoorPos20 = joint ? real(row, col::Pos20) : 0;
    system.OutdoorPos35 = real(row, col::Pos35);
    system.OutdoorPos37 = row.Fields(col::Pos37).IsNull() ? 0 : real(row, col::Pos37);
    system.OutdoorPos38 = modules == 4 ? real(row, col::Pos38) : 0;
    system.OutdoorPos39 = modules == 4 ? real(row, col::Pos39) : 0;
    for (int k = 0; k < modules; ++k) {
        TOutdoorModule& module = system.Modules[static_cast<std::size_t>(k)];
        const int first = col::FirstModule + 3 * k;
        module.ModuleModel = row.Fields(first).AsString();
        module.ModuleValue1 = real(row, first + 1);
        module.ModuleValue2 = real(row, first + 2);
    }
}

}  // namespace

QStringList OutdoorSeriesItems(Catalogue& catalogue)
{
    catalogue.ZaprosN(QString::fromUtf8(CatalogueSql::OutdoorSeriesList));
    return QStringList{QStringLiteral("все")} + firstColumn(catalogue.MS_QN);
}

QStringList OutdoorSystemTypes(Catalogue& catalogue)
{
    catalogue.ZaprosN(QString::fromUtf8(CatalogueSql::OutdoorSystemTypeList));
    return firstColumn(catalogue.MS_QN);
}

std::vector<OutdoorRow> OutdoorCandidates(Catalogue& catalogue, const QString& series, const QString& type)
{
    if (series.isEmpty())
        catalogue.ZaprosN(QString::fromUtf8(CatalogueSql::OutdoorUnitsOfType), {type});
    else
        catalogue.ZaprosN(QString::fromUtf8(CatalogueSql::OutdoorUnitsOfSeriesAndType), {series, type});
    return allRows(catalogue.MS_QN);
}

std::array<QString, 9> OutdoorGridCells(const OutdoorRow& row, const NumberFormat& numbers)
{
    const auto number = [&](int column) { return numberIn(row, column, numbers); };
    const auto integer = [&](int column) { return integerIn(row, column, numbers); };
    const auto general = [&](long double value) { return numbers.toText(value); };
    const auto whole = [](long long value) { return QString::number(value); };

    std::array<QString, 9> cells;
    cells[0] = QStringLiteral("i");
    cells[1] = textIn(row, col::Model);
    if (const auto nominal = number(col::NominalCapacity))
        cells[4] = numbers.toText(Round(*nominal * 10) / 10.0L);
    cells[5] = pairText(col::FewestUnits, col::MostUnits, integer, whole);
    cells[6] = pairText(col::SmallestIndexSum, col::LargestIndexSum, number, general);
    if (const auto price = number(col::Price))
        cells[7] = general(*price);
    else
        cells[7] = textIn(row, col::Price);
    return cells;
}

OutdoorRatings RateOutdoorUnits(const Project& project, const CatalogueTables& tables, std::int32_t system,
                                const std::vector<OutdoorRow>& candidates, double plannedLoad, bool calculated,
                                const NumberFormat& numbers)
{
    OutdoorRatings ratings;
    if (candidates.empty() || system < 0 || static_cast<std::size_t>(system) >= project.Systems.size())
        return ratings;
    const SystemSide side = systemSide(project, system, plannedLoad, calculated);
    std::optional<long double> bestDeviation;
    for (std::size_t d = 0; d < candidates.size(); ++d) {
        const auto limits = limitsOf(candidates[d], numbers);
        if (!limits) {
            ratings.rows.push_back({QString(), QString(), 5});
            ratings.unreadableRows << textIn(candidates[d], col::Model);
            continue;
        }
        if (side.rated && fitsBetter(d, *limits, side, bestDeviation))
            ratings.bestRow = static_cast<int>(d);
        ratings.rows.push_back(rateCandidate(tables, *limits, side, numbers, ratings));
    }
    return ratings;
}

std::int32_t OutdoorCodeBySize(long double x, long double indexSum)
{
    if (x < 0.8L * indexSum)
        return 1;
    if (x < 0.95L * indexSum)
        return 2;
    if (x < 1.1L * indexSum)
        return 3;
    return 4;
}

bool WarnsAboutOilTraps(const QString& series)
{
    return series != SmallUnitsSeries && series != CompactSeries;
}

std::optional<QString> ApplyOutdoorUnit(Catalogue& catalogue, Project& project, Selection& selection,
                                        const QString& model, const ModuleJointRule& joints)
{
    TSystema& system = project.Systems.at(static_cast<std::size_t>(selection.CurSys));
    catalogue.ZaprosR(QString::fromUtf8(CatalogueSql::OutdoorUnitByModel), {model});
    const CatalogueQuery& row = catalogue.MS_QR;
    if (row.Eof())
        throw SelectionError(SelectionMessages::NoOutdoorUnit.arg(model));
    const QString series = row.Fields(col::Series).AsString();

    TSystema updated = system;
    Selection marks = selection;
    if (!OnOutdoorUnitChosen(updated, marks, series.left(decltype(updated.Series)::Width)))
        return std::nullopt;
    takeLimitsAndPrice(updated, row);
    takeTypeAndCarried(updated, row);
    if (updated.Combined > 0)
        takeModules(updated, row, joints);
    else
        updated.ModuleCount = 1;

    system = std::move(updated);
    selection = std::move(marks);
    return series;
}

QString RefrigerantLabel(const QString& sysType)
{
    return sysType + (sysType == R22Type ? QStringLiteral(" (R22)") : QStringLiteral(" (R410)"));
}
