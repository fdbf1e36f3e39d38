/*
 * Tests the page that describes one system of a project, and the lookup of model help pages,
 * against a small catalogue built from SQL rows. InfoTreeNodes and InfoNodeOf are checked on a
 * bare project of slots and units. The InformationPage fixture builds one filled system and reads
 * the strings ProsmSys formats with a comma as the decimal separator. ModelPages adds a temporary
 * program folder, in which ModelPagePath must resolve the catalogue's html column to a page file
 * or refuse it. Each test edits the fixture's project first and then calls info, which builds the
 * page again from the project.
 */
#include "selection/InformationPage.h"

#include "QtPrinters.h"
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// OUT-1 runs at 50 to 130 % load; the page files of the models, good and bad.
const char* const catalogueRows = R"sql(
INSERT INTO room_ (Num, Type) VALUES (1, 'Офис');
INSERT INTO VRVoutS (Mod, MaxLoad, MinLoad, html) VALUES
  ('OUT-1', 130, 50, 'Help\models\out.html'),
  ('OUT-0', 130, 50, NULL);
INSERT INTO VRVinS (Mod, html) VALUES
  ('IN-OK', 'Help/models/x.html'),
  ('IN-HTM', 'Help/models/X.HTM'),
  ('IN-UP', '../x.html'),
  ('IN-DEEP-UP', 'Help/../../x.html'),
  ('IN-ABS', '/etc/passwd'),
  ('IN-ABS-HTML', '/tmp/x.html'),
  ('IN-DRIVE', 'C:\x.html'),
  ('IN-EXE', 'page.exe'),
  ('IN-DIR', 'Help/models/dir.html'),
  ('IN-LINK', 'Help/link.html'),
  ('IN-EMPTY', ''),
  ('IN-NULL', NULL);
)sql";

// Sets the unit fields these tests compare: kind, model, index, total and sensible capacity in W,
// and price.
TBlocks unit(const char* tip, const char* model, double ind, double total, double sensible, double price)
{
    TBlocks u;
    u.Tip = QString::fromUtf8(tip);
    u.Mod = QString::fromUtf8(model);
    u.Ind = ind;
    u.Total = total;
    u.Sensible = sensible;
    u.Price = price;
    return u;
}

// The slot's room is an index into Project::Rooms; its units are all alike, because the tree tests
// look only at how many there are.
TNum slotWithUnits(int room, int units)
{
    TNum slot;
    slot.Room = room;
    for (int k = 0; k < units; ++k)
        slot.Blocks.push_back(unit("Настенный", "IN-1", 28, 0, 0, 0));
    return slot;
}

// Two systems: the first with rooms of two units and one unit, the second with a room of one.
Project twoSystems()
{
    // The room indexes 0 to 2 used below point into the three rooms made here.
    Project project;
    project.Rooms.resize(3);
    project.Systems.resize(2);
    project.Systems[0].Slots = {slotWithUnits(0, 2), slotWithUnits(1, 1)};
    project.Systems[1].Slots = {slotWithUnits(2, 1)};
    return project;
}

TEST(InformationTree, NumbersTheNodesOverAllSystems)
{
    const std::vector<InfoNode> nodes = InfoTreeNodes(twoSystems());
    // Each system gives a system node and an outdoor node, each room one node and each unit one
    // more: 2 + 2 + 3 for the first system and 2 + 1 + 1 for the second make 11.
    ASSERT_EQ(nodes.size(), 11u);
    const struct {
        std::size_t node;
        int system, slot, unit;
        bool outdoor;
    } cases[] = {
        {0, 0, -1, -1, false}, {1, 0, -1, -1, true}, {2, 0, 0, -1, false}, {4, 0, 0, 1, false},
        {5, 0, 1, -1, false},  {6, 0, 1, 0, false},  {7, 1, -1, -1, false}, {8, 1, -1, -1, true},
        {9, 1, 0, -1, false},  {10, 1, 0, 0, false},
    };
    // On the system and outdoor nodes both slot and unit are -1, and on a room node unit is -1;
    // unit numbers count from 0 within their room.
    for (const auto& c : cases) {
        const InfoNode& n = nodes[c.node];
        EXPECT_EQ(n.system, c.system) << c.node;
        EXPECT_EQ(n.slot, c.slot) << c.node;
        EXPECT_EQ(n.unit, c.unit) << c.node;
        EXPECT_EQ(n.outdoor, c.outdoor) << c.node;
    }
}

TEST(InformationTree, OpensOnTheNodeOfTheRoom)
{
    Project project = twoSystems();
    project.Systems.emplace_back();  // a system without rooms
    // With slot -1 the result is the system's first room node. A system without rooms, a slot past
    // the end and a system past the end all give node 0.
    const struct {
        int system, slot, node;
    } cases[] = {
        {1, 0, 9}, {1, -1, 9}, {0, 1, 5}, {0, -1, 2}, {2, -1, 0}, {2, 0, 0}, {0, 7, 0}, {5, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InfoNodeOf(project, c.system, c.slot), c.node) << c.system << "/" << c.slot;
}

// One system over two rooms. Room index 0 holds IN-1 and IN-2, and room index 1 holds IN-3 and
// carries a note. The outdoor model OUT-1 has a catalogue row with a 50 to 130 % load range.
class InformationPage : public testing::Test {
protected:
    InformationPage() : file_({QString::fromUtf8(catalogueRows)}), catalogue_(file_.path(), numbers_)
    {
        project_.Rooms = {room(1, "Офис", 20, 1850), room(2, "Склад", 12.5, 900)};
        TSystema& s = project_.Systems.emplace_back();
        s.Name = QStringLiteral("Система1");
        s.OutdoorModel = QStringLiteral("OUT-1");
        s.CalcEnabled = 1;
        s.SysPrice = 2050.5;
        s.OutdoorPrice = 1000;
        s.UnitCount = 3, s.MinUnits = 1, s.MaxUnits = 13;
        s.IndexSum = 75, s.MinIndexSum = 50, s.MaxIndexSum = 200;
        // slot(room, load, total, sensible, humidity, verdict): the first room needs 2450 W and
        // gets 2650 W total; the second needs 1000 W and gets only 950 W.
        s.Slots = {slot(0, 2450, 2650, 2049, 0.55, 3), slot(1, 1000, 950, 700, 0.6, 2)};
        s.Slots[0].Blocks = {unit("Настенный", "IN-1", 28, 1350, 1049, 400),
                             unit("Настенный", "IN-2", 25, 1300, 1000, 350.5)};
        s.Slots[1].Blocks = {unit("Кассетный", "IN-3", 22, 950, 700, 300)};
        s.Slots[1].VerdictText = QStringLiteral("Чуть меньше требуемой");
    }

    // Every room shares 24 °C inside and 28,5 °C outside, so only the number, name, area and
    // sensible gain tell them apart.
    static TRoom room(int number, const char* name, double area, int sensibleGain)
    {
        TRoom r;
        r.Number = number;
        r.Name = QString::fromUtf8(name);
        r.Area = area;
        r.RoomTemp = 24;
        r.OutdoorTemp = 28.5;
        r.SensibleGain = sensibleGain;
        return r;
    }

    // room is an index into project_.Rooms, not a room number: slot 1 refers to the room numbered
    // 2.
    static TNum slot(int room, double load, double total, double sensible, double humidity, int verdict)
    {
        TNum s;
        s.Room = room;
        s.SlotLoad = load;
        s.SlotTotal = total;
        s.SlotSensible = sensible;
        s.SlotHumidity = humidity;
        s.Verdict = verdict;
        return s;
    }

    // The system index is fixed at 0. slot chooses the room whose note fills Label32 and Label33,
    // and -1 chooses none.
    SystemInformation info(int slot = -1) { return ProsmSys(catalogue_, project_, 0, slot, numbers_); }
    TSystema& system() { return project_.Systems[0]; }

    // numbers_ must stay declared above file_ and catalogue_. Members are built in declaration
    // order, and catalogue_ is constructed from numbers_ and from file_'s path.
    NumberFormat numbers_{QLatin1Char(',')};
    TestCatalogue file_;
    Catalogue catalogue_;
    Project project_;
};

using Strings = std::vector<QString>;

template <std::size_t N>
Strings strings(const std::array<QString, N>& row)
{
    return Strings(row.begin(), row.end());
}

Strings utf8(std::initializer_list<const char*> texts)
{
    Strings all;
    for (const char* text : texts)
        all.push_back(QString::fromUtf8(text));
    return all;
}

TEST_F(InformationPage, ShowsTheSystemItsOutdoorUnitRoomsAndUnits)
{
    const SystemInformation page = info(1);
    // Edit19 is the load per m² of both rooms: 3450 / 32,5 ≈ 106,15, shown as 106,2. Edit21 is
    // their total area. Edit9 and Edit10 put the unit count and the index sum before their limits.
    // Label32 names room number 2, the room of slot 1.
    const Strings edits = {page.Label6a, page.Edit2, page.Edit19, page.Edit3, page.Edit8, page.Edit20, page.Edit21,
                           page.Edit22, page.Edit6, page.Edit7, page.Edit11, page.Edit9, page.Edit10, page.Edit23,
                           page.P15, page.P14, page.Label32, page.Label33};
    // kW values to 0.1 with halves to even: 3450 W shows 3,4.
    EXPECT_EQ(edits, utf8({"Система1", "3,4", "106,2", "2", "2050,5", "3,6", "32,5", "1", "OUT-1", "3,6",
                           "49 (50/130)", "3 (1/13)", "75 (50/200)", "1000", "Помещения: Система1",
                           "Внутренние блоки: Система1", "Примечание к помещению №2", "Чуть меньше требуемой"}));

    // Room row cells: 4 is the temperature shaped by the verdict, 5 the humidity as a percentage
    // (0,55 gives 55), 7 the load per m² (2450 / 20 = 122,5), 8 the load and sensible gain, and 9
    // the total and sensible capacity, in kW.
    ASSERT_EQ(page.rooms.size(), 2u);
    EXPECT_EQ(strings(page.rooms[0]),
              utf8({"0", "1", "Офис", "20", "24", "55", "28,5", "122,5", "2,4 / 1,8", "2,6 / 2"}));
    // 950 W is 9,5 tenths of a kW and rounds to the even 10, so it shows as 1. In the first row,
    // 2049 W shows as 2.
    EXPECT_EQ(strings(page.rooms[1]),
              utf8({"0", "2", "Склад", "12,5", "24-26", "60", "28,5", "80", "1 / 0,9", "1 / 0,7"}));

    // Unit rows show the index, total / sensible capacity in kW, and price. 1350 W is 13,5 tenths
    // and rounds to the even 14, so it shows as 1,4.
    ASSERT_EQ(page.units.size(), 3u);
    EXPECT_EQ(strings(page.units[0]), utf8({"i", "Настенный", "IN-1", "28", "1,4 / 1", "400"}));
    EXPECT_EQ(strings(page.units[1]), utf8({"i", "Настенный", "IN-2", "25", "1,3 / 1", "350,5"}));
    EXPECT_EQ(strings(page.units[2]), utf8({"i", "Кассетный", "IN-3", "22", "1 / 0,7", "300"}));
    // The unit of room index 1 comes after the two units of room index 0, and the page reports 3
    // for it; with no room chosen the value is 0.
    EXPECT_EQ(page.firstUnitRowOfSlot, 3);
}

// In dry air the computed sensible capacity can exceed the total; the page shows the total for
// both, for the room's units together and for each unit, and keeps the stored values.
TEST_F(InformationPage, ASensibleCapacityAboveTheTotalShowsTheTotal)
{
    system().Slots[0].SlotSensible = 2900;
    system().Slots[0].Blocks[0].Sensible = 1500;
    const SystemInformation page = info(0);
    EXPECT_EQ(page.rooms[0][9], QStringLiteral("2,6 / 2,6"));
    EXPECT_EQ(strings(page.units[0]), utf8({"i", "Настенный", "IN-1", "28", "1,4 / 1,4", "400"}));
    EXPECT_EQ(strings(page.units[1]), utf8({"i", "Настенный", "IN-2", "25", "1,3 / 1", "350,5"}));
    EXPECT_EQ(system().Slots[0].Blocks[0].Sensible, 1500);
}

TEST_F(InformationPage, RoomTemperatureFollowsTheVerdict)
{
    // Verdict 2 shows a range two degrees wide, verdict 1 shows a lower bound, and every other
    // verdict listed shows the bare temperature; 22,5 becomes 22,5-24,5.
    const struct {
        double t;
        int verdict;
        const char* text;
    } cases[] = {
        {24, 2, "24-26"}, {24, 1, ">24"}, {24, 0, "24"}, {24, 3, "24"}, {24, 4, "24"}, {22.5, 2, "22,5-24,5"},
    };
    for (const auto& c : cases) {
        project_.Rooms[0].RoomTemp = c.t;
        system().Slots[0].Verdict = c.verdict;
        EXPECT_EQ(info().rooms[0][4], QString::fromUtf8(c.text)) << c.t << " verdict " << c.verdict;
    }
}

TEST_F(InformationPage, EveryRoomIsAProblemWithTheCalculationOff)
{
    // The fixture's verdicts 3 and 2 give a count of 1. The two slots added here raise it to 2,
    // and turning CalcEnabled off counts all four slots.
    system().Slots.push_back(slot(0, 0, 0, 0, 0, 4));
    system().Slots.push_back(slot(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(info().Edit22, QStringLiteral("2"));  // verdicts 3, 2, 4, 0
    system().CalcEnabled = 0;
    EXPECT_EQ(info().Edit22, QStringLiteral("4"));
}

TEST_F(InformationPage, ModelWithoutCatalogueRowLeavesTheOutdoorEditsEmpty)
{
    // No VRVoutS row holds this model, so each outdoor edit is empty and both titles lose the
    // system name. Edit2 and the room rows are still filled.
    system().OutdoorModel = QStringLiteral("OUT-GONE");
    const SystemInformation page = info(0);
    for (const QString* edit : {&page.Edit20, &page.Edit21, &page.Edit22, &page.Edit6, &page.Edit7, &page.Edit11,
                                &page.Edit9, &page.Edit10, &page.Edit23})
        EXPECT_TRUE(edit->isEmpty()) << edit->toStdString();
    EXPECT_EQ(page.P15, QStringLiteral("Помещения: "));
    EXPECT_EQ(page.P14, QStringLiteral("Внутренние блоки: "));
    EXPECT_EQ(page.Edit2, QStringLiteral("3,4"));
    EXPECT_EQ(page.rooms.size(), 2u);
}

TEST_F(InformationPage, LoadsPerAreaNeedAnArea)
{
    // With both areas at zero, the per-m² values are left empty rather than divided by zero, and
    // the total area shows 0.
    project_.Rooms[0].Area = 0;
    project_.Rooms[1].Area = 0;
    const SystemInformation page = info();
    EXPECT_TRUE(page.Edit19.isEmpty());
    EXPECT_TRUE(page.rooms[0][7].isEmpty());
    EXPECT_EQ(page.Edit21, QStringLiteral("0"));
}

TEST_F(InformationPage, OutdoorUnitWithoutIndexLimitShowsOnlyItsLoadRange)
{
    // With MaxIndexSum at 0, Edit11 drops its leading figure and keeps only the catalogue's
    // MinLoad/MaxLoad range.
    system().MaxIndexSum = 0;
    EXPECT_EQ(info().Edit11, QStringLiteral("(50/130)"));
}

TEST_F(InformationPage, WithoutARoomChosenTheNoteStaysEmpty)
{
    // Slot -1 leaves the room number off Label32 and leaves Label33 with no verdict text.
    const SystemInformation page = info(-1);
    EXPECT_EQ(page.Label32, QStringLiteral("Примечание к помещению №"));
    EXPECT_TRUE(page.Label33.isEmpty());
    EXPECT_EQ(page.firstUnitRowOfSlot, 0);
}

TEST_F(InformationPage, ProjectWithoutSystemsShowsAnEmptyPage)
{
    // System 0 no longer exists, so ProsmSys must return empty fields instead of reading past the
    // vector; the titles keep their fixed prefixes.
    project_.Systems.clear();
    const SystemInformation page = info(0);
    EXPECT_TRUE(page.Label6a.isEmpty());
    EXPECT_TRUE(page.Edit2.isEmpty());
    EXPECT_TRUE(page.rooms.empty());
    EXPECT_TRUE(page.units.empty());
    EXPECT_EQ(page.P15, QStringLiteral("Помещения: "));
}

// Lays out a program folder inside a temporary directory. It holds three page files under
// Help/models, a directory named like a page, and Help/link.html, a symbolic link to outside.html,
// which sits beside the program folder.
class ModelPages : public InformationPage {
protected:
    // folder_ is built from programDir_, so programDir_ must stay declared above it in this class.
    ModelPages() : folder_(programDir_.filePath(QStringLiteral("program")))
    {
        // mkpath makes dir.html a directory, so IN-DIR names a path that exists but is not a file.
        QDir(programDir_.path()).mkpath(QStringLiteral("program/Help/models/dir.html"));
        for (const char* name : {"Help/models/x.html", "Help/models/X.HTM", "Help/models/out.html"})
            touch(folder_ + QLatin1Char('/') + QString::fromUtf8(name));
        touch(programDir_.filePath(QStringLiteral("outside.html")));
        QFile::link(programDir_.filePath(QStringLiteral("outside.html")), folder_ + QStringLiteral("/Help/link.html"));
    }

    // Creates an empty file. ASSERT_TRUE in a void helper returns only from the helper, so a
    // failed open is reported and the test carries on.
    static void touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    // outdoor picks the outdoor model table, so an indoor model looked up that way finds no row.
    std::optional<QString> page(bool outdoor, const char* model)
    {
        return ModelPagePath(catalogue_, folder_, outdoor, QString::fromUtf8(model));
    }

    QTemporaryDir programDir_;
    QString folder_;
};

TEST_F(ModelPages, OpenOnlyPageFilesInsideTheProgramFolder)
{
    // Accepted pages come back joined to folder_ with forward slashes. That holds even for OUT-1,
    // whose row stores backslashes (the raw literal keeps them), and the upper-case .HTM extension
    // is accepted too.
    EXPECT_EQ(page(false, "IN-OK"), folder_ + QStringLiteral("/Help/models/x.html"));
    EXPECT_EQ(page(false, "IN-HTM"), folder_ + QStringLiteral("/Help/models/X.HTM"));
    EXPECT_EQ(page(true, "OUT-1"), folder_ + QStringLiteral("/Help/models/out.html"));
    // Refused: paths that climb out of the folder, absolute or drive paths, other extensions, a
    // directory, a link leading outside, an empty or NULL value, and a model with no row.
    for (const char* model : {"IN-UP", "IN-DEEP-UP", "IN-ABS", "IN-ABS-HTML", "IN-DRIVE", "IN-EXE", "IN-DIR",
                              "IN-LINK", "IN-EMPTY", "IN-NULL", "IN-NONE"})
        EXPECT_EQ(page(false, model), std::nullopt) << model;
    EXPECT_EQ(page(true, "OUT-0"), std::nullopt);
    EXPECT_EQ(page(true, "IN-OK"), std::nullopt);  // an indoor model is no outdoor row
}

}  // namespace
