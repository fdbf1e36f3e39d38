// The room list: new rooms, copies, deletion, the grid's selection and its editable cells.
#include "HeatGainTab.h"

#include "HeatGainLinks.h"
#include "heatgain/HeatGainCatalogue.h"
#include "heatgain/HeatGainError.h"
#include "heatgain/RoomList.h"
#include "heatgain/messages.h"
#include "platform/QuotedValue.h"
#include "platform/ui/MessageBox.h"
#include "project/Invalidation.h"
#include "project/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

const QString freshAirCaption = QStringLiteral("Расход наружного воздуха,\r(куб.м/ч):");

int wholeNumber(const QString& text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok)
        throw HeatGainError(QString::fromUtf8(HeatGainMessages::BadRoomNumber).arg(QuotedValue(text)));
    return number;
}

}  // namespace

// A new, empty row r: its number in column 0, the other cells, the results, the area and the
// type emptied.
void HeatGainTab::clearNewRow(int row)
{
    setCell(0, row, QString::number(row));
    for (int column = 1; column <= 6; ++column)
        setCell(column, row, QString());
    setResultLabels(QString(), QString());
    PlPom->clear();
    tPom->setCurrentIndex(-1);
}

void HeatGainTab::doPomCl()
{
    const bool first = project_.Rooms.empty();
    // Everything that can fail is read before the new row and the new room are made.
    const int number = first ? 1 : NextRoomNumber(cell(1, gridRowCount() - 1));
    const bool cityShown = first && !City->currentText().isEmpty();
    const CityClimate climate = cityShown ? ReadCityClimate(catalogue_, City->currentText()) : CityClimate{};
    if (first) {
        SPom->setEnabled(true);
        PlPom->setEnabled(true);
        tPom->setEnabled(true);
        selRoomRow_ = 1;
    }
    const int row = first ? 1 : gridRowCount();
    if (!first)
        setGridRowCount(row + 1);
    clearNewRow(row);
    if (cityShown) {
        project_.City.CityLat = climate.lat;
        project_.City.CityEnt = climate.ent;
        project_.City.CityTem = climate.tem;
        project_.City.CityDdhp = climate.ddhp;
    }
    if (!first)
        project_.Rooms.back().Number = wholeNumber(cell(1, row - 1));
    const double outdoor = first ? (cityShown ? climate.tem : 0) : project_.Rooms.front().OutdoorTemp;
    project_.Rooms.push_back(NewRoomRecord(number, outdoor));
    EnbDisenb(false);
    setCell(1, row, QString::number(number));
    moveToCell(1, row);
    SPom->setFocus();
    NewRoomPic(row - 1);
    ClearEdit();
    ParameterLabels[5]->setText(QString(freshAirCaption).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    ParameterLabels[5]->adjustSize();
    OnRoomAdded(selection_);
    SelectRow();
}

void HeatGainTab::copyPom()
{
    if (project_.Rooms.empty())
        return;
    const int source = currentGridRow();
    const int row = gridRowCount();
    setGridRowCount(row + 1);
    clearNewRow(row);
    TRoom copy = project_.Rooms[std::size_t(source - 1)];
    copy.Number = project_.Rooms.back().Number + 1;
    project_.Rooms.push_back(copy);
    EnbDisenb(false);
    showRoomRow(row, project_.Rooms.back());
    moveToCell(1, row);
    SPom->setFocus();
    SetValue(row - 1);
    SelectRow();
}

// Row r shows the room: number, name, type, area and gains; the area field and the type list
// show it as well.
void HeatGainTab::showRoomRow(int row, const TRoom& room)
{
    setCell(1, row, QString::number(room.Number));
    setCell(2, row, room.Name.text());
    setCell(4, row, numbers_.toText(room.Area));
    setCell(5, row, QString::number(room.TotalGain));
    setCell(6, row, QString::number(room.SensibleGain));
    PlPom->setText(numbers_.toText(room.Area));
    tPom->setCurrentIndex(int(room.RoomType) - 1);
    setCell(3, row, tPom->currentText());
}

void HeatGainTab::ydPomCl()
{
    if (project_.Rooms.empty())
        return;
    const int row = currentGridRow();
    const RoomSlotRef held = LastSlotHoldingRoom(project_, row - 1);
    if (!DeleteRoom(project_, selection_, row - 1, held, held.found() ? roomInSystemAsked() : ActionQuestion()))
        return;
    deleteRoomRow(row);
    if (held.found()) {
        links_.ShowTree(selection_.CurSys);
        selection_.TrNodeIndex = project_.Systems[std::size_t(selection_.CurSys)].TreeNode;
    }
    if (!project_.Rooms.empty()) {
        Box(currentGridRow());
        SelectRow();
    }
}

// Asked before a room that a system holds is deleted; when the system's typed pipe lengths go
// with it, the one question says so too and "Нет" is its default.
ActionQuestion HeatGainTab::roomInSystemAsked()
{
    return [this](const QString& lengthsNote) {
        const QString& question = HeatGainMessages::roomInSystemQuestion;
        if (lengthsNote.isEmpty())
            return ShowMessage(MessageKind::Warning, question, MessageButtons::YesCancel, &page_) == MessageAnswer::Yes;
        return ShowMessage(MessageKind::Warning, ProjectMessages::withLengthsNote(question, lengthsNote),
                           MessageButtons::YesNo, &page_, MessageAnswer::No)
               == MessageAnswer::Yes;
    };
}

// The grid's side of a deletion: the rows below move up and the last row goes; the only room's
// row stays, empty, and the tab goes back to its state before the first room.
void HeatGainTab::deleteRoomRow(int row)
{
    const int last = gridRowCount() - 1;
    for (int b = row; b < last; ++b)
        for (int column = 1; column <= 6; ++column)
            setCell(column, b, cell(column, b + 1));
    for (int column = 1; column <= 6; ++column)
        setCell(column, last, QString());
    if (gridRowCount() > 2) {
        fillingGrid_ = true;
        SPom->setRowCount(SPom->rowCount() - 1);
        fillingGrid_ = false;
        return;
    }
    setCell(0, 1, QString());
    moveToCell(1, 1);
    PlPom->clear();
    tPom->setCurrentIndex(-1);
    ClearEdit();
    EnbDisenb(false);
    PlPom->setEnabled(false);
    tPom->setEnabled(false);
    selRoomRow_ = 0;
    paintRows();
    SPom->setEnabled(false);
    setResultLabels(QString(), QString());
    Room->clear();
}

void HeatGainTab::Box(int row)
{
    selRoomRow_ = row == 0 ? 1 : row;
    paintRows();
}

void HeatGainTab::moveToCell(int column, int row)
{
    setCurrentCell(column, row);
    Box(row);
}

void HeatGainTab::selectRoomRow(int row)
{
    if (!built_ || row < 1 || row >= gridRowCount())
        return;
    moveToCell(1, row);
    SelectRow();
}

// Loads the current row's room into the editor: a room with a type and an area (and a city)
// can be edited; any other shows only its area text and type and leaves the editor empty.
void HeatGainTab::SelectRow()
{
    paintRows();
    const int row = currentGridRow();
    const int room = row - 1;
    const bool exists = room >= 0 && std::size_t(room) < project_.Rooms.size();
    QString area = cell(4, row);
    if (exists && area.isEmpty() && project_.Rooms[std::size_t(room)].Area != 0) {
        setCell(4, row, numbers_.toText(project_.Rooms[std::size_t(room)].Area));
        area = cell(4, row);
    }
    const QString type = cell(3, row);
    if (exists && !type.isEmpty() && !area.isEmpty() && project_.City.CityIndex != 0) {
        const TRoom& r = project_.Rooms[std::size_t(room)];
        PlPom->setText(numbers_.toText(r.Area));
        tPom->setCurrentIndex(int(r.RoomType) - 1);
        setResultLabels(QString::number(r.TotalGain), QString::number(r.SensibleGain));
        SetValue(room);
        EnbDisenb(true);
    } else {
        ClearEdit();
        EnbDisenb(false);
        PlPom->setText(area);
        tPom->setCurrentIndex(type.isEmpty() ? -1 : tPom->findText(type, Qt::MatchExactly));
        setResultLabels(QString(), QString());
    }
    if (exists)
        ShowRoom(room);
}

// While a number or a name is typed into its cell, the room takes it.
void HeatGainTab::gridCellTyped(int column, int row, const QString& text)
{
    if (!built_ || row < 1 || std::size_t(row) > project_.Rooms.size())
        return;
    TRoom& room = project_.Rooms[std::size_t(row - 1)];
    if (column == 2) {
        room.Name = text;
    } else if (column == 1) {
        bool ok = false;
        const int number = text.toInt(&ok);
        if (text.isEmpty() || ok)
            room.Number = text.isEmpty() ? 0 : number;
    }
}

// Enter in a number or a name cell stores it and moves on to the next column. A number that is
// refused (an empty cell) leaves the room's number as it was, and the cell shows it again.
void HeatGainTab::gridCellEntered(int column, int row)
{
    guarded([this, column, row] {
        if (row < 1 || std::size_t(row) > project_.Rooms.size())
            return;
        TRoom& room = project_.Rooms[std::size_t(row - 1)];
        if (column == 1) {
            const QString typed = cell(1, row);
            setCell(1, row, QString::number(room.Number));
            room.Number = wholeNumber(typed);
            setCell(1, row, typed);
        } else if (column == 2) {
            room.Name = cell(2, row);
        }
        setCurrentCell(column + 1, row);
    });
}

void HeatGainTab::ChangeType()
{
    const int row = currentGridRow();
    if (std::size_t(row) > project_.Rooms.size())
        return;
    setCell(3, row, tPom->currentText());
    ZapMass(row - 1);
    SelectRow();
}

void HeatGainTab::doRascht()
{
    if (!project_.Rooms.empty())
        TemKeyPress();
}
