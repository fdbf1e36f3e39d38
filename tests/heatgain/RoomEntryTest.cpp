/*
 * Tests how typed values reach a room of the project. ReadEntryValue turns text into a number.
 * ApplyRoomEntry checks that number against the room's ranges and either stores it with its
 * knock-on changes or restores the room, and RoomEntryText shows the stored value back. The
 * knock-on changes covered are the opposite wall's length, glazing capped at the catalogue type's
 * share, ventilation rates read for a new height, and an outdoor temperature spread to every room
 * and system slot. Key filtering, range labels, and the setters for wall kind, blinds, neighbour
 * and orientation are checked on their own.
 */
#include "heatgain/RoomEntry.h"

#include "HeatGainFixtures.h"
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "heatgain/HeatGainError.h"
#include "heatgain/RoomHeatGain.h"
#include "heatgain/messages.h"

#include <gtest/gtest.h>

namespace {

// An office whose outer walls are glazed to 30 % and ventilated at 2 air changes, 4 m³/h per
// m² and 10 m³/h per person; a store with other rates.
const char* const catalogueRows = R"sql(
INSERT INTO room_ (Num, Type, h, Tr, KL1, KSw, KQeq, KQl, Kgven1, Kgven2, Kgven3, Knp,
                   KQst, KQsm, KQfl, KQcel, KQw2, KQw3, KQpp, KQpex) VALUES
  (1, 'Офис', 3, 24, 1.5, 0.3, 20, 12, 2, 4, 10, 6, 1, 2, 1, 1, 0.6, 1.2, 120, 70),
  (2, 'Склад', 4, 20, 1, 0.1, 5, 8, 1, 2, 30, 20, 1, 2, 1, 1, 0.6, 1.2, 120, 70);
)sql";

// Default type name for enter; it matches catalogue row 1.
const QString office = QStringLiteral("Офис");

// 40 m², 3 m high, 21 °C inside, 26 °C outside; wall 1 outer, 5 m by 8 m.
TRoom room40()
{
    // quietRoom makes every wall an 's' wall to a conditioned neighbour. The walls then alternate
    // 5 m and 8 m, so 5 × 8 matches the 40 m² area.
    TRoom room = quietRoom();
    room.Area = 40;
    room.Height = 3;
    room.RoomType = 1;
    room.RoomTemp = 21;
    room.OutdoorTemp = 26;
    for (std::size_t k = 0; k < 4; ++k)
        room.Walls[k].Length = k % 2 == 0 ? 5 : 8;
    // Wall 1 becomes the one outer wall, facing an unconditioned neighbour, so the glazing limits
    // below apply to it.
    room.Walls[0].Kind = QLatin1Char('n');
    room.Walls[0].NeighbourCooled = 0;
    return room;
}

class RoomEntryRules : public testing::Test {
protected:
    RoomEntryRules()
        : file_({QString::fromUtf8(catalogueRows)}), catalogue_(file_.path(), numbers_)
    {
        project_.Rooms = {room40()};
    }

    // The text as the editor reads it, applied to the room under its rule.
    EntryOutcome enter(RoomEntry entry, const char* text, int wall = 0, int room = 0,
                       const QString& type = office)
    {
        // enter needs text that reads as a number, because value() throws std::bad_optional_access
        // on blank text.
        const std::optional<double> value = ReadEntryValue(QString::fromUtf8(text), entry);
        return ApplyRoomEntry(catalogue_, project_, room, entry, wall, value.value(), type, coefs_);
    }

    TRoom& room(int index = 0) { return project_.Rooms[static_cast<std::size_t>(index)]; }

    // This is declared ahead of catalogue_, which is built from it. Members are constructed in
    // declaration order, so moving it lower would hand the catalogue an unconstructed format.
    NumberFormat numbers_{QLatin1Char(',')};
    TestCatalogue file_;
    Catalogue catalogue_;
    Project project_;
    TRoomTypeCoefs coefs_;
};

struct RangeCase {
    RoomEntry entry;
    int wall;
    const char* text;
    bool kept;
};

// A room of 40 m², 3 m high, 21 °C inside and 26 °C outside; wall 1 is an outer wall of 5 m.
// A kept value shows again as typed (kW for the gains); a refused one leaves the room as it was.
TEST_F(RoomEntryRules, EachEntryKeepsItsRangeAndRefusesJustOutside)
{
    // Limits traced for room40: area 3 to 999.9; height 2 to 10; room 20 to 25; outdoor 22 to 35,
    // with 21 (equal to the room) refused; equipment 0.3 kW per m², 12 in all; lighting 0.1 per
    // m², 4; fresh air 5 × 3 × 40 = 600; people 2 per m², 80; wall length 1 to 40; glazing under
    // wall 1's 5 × 3 = 15 m².
    const RangeCase cases[] = {
        {RoomEntry::Area, 0, "3", true},           {RoomEntry::Area, 0, "2,9", false},
        {RoomEntry::Area, 0, "999,9", true},       {RoomEntry::Area, 0, "1000", false},
        {RoomEntry::Height, 0, "2", true},         {RoomEntry::Height, 0, "10", true},
        {RoomEntry::Height, 0, "1,5", false},      {RoomEntry::Height, 0, "10,1", false},
        {RoomEntry::RoomTemp, 0, "20", true},      {RoomEntry::RoomTemp, 0, "19,9", false},
        {RoomEntry::RoomTemp, 0, "25", true},      {RoomEntry::RoomTemp, 0, "27", false},
        {RoomEntry::RoomTemp, 0, "26", false},     {RoomEntry::OutdoorTemp, 0, "22", true},
        {RoomEntry::OutdoorTemp, 0, "35", true},   {RoomEntry::OutdoorTemp, 0, "35,1", false},
        {RoomEntry::OutdoorTemp, 0, "21", false},  {RoomEntry::Equipment, 0, "0", true},
        {RoomEntry::Equipment, 0, "12", true},     {RoomEntry::Equipment, 0, "12,5", false},
        {RoomEntry::Lighting, 0, "4", true},       {RoomEntry::Lighting, 0, "4,1", false},
        {RoomEntry::FreshAir, 0, "600", true},     {RoomEntry::FreshAir, 0, "601", false},
        {RoomEntry::People, 0, "80", true},        {RoomEntry::People, 0, "81", false},
        {RoomEntry::WallLength, 0, "1", true},     {RoomEntry::WallLength, 0, "0,9", false},
        {RoomEntry::WallLength, 0, "0", false},    {RoomEntry::WallLength, 0, "40", true},
        {RoomEntry::WallLength, 0, "41", false},   {RoomEntry::Glazing, 0, "14,9", true},
        {RoomEntry::Glazing, 0, "15", false},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.entry) << " " << c.text);
        // Each case starts from a fresh room, so a stored value cannot shift the next case's
        // limits.
        project_.Rooms = {room40()};
        const EntryOutcome outcome = enter(c.entry, c.text, c.wall);
        if (c.kept) {
            EXPECT_EQ(outcome, EntryOutcome::Stored);
            // Gains are entered in kW and stored in W, so this round trip also checks that
            // conversion.
            EXPECT_EQ(RoomEntryText(room(), c.entry, c.wall, numbers_), QString::fromUtf8(c.text));
        } else {
            EXPECT_EQ(outcome, EntryOutcome::Restored);
            // A refused value leaves every field, walls included, equal to room40().
            EXPECT_EQ(room(), room40());
        }
    }
}

// 0.3 × 33.3 and 0.1 × 33.3 are a hair below 9.99 and 3.33 in binary; the labels offer these
// maxima, so they are accepted, and the next hundredth is not.
TEST_F(RoomEntryRules, TheMaximumALabelOffersIsAccepted)
{
    room().Area = 33.3;
    const RoomRangeLabels labels = RangeLabelsFor(room(), numbers_);
    EXPECT_TRUE(labels.Equipment.contains(QStringLiteral("9,99 кВт")));
    EXPECT_TRUE(labels.Lighting.contains(QStringLiteral("3,33 кВт")));
    EXPECT_EQ(enter(RoomEntry::Equipment, "9,99"), EntryOutcome::Stored);
    // 9.99 kW is stored as 9990 W.
    EXPECT_EQ(room().EquipmentGain, 9990);
    EXPECT_EQ(enter(RoomEntry::Equipment, "10"), EntryOutcome::Restored);
    EXPECT_EQ(enter(RoomEntry::Lighting, "3,33"), EntryOutcome::Stored);
    EXPECT_EQ(room().LightingGain, 3330);
    EXPECT_EQ(enter(RoomEntry::Lighting, "3,34"), EntryOutcome::Restored);
}

// Length 5 of 40 m²: walls 1 and 3 take 5, walls 2 and 4 40 / 5 = 8. The outer wall 1 with more
// glazing than its 15 m² gets the type's 30 % of it; an outer wall within its area keeps its own.
TEST_F(RoomEntryRules, AWallLengthSetsTheOppositeWallClosesTheAreaAndLimitsGlazing)
{
    // Wall 1 starts at 8 m with 20 m² of glazing, more than the 15 m² a 5 m wall will have. Wall 2
    // is made outer, with 10 m² of glazing under its 8 × 3 = 24 m².
    room().Walls[0].GlazingArea = 20;
    room().Walls[1].Kind = QLatin1Char('n');
    room().Walls[1].GlazingArea = 10;
    room().Walls[0].Length = 8;
    ASSERT_EQ(enter(RoomEntry::WallLength, "5", 0), EntryOutcome::Stored);
    EXPECT_EQ(room().Walls[0].Length, 5);
    EXPECT_EQ(room().Walls[1].Length, 8);
    EXPECT_EQ(room().Walls[2].Length, 5);
    EXPECT_EQ(room().Walls[3].Length, 8);
    // 20 m² exceeds 15, so glazing becomes the office's KSw 0.3 × 15 = 4.5.
    EXPECT_DOUBLE_EQ(room().Walls[0].GlazingArea, 15 * 0.3);
    EXPECT_EQ(room().Walls[1].GlazingArea, 10);
    // KSw is left in coefs_ as read from the type's catalogue row.
    EXPECT_EQ(coefs_.KSw, 0.3);
}

// Wall 2 and 4 take 3 m; walls 1 and 3 Round(40 / 3 · 10) / 10 = 13.3.
TEST_F(RoomEntryRules, AnyWallCarriesItsOppositeWall)
{
    ASSERT_EQ(enter(RoomEntry::WallLength, "3", 3), EntryOutcome::Stored);
    EXPECT_EQ(room().Walls[1].Length, 3);
    EXPECT_EQ(room().Walls[3].Length, 3);
    // Exact equality holds, since 133 / 10 gives the same double as the literal 13.3.
    EXPECT_EQ(room().Walls[0].Length, 13.3);
    EXPECT_EQ(room().Walls[2].Length, 13.3);
}

// A lower room: the outer wall of 5 m now has 10 m², less than its 12 m² of glazing.
TEST_F(RoomEntryRules, AHeightReadsTheVentilationRatesAndLimitsGlazing)
{
    room().Walls[0].GlazingArea = 12;
    // Type Склад is passed, so its catalogue row supplies KSw 0.1 and the ventilation rates 1, 2
    // and 30.
    ASSERT_EQ(enter(RoomEntry::Height, "2", 0, 0, QStringLiteral("Склад")), EntryOutcome::Stored);
    EXPECT_EQ(room().Height, 2);
    // Wall 1 at 5 m × 2 m has 10 m², below its 12 m² of glazing, so glazing drops to 0.1 × 10 = 1.
    EXPECT_DOUBLE_EQ(room().Walls[0].GlazingArea, 10 * 0.1);
    EXPECT_EQ(coefs_.KSw, 0.1);
    EXPECT_EQ(coefs_.Kgven1, 1);
    EXPECT_EQ(coefs_.Kgven2, 2);
    EXPECT_EQ(coefs_.Kgven3, 30);
}

TEST_F(RoomEntryRules, AMissingTypeStoresNothing)
{
    room().Walls[0].GlazingArea = 20;
    coefs_.KSw = 0.7;
    const QString missing = QStringLiteral("Нет такого");
    // Both entries read the type from the catalogue. With no such row, each throws without
    // changing the room or coefs_.
    for (RoomEntry entry : {RoomEntry::WallLength, RoomEntry::Height}) {
        SCOPED_TRACE(static_cast<int>(entry));
        TRoom before = room();
        EXPECT_THROW(enter(entry, "4", 0, 0, missing), HeatGainError);
        EXPECT_EQ(room(), before);
        EXPECT_EQ(coefs_.KSw, 0.7);
    }
}

// Three rooms with their load components; a slot of one system holds room 1, a slot of
// another room 3, and a third slot the edited room 2.
TEST_F(RoomEntryRules, AnOutdoorTemperatureGoesToEveryRoomAndTheirSlots)
{
    TRoom loaded = room40();
    loaded.LoadK1 = 40;
    loaded.LoadK2 = 35;
    loaded.LoadK3 = 900;
    loaded.LoadK4 = 700;
    loaded.LoadK6 = 100 / 3.6;
    // All three rooms get the same precomputed components, and room 3 gets RoomType 8, which has
    // no catalogue row.
    project_.Rooms = {loaded, loaded, loaded};
    room(2).RoomType = 8;
    for (int i = 0; i < 3; ++i)
        TeploPrit(project_.Rooms, i);
    const std::int32_t firstGain = room(0).TotalGain;
    const std::int32_t editedGain = room(1).TotalGain;
    project_.Systems.resize(2);
    project_.Systems[0].Slots.resize(2);
    // Slot Room values are zero-based indexes: 1 is the edited second room, 2 the third and 0 the
    // first.
    project_.Systems[0].Slots[0].Room = 1;
    project_.Systems[0].Slots[1].Room = 2;
    project_.Systems[1].Slots.resize(1);
    project_.Systems[1].Slots[0].Room = 0;

    // Outdoor 30 is entered for room index 1, the edited one.
    ASSERT_EQ(enter(RoomEntry::OutdoorTemp, "30", 0, 1), EntryOutcome::Stored);

    // The expected gains come from running TeploPrit again on a copy of the updated rooms.
    TRooms expected = project_.Rooms;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(room(i).OutdoorTemp, 30);
        TeploPrit(expected, i);
    }
    // Raising the outdoor temperature from 26 to 30 raised the first room's total.
    EXPECT_GT(room(0).TotalGain, firstGain);
    EXPECT_EQ(room(0).TotalGain, expected[0].TotalGain);
    EXPECT_EQ(room(2).TotalGain, expected[2].TotalGain);
    EXPECT_EQ(room(1).TotalGain, editedGain);  // the tab recalculates the edited room itself
    EXPECT_EQ(project_.Systems[1].Slots[0].SlotLoad, room(0).TotalGain);
    EXPECT_EQ(project_.Systems[0].Slots[1].SlotLoad, room(2).TotalGain);
    // The edited room's slot is not filled here, so it stays at 0.
    EXPECT_EQ(project_.Systems[0].Slots[0].SlotLoad, 0);
}

TEST_F(RoomEntryRules, GlazingOfAnAdjacentWallIsIgnored)
{
    // Wall 2 is an 's' wall, so a glazing entry for it is Ignored: neither stored nor refused.
    EXPECT_EQ(enter(RoomEntry::Glazing, "2", 1), EntryOutcome::Ignored);
    EXPECT_EQ(room().Walls[1].GlazingArea, 0);
}

TEST_F(RoomEntryRules, TheWallKindClearsWhatTheOtherKindCannotHave)
{
    TWall& wall = room().Walls[2];
    wall.Kind = QLatin1Char('n');
    wall.GlazingArea = 4;
    wall.Blinds = 1;
    // Passing true makes the wall 's' and clears its glazing and blinds. Passing false makes it
    // 'n' and clears NeighbourCooled.
    SetWallKind(room(), 2, true);
    EXPECT_EQ(wall.Kind, QLatin1Char('s'));
    EXPECT_EQ(wall.GlazingArea, 0);
    EXPECT_EQ(wall.Blinds, 0);
    SetWallKind(room(), 2, false);
    EXPECT_EQ(wall.Kind, QLatin1Char('n'));
    EXPECT_EQ(wall.GlazingArea, 0);
    EXPECT_EQ(wall.NeighbourCooled, 0);
}

TEST_F(RoomEntryRules, BlindsNeedGlazingAndAConditionedNeighbourAnAdjacentWall)
{
    // Blinds are refused on a wall without glazing, and accepted once it has 3 m².
    SetWallBlinds(room(), 0, true);  // outer wall without glazing
    EXPECT_EQ(room().Walls[0].Blinds, 0);
    room().Walls[0].GlazingArea = 3;
    SetWallBlinds(room(), 0, true);
    EXPECT_EQ(room().Walls[0].Blinds, 1);
    SetWallBlinds(room(), 0, false);
    EXPECT_EQ(room().Walls[0].Blinds, 0);

    // NeighbourCooled is refused on the outer wall 1, and on the 's' wall 2 it follows the flag.
    SetNeighbourCooled(room(), 0, true);  // outer wall
    EXPECT_EQ(room().Walls[0].NeighbourCooled, 0);
    SetNeighbourCooled(room(), 1, false);
    EXPECT_EQ(room().Walls[1].NeighbourCooled, 0);
    SetNeighbourCooled(room(), 1, true);
    EXPECT_EQ(room().Walls[1].NeighbourCooled, 1);
}

// The room faces "З", "С", "В", "Ю" in wall order.
TEST_F(RoomEntryRules, ChoosingAnOrientationTurnsThePlanAndAllFourWalls)
{
    struct Case {
        int wall;
        int chosen;
        int turns;
        const char* faces[4];
    };
    // In the order З, СЗ, С, СВ, В, ЮВ, Ю, ЮЗ, the turn is the chosen index less the wall's own,
    // left unreduced: wall 4 at Ю (6) turned to 0 gives −6, not +2. All four walls then move by
    // that turn modulo 8, so wall 1 at З (0) plus 7 becomes ЮЗ.
    const Case cases[] = {
        {1, 3, 1, {"СЗ", "СВ", "ЮВ", "ЮЗ"}},  // wall 2 "С" → "СВ"
        {0, 7, 7, {"ЮЗ", "СЗ", "СВ", "ЮВ"}},
        {3, 0, -6, {"С", "В", "Ю", "З"}},
        {2, 2, -2, {"Ю", "З", "С", "В"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        TRoom turned = room40();
        EXPECT_EQ(OrientationTurns(turned, c.wall, c.chosen), c.turns);
        SetWallOrientations(turned, c.wall, c.chosen);
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(turned.Walls[k].Orientation.text(), QString::fromUtf8(c.faces[k])) << k;
    }
}

TEST_F(RoomEntryRules, AnUnknownOrientationAsksForNoTurn)
{
    room().Walls[1].Orientation = QStringLiteral("??");
    // An orientation outside the known names gives a turn of 0 instead of failing.
    EXPECT_EQ(OrientationTurns(room(), 1, 3), 0);
}

TEST(RoomEntryKeys, TheFilterPassesDigitsAndOneSeparator)
{
    struct Case {
        char key;
        const char* field;
        bool whole;
        char separator;
        std::optional<char> typed;
    };
    // Digits and backspace pass. Either '.' or ',' is typed as the configured separator while the
    // field has none. A second separator, any separator in a whole-number field, letters, minus,
    // space and 'e' are dropped.
    const Case cases[] = {
        {'7', "12", false, ',', '7'},   {'\b', "1,2", false, ',', '\b'}, {'0', "", true, ',', '0'},
        {'.', "12", false, ',', ','},   {',', "12", false, '.', '.'},    {',', "1,2", false, ',', {}},
        {'.', "1,2", false, ',', {}},   {',', "1.2", false, '.', {}},    {',', "12", true, ',', {}},
        {'.', "", true, ',', {}},       {'a', "", false, ',', {}},       {'-', "", false, ',', {}},
        {' ', "1", false, ',', {}},     {'e', "1", false, ',', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.key << "' in \"" << c.field << "\"");
        const std::optional<QChar> typed = FilterEntryKey(QLatin1Char(c.key), QString::fromUtf8(c.field), c.whole,
                                                          QLatin1Char(c.separator));
        ASSERT_EQ(typed.has_value(), c.typed.has_value());
        if (typed) {
            EXPECT_EQ(*typed, QLatin1Char(*c.typed));
        }
    }
}

TEST(RoomEntryValues, EntriesReadEitherSeparatorAndWholeNumbersWhereAsked)
{
    // Either separator is read whatever the format, and spaces around the number are trimmed.
    // Empty or blank text gives no value rather than an error.
    EXPECT_EQ(ReadEntryValue(u"12,5", RoomEntry::Equipment), 12.5);
    EXPECT_EQ(ReadEntryValue(u"12.5", RoomEntry::Height), 12.5);
    EXPECT_EQ(ReadEntryValue(u" 600 ", RoomEntry::FreshAir), 600);
    EXPECT_EQ(ReadEntryValue(u"", RoomEntry::People), std::nullopt);
    EXPECT_EQ(ReadEntryValue(u"  ", RoomEntry::Glazing), std::nullopt);
}

TEST(RoomEntryValues, AnUnreadableEntryIsReportedWithItsText)
{
    struct Case {
        const char16_t* text;
        RoomEntry entry;
        const char* message;
    };
    // Text that is not a number throws EntryNotNumber. In a whole-number entry, a fraction or a
    // trailing separator throws EntryNotWholeNumber. Both messages carry the typed text.
    const Case cases[] = {
        {u",", RoomEntry::Equipment, HeatGainMessages::EntryNotNumber},
        {u"1,2,3", RoomEntry::WallLength, HeatGainMessages::EntryNotNumber},
        {u"abc", RoomEntry::RoomTemp, HeatGainMessages::EntryNotNumber},
        {u"600,5", RoomEntry::FreshAir, HeatGainMessages::EntryNotWholeNumber},
        {u"8.", RoomEntry::People, HeatGainMessages::EntryNotWholeNumber},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        try {
            ReadEntryValue(text, c.entry);
            ADD_FAILURE() << "no error";
        } catch (const HeatGainError& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message).arg(text));
        }
    }
}

TEST(RoomEntryLabels, TheRangeLabelsCarryTheRoomsMaxima)
{
    TRoom room = room40();
    RoomRangeLabels labels = RangeLabelsFor(room, NumberFormat(QLatin1Char(',')));
    // For 40 m² × 3 m the maxima are 0.3 × 40 = 12 kW, 0.1 × 40 = 4 kW, 5 × 3 × 40 = 600 and 2 ×
    // 40 = 80. \r marks the labels' line breaks.
    EXPECT_EQ(labels.Equipment, QStringLiteral("Теплопритоки от оборудова-\rния, (0 - 12 кВт)"));
    EXPECT_EQ(labels.Lighting, QStringLiteral("Теплопритоки от освещения,\r(0 - 4 кВт)"));
    EXPECT_EQ(labels.FreshAir, QStringLiteral("Расход наружного воздуха,\r(0 - 600 куб.м/ч):"));
    EXPECT_EQ(labels.People, QStringLiteral("Количество людей (0 - 80)"));

    // 0.3 · 12.34 = 3.702 → 3.7; 0.1 · 12.34 → 1.23; 5 · 2.7 · 12.34 = 166.59 → 167;
    // 2 · 12.34 = 24.68 → 24.
    room.Area = 12.34;
    room.Height = 2.7;
    // The separator in the labels follows the format passed in, which is '.' here.
    labels = RangeLabelsFor(room, NumberFormat(QLatin1Char('.')));
    EXPECT_EQ(labels.Equipment, QStringLiteral("Теплопритоки от оборудова-\rния, (0 - 3.7 кВт)"));
    EXPECT_EQ(labels.Lighting, QStringLiteral("Теплопритоки от освещения,\r(0 - 1.23 кВт)"));
    EXPECT_EQ(labels.FreshAir, QStringLiteral("Расход наружного воздуха,\r(0 - 167 куб.м/ч):"));
    EXPECT_EQ(labels.People, QStringLiteral("Количество людей (0 - 24)"));
}

TEST(RoomEntryTexts, GainsShowInKilowattsAndCountsAsWholeNumbers)
{
    TRoom room = room40();
    room.EquipmentGain = 12500;
    room.LightingGain = 480;
    room.FreshAir = 350;
    room.People = 7;
    room.Walls[3].GlazingArea = 2.25;
    const NumberFormat numbers(QLatin1Char('.'));
    // Gains stored in W show in kW: 12500 becomes 12.5 and 480 becomes 0.48.
    EXPECT_EQ(RoomEntryText(room, RoomEntry::Equipment, 0, numbers), QStringLiteral("12.5"));
    EXPECT_EQ(RoomEntryText(room, RoomEntry::Lighting, 0, numbers), QStringLiteral("0.48"));
    EXPECT_EQ(RoomEntryText(room, RoomEntry::FreshAir, 0, numbers), QStringLiteral("350"));
    EXPECT_EQ(RoomEntryText(room, RoomEntry::People, 0, numbers), QStringLiteral("7"));
    EXPECT_EQ(RoomEntryText(room, RoomEntry::Glazing, 3, numbers), QStringLiteral("2.25"));
    // Wall index 1 of room40 is 8 m long.
    EXPECT_EQ(RoomEntryText(room, RoomEntry::WallLength, 1, numbers), QStringLiteral("8"));
}

}  // namespace
