// "Удалить": the system, room or indoor unit the tree has selected; a system or a room that holds
// units only after the user said yes.
#include "SelectionTab.h"

#include "SelectionLinks.h"
#include "SystemsTree.h"
#include "selection/Deletion.h"
#include "selection/UnitChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

// The button is enabled again on every way out; a failed evaluation of the rooms is reported
// once the page shows what the deletion left.
void SelectionTab::Button3Click()
{
    // What the tree shows selected now: disabling the button below moves the focus on, which
    // must not change what is deleted.
    const DeletionTarget target = DeletionTargetOf(project_, selection_);
    if (target == DeletionTarget::System && !SystemDeletionConfirmed(*currentSystem(), unitsPage_))
        return;
    // A room or a unit goes after the questions its deletion asks itself.
    if (target == DeletionTarget::Slot && !DeleteCurrentSlot(project_, selection_, slotDeletionQuestion()))
        return;
    if (target == DeletionTarget::Unit && !DeleteCurrentUnit(project_, selection_))
        return;
    selection_.InfoValid = false;
    Button3->setEnabled(false);
    const auto enableAtEnd = qScopeGuard([this] { Button3->setEnabled(true); });
    std::exception_ptr failed;
    panel_.forget();
    switch (target) {
    case DeletionTarget::System:
        deleteSystem();
        break;
    case DeletionTarget::Slot:
        Tr->clear();
        ShowTree(selection_.CurSys);
        failed = balanceAfterDeletion();
        selection_.SysSelected = false;
        selectNode(selection_.TrNodeIndex);
        enterSelectionPage();
        break;
    case DeletionTarget::Unit:
        ShowTree(selection_.CurSys);
        failed = balanceAfterDeletion();
        ShowTree(selection_.CurSys);
        selectNode(selection_.TrNodeIndex);
        VneshCvt();
        startTimer3();
        break;
    case DeletionTarget::Nothing:
        break;
    }
    if (failed)
        std::rethrow_exception(failed);
}

// The question before the room slot the tree has selected goes, when it holds units.
ActionQuestion SelectionTab::slotDeletionQuestion()
{
    const QTreeWidgetItem* node = FindTreeNode(*Tr, selection_.TrNodeIndex);
    const TNum& slot = currentSystem()->Slots[std::size_t(selection_.CurSlot)];
    return SlotDeletionQuestion(slot, node ? node->text(0) : QString(), unitsPage_);
}

// The current system goes; the page is set up again for the one that becomes current, or, when
// it was the only one, for a first system made anew.
void SelectionTab::deleteSystem()
{
    const bool only = project_.Systems.size() == 1;
    const bool last = !only && std::size_t(selection_.CurSys) + 1 == project_.Systems.size();
    DeleteCurrentSystem(project_, selection_);
    if (only) {
        Tr->clear();
        ComboBox1->clear();
        ComboBox1->setEnabled(false);
        Button3->setEnabled(false);
        selection_.TrNodeIndex = -1;
        selection_.ModelStatus.clear();
        enterSelectionPage();
        showPicture(Image1, QStringLiteral("syst.bmp"));
        Zag4->clear();
    } else if (last) {
        ShowTree(selection_.CurSys);
    }
    selection_.SysSelected = false;
    enterSelectionPage();
    selection_.SysSelected = selection_.SysSelected && !only;
}

// The balance test after a deletion; a calculated system has its rooms evaluated again (a
// failure handed back).
std::exception_ptr SelectionTab::balanceAfterDeletion()
{
    TSystema* system = currentSystem();
    if (!system)
        return nullptr;
    const CalcBoxState box = CalcBoxFor(*system);
    CheckBox1->setEnabled(box.enabled);
    if (box.cleared)
        CheckBox1->setChecked(false);
    system->CalcEnabled = CheckBox1->isChecked() ? 1 : 0;
    return CheckBox1->isChecked() ? evaluateRooms() : nullptr;
}
