// The indoor candidates of the current system with their buttons, adding and replacing a unit,
// and the system's operability label.
#include "QuickSelectionTab.h"

#include "platform/ui/ProgressScope.h"
#include "selection/ui/SelectionLinks.h"
#include "catalogue/Catalogue.h"
#include "platform/ui/MessageBox.h"
#include "quick/ConditionEntry.h"
#include "quick/QuickCandidates.h"
#include "quick/QuickUnits.h"
#include "quick/UnitSizeRules.h"
#include "quick/messages.h"
#include "selection/ui/GridCells.h"
#include "selection/ui/RowButtons.h"
#include "selection/ui/SystemsTree.h"
#include "selection/ui/UnitLists.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

std::optional<std::int32_t> QuickSelectionTab::typedRequirement() const
{
    return RequiredCapFromText(ReadConditionText(Edit2->text(), false).text);
}

PlannedLoad QuickSelectionTab::plannedLoad() const
{
    return PlannedLoad{ComboBox6->currentText().toDouble(), ComboBox6->currentIndex()};
}

// Lists the candidates for adding (unit −1) or for replacing unit `unit` of system `s`, rated at
// the system's conditions, each row with its button.
void QuickSelectionTab::ShowTabl(int s, int unit)
{
    if (s < 0 || std::size_t(s) >= project_.Systems.size())
        return;
    const TSystema& system = project_.Systems[std::size_t(s)];
    addButtons_->hideAll();
    replaceButtons_->hideAll();
    selection_.DobKRows = selection_.ZamKRows = 0;
    selection_.CurBlock = unit;
    selection_.CurSys = s;
    const QuickCandidateFilter filter{ComboBox2->currentText(), ComboBox3->currentIndex()};
    const CandidateListing listing = ListQuickCandidates(system, catalogue_.tables, unit, filter, plannedLoad(),
                                                         typedRequirement(), numbers_);
    selection_.ModelStatus = listing.ModelStatus;
    const bool adding = unit < 0;
    Zag3->setText(adding ? QuickMessages::AddHeading : QuickMessages::ReplaceHeading);
    selection_.ObButtonsAdd = adding;
    const int count = int(listing.rows.size());
    (adding ? selection_.DobKCount : selection_.ZamKCount) = count;
    FillCandidateGrid(*Ob, listing, false);
    (adding ? selection_.DobKRows : selection_.ZamKRows) = count > 0 ? count + 1 : 0;
    (adding ? addButtons_ : replaceButtons_)->show(count);
    if (listing.failed)
        ShowInformation(QuickMessages::DatabaseError, &unitsPage_);
}

// The candidate of grid row `row` as the list shows it.
bool QuickSelectionTab::candidateRow(int row, ChosenUnit& unit) const
{
    if (row < 1 || row >= GridRowCount(*Ob))
        return false;
    const auto index = numbers_.toNumber(GridCell(*Ob, 3, row));
    const auto price = numbers_.toNumber(GridCell(*Ob, 5, row));
    if (!index || !price)
        return false;
    unit = ChosenUnit{GridCell(*Ob, 2, row), GridCell(*Ob, 1, row), double(*index), double(*price)};
    return true;
}

// "Добавить" of candidate row `row`: the unit joins the current system under the size rules.
void QuickSelectionTab::doDobBlock(int row)
{
    ChosenUnit unit;
    TSystema* system = currentSystem();
    if (!system || !candidateRow(row, unit))
        return;
    if (const auto refusal = RefuseAddingUnit(*system, unit.Ind, rules_)) {
        ShowInformation(*refusal, &unitsPage_);
        return;
    }
    // Any question about the system's typed pipe lengths comes before the progress window.
    const UnitChange change = AddQuickUnit(project_, selection_, catalogue_.tables, unit, typedRequirement(), rules_);
    if (change.declined)
        return;
    ProgressScope progress(links_.progress());
    showOperability(change.operability.operable);
    if (!change.catalogueRow)
        ShowInformation(QuickMessages::DatabaseError, &unitsPage_);
    progress.step(25);
    Edit1->setText(numbers_.toText(currentSystem()->IndexSum));
    Edit6->setText(QString::number(currentSystem()->UnitCount));
    progress.step(38);
    ShowTree(selection_.CurSys);
    progress.step(50);
    selection_.TrNodeIndex = currentSystem()->TreeNode + 1;
    selectNode(selection_.TrNodeIndex);
    progress.step(62);
    VneshCvt();
    startTimer3();
}

// "Заменить" of candidate row `row`: the current unit becomes that model, under the size rules.
void QuickSelectionTab::doZamBlock(int row)
{
    ChosenUnit unit;
    TSystema* system = currentSystem();
    if (!system || !candidateRow(row, unit) || selection_.CurBlock < 0
        || std::size_t(selection_.CurBlock) >= system->Blocks.size())
        return;
    if (const auto refusal = RefuseReplacingUnit(*system, unit.Ind, rules_)) {
        ShowInformation(*refusal, &unitsPage_);
        return;
    }
    const UnitChange change = ReplaceQuickUnit(project_, selection_, catalogue_.tables, unit, rules_);
    if (change.declined)
        return;
    ProgressScope progress(links_.progress());
    showOperability(change.operability.operable);
    if (!change.catalogueRow)
        ShowInformation(QuickMessages::DatabaseError, &unitsPage_);
    const TBlocks& replaced = currentSystem()->Blocks[std::size_t(selection_.CurBlock)];
    if (QTreeWidgetItem* node = FindTreeNode(*Tr, replaced.TreeNode)) {
        refreshingTree_ = true;
        node->setText(0, UnitNodeText(replaced));
        refreshingTree_ = false;
    }
    progress.step(25);
    OtbrSys(selection_.CurSys, selection_.CurBlock);
    progress.step(38);
    ShowTabl(selection_.CurSys, selection_.CurBlock);
    progress.step(50);
    Edit1->setText(numbers_.toText(currentSystem()->IndexSum));
    Edit6->setText(QString::number(currentSystem()->UnitCount));
    VneshCvt();
    startTimer3();
}

// The operability check of the current system with its capacity step, shown in Label100.
void QuickSelectionTab::RasSys()
{
    if (TSystema* system = currentSystem())
        showOperability(::RasSys(*system, catalogue_.tables, rules_).operable);
}

void QuickSelectionTab::showOperability(bool operable)
{
    Label100->setText(operable ? QuickMessages::Operable : QuickMessages::NotOperable);
    QPalette palette = Label100->palette();
    palette.setColor(QPalette::WindowText, operable ? QColor(Qt::blue) : QColor(Qt::red));
    Label100->setPalette(palette);
}
