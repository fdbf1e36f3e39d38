#include "RoomOperatingPoint.h"

#include "HeatGainError.h"
#include "MoistAir.h"
#include "UnitPolynomials.h"
#include "messages.h"

#include <cmath>

namespace {

using Extended = long double;

constexpr std::uint8_t FullGainRoomType = 8;

[[noreturn]] void fail(const char* text)
{
    throw HeatGainError(QString::fromUtf8(text));
}

// The room's side of the balance at room temperature tr (every value kept as a double).
struct RoomBalance {
    Extended to = 0;    // outdoor temperature
    Extended hOut = 0;  // outdoor-air enthalpy
    double D = 0;       // transmission load, W
    double G = 0;       // fresh-air dry-air flow
    double S = 0;       // sensible load, W
    double U = 0;       // 1.005 · total load at h = U − V·h
    double V = 0;
};

RoomBalance roomBalance(const TRoom& room, Extended tr)
{
    RoomBalance b;
    b.to = room.OutdoorTemp;
    b.hOut = 1.7L * b.to + room.LoadK5;
    b.D = static_cast<double>(room.LoadK1 * b.to - room.LoadK2 * tr);
    b.G = static_cast<double>(room.LoadK6 * 219293.06L * (2.5L + 0.0018L * b.to) / (b.to + 273)
                              / (1.8146L * b.to + room.LoadK5 + 1555));
    b.S = static_cast<double>(Extended(b.D) + room.LoadK4 + b.G * (b.to - tr));
    b.U = static_cast<double>(1.005L * (Extended(b.D) + room.LoadK3 + b.G * b.hOut));
    b.V = static_cast<double>(1.005L * b.G);
    return b;
}

struct Quadratic {
    double qa = 0;
    double qb = 0;
    double qc = 0;
};

// S·(h − P3(h)) = 1.005·(tr − P2(h))·Lt(h), with P4(h) for P2(h)·h, as qa·h² + qb·h + qc = 0.
Quadratic balanceQuadratic(const RoomBalance& b, const TCoefs& c, Extended tr)
{
    const Extended to = b.to;
    const Extended to2 = to * to;
    Quadratic q;
    q.qa = static_cast<double>(c[17] * b.S - c[11] * b.U + c[23] * b.V);
    q.qb = static_cast<double>((c[12] * to + c[16] - 1) * b.S - (c[6] * to + c[10]) * b.U
                               + (c[18] * to + c[22] - tr) * b.V);
    q.qc = static_cast<double>((c[13] * to2 + c[14] * to + c[15]) * b.S - (c[7] * to2 + c[8] * to + c[9] - tr) * b.U
                               + (c[19] * to2 + c[20] * to + c[21]) * b.V);
    return q;
}

// The difference of the moisture content of the room air and that at the apparatus dew
// point, each multiplied by the other's denominator: not positive means a dry coil.
double moistureTest(Extended h, Extended tr, double tadp, double hadp)
{
    return static_cast<double>((h - 1.005L * tr) * (2.5L + 0.0018L * tadp)
                               - (hadp - 1.005L * tadp) * (2.5L + 0.0018L * tr));
}

// The air-on enthalpy that balances the room and the coil; hadp is the coil's dew-point
// enthalpy at the balance root, which the frost limit uses.
double solveEnthalpy(const TRoom& room, const RoomBalance& b, const TCoefs& c, Extended tr, double& hadp)
{
    const Quadratic q = balanceQuadratic(b, c, tr);
    if (q.qa == 0)
        fail(HeatGainMessages::NoQuadraticTerm);
    const double delta = static_cast<double>(Extended(q.qb) * q.qb - 4 * Extended(q.qa) * q.qc);
    const bool twoRoots = delta > 0;
    double h = twoRoots ? static_cast<double>((-q.qb - std::sqrt(Extended(delta))) / (2 * Extended(q.qa)))
                        : static_cast<double>(-q.qb / (2 * Extended(q.qa)));
    const double tadp = static_cast<double>(GroupPoly(c.data() + 6, h, b.to));
    hadp = static_cast<double>(GroupPoly(c.data() + 12, h, b.to));
    if (twoRoots && !(moistureTest(h, tr, tadp, hadp) > 0)) {
        if (b.G == 0)
            fail(HeatGainMessages::DryCoilWithoutFreshAir);
        h = static_cast<double>(0.7L * b.to + room.LoadK5 + tr - (Extended(room.LoadK3) - room.LoadK4) / b.G);
    }
    return h;
}

// Below the saturated enthalpy at 3 °C at the dew point the coil would frost: the capacity
// is reduced by this factor.
Extended frostFactor(double h, double hadp)
{
    static const Extended hs3 = EnthalpyFromHumidity(3, 1);  // a constant, about 14.789 kJ/kg
    if (!(hs3 > hadp))
        return 1;
    if (h == hadp)
        fail(HeatGainMessages::OperatingPointOutOfRange);
    return (h - hs3) / (h - hadp);
}

double checkedValue(Extended value)
{
    const double stored = static_cast<double>(value);
    if (!std::isfinite(stored))
        fail(HeatGainMessages::OperatingPointOutOfRange);
    return stored;
}

}  // namespace

OperatingPoint RoomOperatingPoint(const TRoom& room, const TCoefs& set, double tr)
{
    const RoomBalance b = roomBalance(room, tr);
    double hadp = 0;
    const double h = checkedValue(solveEnthalpy(room, b, set, tr, hadp));
    const Extended factor = frostFactor(h, hadp);

    Extended load = AirDensityFromEnthalpy(b.to, b.hOut) * (b.hOut - h) * room.LoadK6 + b.D + room.LoadK3;
    if (room.RoomType != FullGainRoomType)
        load *= 0.7L;
    const Extended total = CoolingCapacityPoly(set, h, b.to) * factor;
    const Extended tadp = ApparatusDewPointPoly(set, h, b.to);
    const Extended coil = h - EnthalpyFromHumidity(tadp, 1);
    if (coil == 0)
        fail(HeatGainMessages::OperatingPointOutOfRange);

    OperatingPoint point;
    point.Enthalpy = h;
    point.Load = checkedValue(load);
    point.Humidity = checkedValue(HumidityFromEnthalpy(tr, h));
    point.Total = checkedValue(total);
    point.Sensible = checkedValue((tr - tadp) * 1.005L * total / coil);
    return point;
}

void RoomOperatingPoint(const Project& project, std::int32_t system, std::int32_t slot, const TCoefs& set, double tr,
                        double& enthalpy, double& load, double& humidity, double& total, double& sensible)
{
    const TNum& roomSlot = project.Systems.at(static_cast<std::size_t>(system)).Slots.at(static_cast<std::size_t>(slot));
    const OperatingPoint point =
        RoomOperatingPoint(project.Rooms.at(static_cast<std::size_t>(roomSlot.Room)), set, tr);
    enthalpy = point.Enthalpy;
    load = point.Load;
    humidity = point.Humidity;
    total = point.Total;
    sensible = point.Sensible;
}
