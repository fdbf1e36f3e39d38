#include "IndoorRating.h"

#include "RatingGrades.h"
#include "SelectionError.h"
#include "heatgain/HeatGainError.h"
#include "heatgain/MoistAir.h"
#include "heatgain/RoomOperatingPoint.h"
#include "heatgain/UnitPolynomials.h"
#include "heatgain/messages.h"
#include "messages.h"
#include "platform/NumberFormat.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

const std::array<std::array<Extended, 6>, 9> ReferenceOutdoorRows = {{
    {1e-15L, 1e-15L, 9.8e-14L, -649.745065820307L, 50.2409374634087L, -0.203712184043401L},
    {1e-15L, 2e-15L, 1.15e-13L, -779.894123467736L, 60.2933362716789L, -0.244467883587874L},
    {1e-15L, 2e-15L, 1.36e-13L, -909.954465264346L, 70.3470240545356L, -0.285268346436766L},
    {-0.157225729242044L, -0.03539897507159L, 8.6538478129995L, -1570.78166182245L, 100.262927749361L,
     -0.501783663047771L},
    {-0.241285236071498L, 0.032143879546812L, 7.53432572562075L, -2224.65836254745L, 137.475655828077L,
     -0.832447490561917L},
    {-0.648863208750987L, -0.121911230436195L, 32.4357234629406L, -3071.6042382706L, 166.972495463121L,
     -0.977921791395769L},
    {-0.575601749412391L, 0.095723385797993L, 13.1171993849714L, -3277.74798518958L, 197.083380312943L,
     -1.30463559589714L},
    {-0.629913313734357L, 0.0435517504508147L, 16.5014162111958L, -3294.58890144149L, 203.599499760842L,
     -1.36594910658609L},
    {-0.630728204746781L, 0.198189977228274L, 5.88742283050079L, -2277.2609455299L, 178.842505075962L,
     -1.17749020000652L},
}};

namespace {

using Sets = std::vector<const TCoefs*>;

constexpr std::size_t NoSet = std::numeric_limits<std::size_t>::max();
constexpr Extended HumidLimit = 0.8L;  // relative humidity of the room air
constexpr Extended ColdLimit = -0.5L;  // apparatus dew point, °C
constexpr double WarmerBy = 2;         // K: the second test of a slot that does not hold its room

[[noreturn]] void cannotRate(const TSystema& system)
{
    throw SelectionError(SelectionMessages::CannotRate.arg(system.Name.text()));
}

// num / den, or SelectionError for the system when den is zero.
Extended divideFor(const TSystema& system, Extended num, Extended den)
{
    if (den == 0)
        cannotRate(system);
    return num / den;
}

Extended capacityW(std::span<const Extended> set, Extended h, Extended to)
{
    return 1000 * CoolingCapacityPoly(set, h, to);
}

// The slot a candidate is rated for: its records and the list S of coefficient sets (the
// candidate first, then the slot's units in order but the replaced one).
struct RatedSlot {
    const Project& project;
    std::int32_t systemIndex;
    std::int32_t slotIndex;
    const TSystema& system;
    const TNum& slot;
    const TRoom& room;
    std::int32_t replaced;
    double ind;
    Sets sets;
};

const TSystema& systemAt(const Project& project, std::int32_t system)
{
    return project.Systems.at(static_cast<std::size_t>(system));
}

const TNum& slotAt(const Project& project, std::int32_t system, std::int32_t slot)
{
    return systemAt(project, system).Slots.at(static_cast<std::size_t>(slot));
}

const TRoom& roomAt(const Project& project, std::int32_t room)
{
    return project.Rooms.at(static_cast<std::size_t>(room));
}

RatedSlot ratedSlot(const Project& project, const TCoefs& candidate, std::int32_t system, std::int32_t slot,
                    std::int32_t replaced, double ind)
{
    const TNum& num = slotAt(project, system, slot);
    if (replaced >= 0)
        (void)num.Blocks.at(static_cast<std::size_t>(replaced));
    RatedSlot rated{project, system, slot, systemAt(project, system), num, roomAt(project, num.Room),
                    replaced, ind, {}};
    rated.sets.push_back(&candidate);
    for (std::size_t m = 0; m < num.Blocks.size(); ++m)
        if (static_cast<std::int32_t>(m) != replaced)
            rated.sets.push_back(&num.Blocks[m].Coefs);
    return rated;
}

// The sum of the capacities in W of `sets` at h, all but the one at `skip`, added to `start`.
double capacitySum(const Sets& sets, Extended h, Extended to, std::size_t skip = NoSet, double start = 0)
{
    double sum = start;
    for (std::size_t s = 0; s < sets.size(); ++s)
        if (s != skip)
            sum += capacityW(*sets[s], h, to);
    return sum;
}

// The sum of the capacity indices of the slot's units but the replaced one.
double slotIndexSum(const RatedSlot& rated)
{
    double sum = 0;
    for (std::size_t m = 0; m < rated.slot.Blocks.size(); ++m)
        if (static_cast<std::int32_t>(m) != rated.replaced)
            sum += rated.slot.Blocks[m].Ind;
    return sum;
}

double replacedInd(const RatedSlot& rated)
{
    return rated.replaced >= 0 ? rated.slot.Blocks[static_cast<std::size_t>(rated.replaced)].Ind : 0;
}

// The operating point of the slot at room temperature t with the coil chosen from S.
struct SetsPoint {
    CoilChoice coil;
    OperatingPoint point;
};

SetsPoint pointOfSets(const RatedSlot& rated, double t)
{
    SetsPoint at;
    at.coil = ChooseCoil(rated.sets, t, rated.room.OutdoorTemp);
    OperatingPoint& p = at.point;
    RoomOperatingPoint(rated.project, rated.systemIndex, rated.slotIndex, *rated.sets[at.coil.index], t, p.Enthalpy,
                       p.Load, p.Humidity, p.Total, p.Sensible);
    return at;
}

// Whether the room air at (t, h) and the chosen coil stay in the unit's working range.
bool inRange(Extended t, Extended h, Extended dewPoint)
{
    return HumidityFromEnthalpy(t, h) < HumidLimit && dewPoint > ColdLimit;
}

// ---- Rating with the reference outdoor unit (the system is not calculated) ----

struct Reference {
    const std::array<Extended, 6>& row;  // the reference unit's capacity at the planned load
    Extended planned;                    // planned load, %
};

// The slot's share in W of what the reference unit delivers (qref W) at the planned load.
Extended referenceShare(const Reference& ref, Extended qref, double indSum)
{
    return qref * ReferenceLoad * indSum / (ref.planned * ReferenceIndexSum);
}

// The status at 2 K above the room temperature: 5 when the room air or the coil leave the
// working range there, 2 when the slot holds the room there, 1 when it does not.
std::int32_t warmerStatusWithReference(const RatedSlot& rated, const Reference& ref, double indSum)
{
    const double t2 = rated.room.RoomTemp + WarmerBy;
    const Extended to = rated.room.OutdoorTemp;
    const SetsPoint at = pointOfSets(rated, t2);
    const Extended h = at.point.Enthalpy;
    const double qsum = capacitySum(rated.sets, h, to);
    const Extended qshare = referenceShare(ref, capacityW(ref.row, h, to), indSum);
    if (!inRange(t2, h, at.coil.dewPoint))
        return 5;
    return std::min<Extended>(qsum, qshare) > at.point.Load ? 2 : 1;
}

// The candidate's factor and the slot's capacity in W at the operating point: while the
// reference unit delivers at least what the candidate asks of it per index, all of S at full
// capacity; otherwise the slot's share of the reference unit.
struct ReferenceLimit {
    double factor = 1;
    double slotCapacity = 0;
};

ReferenceLimit referenceLimit(const RatedSlot& rated, const Reference& ref, const SetsPoint& at, double indSum)
{
    const Extended h = at.point.Enthalpy;
    const Extended to = rated.room.OutdoorTemp;
    const Extended qc = capacityW(*rated.sets[0], h, to);
    const Extended qref = capacityW(ref.row, h, to);
    const Extended asked = qc * ref.planned * ReferenceIndexSum;
    const Extended qdem = divideFor(rated.system, asked, ReferenceLoad * Extended(rated.ind));
    ReferenceLimit limit;
    if (qref >= qdem) {
        limit.slotCapacity = capacitySum(rated.sets, h, to, 0, static_cast<double>(qc));
    } else {
        limit.factor = static_cast<double>(qref / qdem);
        limit.slotCapacity = static_cast<double>(referenceShare(ref, qref, indSum));
    }
    return limit;
}

CandidateRating rateWithReference(const RatedSlot& rated, std::int32_t item)
{
    if (item < 0 || item >= static_cast<std::int32_t>(ReferenceOutdoorRows.size()))
        throw SelectionError(SelectionMessages::NoPlannedLoad);
    const Reference ref{ReferenceOutdoorRows[static_cast<std::size_t>(item)], 50 + 10 * Extended(item)};
    const SetsPoint at = pointOfSets(rated, rated.room.RoomTemp);
    const double indSum = slotIndexSum(rated) + rated.ind;
    const ReferenceLimit limit = referenceLimit(rated, ref, at, indSum);

    CandidateRating rating;
    rating.factor = limit.factor;
    const Extended gain = rated.room.TotalGain;
    if (inRange(rated.room.RoomTemp, at.point.Enthalpy, at.coil.dewPoint) && limit.slotCapacity > gain)
        rating.status = GradeBySize(limit.slotCapacity, gain);
    else
        rating.status = warmerStatusWithReference(rated, ref, indSum);
    return rating;
}

// ---- Rating with the system's own outdoor unit (the system is calculated) ----

// The rated slot at its room temperature: the operating point with the coil chosen from S
// and the capacity in W of all of S there.
struct SlotAtPoint {
    SetsPoint at;
    double capacity = 0;
};

SlotAtPoint slotAtPoint(const RatedSlot& rated, double t)
{
    SlotAtPoint s;
    s.at = pointOfSets(rated, t);
    const double own = static_cast<double>(1000 * Extended(s.at.point.Total));
    s.capacity = capacitySum(rated.sets, s.at.point.Enthalpy, rated.room.OutdoorTemp, s.at.coil.index, own);
    return s;
}

// The capacity in W of a slot's placed units at enthalpy h in their room.
double placedCapacity(const Project& project, const TNum& slot, Extended h)
{
    const Extended to = roomAt(project, slot.Room).OutdoorTemp;
    double sum = 0;
    for (const TBlocks& unit : slot.Blocks)
        sum += capacityW(unit.Coefs, h, to);
    return sum;
}

// The system's indoor capacity and its capacity-weighted mean air-on enthalpy, with the
// rated slot at its point and every other slot with units at its stored enthalpy.
struct SystemFlow {
    double sumQ = 0;
    double sumQh = 0;
    double mean = 0;  // mean air-on enthalpy, kJ/kg
};

SystemFlow systemFlow(const RatedSlot& rated, const SlotAtPoint& given)
{
    SystemFlow flow;
    for (std::size_t j = 0; j < rated.system.Slots.size(); ++j) {
        const TNum& slot = rated.system.Slots[j];
        const bool isGiven = static_cast<std::int32_t>(j) == rated.slotIndex;
        if (!isGiven && slot.Blocks.empty())
            continue;
        const double h = isGiven ? given.at.point.Enthalpy : slot.RoomEnthalpy;
        const double q = isGiven ? given.capacity : placedCapacity(rated.project, slot, h);
        flow.sumQ += q;
        flow.sumQh += q * Extended(h);
    }
    flow.mean = static_cast<double>(divideFor(rated.system, flow.sumQh, flow.sumQ));
    return flow;
}

// The planned load of the outdoor unit in % and the band of its rows around it.
struct LoadBand {
    double load = 0;
    int lo = 0;
};

Extended outdoorCapacity(const RatedSlot& rated, const CatalogueTables& tables, const LoadBand& band, Extended h)
{
    return OutdoorCapacity(tables.OutdoorPerfs, rated.system.OutdoorModel.text(), band.load, band.lo, h,
                           rated.room.OutdoorTemp);
}

// The system's mean air-on enthalpy with the rated slot's part (capacity and enthalpy at its
// point) replaced by its part 2 K warmer, whose capacity sums to sumQ2.
Extended warmerMean(const RatedSlot& rated, const SystemFlow& flow, const SlotAtPoint& given, const SlotAtPoint& warm,
                    double sumQ2)
{
    const Extended weighted = Extended(flow.mean) * flow.sumQ - given.capacity * Extended(given.at.point.Enthalpy)
                              + warm.capacity * Extended(warm.at.point.Enthalpy);
    return divideFor(rated.system, weighted, sumQ2);
}

// The status at 2 K above the room temperature, with the rated slot's part of the system
// replaced by its part there: 2 when the slot holds the room there, 1 otherwise.
std::int32_t warmerStatusWithOutdoor(const RatedSlot& rated, const CatalogueTables& tables, const LoadBand& band,
                                     const SystemFlow& flow, const SlotAtPoint& given)
{
    const double t2 = rated.room.RoomTemp + WarmerBy;
    const SlotAtPoint warm = slotAtPoint(rated, t2);
    const double sumQ2 = flow.sumQ - given.capacity + warm.capacity;
    const Extended mean2 = warmerMean(rated, flow, given, warm, sumQ2);
    const double factor2 = OutdoorFactor(sumQ2, outdoorCapacity(rated, tables, band, mean2));
    const bool holds = warm.capacity * Extended(factor2) > warm.at.point.Load;
    return inRange(t2, warm.at.point.Enthalpy, warm.at.coil.dewPoint) && holds ? 2 : 1;
}

// The planned load of the outdoor unit with the candidate in place of the replaced unit, %.
double plannedLoad(const RatedSlot& rated)
{
    const TSystema& system = rated.system;
    const Extended indexSum = Extended(system.IndexSum) - replacedInd(rated) + rated.ind;
    return static_cast<double>(divideFor(system, indexSum * system.MaxLoad, system.MaxIndexSum));
}

CandidateRating rateWithOutdoor(const RatedSlot& rated, const CatalogueTables& tables)
{
    const SlotAtPoint given = slotAtPoint(rated, rated.room.RoomTemp);
    const SystemFlow flow = systemFlow(rated, given);
    LoadBand band;
    band.load = plannedLoad(rated);
    if (band.load <= rated.system.MinLoad || band.load >= rated.system.MaxLoad)
        return {5, 1};
    band.lo = static_cast<int>(10 * Trunc(band.load / 10));

    CandidateRating rating;
    rating.factor = OutdoorFactor(flow.sumQ, outdoorCapacity(rated, tables, band, flow.mean));
    const OperatingPoint& p = given.at.point;
    const Extended delivered = given.capacity * Extended(rating.factor);
    if (inRange(rated.room.RoomTemp, p.Enthalpy, given.at.coil.dewPoint) && delivered > p.Load)
        rating.status = GradeByMargin(delivered, p.Load);
    else
        rating.status = warmerStatusWithOutdoor(rated, tables, band, flow, given);
    return rating;
}

}  // namespace

CoilChoice ChooseCoil(std::span<const TCoefs* const> sets, Extended t, Extended outdoorTemp)
{
    if (sets.empty())
        throw std::invalid_argument("the coil is chosen from at least one coefficient set");
    const Extended h50 = EnthalpyFromHumidity(t, 0.5L);
    CoilChoice choice;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const Extended dewPoint = ApparatusDewPointPoly(*sets[s], h50, outdoorTemp);
        if (s == 0 || dewPoint < choice.dewPoint)
            choice = {s, dewPoint};
    }
    return choice;
}

std::int32_t Bl_Fi100(const Project& project, std::int32_t system, std::int32_t slot, double t)
{
    const TNum& num = slotAt(project, system, slot);
    if (num.Blocks.empty())
        cannotRate(systemAt(project, system));
    Sets sets;
    for (const TBlocks& unit : num.Blocks)
        sets.push_back(&unit.Coefs);
    return static_cast<std::int32_t>(ChooseCoil(sets, t, roomAt(project, num.Room).OutdoorTemp).index);
}

double Ir_Fi100(const Project& project, const TCoefs& set, std::int32_t system, std::int32_t slot)
{
    const RatedSlot rated = ratedSlot(project, set, system, slot, -1, 0);
    return pointOfSets(rated, rated.room.RoomTemp).point.Enthalpy;
}

Extended Qtc(const Project& project, const TCoefs& set, std::int32_t system, std::int32_t slot, double h)
{
    const TNum& num = slotAt(project, system, slot);
    return capacityW(set, h, roomAt(project, num.Room).OutdoorTemp);
}

Extended Qshc(const Project& project, const TCoefs& set, std::int32_t room, double h)
{
    const TRoom& r = roomAt(project, room);
    const Extended to = r.OutdoorTemp;
    const Extended total = CoolingCapacityPoly(set, h, to);
    const Extended tadp = ApparatusDewPointPoly(set, h, to);
    const Extended coil = h - EnthalpyFromHumidity(tadp, 1);
    if (coil == 0)
        throw HeatGainError(QString::fromUtf8(HeatGainMessages::OperatingPointOutOfRange));
    return (r.RoomTemp - tadp) * 1.005L * total / coil;
}

CandidateRating CzvKond(const Project& project, const CatalogueTables& tables, const TCoefs& set,
                        std::int32_t system, std::int32_t slot, std::int32_t replaced, double ind,
                        const RatingConditions& conditions)
{
    const RatedSlot rated = ratedSlot(project, set, system, slot, replaced, ind);
    if (conditions.systemCalculated)
        return rateWithOutdoor(rated, tables);
    return rateWithReference(rated, conditions.plannedLoadItem);
}

const std::array<Extended, 6>& OutdoorRowForLoad(const std::vector<TOutdoorPerf>& perfs, const QString& model,
                                                 int load)
{
    const auto perf =
        std::find_if(perfs.begin(), perfs.end(), [&](const TOutdoorPerf& p) { return p.Mod == model; });
    if (perf == perfs.end())
        throw SelectionError(SelectionMessages::NoOutdoorRows.arg(model));
    if (load < 50 || load > 130 || load % 10 != 0)
        throw SelectionError(SelectionMessages::NoRowForLoad.arg(model).arg(load));
    return perf->Rows[static_cast<std::size_t>((load - 50) / 10)];
}
