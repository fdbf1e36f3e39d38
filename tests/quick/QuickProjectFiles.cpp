/*
 * Builds in-memory systems and a project for the project-file tests, with no catalogue.
 * NewQuickSystem gives a named system with only the start conditions set. CompleteQuickSystem
 * builds on it: two units from the local unit helper, outdoor data, a row order, then
 * FitQuickSchemeForSaving to size the scheme arrays, and only after that individual matrix cells.
 * That order matters, because the cell writes index into matrices that FitQuickSchemeForSaving has
 * sized. TwoSystemProject pairs the complete system with a new one.
 */
#include "QuickProjectFiles.h"

#include "quick/QuickSchemeForSaving.h"

TSystema NewQuickSystem(const QString& name)
{
    // CellNames gets the quick editions' width; QuickSystemsTest checks that a new system has the
    // same width.
    TSystema system(TMatrName::QuickWidth);
    system.Name = name;
    system.IndoorTemp = 24;
    system.OutdoorTemp = 30;
    system.HumidityPct = 50;
    // 47.75 is exact in binary, so the written "47,75" reads back unchanged.
    system.IndoorAirEnthalpy = 47.75;
    return system;
}

namespace {

TBlocks unit(const QString& model, const QString& place, double ind, std::int32_t required)
{
    TBlocks block;
    block.Mod = model;
    block.Tip = QStringLiteral("Настенный");
    block.PlaceName = place;
    block.Ind = ind;
    block.RequiredCap = required;
    block.Total = 2812.5;
    block.Sensible = 2000.25;
    block.Heating = 3.25;
    block.Price = 410.5;
    for (std::size_t k = 0; k < block.Coefs.size(); ++k)
        block.Coefs[k] = (double(k) - 10) / 8;
    block.Extra1 = 1;
    block.Extra4 = -2.5;
    return block;
}

}  // namespace

TSystema CompleteQuickSystem()
{
    TSystema system = NewQuickSystem(QStringLiteral("Офис"));
    system.SysType = QStringLiteral("Тепловой насос");
    system.Series = QStringLiteral("PRV S4");
    system.CapacitySum = 5625.5;
    system.SpareReal = 0.5;
    system.IndoorTemp = 25.5;
    system.HumidityPct = 45;
    system.Blocks = {unit(QStringLiteral("PRW-28"), QStringLiteral("пом. 1"), 28, 2500),
                     unit(QStringLiteral("PRW-56"), QString(), 56, 0)};
    system.EmptiedMark = 1;
    system.OutdoorModel = QStringLiteral("PRV-224S4");
    system.IndexSum = 84;
    system.UnitCount = 2;
    system.MaxIndexSum = 290;
    system.MinIndexSum = 112;
    system.MaxLoad = 130;
    system.MinLoad = 50;
    system.MaxUnits = 13;
    system.MinUnits = 1;
    system.OutdoorPrice = 7340.5;
    // The row order is reversed here, row 0 naming unit 1, before the scheme arrays are fitted to
    // it.
    system.RowSlot = {1, 0};
    FitQuickSchemeForSaving(system);
    system.HLengths[0][0] = 12.5;
    system.VLengths[0][0] = 3;
    // Cell names are set through set(row, column, text) rather than by indexing.
    system.CellNames.set(1, 0, QStringLiteral("BJ-01"));
    system.MainLength = 10;
    system.OutdoorPos14 = QStringLiteral("R410A");
    system.Combined = 1;
    system.OutdoorPos18 = QStringLiteral("JT-2");
    system.OutdoorPos19 = 12.7;
    system.ModuleCount = 2;
    // Each module is a name and two reals; only the first ModuleCount entries are expected to be
    // filled.
    system.Modules[0] = {QStringLiteral("PRV-112S4"), 9.52, 19.05};
    system.Modules[1] = {QStringLiteral("PRV-112S4"), 9.5, 19};
    system.MaxTotalLength = 300;
    system.SysPrice = 8161.5;
    system.OptCodes = QStringLiteral("2301005;3000051");
    // Option quantities are kept as text with the comma decimal, separated by ";" like the codes.
    system.OptQuantities = QStringLiteral("1;2,5");
    system.OptTotal = 150.25;
    system.ProjectText = QStringLiteral("Офис на Лесной");
    system.CustomerText = QStringLiteral("ООО \"Север\"");
    system.ExecutorText = QStringLiteral("Иванов");
    return system;
}

Project TwoSystemProject()
{
    Project project;
    project.Systems = {CompleteQuickSystem(), NewQuickSystem(QStringLiteral("Система2"))};
    return project;
}
