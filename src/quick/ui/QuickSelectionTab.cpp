// The quick editions' unit page: construction, wiring, the guard every handler runs in, and the
// systems: new, copied, chosen and deleted.
#include "QuickSelectionTab.h"

#include "catalogue/Catalogue.h"
#include "quick/QuickSystems.h"
#include "quick/QuickUnits.h"
#include "quick/UnitSizeRules.h"
#include "quick/messages.h"
#include "selection/ui/GridCells.h"
#include "selection/ui/HandlerGuard.h"
#include "selection/ui/RowButtons.h"
#include "selection/ui/SelectionLinks.h"
#include "selection/ui/SystemsTree.h"
#include "selection/ui/UnitLists.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

QuickSelectionTab::QuickSelectionTab(QWidget& unitsPage, const QuickSelectionTabContext& context)
    : unitsPage_(unitsPage),
      project_(context.project),
      selection_(context.selection),
      catalogue_(context.catalogue),
      links_(context.links),
      numbers_(context.numbers),
      rules_(context.rules),
      fontCorrection_(context.fontCorrection)
{
    // The controls are built first, because PanelSource, the grid clearing and the row buttons
    // below all dereference the pointers these calls set.
    buildSystemControls(unitsPage);
    buildSystemPanel(unitsPage);
    buildCandidateList(unitsPage);
    buildOutdoorControls(unitsPage);
    panel_ = PanelSource({Edit5, Edit4, Edit17, Edit2, Edit7a});
    ClearGrid(*Ob, QStringLiteral("0"));
    // Each row button's handler goes through guardedRow, so a failure while adding, replacing or
    // choosing is shown like any other handler's.
    UnitButtons buttons = MakeUnitButtons(*Ob, *NiceGrid1, unitsPage, fontCorrection_,
                                          guardedRow(&QuickSelectionTab::doDobBlock),
                                          guardedRow(&QuickSelectionTab::doZamBlock),
                                          guardedRow(&QuickSelectionTab::doVib));
    addButtons_ = std::move(buttons.add);
    replaceButtons_ = std::move(buttons.replace);
    chooseButtons_ = std::move(buttons.choose);
    // Wired last, once every control and every button set exists.
    wireHandlers();
    wireConditionEdits();
}

QuickSelectionTab::~QuickSelectionTab() = default;

void QuickSelectionTab::wireHandlers()
{
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { guarded([this] { Button5_Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { guarded([this] { Button3Click(); }); });
    // refreshingTree_ is handed to ConnectSystemsTree; Button3Click raises it while it clears the
    // tree itself.
    ConnectSystemsTree(
        *this, *Tr, refreshingTree_, [this](QTreeWidgetItem* node) { guarded([this, node] { TrChange(node); }); },
        [this](const QString& text) { guarded([this, text] { TrEdited(text); }); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { guarded([this] { ComboBox1Change(); }); });
    for (QComboBox* filter : {ComboBox2, ComboBox3}) {
        // The two filters only redraw the candidate list, and only while a system is current; the
        // unit index passed is selection_.CurBlock as it stands.
        connect(filter, &QComboBox::activated, this, [this] {
            guarded([this] {
                if (currentSystem())
                    ShowTabl(selection_.CurSys, selection_.CurBlock);
            });
        });
    }
    // The outdoor list is refilled first, then the Выбрать buttons are placed over it, then the
    // candidates are redrawn.
    connect(ComboBox6, &QComboBox::activated, this, [this] {
        guarded([this] {
            if (!currentSystem())
                return;
            VneshCvt();
            chooseButtons_->place();
            ShowTabl(selection_.CurSys, selection_.CurBlock);
        });
    });
    for (QComboBox* filter : {ComboBox4, ComboBox5})
        connect(filter, &QComboBox::activated, this, [this] { guarded([this] { ComboBox4Change(); }); });
    connect(Timer3, &QTimer::timeout, this, [this] { guarded([this] { Timer3Timer(); }); });
    ConnectModelPages(*this, *Ob, *NiceGrid1, links_);
    ConnectOutdoorHeadings(*this, *NiceGrid1, [this] { guarded([this] { VneshCvt(); }); });
}

void QuickSelectionTab::guarded(const std::function<void()>& handler)
{
    RunGuarded(unitsPage_, handler);
}

std::function<void(int)> QuickSelectionTab::guardedRow(void (QuickSelectionTab::*handler)(int))
{
    // Both the member pointer and this are captured, so one factory serves all three row-button
    // sets.
    return [this, handler](int row) { guarded([this, handler, row] { (this->*handler)(row); }); };
}

TSystema* QuickSelectionTab::currentSystem()
{
    // Null for a negative index or one past the end, e.g. CurSys -1, or 2 when two systems remain;
    // callers check the result before use.
    const int s = selection_.CurSys;
    return s >= 0 && std::size_t(s) < project_.Systems.size() ? &project_.Systems[std::size_t(s)] : nullptr;
}

// ---- systems ---------------------------------------------------------------------------------

void QuickSelectionTab::Button1Click()
{
    // NewSysType is reset before newSystem reads its text.
    selection_.NewSysType = QString();
    newSystem();
}

// The candidate grid emptied: one row with "0" in the status column, no buttons.
void QuickSelectionTab::clearCandidates()
{
    Zag3->clear();
    // Only the first status entry is touched, and only if the vector has one.
    if (!selection_.ModelStatus.empty())
        selection_.ModelStatus[0] = 1;
    ClearGrid(*Ob, QStringLiteral("0"));
    addButtons_->hideAll();
    replaceButtons_->hideAll();
    // The row counts are zeroed to match the hidden Добавить and Заменить buttons.
    selection_.DobKRows = selection_.ZamKRows = 0;
}

// The page after the last system went: nothing of it in the panel, the candidates or the
// outdoor list.
void QuickSelectionTab::showNoSystem()
{
    clearCandidates();
    for (QLineEdit* edit : {Edit5, Edit4, Edit17, Edit7a, Edit2, Edit1, Edit6})
        edit->clear();
    Label100->clear();
    Label11->clear();
    chooseButtons_->hideAll();
    // Emptied before FillOutdoorGrid, so the grid is redrawn with no rows.
    outdoorRows_.clear();
    FillOutdoorGrid(*NiceGrid1, outdoorRows_, numbers_);
}

// A new system with the default conditions, current and shown with its outdoor node selected.
void QuickSelectionTab::newSystem()
{
    clearCandidates();
    // The code below dereferences currentSystem() without a check, taking CurSys to point at the
    // appended system.
    AppendQuickSystem(project_, selection_, selection_.NewSysType.text());
    setSeries();
    ShowTree(selection_.CurSys);
    TSystema& system = *currentSystem();
    // TreeNode is the system's root; the node after it is the outdoor node that gets selected.
    selection_.TrNodeIndex = system.TreeNode + 1;
    selectNode(selection_.TrNodeIndex);
    selection_.SysSelected = true;
    Button3->setEnabled(false);
    // The selector's index follows CurSys, so its items must stay in the order of
    // project_.Systems.
    ComboBox1->addItem(system.Name.text());
    ComboBox1->setCurrentIndex(selection_.CurSys);
    ComboBox1->setEnabled(true);
    // No unit is current in a new system.
    selection_.CurBlock = -1;
    // The outdoor list is refreshed, then the system is calculated, then the timer starts.
    VneshCvt();
    RasSys();
    startTimer3();
}

// "Копировать систему": a copy of the current system, current with its outdoor node selected.
void QuickSelectionTab::Button5_Click()
{
    if (!currentSystem())
        return;  // nothing to copy once the last system is deleted
    clearCandidates();
    AppendSystemCopy(project_, selection_);
    ShowTree(selection_.CurSys);
    TSystema& copy = *currentSystem();
    selection_.TrNodeIndex = copy.TreeNode + 1;
    // Column 3 of the outdoor grid is blanked from row 1 on for the copy.
    for (int row = 1; row <= NiceGrid1->rowCount(); ++row)
        SetGridCell(*NiceGrid1, 3, row, QString());
    selectNode(selection_.TrNodeIndex);
    Button3->setEnabled(true);
    ComboBox1->addItem(copy.Name.text());
    ComboBox1->setCurrentIndex(selection_.CurSys);
    ComboBox1->setEnabled(true);
    VneshCvt();
    startTimer3();
}

void QuickSelectionTab::showProject(bool listSystems)
{
    // The panel forgets the previous project's values before anything is shown.
    panel_.forget();
    if (listSystems) {
        // The blocker keeps ComboBox1 from emitting signals while it is emptied and refilled.
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->clear();
        for (const TSystema& system : project_.Systems)
            ComboBox1->addItem(system.Name);
        ComboBox1->setCurrentIndex(project_.Systems.empty() ? -1 : 0);
    }
    // With no systems, the selector is left empty and CurSys is not touched.
    if (project_.Systems.empty())
        return;
    selection_.CurSys = 0;
    const TSystema& first = project_.Systems.front();
    // The first unit becomes current, or none when the first system is empty.
    selection_.CurBlock = first.Blocks.empty() ? -1 : 0;
    setSeries();
    showOperability(IsOperable(first, rules_));
    if (listSystems)
        ShowTree(selection_.CurSys);
}

// Another system chosen in the selector.
void QuickSelectionTab::ComboBox1Change()
{
    // The scheme and options flags are reset for the newly chosen system before anything else
    // runs.
    selection_.SchemeDirty = false;
    selection_.OptionsValid = false;
    Tr->clear();
    // An index of -1, as after the selector is cleared, leaves no current system, and the handler
    // stops after setSeries.
    selection_.CurSys = ComboBox1->currentIndex();
    setSeries();
    TSystema* system = currentSystem();
    if (!system)
        return;
    showOperability(IsOperable(*system, rules_));
    selection_.CurBlock = system->Blocks.empty() ? -1 : 0;
    ShowTree(selection_.CurSys);
    VneshCvt();
    NiceGrid1->hide();
    NiceGrid1->show();
    NiceGrid1->setFocus();
    selection_.TrNodeIndex = system->TreeNode + 1;
    selectNode(selection_.TrNodeIndex);
}

// "Удалить": the system whose root is selected (when it holds units, only after the user said
// yes), or the selected unit.
void QuickSelectionTab::Button3Click()
{
    TSystema* system = currentSystem();
    // What the tree shows selected now: disabling the button below moves the focus on, which must
    // not change what is deleted.
    const int node = selection_.TrNodeIndex;
    // Example: root TreeNode 5, and CurBlock 0 with TreeNode 7. Node 5 deletes the whole system
    // and node 7 deletes unit 0. Any other node, such as outdoor node 6, deletes nothing but still
    // clears InfoValid and disables the button.
    const bool wholeSystem = system && node == system->TreeNode;
    if (wholeSystem && !SystemDeletionConfirmed(*system, unitsPage_))
        return;
    const int unit = selection_.CurBlock;
    const bool oneUnit = system && !wholeSystem && unit >= 0 && std::size_t(unit) < system->Blocks.size()
                         && node == system->Blocks[std::size_t(unit)].TreeNode;
    // A unit goes after the question its deletion asks itself.
    if (oneUnit && !DeleteQuickUnit(project_, selection_))
        return;
    selection_.InfoValid = false;
    Button3->setEnabled(false);
    if (!system)
        return;
    panel_.forget();
    if (wholeSystem) {
        // The selector is emptied before the deletion and refilled from the systems that remain.
        ComboBox1->clear();
        DeleteQuickSystem(project_, selection_);
        for (const TSystema& each : project_.Systems)
            ComboBox1->addItem(each.Name.text());
        if (project_.Systems.empty()) {
            // refreshingTree_ is up only while the tree is cleared.
            refreshingTree_ = true;
            Tr->clear();
            refreshingTree_ = false;
            ComboBox1->setEnabled(false);
            showNoSystem();
            return;
        }
        // The first remaining system becomes current, with its root node selected rather than its
        // outdoor node.
        ComboBox1->setCurrentIndex(0);
        setSeries();
        showOperability(IsOperable(*currentSystem(), rules_));
        ShowTree(0);
        VneshCvt();
        selection_.TrNodeIndex = currentSystem()->TreeNode;
        selectNode(selection_.TrNodeIndex);
        return;
    }
    if (!oneUnit)
        return;
    // After a unit goes, the tree is redrawn with the system's root selected, and the outdoor list
    // and system calculation are redone before the timer starts.
    ShowTree(selection_.CurSys);
    selection_.TrNodeIndex = currentSystem()->TreeNode;
    selectNode(selection_.TrNodeIndex);
    VneshCvt();
    RasSys();
    startTimer3();
}
