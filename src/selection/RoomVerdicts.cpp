#include "RoomVerdicts.h"

#include "IndoorRating.h"
#include "RatingGrades.h"
#include "SelectionError.h"
#include "SystemRecords.h"
#include "heatgain/MoistAir.h"
#include "heatgain/RoomOperatingPoint.h"
#include "heatgain/UnitPolynomials.h"
#include "messages.h"
#include "platform/NumberFormat.h"

#include <vector>

namespace {

constexpr Extended HumidLimit = 0.8L;  // relative humidity of the room air
constexpr Extended ColdLimit = -0.5L;  // apparatus dew point, °C
constexpr double WarmerBy = 2;         // K: the second test of a slot that does not hold its room

// The evaluation of one system on a copy of its slots; the project is only read.
struct Evaluation {
    const Project& project;
    const CatalogueTables& tables;
    std::int32_t systemIndex;
    const TSystema& system;
    std::vector<TNum> copy;        // the working copy of the slots, stored when everything succeeded
    std::vector<double> passOne;   // each slot's capacity at its operating point, W
    double sumQ = 0;               // the system's indoor capacity, W
    double mean = 0;               // its capacity-weighted mean air-on enthalpy, kJ/kg
    double load = 0;               // planned load of the outdoor unit, %
    int lo = 0;                    // lower of the two outdoor rows, %
    Extended outdoorTemp = 0;      // the outdoor temperature of the project
};

[[noreturn]] void cannotRate(const TSystema& system)
{
    throw SelectionError(SelectionMessages::CannotRate.arg(system.Name.text()));
}

const TRoom& roomOf(const Project& project, const TNum& slot)
{
    return project.Rooms.at(static_cast<std::size_t>(slot.Room));
}

std::vector<const TCoefs*> unitSets(const TNum& slot)
{
    std::vector<const TCoefs*> sets;
    for (const TBlocks& unit : slot.Blocks)
        sets.push_back(&unit.Coefs);
    return sets;
}

CoilChoice coilOf(const TNum& slot, const TRoom& room, Extended t)
{
    return ChooseCoil(unitSets(slot), t, room.OutdoorTemp);
}

// Pass 1 for a slot with units: its operating point with the coldest coil, every unit's
// capacities there and the slot's sums.
void rateAtOperatingPoint(Evaluation& e, std::size_t j)
{
    TNum& slot = e.copy[j];
    const TRoom& room = roomOf(e.project, slot);
    const std::size_t k = coilOf(slot, room, room.RoomTemp).index;
    TBlocks& coil = slot.Blocks[k];
    RoomOperatingPoint(e.project, e.systemIndex, static_cast<std::int32_t>(j), coil.Coefs, room.RoomTemp,
                       slot.RoomEnthalpy, slot.SlotLoad, slot.SlotHumidity, coil.Total, coil.Sensible);
    coil.Total *= 1000;
    coil.Sensible *= 1000;
    slot.SlotTotal = coil.Total;
    slot.SlotSensible = coil.Sensible;
    for (std::size_t m = 0; m < slot.Blocks.size(); ++m) {
        if (m == k)
            continue;
        TBlocks& unit = slot.Blocks[m];
        unit.Total = static_cast<double>(1000 * CoolingCapacityPoly(unit.Coefs, slot.RoomEnthalpy, room.OutdoorTemp));
        unit.Sensible = static_cast<double>(1000 * Qshc_nIT(e.project, unit.Coefs, slot.Room, slot.RoomEnthalpy));
        slot.SlotTotal += unit.Total;
        slot.SlotSensible += unit.Sensible;
    }
}

// Pass 1 over all slots; the system's capacity and mean air-on enthalpy.
void firstPass(Evaluation& e)
{
    double sumQh = 0;
    for (std::size_t j = 0; j < e.copy.size(); ++j) {
        TNum& slot = e.copy[j];
        if (slot.Blocks.empty()) {
            MarkSlotWithoutUnits(slot);
            continue;
        }
        rateAtOperatingPoint(e, j);
        e.passOne[j] = slot.SlotTotal;
        e.sumQ += slot.SlotTotal;
        sumQh += slot.SlotTotal * Extended(slot.RoomEnthalpy);
    }
    if (e.sumQ == 0)
        cannotRate(e.system);
    e.mean = static_cast<double>(sumQh / e.sumQ);
}

// The planned load of the outdoor unit and the lower of its two rows. The rows run from 50 to
// 130 %: a load from 40 % counts as 50 %, one from 130 % to below 140 % as 130 % between the
// rows for 120 and 130 %; loads further out find no rows (SelectionError).
void plannedLoad(Evaluation& e)
{
    if (e.system.MaxIndexSum == 0)
        cannotRate(e.system);
    e.load = static_cast<double>(Extended(e.system.IndexSum) * e.system.MaxLoad / e.system.MaxIndexSum);
    e.lo = static_cast<int>(10 * Trunc(e.load / 10));
    if (e.lo == 40) {
        e.lo = 50;
        e.load = 50;
    } else if (e.lo == 130) {
        e.lo = 120;
        e.load = 130;
    }
    e.outdoorTemp = roomOf(e.project, e.copy.front()).OutdoorTemp;
}

Extended outdoorCapacity(const Evaluation& e, Extended mean)
{
    return OutdoorCapacity(e.tables.OutdoorPerfs, e.system.OutdoorModel.text(), e.load, e.lo, mean, e.outdoorTemp);
}

void scaleCapacities(TNum& slot, double factor)
{
    slot.SlotTotal *= factor;
    slot.SlotSensible *= factor;
    for (TBlocks& unit : slot.Blocks) {
        unit.Total *= factor;
        unit.Sensible *= factor;
    }
}

// The slot 2 K warmer: whether its units hold the room there, and why not.
struct Warmer {
    Extended humidity = 0;
    Extended dewPoint = 0;
    double enthalpy = 0;  // air-on enthalpy, kJ/kg
    double capacity = 0;  // W, after the outdoor correction
    double load = 0;      // W
};

// The slot's units 2 K warmer, with their capacity before the outdoor correction.
Warmer slotWarmer(const Evaluation& e, std::size_t j)
{
    const TNum& slot = e.copy[j];
    const TRoom& room = roomOf(e.project, slot);
    const double t2 = room.RoomTemp + WarmerBy;
    const CoilChoice coil = coilOf(slot, room, t2);
    OperatingPoint p;
    RoomOperatingPoint(e.project, e.systemIndex, static_cast<std::int32_t>(j), slot.Blocks[coil.index].Coefs, t2,
                       p.Enthalpy, p.Load, p.Humidity, p.Total, p.Sensible);
    Warmer w{HumidityFromEnthalpy(t2, p.Enthalpy), coil.dewPoint, p.Enthalpy,
             static_cast<double>(1000 * Extended(p.Total)), p.Load};
    for (std::size_t m = 0; m < slot.Blocks.size(); ++m)
        if (m != coil.index)
            w.capacity += 1000 * CoolingCapacityPoly(slot.Blocks[m].Coefs, p.Enthalpy, room.OutdoorTemp);
    return w;
}

// The outdoor factor with slot j's part of pass 1 replaced by its part 2 K warmer.
double warmerFactor(const Evaluation& e, std::size_t j, const Warmer& w)
{
    const double q0 = e.passOne[j];
    const double sumQ2 = e.sumQ - q0 + w.capacity;
    if (sumQ2 == 0)
        cannotRate(e.system);
    const Extended weighted = Extended(e.mean) * e.sumQ - q0 * Extended(e.copy[j].RoomEnthalpy)
                              + w.capacity * Extended(w.enthalpy);
    return OutdoorFactor(sumQ2, outdoorCapacity(e, weighted / sumQ2));
}

Warmer atWarmer(const Evaluation& e, std::size_t j)
{
    Warmer w = slotWarmer(e, j);
    w.capacity *= warmerFactor(e, j, w);
    return w;
}

void setVerdict(TNum& slot, std::int32_t verdict, std::int32_t light)
{
    slot.Verdict = verdict;
    slot.Light = light;
}

// Pass 2 for a slot with units: the outdoor correction and the verdict.
void judgeSlot(Evaluation& e, std::size_t j, double factor)
{
    TNum& slot = e.copy[j];
    const TRoom& room = roomOf(e.project, slot);
    const Extended dewPoint = coilOf(slot, room, room.RoomTemp).dewPoint;
    scaleCapacities(slot, factor);
    const Extended humidity = HumidityFromEnthalpy(room.RoomTemp, slot.RoomEnthalpy);
    if (humidity < HumidLimit && dewPoint > ColdLimit && slot.SlotTotal > slot.SlotLoad) {
        setVerdict(slot, GradeByMargin(slot.SlotTotal, slot.SlotLoad), 3);
        slot.VerdictText = slot.Verdict == 3 ? SelectionMessages::Optimal : SelectionMessages::WithMargin;
        return;
    }
    const Warmer w = atWarmer(e, j);
    if (w.humidity < HumidLimit && w.dewPoint > ColdLimit && w.capacity > w.load) {
        setVerdict(slot, 2, 2);
        slot.VerdictText = ShortfallText(humidity > HumidLimit, dewPoint <= ColdLimit, slot.SlotTotal < slot.SlotLoad,
                                         {SelectionMessages::HumidH2, SelectionMessages::ColdE2,
                                          SelectionMessages::ShortC2},
                                         slot.VerdictText);
    } else {
        setVerdict(slot, 1, 1);
        slot.VerdictText = ShortfallText(w.humidity > HumidLimit, w.dewPoint <= ColdLimit, w.capacity < w.load,
                                         {SelectionMessages::HumidH1, SelectionMessages::ColdE1,
                                          SelectionMessages::ShortC1},
                                         slot.VerdictText);
    }
}

// ---- The information panel ----

const QString NeutralLight = QStringLiteral("svetof_.bmp");

// A capacity in W as kW with two decimals.
QString kilowatts(const NumberFormat& numbers, Extended watts)
{
    return numbers.toText(Extended(Round(watts / 10)) / 100);
}

QString percent(const NumberFormat& numbers, Extended fraction)
{
    return numbers.toText(Round(fraction * 100));
}

// The light of the slot's verdict, with the texts that go with lights 1 and 2.
void showLight(SlotPanelTexts& panel, const TNum& slot, const TRoom& room, const NumberFormat& numbers)
{
    const QString warmer = numbers.toText(Extended(room.RoomTemp) + WarmerBy);
    switch (slot.Light) {
    case 1:
        panel.light = QStringLiteral("svetof_k.bmp");
        panel.Edit16.clear();
        panel.Edit30 = QStringLiteral(">") + warmer;
        break;
    case 2:
        panel.light = QStringLiteral("svetof_zhl.bmp");
        panel.Edit16 = QStringLiteral("~") + percent(numbers, slot.SlotHumidity);
        panel.Edit30 = numbers.toText(room.RoomTemp) + QStringLiteral(" - ") + warmer;
        break;
    case 3:
        panel.light = QStringLiteral("svetof_z.bmp");
        break;
    default:
        break;
    }
}

void showSlot(SlotPanelTexts& panel, const Project& project, const TNum& slot, bool calculationTicked,
              const NumberFormat& numbers)
{
    const TRoom& room = roomOf(project, slot);
    panel.Edit12 = kilowatts(numbers, room.TotalGain);
    panel.Edit4 = numbers.toText(room.OutdoorTemp);
    panel.Edit5 = panel.Edit29 = panel.Edit30 = numbers.toText(room.RoomTemp);
    if (!slot.Blocks.empty() && calculationTicked) {
        panel.Edit12 = kilowatts(numbers, slot.SlotLoad);
        panel.Edit14 = kilowatts(numbers, slot.SlotTotal);
        panel.Edit16 = percent(numbers, slot.SlotHumidity);
    }
    showLight(panel, slot, room, numbers);
    panel.memoSet = true;
    panel.memo = slot.VerdictText;
}

}  // namespace

void CzvPom(Project& project, const CatalogueTables& tables, std::int32_t system)
{
    const TSystema& sys = project.Systems.at(static_cast<std::size_t>(system));
    Evaluation e{project, tables, system, sys, sys.Slots, std::vector<double>(sys.Slots.size(), 0.0)};
    firstPass(e);
    plannedLoad(e);
    const double factor = OutdoorFactor(e.sumQ, outdoorCapacity(e, e.mean));
    for (std::size_t j = 0; j < e.copy.size(); ++j)
        if (!e.copy[j].Blocks.empty())
            judgeSlot(e, j, factor);
    project.Systems[static_cast<std::size_t>(system)].Slots = std::move(e.copy);
}

SlotPanelTexts OtbrSysTexts(const Project& project, std::int32_t system, std::int32_t slot, bool calculationTicked,
                            const NumberFormat& numbers)
{
    SlotPanelTexts panel;
    panel.Edit17 = QStringLiteral("50");
    panel.light = NeutralLight;
    if (system >= 0 && slot >= 0) {
        const TSystema& sys = project.Systems.at(static_cast<std::size_t>(system));
        if (!sys.Slots.empty())
            showSlot(panel, project, sys.Slots.at(static_cast<std::size_t>(slot)), calculationTicked, numbers);
    }
    if (!calculationTicked)
        panel.light = NeutralLight;
    return panel;
}
