/*
 * Checks that a system's pipe lengths are entered and sums those lengths into eight charge classes
 * keyed by liquid pipe diameter, from which the additional refrigerant charge follows.
 * SumPipeLengthsByDiameter fills a fresh table from the vertical and horizontal matrices and the
 * main line, and copies it over the caller's table only when every length-carrying diameter
 * matched a class.
 */
#include "RefrigerantCharge.h"

#include "PipePathMeasures.h"
#include "PipingError.h"
#include "messages.h"

namespace {

struct ChargeClassKey {
    int key;  // Round(liquid diameter · 10)
    double kgPerMetre;
};

constexpr std::array<ChargeClassKey, 8> ChargeClasses{{
    {64, 0.022}, {95, 0.057}, {127, 0.11}, {159, 0.17}, {191, 0.26}, {222, 0.36}, {254, 0.52}, {286, 0.68},
}};

void addLength(TChargeTable& table, double liquidDiameter, double length)
{
    // Diameters are matched in rounded tenths: 9.52 gives 95.2, matched to key 95.
    const long long key = Round(liquidDiameter * 10);
    for (std::size_t k = 0; k < ChargeClasses.size(); ++k) {
        if (ChargeClasses[k].key == key) {
            table[k].Length += length;
            return;
        }
    }
    // A diameter in no class is an error only when it carries length, so a main line of length 0
    // with an unknown size is skipped.
    if (length > 0)
        throw PipingError(QString::fromUtf8(PipingMessages::NoChargeClass).arg(liquidDiameter));
}

void addMatrix(TChargeTable& table, const TMatrFloat& lengths, const TMatrFloat& diameters)
{
    for (int k = 0; k < lengths.rowCount(); ++k)
        for (int j = 0; j < lengths.columnCount(); ++j)
            if (lengths[k][j] > 0)
                addLength(table, diameters[k][j], lengths[k][j]);
}

double mainLineLiquidDiameter(const TSystema& s)
{
    // The main line's size is the last node's port 2 liquid size when the node list holds
    // NodeCount entries; otherwise, as with no nodes, MainLiquidDia.
    if (s.NodeCount > 0 && std::size_t(s.NodeCount) <= s.Nodes.size())
        return s.Nodes[std::size_t(s.NodeCount - 1)].PortLiquidDiam[2];
    return s.MainLiquidDia;
}

}  // namespace

bool PipeLengthsComplete(const TSystema& system)
{
    // A zero main length fails at once; the loop stops at the first unit with a zero segment on
    // its path.
    if (system.MainLength == 0)
        return false;
    bool complete = true;
    for (int row = 0; row < system.UnitCount && complete; ++row)
        ForEachPathSegment(system, row, [&](double length) { complete = complete && length != 0; });
    return complete;
}

void SumPipeLengthsByDiameter(const TSystema& system, TChargeTable& table)
{
    // Filling a local table and assigning it last leaves the caller's table untouched if addLength
    // throws.
    TChargeTable filled{};
    for (std::size_t k = 0; k < ChargeClasses.size(); ++k)
        filled[k].KgPerMetre = ChargeClasses[k].kgPerMetre;
    addMatrix(filled, system.VLengths, system.VLiquidDia);
    addMatrix(filled, system.HLengths, system.HLiquidDia);
    addLength(filled, mainLineLiquidDiameter(system), system.MainLength);
    table = filled;
}

double AdditionalCharge(const TChargeTable& table)
{
    double charge = 0;
    for (const TChargeClass& c : table)
        charge += c.Length * c.KgPerMetre;
    return charge;
}
