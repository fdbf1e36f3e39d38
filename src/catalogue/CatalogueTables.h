#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// The 80-bit extended real in which the catalogue's coefficients are held and evaluated.
using Extended = long double;

// One indoor-unit model (a row of VRVinS). Texts are cut to their widths: Mod 16, Tip 30,
// Text19 250, Text34 15.
struct TIndoorModel {
    QString Mod;                    // model
    QString Tip;                    // unit type name
    Extended Ind = 0;               // capacity index
    std::array<Extended, 24> Coefs{};  // c0..c5 capacity, c6..c11 apparatus dew point, c12..c23 carried
    double Heating = 0;             // heating capacity, kW
    double Price = 0;               // у.е.
    double Extra1 = 0, Extra2 = 0;  // carried with a placed unit
    QString Text19;                 // empty when the catalogue cell is empty
    double Extra3 = 0, Extra4 = 0;  // carried with a placed unit
    QString Text34;
};

// The nine performance rows of one outdoor model (VRVoutSs): Rows[k - 1] holds the capacity
// polynomial's c0..c5 at the planned load 40 + 10·k % (50 … 130 %).
struct TOutdoorPerf {
    QString Mod;  // at most 16 characters
    std::array<std::array<Extended, 6>, 9> Rows{};
};

// One adapter supplied with a branch joint (a Reducer row).
struct TReducerRec {
    std::uint8_t Type = 0;  // 1 liquid, 2 gas (the low byte of the column)
    double OD = 0;          // outer diameter, joint side, mm
    double ID = 0;          // inner diameter, pipe side, mm
    std::int32_t Numb = 0;  // adapter slot of the joint, from 0
};

// The adapters of one branch-joint group, in table order.
struct TPereh {
    std::vector<TReducerRec> Adapters;
};

// The port sizes a branch-joint group takes directly (Refnet): Diameters[line - 1][port - 1],
// line 1 liquid / 2 gas, port 1..3, each list in table order (mm).
struct TRefn {
    std::array<std::array<std::vector<double>, 3>, 2> Diameters;
};

// One joint size adapter (a NewReducer row). Also known as AdapterCode / PipeSideDiam /
// JointSideDiam.
struct TNewReducerRec {
    QString Code;         // at most 7 characters
    double PipeDia = 0;   // diameter on the pipe side, mm
    double JointDia = 0;  // diameter on the joint side, mm
};
using TNewRefn = std::vector<TNewReducerRec>;

// The catalogue tables held in memory for the program's lifetime. Perehs and Refns hold
// element g - 1 for branch-joint group g.
struct CatalogueTables {
    std::vector<TIndoorModel> IndoorModels;
    std::vector<TOutdoorPerf> OutdoorPerfs;
    std::vector<TPereh> Perehs;
    std::vector<TRefn> Refns;
    TNewRefn NewRefns;
};

// The first row of `model` among the indoor models; null when there is none.
inline const TIndoorModel* FindIndoorModel(const std::vector<TIndoorModel>& models, const QString& model)
{
    const auto row = std::find_if(models.begin(), models.end(), [&](const TIndoorModel& m) { return m.Mod == model; });
    return row == models.end() ? nullptr : &*row;
}
