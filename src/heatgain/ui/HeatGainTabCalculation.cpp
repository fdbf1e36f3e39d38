// The window side of the heat-gain calculation and of the room plan: what a recalculation, a
// city change and a turn of the plan show.
#include "HeatGainTab.h"

#include "heatgain/RoomPlan.h"
#include "heatgain/RoomPlanPicture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

void HeatGainTab::ZapMass(int room)
{
    const ZapMassOutcome outcome =
        ::ZapMass(catalogue_, project_, room, gridRow(room), City->currentText(), coefs_, numbers_);
    showRecalculation(room, outcome);
}

// The type's height and room temperature show in the editor whichever room is selected; the
// type's other defaults, and the refreshed room, only when it is the selected one.
void HeatGainTab::showRecalculation(int room, const ZapMassOutcome& outcome)
{
    const TRoom& r = project_.Rooms[std::size_t(room)];
    const bool selected = currentRoom() == room;
    if (outcome.TypeApplied) {
        showEntry(room, RoomEntry::Height, 0);
        showEntry(room, RoomEntry::RoomTemp, 0);
    }
    if (outcome.DefaultsApplied && selected) {
        for (int k = 0; k < 4; ++k)
            showEntry(room, RoomEntry::Glazing, k);
        for (RoomEntry entry : {RoomEntry::Equipment, RoomEntry::Lighting, RoomEntry::People, RoomEntry::FreshAir})
            showEntry(room, entry, 0);
    }
    if (!outcome.GainsComputed)
        return;
    setCell(5, room + 1, QString::number(r.TotalGain));
    setCell(6, room + 1, QString::number(r.SensibleGain));
    setResultLabels(QString::number(r.TotalGain), QString::number(r.SensibleGain));
    EnbDisenb(true);
    if (selected)
        SetValue(room);
    ShowRoom(room);
}

void HeatGainTab::TeploPrit(int room)
{
    ::TeploPrit(project_.Rooms, room);
    const TRoom& r = project_.Rooms[std::size_t(room)];
    setCell(5, room + 1, QString::number(r.TotalGain));
    setCell(6, room + 1, QString::number(r.SensibleGain));
}

// Another city: its climate, and every room recalculated. When a room cannot be recalculated
// the city list goes back to the project's city (the records go back with the handler).
void HeatGainTab::ChCity()
{
    std::vector<RoomGridRow> rows;
    for (std::size_t room = 0; room < project_.Rooms.size(); ++room)
        rows.push_back(gridRow(int(room)));
    try {
        ::ChCity(catalogue_, project_, City->currentText(), rows, coefs_, numbers_);
    } catch (...) {
        City->setCurrentIndex(cityShown_);
        throw;
    }
    cityShown_ = City->currentIndex();
    for (std::size_t room = 0; room < project_.Rooms.size(); ++room) {
        const TRoom& r = project_.Rooms[room];
        if (r.Area != 0 && !rows[room].Type.isEmpty()) {
            setCell(5, int(room) + 1, QString::number(r.TotalGain));
            setCell(6, int(room) + 1, QString::number(r.SensibleGain));
        }
    }
    SelectRow();
}

void HeatGainTab::ShowRoom(int room)
{
    TRoom& r = project_.Rooms[std::size_t(room)];
    ApplyWindowGaps(r);
    Room->setPixmap(QPixmap::fromImage(DrawRoomPlan(r, fontCorrection_)));
}

void HeatGainTab::NewRoomPic(int room)
{
    TRoom& r = project_.Rooms[std::size_t(room)];
    NewRoomPlan(r);
    Room->setPixmap(QPixmap::fromImage(DrawRoomPlan(r, fontCorrection_)));
}

void HeatGainTab::proChCl()
{
    turnPlan(true);
}

void HeatGainTab::poChCl()
{
    turnPlan(false);
}

// One 45° turn of the current room: the plan and every wall's orientation turn, the room is
// recalculated. Nothing happens while the project has no room.
void HeatGainTab::turnPlan(bool counterClockwise)
{
    const int room = currentRoom();
    if (room < 0 || std::size_t(room) >= project_.Rooms.size())
        return;
    TRoom& r = project_.Rooms[std::size_t(room)];
    TurnRoomPlan(r, counterClockwise);
    Room->setPixmap(QPixmap::fromImage(DrawRoomPlan(r, fontCorrection_)));
    for (int k = 0; k < 4; ++k)
        Eort[std::size_t(k)]->setCurrentIndex(OrientationIndex(r.Walls[std::size_t(k)].Orientation.text()).value_or(-1));
    ZapMass(room);
}
