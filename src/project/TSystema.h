#pragma once

#include "FixedText.h"
#include "Matrix.h"
#include "TPipeNode.h"
#include "catalogue/CatalogueTables.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The 24 performance coefficients of an indoor unit: c0..c5 total capacity, c6..c11 apparatus
// dew point, c12..c17 enthalpy at the dew point, c18..c23 dew point times air-on enthalpy.
using TCoefs = std::array<Extended, 24>;

// One indoor unit. The planner keeps it in a room slot (TNum::Blocks), the quick editions in
// the system (TSystema::Blocks); PlaceName and RequiredCap belong to the quick editions only.
//
//   name here    quick editions and documents
//   Mod          UnitModel
//   Tip          UnitType
//   Ind          CapIndex
//   Total        TotalCap
//   Sensible     SensibleCap
//   Heating      HeatingCap
//   Price        UnitPrice
//   TreeNode     UnitTreeNode
//   Extra1..4    UnitValue17, UnitValue18, UnitValue32, UnitValue33
struct TBlocks {
    QString Mod;                   // model (VRVinS column 0)
    QString Tip;                   // unit type (column 1)
    FixedText<12> PlaceName;       // quick: the place the unit serves; empty = none
    double Ind = 0;                // capacity index (column 2)
    std::int32_t RequiredCap = 0;  // quick: capacity required, W; 0 = not given
    double Total = 0;              // total cooling capacity at the operating point, W
    double Sensible = 0;           // sensible cooling capacity, W
    double Heating = 0;            // kW (column 15)
    double Price = 0;              // у.е. (column 16)
    std::int32_t TreeNode = 0;     // node of the systems tree
    TCoefs Coefs{};                // columns 3–14 and 20–31
    double Extra1 = 0;             // column 17, carried
    double Extra2 = 0;             // column 18, carried
    double Extra3 = 0;             // column 32, carried
    double Extra4 = 0;             // column 33, carried
    friend bool operator==(const TBlocks&, const TBlocks&) = default;
};

// A room slot of a planner system: a room and the indoor units placed in it.
//
//   name here      documents
//   Room           RoomIndex
//   SlotHumidity   Humidity
//   Blocks         SlotUnits
struct TNum {
    std::int32_t Room = 0;          // index in Rooms
    std::int32_t TreeNode = 0;
    double SlotTotal = 0;           // W
    double SlotSensible = 0;        // W
    double SlotHumidity = 0;        // fraction
    std::vector<TBlocks> Blocks;
    std::int32_t Verdict = 0;       // 0 none, 1 insufficient, 2 slightly less, 3 optimal, 4 with margin
    std::int32_t Light = 0;         // 0 none, 1 red, 2 yellow, 3 green
    double SlotLoad = 0;            // W
    double RoomEnthalpy = 0;        // kJ/kg
    QString VerdictText;
    friend bool operator==(const TNum&, const TNum&) = default;
};

// One module of a combined outdoor unit (module k at Modules[k - 1]).
struct TOutdoorModule {
    FixedText<16> ModuleModel;  // column 22 + 3(k − 1)
    double ModuleValue1 = 0;    // column 23 + 3(k − 1): liquid diameter of its connection, mm
    double ModuleValue2 = 0;    // column 24 + 3(k − 1): gas diameter, mm
    friend bool operator==(const TOutdoorModule&, const TOutdoorModule&) = default;
};

// One system: an outdoor unit, its indoor units and their piping. The planner reaches its
// units through the room slots (Slots, with RowSlot/RowUnit for the scheme rows); the quick
// editions hold them in Blocks with their own conditions (IndoorTemp … EmptiedMark) and map
// scheme row r to Blocks[RowSlot[r]].
//
//   name here        quick editions and piping/documents
//   Name             SystemName
//   SysType          SystemType
//   Series           SystemSeries
//   MinLoad/MaxLoad  LoadPctMin/LoadPctMax
//   MaxIndexSum      IndexSumMax           MinIndexSum   IndexSumMin
//   MaxUnits         UnitsMax              MinUnits      UnitsMin
//   Links            LinkMatrix            Cells         NodeMatrix
//   HLengths         HorLength             VLengths      VerLength
//   HLiquidDia       HorLiquidDiam         HGasDia       HorGasDiam
//   VLiquidDia       VerLiquidDiam         VGasDia       VerGasDiam
//   OutdoorPos14     OutdoorText14         OutdoorPos18  ModuleJointName
//   OutdoorPos15/16  OutdoorValue15/16     OutdoorPos40/41 OutdoorValue40/41
//   OutdoorPos19/20  ModuleJointLiquidDiam/ModuleJointGasDiam
//   OutdoorPos35/37  ModuleLinkDiam/ModuleLink2Diam
//   OutdoorPos38/39  ModuleJoint4LiquidDiam/ModuleJoint4GasDiam
//   Combined         CombinedModules
//   MaxOutdoorToFar  MaxOutdoorToFarthest  MaxBranchToFar MaxBranchToFarthest
//   OptCodes         OptionCodes           OptQuantities OptionQuantities
//   OptTotal         OptionsTotal          SysPrice      SystemPrice
struct TSystema {
    explicit TSystema(int cellNameWidth = TMatrName::PlannerWidth)
        : CellNames(cellNameWidth) {}

    FixedText<20> Name;
    FixedText<25> SysType;
    FixedText<25> Series;
    std::int32_t TreeNode = 0;
    // Quick editions: the system's own conditions and units.
    double IndoorTemp = 0;            // °C, 0 = not given
    double OutdoorTemp = 0;           // °C, 0 = not given
    std::vector<TBlocks> Blocks;
    double CapacitySum = 0;           // W
    double SpareReal = 0;             // carried
    std::int32_t HumidityPct = 0;     // whole %, 0 = not given
    double IndoorAirEnthalpy = 0;     // kJ/kg
    std::int32_t EmptiedMark = 0;     // carried
    // Planner: the room slots.
    std::vector<TNum> Slots;
    FixedText<16> OutdoorModel;       // empty = no outdoor unit chosen
    double IndexSum = 0;
    std::int32_t UnitCount = 0;
    double MinLoad = 0;               // % (column 8)
    double MaxLoad = 0;               // % (column 7)
    double MaxIndexSum = 0;           // column 9
    double MinIndexSum = 0;           // column 10
    std::int32_t MaxUnits = 0;        // column 5
    std::int32_t MinUnits = 0;        // column 6
    std::uint8_t CalcEnabled = 0;     // planner: the "рассчитывать систему" box
    double OutdoorPrice = 0;          // column 11
    TMatrInt Links;
    TMatrFloat Cells;
    TMatrName CellNames;
    std::int32_t NodeCount = 0;
    std::vector<TPipeNode> Nodes;
    TMatrFloat HLengths;
    TMatrFloat VLengths;
    TMatrFloat HLiquidDia;
    TMatrFloat HGasDia;
    TMatrFloat VLiquidDia;
    TMatrFloat VGasDia;
    double MainLength = 0;
    // The main line's liquid and gas size (mm) of the last piping computation; with two or more
    // units the first joint's inlet sizes. Not kept in the project file.
    double MainLiquidDia = 0;
    double MainGasDia = 0;
    std::vector<std::int32_t> RowSlot;  // planner: slot of row r; quick: index in Blocks
    std::vector<std::int32_t> RowUnit;  // planner only: unit of row r within its slot
    FixedText<16> OutdoorPos14;
    FixedText<16> OutdoorPos18;
    double OutdoorPos15 = 0;
    double OutdoorPos16 = 0;
    double OutdoorPos19 = 0;
    double OutdoorPos20 = 0;
    double OutdoorPos35 = 0;
    double OutdoorPos37 = 0;
    std::int32_t Combined = 0;        // > 0 for a combined outdoor unit
    std::int32_t ModuleCount = 0;     // 1..4; 0 before any choice
    std::array<TOutdoorModule, 4> Modules{};
    double OutdoorPos40 = 0;
    double OutdoorPos41 = 0;
    double OutdoorPos38 = 0;
    double OutdoorPos39 = 0;
    double MaxTotalLength = 0;        // m (column 42)
    double MaxOutdoorToFar = 0;       // m (column 43)
    double MaxBranchToFar = 0;        // m (column 44)
    // The option list: what the dealer typed (or left at the catalogue's default) and what the
    // program derives. The quantities of the kits, whose items the piping computation chooses
    // (codes whose 7th character is '5'), and the total are derived; every other quantity is the
    // dealer's.
    QString OptCodes;                 // 7-character codes joined by ';'
    QString OptQuantities;
    double OptTotal = 0;
    // The kits and the total of the option list were derived from a scheme the dealer has since
    // changed, and wait for its next piping computation. Not kept in the project file: the list is
    // brought up to date before the dealer leaves the scheme.
    bool OptItemsStale = false;
    double SysPrice = 0;
    QString ProjectText;
    QString CustomerText;
    QString ExecutorText;
    friend bool operator==(const TSystema&, const TSystema&) = default;
};

using TSystemas = std::vector<TSystema>;
