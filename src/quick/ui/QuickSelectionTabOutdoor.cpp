// The outdoor-unit list of the unit page: series and system-type lists, the grid of models with
// their "Выбрать" buttons and colours, their rating at the system's conditions, and a chosen
// model applied to the current system.
#include "QuickSelectionTab.h"

#include "platform/ui/ProgressScope.h"
#include "catalogue/Catalogue.h"
#include "platform/ui/MessageBox.h"
#include "quick/QuickOutdoorRating.h"
#include "quick/QuickUnits.h"
#include "quick/UnitSizeRules.h"
#include "selection/messages.h"
#include "selection/ui/GridCells.h"
#include "selection/ui/RowButtons.h"
#include "selection/ui/SelectionLinks.h"
#include "selection/ui/UnitLists.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

// Both filter lists from the catalogue ("все" and the series; the system types) on the current
// system's own series and type, and the grid of what they show.
void QuickSelectionTab::setSeries()
{
    FillOutdoorFilters(*ComboBox4, *ComboBox5, catalogue_, currentSystem());
    fillOutdoorGrid();
}

// The models of the series (any for "все") and the type the filters show.
void QuickSelectionTab::fillOutdoorGrid()
{
    chooseButtons_->hideAll();
    const QString series = ComboBox4->currentIndex() > 0 ? ComboBox4->currentText() : QString();
    outdoorRows_ = OutdoorCandidates(catalogue_, series, ComboBox5->currentText());
    FillOutdoorGrid(*NiceGrid1, outdoorRows_, numbers_);
    NiceGrid1->setProperty("Tag", std::max(NiceGrid1->property("Tag").toInt(), int(outdoorRows_.size())));
    chooseButtons_->show(int(outdoorRows_.size()));
}

// The series or the system type changed.
void QuickSelectionTab::ComboBox4Change()
{
    fillOutdoorGrid();
    VneshCvt();
    startTimer3();
}

// Rates the listed models for the current system at its conditions: load, capacity, colour,
// and the grid scrolled to the best fit.
void QuickSelectionTab::VneshCvt()
{
    const TSystema* system = currentSystem();
    if (!system)
        return;
    Edit1->setText(numbers_.toText(system->IndexSum));
    Edit6->setText(QString::number(system->UnitCount));
    Label11->setText(RefrigerantLabel(system->SysType.text()));
    if (outdoorRows_.empty())
        return;
    const QuickOutdoorRatings ratings = RateQuickOutdoorUnits(*system, catalogue_.tables, outdoorRows_,
                                                              plannedLoad().percent, numbers_);
    for (std::size_t d = 0; d < ratings.rows.size() && int(d) < NiceGrid1->rowCount(); ++d) {
        const QuickOutdoorRow& rating = ratings.rows[d];
        ShowOutdoorRating(*NiceGrid1, *chooseButtons_, int(d), rating.load, rating.capacity, rating.code);
    }
    ScrollToBestOutdoorRow(*NiceGrid1, *chooseButtons_, ratings.bestRow);
}

void QuickSelectionTab::startTimer3()
{
    Timer3->start();
}

// The "Выбрать" buttons placed again over the rows in view.
void QuickSelectionTab::Timer3Timer()
{
    Timer3->stop();
    chooseButtons_->place();
    if (links_.selectionPage() == 0)
        NiceGrid1->setFocus();
}

// "Выбрать" of grid row `row`: the model becomes the current system's outdoor unit, unless the
// edition's size rules refuse its series for the system's units.
void QuickSelectionTab::doVib(int row)
{
    TSystema* system = currentSystem();
    if (!system || row < 0 || std::size_t(row) >= outdoorRows_.size())
        return;
    const OutdoorRow& listed = outdoorRows_[std::size_t(row)];
    const QString model = GridCell(*NiceGrid1, 1, row + 1);
    const QString series = listed.size() > 2 ? listed[2].toString() : QString();
    if (const auto refusal = RefuseOutdoorSeries(*system, series, rules_)) {
        ShowInformation(*refusal, &unitsPage_);
        return;
    }
    // The note on oil traps follows the question whether typed lengths may go: it concerns a unit
    // the user has chosen.
    if (!ApplyQuickOutdoorUnit(catalogue_, project_, selection_, model, rules_))
        return;
    if (ShowsOilTrapNote(series, model, rules_))
        ShowWarning(SelectionMessages::OilTraps, &unitsPage_);
    Label11->setText(RefrigerantLabel(currentSystem()->SysType.text()));
    ProgressScope progress(links_.progress());
    OtbrSys(selection_.CurSys, selection_.CurBlock);
    progress.step(33);
    ShowTree(selection_.CurSys);
    progress.step(67);
    ShowTabl(selection_.CurSys, selection_.CurBlock);
    RasSys();
    VneshCvt();
    startTimer3();
}
