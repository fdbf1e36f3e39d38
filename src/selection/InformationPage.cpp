/*
 * Builds the information page's data from a project. InfoTreeNodes flattens every system into one
 * numbered list of tree nodes, and InfoNodeOf finds a slot's node in that list. ProsmSys checks
 * the system index, sums the slots' loads, room areas and capacities, and looks up the outdoor
 * model's catalogue row to fill the outdoor fields. It then lays out one room-grid row per slot
 * and one unit-grid row per indoor unit. ModelPagePath asks the catalogue for a model's page file
 * name and accepts it only as a .htm/.html file inside the program folder.
 */
#include "InformationPage.h"

#include "ShownCapacity.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueSql.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstddef>

namespace {

// Null for a negative or too large index, so callers can test the system before using it.
const TSystema* systemAt(const Project& project, int system)
{
    if (system < 0 || static_cast<std::size_t>(system) >= project.Systems.size())
        return nullptr;
    return &project.Systems[static_cast<std::size_t>(system)];
}

// The room of a slot; a slot whose room index is out of range shows an empty room.
const TRoom& roomOf(const Project& project, const TNum& slot)
{
    // A function-local static, so the reference returned for a bad index stays valid after the
    // call.
    static const TRoom none;
    if (slot.Room < 0 || static_cast<std::size_t>(slot.Room) >= project.Rooms.size())
        return none;
    return project.Rooms[static_cast<std::size_t>(slot.Room)];
}

// Watts shown as kilowatts to 0.1.
QString kW(long double watts, const NumberFormat& numbers)
{
    // Divides by 100, rounds, then divides by 10: 12345 W gives Round(123.45) = 123, shown as
    // 12.3.
    return numbers.toText(static_cast<long double>(Round(watts / 100)) / 10);
}

QString kWPair(long double first, long double second, const NumberFormat& numbers)
{
    return kW(first, numbers) + QStringLiteral(" / ") + kW(second, numbers);
}

// A load per square metre to 0.1; empty without an area.
QString perArea(long double load, long double area, const NumberFormat& numbers)
{
    if (area == 0)
        return {};
    // Rounded to tenths like kW: 1000 W over 30 m² is 33.33, times 10 is 333.3, rounded to 333,
    // shown as 33.3.
    return numbers.toText(static_cast<long double>(Round(load / area * 10)) / 10);
}

// The room temperature as the verdict qualifies it: "t-(t+2)" when the units fall slightly
// short, ">t" when they do not suffice.
QString temperatureText(double t, std::int32_t verdict, const NumberFormat& numbers)
{
    // Verdict 2 with t = 24 gives "24-26"; any verdict other than 1 or 2 shows t alone.
    if (verdict == 2)
        return numbers.toText(t) + QLatin1Char('-') + numbers.toText(t + 2);
    if (verdict == 1)
        return QLatin1Char('>') + numbers.toText(t);
    return numbers.toText(t);
}

int problemSlots(const TSystema& system)
{
    // With calculation off, every slot counts; otherwise each slot whose verdict is neither 3 nor
    // 4 counts.
    if (system.CalcEnabled == 0)
        return static_cast<int>(system.Slots.size());
    return static_cast<int>(std::count_if(system.Slots.begin(), system.Slots.end(), [](const TNum& slot) {
        return slot.Verdict != 3 && slot.Verdict != 4;
    }));
}

struct SystemSums {
    long double load = 0;      // W
    long double area = 0;      // m²
    long double capacity = 0;  // W
};

SystemSums sumsOf(const Project& project, const TSystema& system)
{
    SystemSums sums;
    for (const TNum& slot : system.Slots) {
        sums.load += slot.SlotLoad;
        sums.area += roomOf(project, slot).Area;
        sums.capacity += ShownTotal(slot.SlotTotal);
    }
    return sums;
}

// The outdoor unit's load at the system's index sum, and its limits: "load (min/max)" in %. The
// load is left out when the unit names no largest index sum.
QString loadText(const CatalogueQuery& row, const TSystema& system)
{
    // Columns 7 and 8 of the row that OutdoorRowOfModel returns are read by position.
    const long double maxLoad = row.Fields(7).AsFloat();
    const long double minLoad = row.Fields(8).AsFloat();
    const QString limits = QStringLiteral("(%1/%2)").arg(Round(minLoad)).arg(Round(maxLoad));
    if (system.MaxIndexSum == 0)
        return limits;
    // Scales the column-7 value by IndexSum over MaxIndexSum: with 130, 200 and 260 it is 130 ×
    // 200 / 260 = 100, shown as "100 (min/130)".
    return QString::number(Round(maxLoad * system.IndexSum / system.MaxIndexSum)) + QLatin1Char(' ') + limits;
}

void fillOutdoor(SystemInformation& info, const CatalogueQuery& row, const TSystema& system,
                 const SystemSums& sums, const NumberFormat& numbers)
{
    // Edit7 repeats this total capacity; P15 and P14 keep their fixed text and get the system name
    // appended.
    info.Edit20 = kW(sums.capacity, numbers);
    info.Edit21 = numbers.toText(sums.area);
    info.Edit22 = QString::number(problemSlots(system));
    info.Edit6 = system.OutdoorModel;
    info.Edit7 = info.Edit20;
    info.Edit11 = loadText(row, system);
    info.Edit9 = QStringLiteral("%1 (%2/%3)").arg(system.UnitCount).arg(system.MinUnits).arg(system.MaxUnits);
    info.Edit10 = numbers.toText(system.IndexSum) + QStringLiteral(" (") + numbers.toText(system.MinIndexSum)
                  + QLatin1Char('/') + numbers.toText(system.MaxIndexSum) + QLatin1Char(')');
    info.Edit23 = numbers.toText(system.OutdoorPrice);
    info.P15 += system.Name;
    info.P14 += system.Name;
}

std::array<QString, 10> roomRow(int system, const TNum& slot, const TRoom& room, const NumberFormat& numbers)
{
    // Columns in grid order: system index, room number, name, area, temperature, humidity times
    // 100 and rounded, outdoor temperature, load per m², load/sensible gain in kW, then shown
    // total/sensible capacity in kW.
    return {QString::number(system),
            QString::number(room.Number),
            room.Name,
            numbers.toText(room.Area),
            temperatureText(room.RoomTemp, slot.Verdict, numbers),
            QString::number(Round(static_cast<long double>(slot.SlotHumidity) * 100)),
            numbers.toText(room.OutdoorTemp),
            perArea(slot.SlotLoad, room.Area, numbers),
            kWPair(slot.SlotLoad, room.SensibleGain, numbers),
            kWPair(ShownTotal(slot.SlotTotal), ShownSensible(slot.SlotTotal, slot.SlotSensible), numbers)};
}

std::array<QString, 6> unitRow(const TBlocks& unit, const NumberFormat& numbers)
{
    return {QStringLiteral("i"), unit.Tip, unit.Mod, numbers.toText(unit.Ind),
            kWPair(ShownTotal(unit.Total), ShownSensible(unit.Total, unit.Sensible), numbers), numbers.toText(unit.Price)};
}

void fillGrids(SystemInformation& info, const Project& project, int system, int chosenSlot,
               const NumberFormat& numbers)
{
    const TSystema& s = project.Systems[static_cast<std::size_t>(system)];
    for (std::size_t j = 0; j < s.Slots.size(); ++j) {
        const TNum& slot = s.Slots[j];
        info.rooms.push_back(roomRow(system, slot, roomOf(project, slot), numbers));
        // Taken before this slot's units are appended, and plus 1 because grid rows count from 1,
        // so it names the slot's first unit row: with 3 earlier units it is 4. A slot without
        // units, or a chosenSlot of −1, leaves it at 0.
        if (static_cast<int>(j) == chosenSlot && !slot.Blocks.empty())
            info.firstUnitRowOfSlot = static_cast<int>(info.units.size()) + 1;
        for (const TBlocks& unit : slot.Blocks)
            info.units.push_back(unitRow(unit, numbers));
    }
}

bool endsAsPage(const QString& name)
{
    return name.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive)
           || name.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive);
}

bool isInside(const QString& path, QString folder)
{
    // The trailing slash keeps a sibling such as "/prog2/x.htm" from matching folder "/prog".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return path.startsWith(folder);
}

// The page file `name` (relative, either slash) in the program folder; none when it is absolute,
// leaves the folder (also through a link), or is no .htm/.html file.
std::optional<QString> pageInFolder(const QString& programDir, QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A leading slash or any ':' (such as a drive letter) would make the name absolute, so it is
    // refused before joining.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char(':')) || !endsAsPage(name))
        return std::nullopt;
    const QString folder = QDir::cleanPath(QDir(programDir).absolutePath());
    // cleanPath folds ".." parts, so "../x.htm" ends outside the folder and fails the next check.
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name);
    if (!isInside(path, folder))
        return std::nullopt;
    const QFileInfo file(path);
    // Links can be resolved only for an existing file; a missing file passes on the textual check
    // alone.
    if (file.exists()) {
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        if (!file.isFile() || !isInside(file.canonicalFilePath(), realFolder))
            return std::nullopt;
    }
    return path;
}

}  // namespace

std::vector<InfoNode> InfoTreeNodes(const Project& project)
{
    std::vector<InfoNode> nodes;
    for (std::size_t i = 0; i < project.Systems.size(); ++i) {
        const int s = static_cast<int>(i);
        // Per system: its node, then its outdoor node. Take a system whose first slot has one unit
        // and which has a second slot: it numbers system 0, outdoor 1, slot 2, unit 3, slot 4.
        nodes.push_back({s, -1, -1, false});
        nodes.push_back({s, -1, -1, true});
        const std::vector<TNum>& roomSlots = project.Systems[i].Slots;
        for (std::size_t j = 0; j < roomSlots.size(); ++j) {
            nodes.push_back({s, static_cast<int>(j), -1, false});
            for (std::size_t k = 0; k < roomSlots[j].Blocks.size(); ++k)
                nodes.push_back({s, static_cast<int>(j), static_cast<int>(k), false});
        }
    }
    return nodes;
}

int InfoNodeOf(const Project& project, int system, int slot)
{
    // Rebuilds the whole node list on each call and returns the first matching slot node; in the
    // numbering above, slot 1 of system 0 is node 4.
    const std::vector<InfoNode> nodes = InfoTreeNodes(project);
    const int wanted = std::max(slot, 0);
    const auto node = std::find_if(nodes.begin(), nodes.end(), [&](const InfoNode& n) {
        return n.system == system && n.slot == wanted && n.unit < 0;
    });
    return node == nodes.end() ? 0 : static_cast<int>(node - nodes.begin());
}

SystemInformation ProsmSys(Catalogue& catalogue, const Project& project, int system, int slot,
                           const NumberFormat& numbers)
{
    SystemInformation info;
    const TSystema* s = systemAt(project, system);
    if (s == nullptr)
        return info;
    const SystemSums sums = sumsOf(project, *s);
    info.Label6a = s->Name;
    info.Edit2 = kW(sums.load, numbers);
    info.Edit19 = perArea(sums.load, sums.area, numbers);
    info.Edit3 = QString::number(s->Slots.size());
    info.Edit8 = numbers.toText(s->SysPrice);

    // The model is the query's only parameter; fillOutdoor reads the row's fields from MS_QN right
    // after.
    catalogue.ZaprosN(QString::fromUtf8(CatalogueSql::OutdoorRowOfModel), {s->OutdoorModel.text()});
    if (!catalogue.MS_QN.Eof())
        fillOutdoor(info, catalogue.MS_QN, *s, sums, numbers);

    // Only a slot inside the system fills the note; Label32 keeps its prefix and gets the room
    // number appended.
    if (slot >= 0 && static_cast<std::size_t>(slot) < s->Slots.size()) {
        const TNum& chosen = s->Slots[static_cast<std::size_t>(slot)];
        info.Label32 += QString::number(roomOf(project, chosen).Number);
        info.Label33 = chosen.VerdictText;
    }
    fillGrids(info, project, system, slot, numbers);
    return info;
}

std::optional<QString> ModelPagePath(Catalogue& catalogue, const QString& programDir, bool outdoor,
                                     const QString& model)
{
    catalogue.ZaprosOt(QString::fromUtf8(outdoor ? CatalogueSql::OutdoorModelPage : CatalogueSql::IndoorModelPage),
                       {model});
    const CatalogueQuery& row = catalogue.MS_QOt;
    if (row.Eof() || row.Fields(0).IsNull())
        return std::nullopt;
    return pageInFolder(programDir, row.Fields(0).AsString());
}
