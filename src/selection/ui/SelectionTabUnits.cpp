// Indoor units: the candidate list with its "Добавить" / "Заменить" buttons, adding and
// replacing a unit, the calculation check box, the room verdicts and the information panel.
#include "SelectionTab.h"

#include "GridCells.h"
#include "RowButtons.h"
#include "SelectionLinks.h"
#include "UnitLists.h"
#include "catalogue/Catalogue.h"
#include "platform/Errors.h"
#include "platform/ui/MessageBox.h"
#include "selection/CandidateList.h"
#include "selection/RoomVerdicts.h"
#include "selection/UnitChoice.h"
#include "selection/messages.h"
#include "platform/ui/ProgressScope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

bool SelectionTab::calculationTicked() const
{
    return CheckBox1->isChecked();
}

RatingConditions SelectionTab::ratingConditions() const
{
    return RatingConditions{CheckBox1->isChecked(), ComboBox6->currentIndex()};
}

void SelectionTab::hideUnitButtons()
{
    addButtons_->hideAll();
    replaceButtons_->hideAll();
    selection_.DobKRows = 0;
    selection_.ZamKRows = 0;
}

// The candidate list emptied: no status, one empty row.
void SelectionTab::clearCandidates()
{
    selection_.ModelStatus.clear();
    ClearGrid(*Ob, QStringLiteral("0"));
    hideUnitButtons();
}

// Lists the catalogue's indoor units for slot t of system s: for adding (u = −1) or for
// replacing unit u; the three become the current indices.
void SelectionTab::ShowTabl(int system, int slot, int unit)
{
    const CandidateFilter filter{ComboBox2->currentText(), ComboBox3->currentIndex() == 1};
    hideUnitButtons();
    selection_.CurBlock = unit;
    selection_.CurSys = system;
    selection_.CurSlot = slot;
    const CandidateListing listing = ListCandidates(project_, catalogue_.tables, system, slot, unit, filter,
                                                    ratingConditions(), numbers_);
    selection_.ModelStatus = listing.ModelStatus;
    const int count = int(listing.rows.size());
    const bool adding = unit == -1;
    Zag3->setText(adding ? SelectionMessages::AddHeading : SelectionMessages::ReplaceHeading);
    (adding ? selection_.DobKCount : selection_.ZamKCount) = count;
    selection_.ObButtonsAdd = adding;
    FillCandidateGrid(*Ob, listing, true);
    if (count > 0)
        (adding ? selection_.DobKRows : selection_.ZamKRows) = count + 1;
    (adding ? addButtons_ : replaceButtons_)->show(count);
    if (listing.failed)
        ShowMessage(MessageKind::Information, SelectionMessages::DatabaseError, MessageButtons::Ok, &unitsPage_);
}

void SelectionTab::doDobBlock(int row)
{
    addOrReplace(row, false);
}

void SelectionTab::doZamBlock(int row)
{
    addOrReplace(row, true);
}

// The unit of candidate row r into the current slot: after the series rules, the unit's data,
// the balance test, the verdicts when the system is calculated, and the page refreshed.
void SelectionTab::addOrReplace(int row, bool replacing)
{
    TSystema* system = currentSystem();
    if (!system || selection_.CurSlot < 0 || std::size_t(selection_.CurSlot) >= system->Slots.size()
        || row < 1 || row >= GridRowCount(*Ob))
        return;
    const ChosenUnit unit{GridCell(*Ob, 2, row), GridCell(*Ob, 1, row),
                          double(numbers_.toNumber(GridCell(*Ob, 3, row)).value_or(0)),
                          double(numbers_.toNumber(GridCell(*Ob, 5, row)).value_or(0))};
    if (const std::optional<QString> refusal = replacing ? RefuseReplacing(*system, unit.Ind)
                                                         : RefuseAdding(*system, unit.Ind)) {
        ShowMessage(MessageKind::Information, *refusal, MessageButtons::Ok, &unitsPage_);
        return;
    }
    // Any question about the system's typed pipe lengths comes before the progress window.
    const UnitPlacing placed = replacing ? ReplaceIndoorUnit(project_, selection_, catalogue_.tables, unit)
                                         : AddIndoorUnit(project_, selection_, catalogue_.tables, unit);
    if (placed == UnitPlacing::Declined)
        return;
    ProgressScope progress(links_.progress());
    progress.step(12);
    if (placed == UnitPlacing::PlacedWithoutCatalogueRow)
        ShowMessage(MessageKind::Information, SelectionMessages::DatabaseError, MessageButtons::Ok, &unitsPage_);
    system = currentSystem();
    if (!replacing)
        selection_.TrNodeIndex = system->Slots[std::size_t(selection_.CurSlot)].TreeNode;
    progress.step(25);
    Edit1->setText(numbers_.toText(system->IndexSum));
    const CalcBoxState box = CalcBoxFor(*system);
    CheckBox1->setEnabled(box.enabled);
    if (box.cleared)
        CheckBox1->setChecked(false);
    const std::exception_ptr failed = CheckBox1->isChecked() ? evaluateRooms() : nullptr;
    progress.step(50);
    ShowTree(selection_.CurSys);
    progress.step(62);
    ShowTabl(selection_.CurSys, selection_.CurSlot, replacing ? selection_.CurBlock : -1);
    OtbrSys(selection_.CurSys, selection_.CurSlot);
    progress.step(75);
    VneshCvt();
    startTimer3();
    progress.step(100);
    if (failed)
        std::rethrow_exception(failed);
}

void SelectionTab::CzvPom()
{
    ::CzvPom(project_, catalogue_.tables, selection_.CurSys);
}

// The rooms of the current system evaluated again after a change of its units. A failure is
// handed back, so that the page first shows the records the change left and then the message.
std::exception_ptr SelectionTab::evaluateRooms()
{
    try {
        CzvPom();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

void SelectionTab::OtbrSys(int system, int slot)
{
    const SlotPanelTexts texts = OtbrSysTexts(project_, system, slot, calculationTicked(), numbers_);
    Edit12->setText(texts.Edit12);
    Edit14->setText(texts.Edit14);
    Edit29->setText(texts.Edit29);
    Edit30->setText(texts.Edit30);
    Edit17->setText(texts.Edit17);
    Edit16->setText(texts.Edit16);
    Edit5->setText(texts.Edit5);
    Edit4->setText(texts.Edit4);
    showPicture(Image1, texts.light);
    if (texts.memoSet) {
        Memo1->setPlainText(texts.memo);
        Memo1->moveCursor(QTextCursor::Start);
        Memo1->ensureCursorVisible();
    }
    panel_.filledFrom(system, slot);
}

// The check box from the current system: the balance test, then ticked when the system is
// calculated.
void SelectionTab::setCalcBoxFromSystem()
{
    const TSystema* system = currentSystem();
    if (!system)
        return;
    const CalcBoxState box = CalcBoxFor(*system);
    CheckBox1->setEnabled(box.enabled);
    if (box.cleared)
        CheckBox1->setChecked(false);
    if (system->CalcEnabled == 1)
        CheckBox1->setChecked(true);
}

// The calculation check box changed (by the user or by code): the system's flag, its verdicts
// when it is now calculated, and the page refreshed.
void SelectionTab::CheckBox1Click()
{
    TSystema* system = currentSystem();
    if (project_.Systems.empty() || !system)
        return;
    system->CalcEnabled = CheckBox1->isChecked() ? 1 : 0;
    ProgressScope progress(links_.progress());
    ShowTree(selection_.CurSys);
    if (system->CalcEnabled == 1) {
        if (!system->Slots.empty() && selection_.CurSlot < 0) {
            selection_.CurSlot = 0;
            selection_.TrNodeIndex = system->Slots[0].TreeNode;
            selectNode(selection_.TrNodeIndex);
        }
        try {
            CzvPom();
        } catch (const UserError&) {
            CheckBox1->setChecked(false);
            ShowMessage(MessageKind::Warning, SelectionMessages::NotBalanced, MessageButtons::Ok, &unitsPage_);
        }
    }
    ShowTree(selection_.CurSys);
    progress.step(33);
    OtbrSys(selection_.CurSys, selection_.CurSlot);
    progress.step(67);
    if (selection_.CurSys >= 0 && selection_.CurSlot >= 0) {
        if (system->Slots.empty())
            ClearGrid(*Ob, QStringLiteral("0"));
        else
            ShowTabl(selection_.CurSys, selection_.CurSlot, selection_.CurBlock);
    }
    progress.step(100);
}
