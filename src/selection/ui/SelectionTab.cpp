// The selection pages: construction, wiring, the guard every handler runs in, and what entering
// the pages and choosing a system set up.
#include "SelectionTab.h"

#include "GridCells.h"
#include "RowButtons.h"
#include "HandlerGuard.h"
#include "SelectionLinks.h"
#include "SystemsTree.h"
#include "UnitLists.h"
#include "piping/PipeScheme.h"
#include "piping/PipingState.h"
#include "selection/SchemeMatrices.h"
#include "platform/ui/EntryFields.h"
#include "selection/SystemRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Clicking either caption of the calculation check box toggles it, enabled or not.
class CaptionToggles : public QObject {
public:
    // The filter object is a child of `parent`, so it is destroyed with it.
    CaptionToggles(QObject* parent, QCheckBox& box) : QObject(parent), box_(box) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // setChecked emits toggled, so the handler wired to CheckBox1 runs just as for a click on
        // the box.
        if (event->type() == QEvent::MouseButtonPress)
            box_.setChecked(!box_.isChecked());
        // Returning false lets the caption handle the press as well.
        return false;
    }

private:
    QCheckBox& box_;
};

}  // namespace

SelectionTab::SelectionTab(QWidget& unitsPage, QWidget& schemePage, const SelectionTabContext& context)
    : unitsPage_(unitsPage),
      schemePage_(schemePage),
      project_(context.project),
      selection_(context.selection),
      catalogue_(context.catalogue),
      piping_(context.piping),
      links_(context.links),
      numbers_(context.numbers),
      fontCorrection_(context.fontCorrection),
      programDir_(context.programDir)
{
    // The builders make the unit page's controls first; panel_, the row buttons and the grid
    // set-ups below need Edit5, Edit4, StringGrid1, Ob and NiceGrid1 to exist.
    buildSystemControls(unitsPage);
    buildRoomsList(unitsPage);
    buildCandidateList(unitsPage);
    buildInformationPanel(unitsPage);
    buildOutdoorControls(unitsPage);
    // Only the two temperature edits are watched, and typedFor is asked only about them.
    panel_ = PanelSource({Edit5, Edit4});
    auto* schemeTitle = new QLabel(QStringLiteral("СИСТЕМА:"), &schemePage);
    schemeTitle->setObjectName(QStringLiteral("Label45"));
    schemeTitle->setGeometry(8, 6, 70, 20);
    Label46 = new QLabel(&schemePage);
    Label46->setObjectName(QStringLiteral("Label46"));
    Label46->setGeometry(80, 6, 600, 20);
    setUpGridHeaders();
    // Ob's cells are cleared to "0".
    ClearGrid(*Ob, QStringLiteral("0"));
    ClearGrid(*StringGrid1);
    // Room buttons are named Dob1, Dob2 and so on, one per row of StringGrid1 in column 5; button
    // n stands over row n − 1, and its click runs doDobPom(n) inside the guard.
    roomButtons_ = std::make_unique<RowButtons>(*StringGrid1, unitsPage, QStringLiteral("Dob"), 1, 5,
                                                QStringLiteral("Добавить"), fontCorrection_,
                                                guardedRow(&SelectionTab::doDobPom));
    // MakeUnitButtons returns the add, replace and choose button sets, which the tab then keeps.
    UnitButtons buttons = MakeUnitButtons(*Ob, *NiceGrid1, unitsPage, fontCorrection_,
                                          guardedRow(&SelectionTab::doDobBlock), guardedRow(&SelectionTab::doZamBlock),
                                          guardedRow(&SelectionTab::doVib));
    addButtons_ = std::move(buttons.add);
    replaceButtons_ = std::move(buttons.replace);
    chooseButtons_ = std::move(buttons.choose);
    setUpOutdoorGrid();
    // Handlers are wired last, once every control they connect to exists.
    wireHandlers();
}

SelectionTab::~SelectionTab() = default;

void SelectionTab::wireHandlers()
{
    // Every handler runs through guarded, so each user action is wrapped by RunGuarded on the
    // units page.
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });
    connect(NewSys, &QTimer::timeout, this, [this] { guarded([this] { NewSysTimer(); }); });
    // The tree's change and in-place edit go through the same guard; the node and the edited text
    // are captured by value into the inner lambda.
    ConnectSystemsTree(
        *this, *Tr, refreshingTree_, [this](QTreeWidgetItem* node) { guarded([this, node] { TrChange(node); }); },
        [this](const QString& text) { guarded([this, text] { TrEdited(text); }); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { guarded([this] { ComboBox1Change(); }); });
    for (QComboBox* filter : {ComboBox2, ComboBox3}) {
        connect(filter, &QComboBox::activated, this, [this] {
            guarded([this] {
                // A filter redraws the candidate table only when a system and a slot are current;
                // CurBlock is passed as it stands.
                if (!project_.Systems.empty() && selection_.CurSys >= 0 && selection_.CurSlot >= 0)
                    ShowTabl(selection_.CurSys, selection_.CurSlot, selection_.CurBlock);
            });
        });
    }
    connect(ComboBox6, &QComboBox::activated, this, [this] {
        guarded([this] {
            // With no system, both VneshCvt and the table redraw are skipped.
            if (project_.Systems.empty())
                return;
            VneshCvt();
            if (selection_.CurSys >= 0 && selection_.CurSlot >= 0)
                ShowTabl(selection_.CurSys, selection_.CurSlot, selection_.CurBlock);
        });
    });
    for (QComboBox* filter : {ComboBox4, ComboBox5})
        connect(filter, &QComboBox::activated, this, [this] { guarded([this] { ComboBox4Change(); }); });
    connect(Timer3, &QTimer::timeout, this, [this] { guarded([this] { Timer3Timer(); }); });
    // NiceGrid1's viewport events now also reach this tab's eventFilter.
    NiceGrid1->viewport()->installEventFilter(this);
    connect(Button3, &QPushButton::clicked, this, [this] { guarded([this] { Button3Click(); }); });
    ConnectModelPages(*this, *Ob, *NiceGrid1, links_);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { guarded([this] { CheckBox1Click(); }); });
    // One filter object serves both captions of the check box.
    auto* toggles = new CaptionToggles(this, *CheckBox1);
    Label35->installEventFilter(toggles);
    Label36->installEventFilter(toggles);
    // A temperature goes to the room of the slot the panel was filled from, and only when typed:
    // leaving a field that still shows a deleted or another slot's room stores nothing.
    for (QLineEdit* edit : {Edit5, Edit4}) {
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            // Nothing is stored when no callback is set, or when the text was not typed for the
            // current system and slot; after panel_.forget() no system matches, so nothing is
            // stored.
            if (!slotTemperatureEntered || !panel_.typedFor(*edit, selection_.CurSys, selection_.CurSlot))
                return;
            // Marked shown before storing, so leaving the field again without typing stores
            // nothing a second time.
            MarkShown(*edit);
            // The flag tells the callback which edit it is: true for Edit5, false for Edit4.
            slotTemperatureEntered(*edit, edit == Edit5);
        });
    }
}

void SelectionTab::guarded(const std::function<void()>& handler)
{
    RunGuarded(unitsPage_, handler);
}

std::function<void(int)> SelectionTab::guardedRow(void (SelectionTab::*handler)(int))
{
    // Wraps a member that takes a row number, so a row-button click calls it inside the guard;
    // `this` is captured as a raw pointer.
    return [this, handler](int row) { guarded([this, handler, row] { (this->*handler)(row); }); };
}

TSystema* SelectionTab::currentSystem()
{
    const int s = selection_.CurSys;
    // Null when CurSys is −1 or past the end, for example after the last system was deleted.
    return s >= 0 && std::size_t(s) < project_.Systems.size() ? &project_.Systems[std::size_t(s)] : nullptr;
}

// ---- entering the pages --------------------------------------------------------------------

// The heat-gain tab shows the room of the current slot.
void SelectionTab::enterHeatGainPage()
{
    const TSystema* system = currentSystem();
    // The row passed is the room index + 1, as showRoomRow expects; nothing is shown when the slot
    // index is out of range.
    if (system && selection_.CurSlot >= 0 && std::size_t(selection_.CurSlot) < system->Slots.size())
        links_.showRoomRow(system->Slots[std::size_t(selection_.CurSlot)].Room + 1);
}

void SelectionTab::enterSelectionPage()
{
    guarded([this] {
        // The room lists are filled first, because FreeRoomCount is read just below to enable
        // Button1.
        FillRoomLists(project_, selection_);
        fillRoomsList();
        Button1->setEnabled(selection_.FreeRoomCount != 0);
        createRoomButtons();
        // SysSelected tells a page that was set up before apart from a first entry.
        if (selection_.SysSelected)
            refreshSelectedSystem();
        else
            setUpAfresh();
        const TSystema* system = currentSystem();
        // The piping is rebuilt and redrawn only when the scheme page (2) is in front and the
        // system has an outdoor model and units.
        if (links_.selectionPage() == 2 && system && !system->OutdoorModel.isEmpty() && system->UnitCount > 0) {
            BuildPipeScheme(project_, selection_, catalogue_, piping_, system->UnitCount, piping_.SchemeScale);
            links_.startPic();
        }
    });
}

// The page was set up before: the tree, its node and the calculation box of the current system.
void SelectionTab::refreshSelectedSystem()
{
    // Progress moves in thirds: after the tree, after the node and after the check box.
    ProgressScope progress(links_.progress());
    ShowTree(selection_.CurSys);
    progress.step(33);
    selectNode(selection_.TrNodeIndex);
    progress.step(67);
    setCalcBoxFromSystem();
    progress.step(100);
}

// The first entry since the project or its systems changed: the lists and grids from scratch,
// then the current system, or, without any, nothing of a former one and the first system made
// a moment later.
void SelectionTab::setUpAfresh()
{
    ProgressScope progress(links_.progress());
    ComboBox6->clear();
    // Loads from 50 to 130 in steps of 10 give nine entries, so index 7 below is 120.
    for (int load = 50; load <= 130; load += 10)
        ComboBox6->addItem(QString::number(load));
    ComboBox6->setCurrentIndex(7);
    CheckBox1->setEnabled(false);
    hideUnitButtons();
    setUpGridHeaders();
    ClearGrid(*Ob, QStringLiteral("0"));
    if (!project_.Systems.empty()) {
        // forNewSystem ends the progress itself; 7 is its stage total, so stages 1 to 6 report
        // from 14 % to 86 %.
        forNewSystem(7, 0, &progress);
        return;
    }
    Tr->clear();
    // Checked for emptiness first, since index 0 may not exist.
    if (!selection_.ModelStatus.empty())
        selection_.ModelStatus[0] = 1;
    for (QLineEdit* edit : {Edit12, Edit14, Edit16, Edit4, Edit5})
        edit->clear();
    showPicture(Image1, QStringLiteral("svetof_.bmp"));
    Panel1->hide();
    Zag4->clear();
    clearOutdoorGrid();
    Panel7->hide();
    // The progress scope is moved on, so the operation stays open until NewSys makes the first
    // system.
    waitForFirstSystem(std::move(progress));
}

void SelectionTab::clearOutdoorGrid()
{
    chooseButtons_->hideAll();
    outdoorRows_.clear();
    FillOutdoorGrid(*NiceGrid1, outdoorRows_, numbers_);
}

// NewSys makes the first system and ends the operation; a set-up run again meanwhile (a deletion
// rebuilds the page twice) finds the operation already waiting and leaves it at that.
void SelectionTab::waitForFirstSystem(ProgressScope progress)
{
    // Only the first call keeps its scope; the scope of a later call ends when this function
    // returns.
    if (!waitingForFirstSystem_)
        waitingForFirstSystem_.emplace(std::move(progress));
    NewSys->start();
}

// The scheme page: the current system's matrices set up and its scheme computed, or why not;
// nothing of the scheme shown before stays.
void SelectionTab::enterSchemePage()
{
    // Cleared outside the guard, so the old scheme is gone even when the guarded part returns
    // early or throws.
    links_.clearScheme();
    guarded([this] {
        TSystema* system = currentSystem();
        if (!system) {
            Label46->setText(QStringLiteral("нет системы"));
            return;
        }
        QString text = system->Name.text();
        // Each early return leaves only a reason in Label46 and no scheme.
        if (system->UnitCount == 0) {
            Label46->setText(text + QStringLiteral("   - в системе нет прикрепленных внутренних блоков"));
            return;
        }
        if (system->OutdoorModel.isEmpty()) {
            Label46->setText(text + QStringLiteral("   - в системе не задан наружный блок"));
            return;
        }
        Label46->setText(text);
        SetUpSchemeMatrices(*system, SchemeSetUpMode::SchemePage, selection_.SchemeDirty);
        BuildPipeScheme(project_, selection_, catalogue_, piping_, system->UnitCount, piping_.SchemeScale);
        links_.startPic();
    });
}

// The reports tab: the date and the current system's report texts, and every system's scheme
// and option list brought up to date.
void SelectionTab::enterReportsPage()
{
    guarded([this] {
        const QDate today = QDate::currentDate();
        const TSystema* current = currentSystem();
        links_.showReportFields(ReportDateText(today.year(), today.month(), today.day()),
                                current ? current->ProjectText : QString(), current ? current->CustomerText : QString(),
                                current ? current->ExecutorText : QString());
        for (std::size_t i = 0; i < project_.Systems.size(); ++i)
            prepareReports(int(i));
    });
}

void SelectionTab::prepareReports(int index)
{
    TSystema& system = project_.Systems[std::size_t(index)];
    // A system whose RowSlot size matches its unit count and that already has option codes is left
    // as it is; a negative UnitCount counts as 0.
    const bool rowsMatch = system.RowSlot.size() == std::size_t(std::max(system.UnitCount, 0));
    if (rowsMatch && !system.OptCodes.isEmpty())
        return;
    // Records whether a scheme was loaded before, so that afterwards it can be restored for the
    // shown system.
    const bool hadScheme = !piping_.SchemeCodes.isEmpty();
    bool notCurrentMark = false;
    // The reports mode is given a local flag, so the selection's SchemeDirty is not touched.
    SetUpSchemeMatrices(system, SchemeSetUpMode::Reports, notCurrentMark);
    const int current = selection_.CurSys;
    if (system.UnitCount > 0 && !system.OutdoorModel.isEmpty()) {
        // CurSys points at this system for the build and the default list, and is restored on both
        // paths, the exception one included.
        selection_.CurSys = index;
        try {
            BuildPipeScheme(project_, selection_, catalogue_, piping_, system.UnitCount, piping_.SchemeScale);
            if (system.OptCodes.isEmpty())
                links_.AvtoSaveOp(index);
        } catch (...) {
            selection_.CurSys = current;
            throw;
        }
        selection_.CurSys = current;
    }
    TSystema* shown = currentSystem();
    // When a scheme was shown before and the current system can still have one, its cells and
    // piping are rebuilt, so the piping state is again the shown system's and not that of the last
    // system prepared.
    if (hadScheme && shown && shown->UnitCount > 0 && !shown->OutdoorModel.isEmpty()
        && shown->RowSlot.size() == std::size_t(shown->UnitCount)) {
        FillSchemeCells(*shown);
        BuildPipeScheme(project_, selection_, catalogue_, piping_, shown->UnitCount, piping_.SchemeScale);
    } else if (!hadScheme || !shown || shown->UnitCount == 0) {
        // Cleared only when no scheme was there, or there is no current system, or it has no
        // units; a system with units but no outdoor model or mismatched rows keeps what is there.
        piping_.SchemeCodes.clear();
        piping_.SchemeQuantities.clear();
    }
}

// Another system chosen in the systems list.
void SelectionTab::ComboBox1Change()
{
    // A change of system makes the former system's scheme and option states invalid.
    selection_.SchemeDirty = false;
    selection_.OptionsValid = false;
    Tr->clear();
    // The combo's index is the system index, because forNewSystem fills it from Systems in order.
    selection_.CurSys = ComboBox1->currentIndex();
    setComboBox4();
    // No slot or block is current until a node is chosen.
    selection_.CurSlot = -1;
    selection_.CurBlock = -1;
    ComboBox4Change();
    setCalcBoxFromSystem();
    // The box is unchecked unless the system's calculation is enabled (1).
    if (const TSystema* system = currentSystem(); system && system->CalcEnabled != 1)
        CheckBox1->setChecked(false);
    ShowTree(selection_.CurSys);
    VneshCvt();
    // Hiding and then showing the grid sends a show event to its viewport again, so the filters on
    // that viewport run once more.
    NiceGrid1->hide();
    NiceGrid1->show();
    if (const TSystema* system = currentSystem())
        selectNode(system->TreeNode);
}

// Sets the page up for the current system: the outdoor-unit list, the systems list, the tree
// with the first room (or the system) selected, the calculation check box.
void SelectionTab::forNewSystem(int total, int step, ProgressScope* progress)
{
    // Maps stage k to a percentage: with step 0, total 7 and k = 3, the result is round(3/7 · 100)
    // = 43.
    auto stage = [&](int k) {
        if (progress)
            progress->step(int(Round(double(step + k) / total * 100)));
    };
    stage(1);
    ComboBox1->clear();
    // With no system, the list and Button3 are disabled and no node is to be selected.
    if (project_.Systems.empty()) {
        Button3->setEnabled(false);
        ComboBox1->setEnabled(false);
        selection_.TrNodeIndex = -1;
    } else {
        setComboBox4();
        fillOutdoorGrid();
        stage(2);
        VneshCvt();
        stage(3);
        ComboBox1->setEnabled(true);
        Button3->setEnabled(true);
        ShowTree(selection_.CurSys);
        stage(4);
        // Dereferenced without a check, so CurSys must index an existing system here.
        const TSystema& system = *currentSystem();
        selection_.TrNodeIndex = system.TreeNode;
        for (const TSystema& each : project_.Systems)
            ComboBox1->addItem(each.Name.text());
        ComboBox1->setCurrentIndex(selection_.CurSys);
        // The first slot becomes current and its node is the one selected; without slots, the
        // system's own node stays selected.
        if (!system.Slots.empty()) {
            selection_.CurSlot = 0;
            selection_.TrNodeIndex = system.Slots[0].TreeNode;
        }
    }
    stage(5);
    stage(6);
    // The operation ends before the page is shown.
    if (progress) {
        progress->step(100);
        progress->end();
    }
    links_.showSelectionPage(0);
    // TrNodeIndex is −1 only when there is no system; then nothing is selected and SysSelected
    // stays as it was.
    if (selection_.TrNodeIndex != -1) {
        selectNode(selection_.TrNodeIndex);
        selection_.SysSelected = true;
    }
    startTimer3();
    if (TSystema* system = currentSystem()) {
        setCalcBoxFromSystem();
        // The calculation stays on only when it is stored as 1 and the box is still enabled after
        // setCalcBoxFromSystem; otherwise it is written back as 0.
        if (system->CalcEnabled == 1 && CheckBox1->isEnabled()) {
            CheckBox1->setChecked(true);
        } else {
            system->CalcEnabled = 0;
            CheckBox1->setChecked(false);
        }
    }
}
