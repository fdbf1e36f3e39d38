/*
 * Builds the fixed demo projects that the report tests read, with the catalogue rows their reports
 * look up. Small helpers make units, rooms, systems and slots. `count` and `countSlots` then
 * derive a system's unit count, index sum and price from the units it holds, so a system's `Slots`
 * or `Blocks` must be filled before either is called. The planner project places its units in
 * rooms through slots, while the quick project lists them in `Blocks` with place names.
 * `DemoRoomSlot` grows a caller's project one room at a time.
 */
#include "DemoProjects.h"

#include "RoomRecords.h"

namespace {

TBlocks unit(const QString& model, const QString& type, double ind, double total, double sensible, double heating,
             double price, const QString& place = {})
{
    TBlocks b;
    b.Mod = model;
    b.Tip = type;
    b.Ind = ind;
    b.Total = total;
    b.Sensible = sensible;
    b.Heating = heating;
    b.Price = price;
    b.PlaceName = place;
    return b;
}

TBlocks wallUnit(const QString& place = {})
{
    // Index 28, with 500 as the price each system total adds up; the cassette unit below doubles
    // the index to 56 at 800.
    return unit(QStringLiteral("QTD-28L"), QStringLiteral("настенный"), 28, 2250, 1900, 3.2, 500, place);
}

TBlocks cassetteUnit(const QString& place = {})
{
    return unit(QStringLiteral("QTC-56"), QStringLiteral("кассетный"), 56, 5550, 4300, 6.3, 800, place);
}

// An office 3 m high at 24 °C with 32 °C outside: one outer wall with a window to the south
// (with blinds), one outer wall to the west, one wall to a room that is not cooled and one to a
// cooled room. The rooms differ in their window, people and gains.
TRoom room(int number, double area, int gain)
{
    // k is 0 for room 101, and every per-room figure below follows from it. For room 103, k = 2:
    // equipment 400, fresh air 120, people 1 + 2 % 3 = 3, and the second wall gets its 1,5 value.
    // Room 105 (k = 4) alone gets room type 8, which matches the second room_ row of
    // `ReportCatalogueSql`.
    const int k = number - 101;
    TRoom r;
    r.Number = number;
    r.Name = QStringLiteral("Кабинет %1").arg(number - 100);
    r.Area = area;
    r.TotalGain = gain;
    r.RoomType = k == 4 ? 8 : 1;
    r.Height = 3;
    r.RoomTemp = 24;
    r.OutdoorTemp = 32;
    r.EquipmentGain = 300 + 50 * k;
    r.LightingGain = 200;
    r.FreshAir = 60 + 30 * k;
    r.People = 1 + k % 3;
    r.Walls = {WallRecord(5, 2.4 + 0.3 * k, "Ю", 'n', true), WallRecord(4, k == 2 ? 1.5 : 0, "З", 'n'),
               WallRecord(5, 0, "С", 's'), WallRecord(4, 0, "В", 's', false, true)};
    return r;
}

// A system with an outdoor unit whose limits take any of the demo's unit sets.
TSystema system(const QString& name, const QString& outdoor, double outdoorPrice)
{
    TSystema s;
    s.Name = name;
    s.OutdoorModel = outdoor;
    s.OutdoorPrice = outdoorPrice;
    // Wide limits, so that any unit set the demos and the layout tests put in a system stays
    // within them.
    s.MinUnits = 1;
    s.MaxUnits = 13;
    s.MinIndexSum = 10;
    s.MaxIndexSum = 300;
    return s;
}

TNum slot(int roomIndex, std::vector<TBlocks> units)
{
    TNum n;
    n.Room = roomIndex;
    // Humidity rises with the room index: the slot of room index 4 gets 0,49.
    n.SlotHumidity = 0.45 + 0.01 * roomIndex;
    n.Blocks = std::move(units);
    // `SlotTotal` is the sum of the units' total capacities: two wall units give 4500, and an
    // empty slot adds nothing.
    for (const TBlocks& b : n.Blocks)
        n.SlotTotal += b.Total;
    return n;
}

// Unit count, index sum and system price from the units and the outdoor unit.
void count(TSystema& s, const std::vector<TBlocks>& units)
{
    // For `Система1` (two wall units and one cassette) this gives UnitCount 3, IndexSum 28 + 28 +
    // 56 = 112 and SysPrice 5000 + 500 + 500 + 800 = 6800.
    s.UnitCount = int(units.size());
    s.IndexSum = 0;
    s.SysPrice = s.OutdoorPrice;
    for (const TBlocks& b : units) {
        s.IndexSum += b.Ind;
        s.SysPrice += b.Price;
    }
}

void countSlots(TSystema& s)
{
    // Gathers the units of every slot into one list, so a planner system is counted exactly as a
    // quick system's `Blocks` would be.
    std::vector<TBlocks> units;
    for (const TNum& n : s.Slots)
        units.insert(units.end(), n.Blocks.begin(), n.Blocks.end());
    count(s, units);
}

}  // namespace

QString ReportCatalogueSql()
{
    // Several INSERT statements in one string, separated by semicolons. The room_ rows 1 and 8 are
    // the two room types that `room()` assigns.
    return QStringLiteral(
        "INSERT INTO Opzii (Kod, Model, NameOp, EdIzm, Grp, Kol, Price, Prim) VALUES "
        "('2200645', 'QCR-1', 'Пульт управления проводной', 'шт', '', 1, 120, 'Для всех блоков'),"
        "('2500105', 'QBJ-100', 'Разветвитель', 'шт', '', 1, 45, ''),"
        "('3000210', NULL, 'Медная труба', 'м', '', 1, 7.5, NULL),"
        "('3300001', NULL, 'Монтажный комплект', 'компл', '', 1, 20, ''),"
        "('2105010', 'QSN-224', 'Снегозащитный козырек', 'шт', '', 1, 300, 'Для наружного блока'),"
        "('2106010', 'QBR-224', 'Кронштейн', 'шт', '', 1, 150, ''),"
        "('2401001', 'QPM-1', 'Дренажный насос', 'шт', '', 1, 90, 'Для кассетных блоков');"
        "INSERT INTO NeObsh (Block, Opzii, Prim) VALUES "
        "('QTM4-224', '2105010;2106010', ''), ('QTC-56', '2401001', ''), ('QTD-28L', '3300001', '');"
        "INSERT INTO room_ VALUES "
        "(1, 'Офис', 3, 24, 1.5, 0.3, 20, 15, 1, 3, 40, 8, 1, 1.5, 0.5, 0.5, 0.6, 1, 120, 70),"
        "(8, 'Серверная', 3, 22, 1, 0.3, 0, 0, 0, 0, 0, 0, 1, 1.5, 0.5, 0.5, 0.6, 1, 120, 70);"
        "INSERT INTO radiation_ VALUES (55, 80, 150, 300, 300, 250, 50);");
}

Project DemoPlannerProject()
{
    Project p;
    p.City = CityValues{27, 55, 28, 54, 4551};
    // The slots below refer to these rooms by index, 0 to 4, in this order.
    p.Rooms = {room(101, 18.5, 2250), room(102, 20, 2350), room(103, 12, 1200), room(104, 24, 2600),
               room(105, 30, 3100)};

    TSystema first = system(QStringLiteral("Система1"), QStringLiteral("QTM4-224"), 5000);
    first.Slots = {slot(0, {wallUnit(), wallUnit()}), slot(1, {cassetteUnit()})};
    countSlots(first);
    first.OptCodes = QStringLiteral("2200645;2505105;3002210;2105010;2106010;3300001;3300001;2401001");
    // One quantity per code, in the same order, with a comma as the decimal mark. `OptTotal` is
    // set as a fixed figure, not computed from the catalogue.
    first.OptQuantities = QStringLiteral("1;2;12,5;1;0;2;2;1");
    first.OptTotal = 1093.75;

    TSystema second = system(QStringLiteral("Система2"), QStringLiteral("QTM4-224"), 5000);
    // The first slot holds no units, so `countSlots` gives one unit, index 28 and price 5500.
    second.Slots = {slot(2, {}), slot(3, {wallUnit()})};
    countSlots(second);
    second.OptCodes = QStringLiteral("2200645;2503105;2105010;2106010;3300001");
    second.OptQuantities = QStringLiteral("1;1;1;1;1");
    second.OptTotal = 635;

    TSystema third = system(QStringLiteral("Система3"), QStringLiteral("QTMC-120"), 2100);
    third.Slots = {slot(4, {wallUnit()})};
    // One wall unit on the 2100 outdoor unit: price 2600, and no options are set.
    countSlots(third);

    p.Systems = {first, second, third};
    return p;
}

Project DemoQuickProject()
{
    Project p;
    // Quick-edition units carry place names instead of room slots and are counted straight from
    // `Blocks`: 3 units, index 112, price 6800.
    TSystema office = system(QStringLiteral("Офис"), QStringLiteral("QTM4-224"), 5000);
    office.Blocks = {wallUnit(QStringLiteral("Приемная")), wallUnit(QStringLiteral("Кабинет")),
                     cassetteUnit(QStringLiteral("Переговорная"))};
    count(office, office.Blocks);
    office.OptCodes = QStringLiteral("2200645;2105010;2106010;3300001;3300001;2401001");
    office.OptQuantities = QStringLiteral("1;1;1;1;1;1");
    office.OptTotal = 700;

    TSystema store = system(QStringLiteral("Склад"), QStringLiteral("QTMC-120"), 2100);
    store.Blocks = {wallUnit()};
    count(store, store.Blocks);

    p.Systems = {office, store};
    return p;
}

TNum DemoRoomSlot(Project& project, const TBlocks& unit)
{
    const Project demo = DemoPlannerProject();
    // Cycles through the five demo rooms. For a project already holding 7 rooms, this copies the
    // demo's room at index 2, numbers it 108, and the slot gets Room 7. The room must be pushed
    // first, since the slot's index is taken from the new size.
    TRoom room = demo.Rooms[project.Rooms.size() % demo.Rooms.size()];
    room.Number = 101 + int(project.Rooms.size());
    project.Rooms.push_back(room);
    TNum slot;
    slot.Room = int(project.Rooms.size()) - 1;
    slot.SlotHumidity = 0.5;
    slot.Blocks = {unit};
    slot.SlotTotal = unit.Total;
    return slot;
}
