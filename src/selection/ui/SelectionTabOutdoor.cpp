// The outdoor-unit list of the unit page: series and type lists, the grid of candidates with
// their "Выбрать" buttons and colours, their rating with the system's indoor units, and a
// chosen unit applied to the current system.
#include "SelectionTab.h"

#include "GridCells.h"
#include "RowButtons.h"
#include "SelectionLinks.h"
#include "UnitLists.h"
#include "catalogue/Catalogue.h"
#include "platform/Errors.h"
#include "platform/ui/MessageBox.h"
#include "selection/OutdoorUnits.h"
#include "selection/UnitChoice.h"
#include "selection/messages.h"
#include "platform/ui/ProgressScope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QEvent>
#include <QTableWidget>
#include <QTimer>

// The grid's nine columns, its header in navy; pressing the header rates the rows again.
void SelectionTab::setUpOutdoorGrid()
{
    SetUpOutdoorGrid(*NiceGrid1);
    QPalette palette = NiceGrid1->horizontalHeader()->palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    NiceGrid1->horizontalHeader()->setPalette(palette);
    ConnectOutdoorHeadings(*this, *NiceGrid1, [this] { guarded([this] { VneshCvt(); }); });
}

// The series list ("все" and every series) and the system-type list, on the current system's own.
void SelectionTab::setComboBox4()
{
    FillOutdoorFilters(*ComboBox4, *ComboBox5, catalogue_, currentSystem());
}

// The candidates of the chosen series (any for "все") and type, one row and button each.
void SelectionTab::fillOutdoorGrid()
{
    chooseButtons_->hideAll();
    const QString series = ComboBox4->currentIndex() > 0 ? ComboBox4->currentText() : QString();
    outdoorRows_ = OutdoorCandidates(catalogue_, series, ComboBox5->currentText());
    unratedReported_ = false;
    FillOutdoorGrid(*NiceGrid1, outdoorRows_, numbers_);
    chooseButtons_->show(int(outdoorRows_.size()));
}

// The series or the type changed.
void SelectionTab::ComboBox4Change()
{
    fillOutdoorGrid();
    if (selection_.CurSys >= 0 && selection_.CurSlot >= 0)
        ShowTabl(selection_.CurSys, selection_.CurSlot, selection_.CurBlock);
    VneshCvt();
    startTimer3();
}

// Rates the listed outdoor units with the current system's indoor units: load, capacity,
// colour, and the grid scrolled to the best fit.
void SelectionTab::VneshCvt()
{
    const TSystema* system = currentSystem();
    if (!system)
        return;
    Edit1->setText(numbers_.toText(system->IndexSum));
    if (outdoorRows_.empty())
        return;
    const double plannedLoad = ComboBox6->currentText().toDouble();
    const OutdoorRatings ratings = RateOutdoorUnits(project_, catalogue_.tables, selection_.CurSys, outdoorRows_,
                                                    plannedLoad, CheckBox1->isChecked(), numbers_);
    for (std::size_t d = 0; d < ratings.rows.size() && int(d) < NiceGrid1->rowCount(); ++d) {
        const OutdoorRating& rating = ratings.rows[d];
        ShowOutdoorRating(*NiceGrid1, *chooseButtons_, int(d), rating.load, rating.capacity, rating.mark);
    }
    ScrollToBestOutdoorRow(*NiceGrid1, *chooseButtons_, ratings.bestRow);
    reportUnratedOutdoorUnits(ratings);
}

// Units the catalogue's faults kept from being rated are greyed like those not allowed; the user
// is told which they are once for each listing, so as to tell a fault of the data from a limit.
void SelectionTab::reportUnratedOutdoorUnits(const OutdoorRatings& ratings)
{
    if (unratedReported_ || (ratings.missingRows.isEmpty() && ratings.unreadableRows.isEmpty()))
        return;
    unratedReported_ = true;
    QStringList missing = ratings.missingRows, unreadable = ratings.unreadableRows;
    missing.removeDuplicates();
    unreadable.removeDuplicates();
    ShowInformation(SelectionMessages::OutdoorUnitsNotRated(missing, unreadable), &unitsPage_);
}

void SelectionTab::startTimer3()
{
    Timer3->start();
}

bool SelectionTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NiceGrid1->viewport() && event->type() == QEvent::Wheel)
        startTimer3();
    return QObject::eventFilter(watched, event);
}

// The "Выбрать" buttons placed again over the rows in view.
void SelectionTab::Timer3Timer()
{
    Timer3->stop();
    chooseButtons_->place();
    if (links_.mainPage() == 1 && links_.selectionPage() == 0)
        NiceGrid1->setFocus();
}

// The outdoor unit of row m chosen for the current system.
void SelectionTab::doVib(int row)
{
    TSystema* system = currentSystem();
    if (!system || row < 0 || std::size_t(row) >= outdoorRows_.size())
        return;
    const QString series = outdoorRows_[std::size_t(row)].size() > 2 ? outdoorRows_[std::size_t(row)][2].toString()
                                                                      : QString();
    // The note on oil traps follows the question whether typed lengths may go: it concerns a unit
    // the user has chosen.
    if (!ApplyOutdoorUnit(catalogue_, project_, selection_, GridCell(*NiceGrid1, 1, row + 1)))
        return;
    if (WarnsAboutOilTraps(series))
        ShowMessage(MessageKind::Warning, SelectionMessages::OilTraps, MessageButtons::Ok, &unitsPage_);
    system = currentSystem();
    Label361->setText(RefrigerantLabel(system->SysType.text()));
    const CalcBoxState box = CalcBoxFor(*system);
    CheckBox1->setEnabled(box.enabled);
    if (box.cleared)
        CheckBox1->setChecked(false);
    if (IsBalanced(*system))
        evaluateAfterChoice();
    ProgressScope progress(links_.progress());
    OtbrSys(selection_.CurSys, selection_.CurSlot);
    progress.step(33);
    ShowTree(selection_.CurSys);
    progress.step(67);
    if (selection_.CurSys >= 0 && selection_.CurSlot >= 0 && !currentSystem()->Slots.empty())
        ShowTabl(selection_.CurSys, selection_.CurSlot, selection_.CurBlock);
    progress.step(100);
}

// A balanced system after its outdoor unit is chosen: its first room selected when none is, and
// every room evaluated; when that fails the unit stays, the calculation is off and the user told.
void SelectionTab::evaluateAfterChoice()
{
    const TSystema& system = *currentSystem();
    if (!system.Slots.empty() && selection_.CurSlot < 0) {
        selection_.CurSlot = 0;
        selection_.TrNodeIndex = system.Slots[0].TreeNode;
        selectNode(selection_.TrNodeIndex);
    }
    try {
        CzvPom();
    } catch (const UserError&) {
        CheckBox1->setChecked(false);
        ShowMessage(MessageKind::Warning, SelectionMessages::NotBalanced, MessageButtons::Ok, &unitsPage_);
    }
}
