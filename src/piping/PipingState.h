#pragma once

#include "SchemeBuffers.h"
#include "TRefnetRule.h"
#include "platform/NumberFormat.h"

#include <QString>

#include <array>
#include <vector>

// One class of the additional refrigerant charge: the summed liquid-pipe length of a system
// whose liquid diameter falls into the class, and the charge per metre of that pipe.
struct TChargeClass {
    double Length = 0;      // m
    double KgPerMetre = 0;  // kg/m
};

// Classes 0 … 7: liquid diameters 6.4, 9.5, 12.7, 15.9, 19.1, 22.2, 25.4 and 28.6 mm.
using TChargeTable = std::array<TChargeClass, 8>;

// What the piping computation leaves behind besides the system's own fields, owned by the
// caller (the main window) and passed to every computation. Each computation replaces the
// items, the rules and the joint names as a whole, only when it succeeds.
struct PipingState {
    explicit PipingState(NumberFormat numbers = NumberFormat()) : Numbers(numbers) {}

    NumberFormat Numbers;       // the system's decimal separator, for the quantities
    int SchemeScale = 1;        // 1 full size, 2 half size (the drawing's)
    TRefnetRules RefnetRules;   // the rules of the series last computed
    // The chosen items: 7-character codes joined by ';' (none after the last) and their
    // quantities at the same positions: metres of pipe, or the number of joints and adapters.
    QString SchemeCodes;
    QString SchemeQuantities;
    // The name of each node's joint rule, node k at [k - 1], for the scheme's labels.
    std::vector<QString> JointNames;
    TChargeTable ChargeTable{};  // filled by SumPipeLengthsByDiameter
    SchemeBuffers Buffers;       // the computation's working storage, reused by the next one
};
