/*
 * Picks a system's indoor units and shows unit types in the form each edition's documents use.
 */
#include "ReportUnits.h"

std::vector<const TBlocks*> IndoorUnitsOf(const TSystema& system, EditionId edition)
{
    // The pointers point into the system's own lists and stay valid only while those lists are
    // unchanged.
    std::vector<const TBlocks*> units;
    if (edition != EditionId::Planner) {
        for (const TBlocks& unit : system.Blocks)
            units.push_back(&unit);
        return units;
    }
    for (const TNum& slot : system.Slots)
        for (const TBlocks& unit : slot.Blocks)
            units.push_back(&unit);
    return units;
}

QString UnitTypeText(const QString& type, EditionId edition)
{
    // Any other edition upper-cases only the first character, so "cassette" becomes "Cassette".
    if (edition == EditionId::PeloraQuick || type.isEmpty())
        return type;
    return type.left(1).toUpper() + type.mid(1);
}
