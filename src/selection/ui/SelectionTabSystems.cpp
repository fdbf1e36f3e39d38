// Systems and their rooms: the new-system button, the rooms list with its "Добавить" buttons
// and a room added to the current system.
#include "SelectionTab.h"

#include "GridCells.h"
#include "RowButtons.h"
#include "SelectionLinks.h"
#include "platform/ui/MessageBox.h"
#include "project/Invalidation.h"
#include "selection/SystemRecords.h"
#include "selection/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <utility>

namespace {

const QColor navy(0, 0, 128);
const QColor disabledText(120, 120, 120);

}  // namespace

void SelectionTab::Button1Click()
{
    addSystemAndSetUp(nullptr);
}

// The first system of a project that has none, under the progress window the page's set-up
// left open for it.
void SelectionTab::NewSysTimer()
{
    NewSys->stop();
    std::optional<ProgressScope> progress = std::exchange(waitingForFirstSystem_, std::nullopt);
    addSystemAndSetUp(progress ? &*progress : nullptr);
}

void SelectionTab::addSystemAndSetUp(ProgressScope* progress)
{
    selection_.NewSysType = QString();
    newSystem();
    forNewSystem(7, 0, progress);
}

// Adds a system at the end and makes it current, when a room is free for it.
void SelectionTab::newSystem()
{
    Zag3->clear();
    if (!selection_.ModelStatus.empty())
        selection_.ModelStatus[0] = 1;
    ClearGrid(*Ob, QStringLiteral("0"));
    showPicture(Image1, QStringLiteral("svetof_.bmp"));
    Memo1->setPlainText(SelectionMessages::AddRoomFirst);
    hideUnitButtons();
    if (!HasRoomsForNewSystem(project_)) {
        selection_.InfoValid = selection_.SchemeDirty = selection_.OptionsValid = false;
        ShowMessage(MessageKind::Warning, SelectionMessages::NoFreeRooms, MessageButtons::Ok, &unitsPage_);
        startTimer3();
        return;
    }
    for (QLineEdit* edit : {Edit12, Edit14, Edit16, Edit4, Edit5})
        edit->clear();
    const TSystema* previous = currentSystem();
    const std::uint8_t keptFlag = previous ? previous->CalcEnabled : 0;
    CheckBox1->setEnabled(false);
    CheckBox1->setChecked(false);
    if (TSystema* system = currentSystem())
        system->CalcEnabled = keptFlag;
    AppendSystem(project_, selection_, selection_.NewSysType.text());
    const TSystema& system = *currentSystem();
    ShowTree(selection_.CurSys);
    selection_.TrNodeIndex = system.TreeNode;
    selectNode(system.TreeNode);
    Zag4->setText(system.Name.text());
    Panel1->hide();
    showPicture(Image3, QStringLiteral("syst.bmp"));
    Panel7->show();
    Button3->setEnabled(true);
    for (int n = 1; n <= selection_.FreeRoomCount; ++n)
        roomButtons_->setEnabled(n, true);
    ComboBox1->addItem(system.Name.text());
    ComboBox1->setCurrentIndex(selection_.CurSys);
    ComboBox1->setEnabled(true);
    VneshCvt();
    startTimer3();
}

// Adds the free room of rooms-list row n to the current system.
void SelectionTab::doDobPom(int row)
{
    if (!currentSystem() || row < 1 || row > selection_.FreeRoomCount)
        return;
    const int lastFree = selection_.FreeRoomCount;
    const int slot = AddRoomToSystem(project_, selection_, row);
    ShowTree(selection_.CurSys);
    selection_.CurSlot = slot;
    const TSystema& system = *currentSystem();
    selection_.TrNodeIndex = system.Slots[std::size_t(slot)].TreeNode;
    selectNode(selection_.TrNodeIndex);
    roomButtons_->setEnabled(lastFree, false);
    fillRoomsList();
    if (selection_.FreeRoomCount == 0)
        Button1->setEnabled(false);
    NSPom->setVisible(selection_.FreeRoomCount == 0);
    OtbrSys(selection_.CurSys, slot);
}

// Rows 1 to FreeRoomCount show the free rooms, then the placed ones (grey, with their system).
void SelectionTab::fillRoomsList()
{
    const std::vector<RoomListRow> rows = RoomListRows(project_, selection_, numbers_);
    SetGridRowCount(*StringGrid1, int(rows.size()) + 1);
    if (rows.empty()) {
        ClearGrid(*StringGrid1);
        return;
    }
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const RoomListRow& r = rows[k];
        const int row = int(k) + 1;
        const QString cells[6] = {r.system, r.number, r.name, r.area, r.gains, QString()};
        for (int column = 0; column < 6; ++column) {
            SetGridCell(*StringGrid1, column, row, cells[column]);
            StringGrid1->item(row - 1, column)->setForeground(r.free ? navy : disabledText);
        }
    }
}

// One "Добавить" button per row of the rooms list, enabled for the free rooms while the project
// has a system.
void SelectionTab::createRoomButtons()
{
    const int rows = GridRowCount(*StringGrid1) - 1;
    roomButtons_->show(rows);
    for (int n = 1; n <= rows; ++n)
        roomButtons_->setEnabled(n, n <= selection_.FreeRoomCount && !project_.Systems.empty());
    NSPom->setVisible(selection_.FreeRoomCount == 0);
}

// The loads column of the rooms list, after a temperature of the heat-gain tab changed.
void SelectionTab::showRoomLoads()
{
    const std::vector<RoomListRow> rows = RoomListRows(project_, selection_, numbers_);
    for (std::size_t k = 0; k < rows.size() && int(k) + 1 < GridRowCount(*StringGrid1); ++k)
        SetGridCell(*StringGrid1, 4, int(k) + 1, rows[k].gains);
}

void SelectionTab::clearProjectViews()
{
    roomButtons_->hideAll();
    for (int column = 0; column <= 4; ++column)
        SetGridCell(*StringGrid1, column, 1, QString());
    SetGridRowCount(*StringGrid1, 2);
    clearOutdoorGrid();
    clearCandidates();
    const QSignalBlocker listBlocker(ComboBox1);
    ComboBox1->clear();
    const QSignalBlocker checkBlocker(CheckBox1);
    CheckBox1->setChecked(false);
    const QSignalBlocker treeBlocker(Tr);
    Tr->clear();
    panel_.forget();
}
