#include "HeatGainTabFixture.h"
#include "QtPrinters.h"

#include "heatgain/messages.h"
#include "platform/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST_F(HeatGainTabTest, StartsWithTheCitiesTypesAndNothingToEdit)
{
    EXPECT_EQ(tab().City->count(), 3);
    EXPECT_EQ(tab().City->currentText(), QStringLiteral("Москва"));
    EXPECT_EQ(tab().DefaultCityIndex(), 1);
    EXPECT_EQ(project_.City.CityIndex, 1);  // the list position until a room is calculated
    EXPECT_EQ(tab().tPom->count(), 2);
    EXPECT_EQ(tab().tPom->currentIndex(), -1);
    EXPECT_FALSE(tab().SPom->isEnabled());
    EXPECT_FALSE(tab().PlPom->isEnabled());
    EXPECT_FALSE(tab().EH->isEnabled());
    EXPECT_FALSE(tab().Ekond[3]->isEnabled());
    EXPECT_TRUE(tab().City->isEnabled());
    EXPECT_EQ(tab().SPom->rowCount(), 1);
    EXPECT_NE(page_.findChild<QLineEdit*>(QStringLiteral("EditAll")), nullptr);
    EXPECT_TRUE(boxes_.records().isEmpty());
}

// The first room: number 1, the city's design temperature, the walls of a new room; with a type
// and an area it is calculated and can be edited.
TEST_F(HeatGainTabTest, ANewRoomIsCalculatedOnceItHasATypeAndAnArea)
{
    tab().StartPom->click();
    ASSERT_EQ(project_.Rooms.size(), 1u);
    EXPECT_EQ(room(0).Number, 1);
    EXPECT_EQ(room(0).OutdoorTemp, 28.5);
    EXPECT_EQ(room(0).Walls[0].Kind, QLatin1Char('n'));
    EXPECT_EQ(room(0).Walls[1].Orientation.text(), QStringLiteral("С"));
    EXPECT_EQ(room(0).PlanState, 1);
    EXPECT_EQ(cell(0, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("1"));
    EXPECT_TRUE(tab().SPom->isEnabled() && tab().PlPom->isEnabled() && tab().tPom->isEnabled());
    EXPECT_FALSE(tab().EH->isEnabled());

    choose(tab().tPom, QStringLiteral("Офис"));
    EXPECT_EQ(room(0).RoomType, 1);
    EXPECT_EQ(room(0).Height, 3);
    EXPECT_EQ(project_.City.CityIndex, 3);
    EXPECT_EQ(cell(3, 1), QStringLiteral("Офис"));
    EXPECT_FALSE(tab().EH->isEnabled());  // no area yet

    enter(tab().PlPom, QStringLiteral("40"));
    EXPECT_EQ(room(0).Area, 40);
    EXPECT_EQ(room(0).Walls[0].Length, 7.7);  // √(1.5 · 40) = 7.746
    EXPECT_EQ(room(0).Walls[1].Length, 5.2);
    EXPECT_EQ(room(0).People, 7);
    EXPECT_EQ(room(0).FreshAir, 240);
    EXPECT_GT(room(0).TotalGain, 0);
    EXPECT_EQ(cell(4, 1), QStringLiteral("40"));
    EXPECT_EQ(cell(5, 1), QString::number(room(0).TotalGain));
    EXPECT_EQ(cell(6, 1), QString::number(room(0).SensibleGain));
    EXPECT_EQ(tab().Label27->text(), QString::number(room(0).TotalGain));
    EXPECT_TRUE(tab().EH->isEnabled());
    EXPECT_EQ(tab().EH->text(), QStringLiteral("3"));
    EXPECT_EQ(tab().EQeq->text(), QStringLiteral("0,8"));
    EXPECT_EQ(tab().ParameterLabels[3]->text(), QStringLiteral("Теплопритоки от оборудова-\nния, (0 - 12 кВт)"));
    EXPECT_EQ(tab().ParameterLabels[6]->text(), QStringLiteral("Количество людей (0 - 80)"));
    EXPECT_FALSE(tab().Room->pixmap().isNull());
    EXPECT_TRUE(boxes_.records().isEmpty());
}

// A refused value is replaced by the stored one without a word; an accepted one is kept and the
// room recalculated. The room: 40 m², 3 m, 24 °C inside, 28.5 °C outside.
TEST_F(HeatGainTabTest, EveryFieldKeepsItsRangeSilently)
{
    addRoom(QStringLiteral("Офис"), QStringLiteral("40"));
    struct Case {
        QLineEdit* edit;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {tab().EH, "1,5", "3"},       {tab().EH, "11", "3"},        {tab().ETr, "29", "24"},
        {tab().ETr, "28,6", "24"},    {tab().ETs, "21", "28,5"},    {tab().EQeq, "12,5", "0,8"},
        {tab().EQl, "4,1", "0,48"},   {tab().EGven, "601", "240"},  {tab().Enp, "81", "7"},
        {tab().EL[0], "41", "7,7"},   {tab().EL[0], "0", "7,7"},    {tab().EL[2], "", "7,7"},
        {tab().Eost[1], "5", "0"},    {tab().EQeq, "12", "12"},     {tab().EQl, "4", "4"},
        {tab().EGven, "600", "600"},  {tab().Enp, "80", "80"},      {tab().ETr, "26", "26"},
        {tab().EH, "2", "2"},         {tab().EL[0], "5", "5"},
    };
    for (const Case& c : cases) {
        enter(c.edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.shown)) << c.edit->objectName().toStdString() << " " << c.typed;
    }
    EXPECT_EQ(room(0).EquipmentGain, 12000);
    EXPECT_EQ(room(0).LightingGain, 4000);
    EXPECT_EQ(room(0).FreshAir, 600);
    EXPECT_EQ(room(0).People, 80);
    EXPECT_EQ(room(0).RoomTemp, 26);
    EXPECT_EQ(room(0).Height, 2);
    EXPECT_EQ(room(0).Walls[1].Length, 8);
    EXPECT_EQ(room(0).Walls[3].Length, 8);
    EXPECT_EQ(room(0).Walls[1].GlazingArea, 0);
    EXPECT_EQ(tab().EL[1]->text(), QStringLiteral("8"));
    // The fresh-air range follows the new height: 5 · 2 · 40.
    EXPECT_EQ(tab().ParameterLabels[5]->text(), QStringLiteral("Расход наружного воздуха,\n(0 - 400 куб.м/ч):"));
    EXPECT_TRUE(boxes_.records().isEmpty());
}

TEST_F(HeatGainTabTest, KeysOutsideANumberAreNotTyped)
{
    addRoom(QStringLiteral("Офис"), QStringLiteral("40"));
    tab().EH->clear();
    QTest::keyClicks(tab().EH, QStringLiteral("2a.,5-"));
    EXPECT_EQ(tab().EH->text(), QStringLiteral("2,5"));
    tab().Enp->clear();
    QTest::keyClicks(tab().Enp, QStringLiteral("1,2"));
    EXPECT_EQ(tab().Enp->text(), QStringLiteral("12"));
}

// Text pasted into a number field (Ctrl+V, as QTest and some desktops send it, or the context
// menu) is taken as if typed, without the blanks and line breaks around it: a point becomes the
// separator, and a text with any other key is refused whole, the field keeping what it held, with
// a message saying what the field takes. Clearing a field is always allowed.
TEST_F(HeatGainTabTest, PastedTextIsTakenAsIfTyped)
{
    addRoom(QStringLiteral("Офис"), QStringLiteral("40"));
    struct Case {
        QLineEdit* edit;
        const char* pasted;
        const char* shown;  // nothing: refused, the field keeps its text
    };
    const Case cases[] = {
        {tab().EH, "2.5", "2,5"},    {tab().EH, "abc", nullptr},  {tab().EH, "2,5,1", nullptr},
        {tab().EH, "-2", nullptr},   {tab().Enp, "2.5", nullptr}, {tab().Enp, "4", "4"},
        {tab().EH, " 2,5\r\n", "2,5"}, {tab().Enp, "\t7\n", "7"}, {tab().Enp, "7 8", nullptr},
        {tab().PlPom, "12.5", "12,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        const QString before = c.edit->text();
        const auto boxes = boxes_.records().size();
        c.edit->setFocus();
        c.edit->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(c.edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.edit->text(), c.shown ? QString::fromUtf8(c.shown) : before);
        const QString value = QString::fromUtf8(c.pasted).trimmed();
        const QStringList refusal{PlatformMessages::pasteRefused(value, c.edit == tab().Enp, 0, 0)};
        QStringList shown;
        for (qsizetype k = boxes; k < boxes_.records().size(); ++k)
            shown << boxes_.records()[k].text;
        EXPECT_EQ(shown, c.shown ? QStringList() : refusal);
        if (c.edit != tab().PlPom)
            c.edit->setText(before);
    }
    const auto boxes = boxes_.records().size();
    QTest::keyClick(tab().PlPom, Qt::Key_Return);
    EXPECT_EQ(room(0).Area, 12.5);
    EXPECT_EQ(cell(4, 1), QStringLiteral("12,5"));
    tab().EH->selectAll();
    QTest::keyClick(tab().EH, Qt::Key_Backspace);
    EXPECT_EQ(tab().EH->text(), QString());
    EXPECT_EQ(boxes_.records().size(), boxes);
}

// A text that is no number (the decimal separator alone) gives its message once and leaves the
// room as it was; an area that is no number is silently refused.
TEST_F(HeatGainTabTest, AnEntryThatIsNoNumberLeavesTheRoomAsItWas)
{
    addRoom(QStringLiteral("Офис"), QStringLiteral("40"));
    const TRoom before = room(0);
    enter(tab().EH, QStringLiteral(","));
    ASSERT_EQ(boxes_.records().size(), 1);
    EXPECT_EQ(boxes_.records()[0].text, QString::fromUtf8(HeatGainMessages::EntryNotNumber).arg(QStringLiteral(",")));
    EXPECT_EQ(room(0), before);
    EXPECT_EQ(tab().EH->text(), QStringLiteral("3"));

    enter(tab().PlPom, QStringLiteral(","));
    EXPECT_EQ(boxes_.records().size(), 1);
    EXPECT_EQ(tab().PlPom->text(), QStringLiteral("40"));
    EXPECT_EQ(room(0), before);
}

// Areas: 2.9 and 1000 refused, 999.9 kept; a refused area of a room without one leaves it empty.
TEST_F(HeatGainTabTest, TheAreaKeepsItsRange)
{
    tab().StartPom->click();
    choose(tab().tPom, QStringLiteral("Офис"));
    enter(tab().PlPom, QStringLiteral("2,9"));
    EXPECT_EQ(room(0).Area, 0);
    EXPECT_EQ(tab().PlPom->text(), QString());
    EXPECT_EQ(cell(4, 1), QString());
    EXPECT_FALSE(tab().EH->isEnabled());
    enter(tab().PlPom, QStringLiteral("999,9"));
    EXPECT_EQ(room(0).Area, 999.9);
    enter(tab().PlPom, QStringLiteral("1000"));
    EXPECT_EQ(room(0).Area, 999.9);
    EXPECT_EQ(tab().PlPom->text(), QStringLiteral("999,9"));
    EXPECT_EQ(cell(4, 1), QStringLiteral("999,9"));
    EXPECT_TRUE(boxes_.records().isEmpty());
}

// Another city: every room takes its temperature (the first to 0.01, the others to 0.1) and is
// recalculated; a city whose sun is missing gives its message and changes nothing.
TEST_F(HeatGainTabTest, ChangingTheCityRecalculatesEveryRoom)
{
    addRoom(QStringLiteral("Офис"), QStringLiteral("40"));
    addRoom(QStringLiteral("Склад"), QStringLiteral("100"));
    const int moscowGain = room(0).TotalGain;
    choose(tab().City, QStringLiteral("Сочи"));
    EXPECT_EQ(project_.City.CityIndex, 7);
    EXPECT_EQ(room(0).OutdoorTemp, 31.27);
    EXPECT_EQ(room(1).OutdoorTemp, 31.3);
    EXPECT_NE(room(0).TotalGain, moscowGain);
    EXPECT_EQ(cell(5, 1), QString::number(room(0).TotalGain));
    EXPECT_EQ(cell(5, 2), QString::number(room(1).TotalGain));
    EXPECT_TRUE(boxes_.records().isEmpty());

    const TRooms before = project_.Rooms;
    choose(tab().City, QStringLiteral("Казань"));
    EXPECT_EQ(boxes_.records().size(), 1);
    EXPECT_EQ(project_.Rooms, before);
    EXPECT_EQ(project_.City.CityIndex, 7);
    EXPECT_EQ(tab().City->currentText(), QStringLiteral("Сочи"));
}

TEST_F(HeatGainTabTest, CopyingARoomNumbersItAfterTheLastRow)
{
    addRoom(QStringLiteral("Офис"), QStringLiteral("40"));
    addRoom(QStringLiteral("Склад"), QStringLiteral("100"));
    addRoom(QStringLiteral("Офис"), QStringLiteral("20"));
    tab().poCh->click();
    tab().selectRoomRow(1);
    tab().newPom->click();
    ASSERT_EQ(project_.Rooms.size(), 4u);
    TRoom copy = room(3);
    EXPECT_EQ(copy.Number, 4);
    copy.Number = 1;
    EXPECT_EQ(copy, room(0));
    EXPECT_EQ(cell(0, 4), QStringLiteral("4"));
    EXPECT_EQ(cell(3, 4), QStringLiteral("Офис"));
    EXPECT_EQ(cell(4, 4), QStringLiteral("40"));
    EXPECT_EQ(cell(5, 4), QString::number(room(0).TotalGain));
    EXPECT_EQ(tab().SPom->currentRow(), 3);
    EXPECT_EQ(tab().SelRoomRow(), 4);
}

// Deleting the middle room moves the rows below up and renumbers the slots that refer to them;
// a room in a system goes only after the user says so.
TEST_F(HeatGainTabTest, DeletingARoomMovesTheRowsBelowUp)
{
    for (const char* area : {"40", "50", "60"})
        addRoom(QStringLiteral("Офис"), QString::fromLatin1(area));
    TSystema system;
    TNum slot;
    slot.Room = 2;
    system.Slots = {slot};
    project_.Systems = {system};
    tab().selectRoomRow(2);
    tab().delPom->click();
    ASSERT_EQ(project_.Rooms.size(), 2u);
    EXPECT_EQ(room(1).Area, 60);
    EXPECT_EQ(cell(4, 2), QStringLiteral("60"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("2"));
    EXPECT_EQ(tab().SPom->rowCount(), 2);
    EXPECT_EQ(project_.Systems[0].Slots[0].Room, 1);
    EXPECT_TRUE(boxes_.records().isEmpty());

    tab().selectRoomRow(2);
    boxes_.queueAnswer(MessageAnswer::Cancel);
    tab().delPom->click();
    ASSERT_EQ(boxes_.records().size(), 1);
    EXPECT_EQ(boxes_.records()[0].buttons, MessageButtons::YesCancel);
    EXPECT_EQ(project_.Rooms.size(), 2u);
    EXPECT_EQ(project_.Systems[0].Slots.size(), 1u);

    boxes_.queueAnswer(MessageAnswer::Yes);
    tab().delPom->click();
    EXPECT_EQ(project_.Rooms.size(), 1u);
    EXPECT_TRUE(project_.Systems[0].Slots.empty());
    EXPECT_EQ(links_.calls, QStringList{QStringLiteral("ShowTree 0")});
    EXPECT_FALSE(selection_.SysSelected);
}

TEST_F(HeatGainTabTest, DeletingTheOnlyRoomDisablesTheTab)
{
    addRoom(QStringLiteral("Офис"), QStringLiteral("40"));
    tab().delPom->click();
    EXPECT_TRUE(project_.Rooms.empty());
    EXPECT_EQ(tab().SPom->rowCount(), 1);
    EXPECT_EQ(cell(0, 1), QString());
    EXPECT_EQ(cell(4, 1), QString());
    EXPECT_EQ(tab().SelRoomRow(), 0);
    EXPECT_FALSE(tab().SPom->isEnabled() || tab().PlPom->isEnabled() || tab().EH->isEnabled());
    tab().delPom->click();  // nothing left to delete
    tab().newPom->click();  // nor to copy
    EXPECT_TRUE(project_.Rooms.empty());
}

// A new room takes the number after the last row's, and commits a number typed there first; a
// number cell that is no number stops the new room before anything is made.
TEST_F(HeatGainTabTest, ANewRoomFollowsTheNumberAbove)
{
    tab().StartPom->click();
    tab().SPom->item(0, 1)->setText(QStringLiteral("7"));
    tab().StartPom->click();
    EXPECT_EQ(room(0).Number, 7);
    EXPECT_EQ(room(1).Number, 8);
    EXPECT_EQ(cell(1, 2), QStringLiteral("8"));

    tab().SPom->item(1, 1)->setText(QString());
    tab().StartPom->click();
    ASSERT_EQ(boxes_.records().size(), 1);
    EXPECT_EQ(project_.Rooms.size(), 2u);
    EXPECT_EQ(tab().SPom->rowCount(), 2);
}

// The number cell takes digits only and the room takes them as they are typed; Enter moves on
// to the name.
TEST_F(HeatGainTabTest, TheNumberCellTakesDigitsOnly)
{
    tab().StartPom->click();
    tab().SPom->setCurrentCell(0, 1);
    tab().SPom->editItem(tab().SPom->item(0, 1));
    auto* editor = tab().SPom->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("1a2"));
    EXPECT_EQ(editor->text(), QStringLiteral("12"));
    EXPECT_EQ(room(0).Number, 12);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(cell(1, 1), QStringLiteral("12"));
    EXPECT_EQ(tab().SPom->currentColumn(), 2);
}

// Turning: the plan and every wall turn 45°, the room is recalculated; without a room the
// buttons do nothing.
TEST_F(HeatGainTabTest, TurningThePlanTurnsEveryWall)
{
    tab().poCh->click();
    tab().proCh->click();
    EXPECT_TRUE(boxes_.records().isEmpty());

    addRoom(QStringLiteral("Офис"), QStringLiteral("40"));
    tab().poCh->click();
    EXPECT_EQ(room(0).PlanState, 0);
    QStringList faces;
    for (const TWall& wall : room(0).Walls)
        faces << wall.Orientation.text();
    EXPECT_EQ(faces, QStringList({"СЗ", "СВ", "ЮВ", "ЮЗ"}));
    EXPECT_EQ(tab().Eort[0]->currentText(), QStringLiteral("СЗ"));
    tab().proCh->click();
    EXPECT_EQ(room(0).Walls[0].Orientation.text(), QStringLiteral("З"));
    EXPECT_EQ(room(0).PlanState, 1);

    // Wall 2 turned from "С" to "СВ": one turn clockwise.
    choose(tab().Eort[1], QStringLiteral("СВ"));
    EXPECT_EQ(room(0).Walls[0].Orientation.text(), QStringLiteral("СЗ"));
    EXPECT_EQ(room(0).PlanState, 0);
}

TEST_F(HeatGainTabTest, WallCombosStoreTheirChoice)
{
    addRoom(QStringLiteral("Офис"), QStringLiteral("40"));
    ASSERT_GT(room(0).Walls[0].GlazingArea, 0);
    choose(tab().Ezhal[0], QStringLiteral("да"));
    EXPECT_EQ(room(0).Walls[0].Blinds, 1);
    choose(tab().Ezhal[1], QStringLiteral("да"));  // no glazing there
    EXPECT_EQ(room(0).Walls[1].Blinds, 0);
    choose(tab().Etps[0], QStringLiteral("смеж."));
    EXPECT_EQ(room(0).Walls[0].Kind, QLatin1Char('s'));
    EXPECT_EQ(room(0).Walls[0].GlazingArea, 0);
    EXPECT_EQ(tab().Eost[0]->text(), QStringLiteral("0"));
    choose(tab().Ekond[0], QStringLiteral("да"));
    EXPECT_EQ(room(0).Walls[0].NeighbourCooled, 1);
}

// A changed room of a calculated system has that system's verdicts re-evaluated; the system
// stays the current one afterwards.
TEST_F(HeatGainTabTest, AChangedRoomReEvaluatesItsSystem)
{
    addRoom(QStringLiteral("Офис"), QStringLiteral("40"));
    TSystema system;
    system.CalcEnabled = 1;
    TNum slot;
    slot.Room = 0;
    system.Slots = {slot};
    project_.Systems = {TSystema(), system};
    selection_.CurSys = 0;
    links_.calls.clear();
    enter(tab().EQeq, QStringLiteral("2"));
    EXPECT_EQ(links_.calls, QStringList{QStringLiteral("CzvPom")});
    EXPECT_EQ(selection_.CurSys, 0);

    // From the selection page, the unit page's views follow under the progress window.
    links_.calls.clear();
    links_.heatGainShown = false;
    links_.unitsShown = true;
    selection_.SysSelected = true;
    selection_.CurSys = 1;
    selection_.CurSlot = 0;
    project_.Systems[1].Slots[0].Blocks.resize(1);
    QLineEdit edit4;
    edit4.setText(QStringLiteral("30"));
    tab().enterSlotTemperature(edit4, RoomEntry::OutdoorTemp);
    EXPECT_EQ(room(0).OutdoorTemp, 30);
    EXPECT_EQ(tab().ETs->text(), QStringLiteral("30"));
    EXPECT_EQ(project_.Systems[1].Slots[0].SlotLoad, room(0).TotalGain);
    EXPECT_EQ(links_.calls, QStringList({"showRoomLoads", "begin", "33", "VneshCvt", "Timer3", "50", "ShowTree 1",
                                         "67", "ShowTabl 1 0 -1", "83", "OtbrSys", "100", "end"}));
}

TEST_F(HeatGainTabTest, LeavingNeedsAreaAndTypeForEveryRoom)
{
    EXPECT_TRUE(tab().mayLeave());
    tab().StartPom->click();
    EXPECT_FALSE(tab().mayLeave());
    ASSERT_EQ(boxes_.records().size(), 2);
    EXPECT_EQ(boxes_.records()[0].text, HeatGainMessages::roomWithoutArea(1));
    EXPECT_EQ(boxes_.records()[1].text, HeatGainMessages::roomWithoutType(1));
}

TEST_F(HeatGainTabTest, ReportAndHelpButtonsAskTheMainWindow)
{
    tab().Otchet->click();
    tab().Instr->click();
    EXPECT_EQ(links_.calls, QStringList({"OtchCl", "doHelp"}));
}

}  // namespace
