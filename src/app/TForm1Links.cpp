// What one tab asks of another, forwarded by the main window to the tab that owns it, and the
// page changes handed to the tabs.
#include "TForm1.h"

#include "StartupRules.h"
#include "TForm5.h"
#include "heatgain/ui/HeatGainTab.h"
#include "messages.h"
#include "selection/ui/SelectionTab.h"

#include <QTabWidget>

// The page now in front of the main page control (planner).
void TForm1::PC1Change(int page)
{
    if (!selection_tab_)
        return;
    if (page == 0)
        selection_tab_->enterHeatGainPage();
    else if (page == 1)
        selection_tab_->enterSelectionPage();
    else if (page == 2)
        selection_tab_->enterReportsPage();
}

// The page now in front of the selection's page control.
void TForm1::PC2Change(int page)
{
    if (!selection_tab_)
        return;
    if (page == 1)
        setUpInformationPage();
    else if (page == 2)
        selection_tab_->enterSchemePage();
    else if (page == 3)
        setUpOptionsPage();
}

// ---- HeatGainLinks ---------------------------------------------------------------------------

bool TForm1::heatGainPageShown() const
{
    return PC1 && PC1->currentIndex() == 0;
}

bool TForm1::unitsPageShown() const
{
    return PC1 && PC1->currentIndex() == 1 && PC2->currentIndex() == 0;
}

bool TForm1::CheckBox1Checked() const
{
    return selection_tab_ && selection_tab_->calculationTicked();
}

void TForm1::CzvPom()
{
    if (selection_tab_)
        selection_tab_->CzvPom();
}

void TForm1::VneshCvt()
{
    if (selection_tab_)
        selection_tab_->VneshCvt();
}

void TForm1::startTimer3()
{
    if (selection_tab_)
        selection_tab_->startTimer3();
}

void TForm1::ShowTree(int system)
{
    if (selection_tab_)
        selection_tab_->ShowTree(system);
}

void TForm1::ShowTabl(int system, int slot, int unit)
{
    if (selection_tab_)
        selection_tab_->ShowTabl(system, slot, unit);
}

void TForm1::OtbrSys()
{
    if (selection_tab_)
        selection_tab_->OtbrSys(selection_.CurSys, selection_.CurSlot);
}

void TForm1::showRoomLoads()
{
    if (selection_tab_)
        selection_tab_->showRoomLoads();
}

// The heat-load report comes with the reports.
void TForm1::OtchCl() {}

void TForm1::doHelp()
{
    showHelp(HelpContextFor(edition_, 0, PC2->currentIndex()));
}

// Operations run inside one another share one progress window: the outermost shows it, moves
// its bar and hides it again.
void TForm1::beginProgress()
{
    if (progressDepth_++ == 0 && Form5)
        progress_ = std::make_unique<ProgressScope>(*this, *Form5, AppMessages::pleaseWait, 465);
}

void TForm1::stepProgress(int position)
{
    if (progressDepth_ == 1 && progress_)
        progress_->setPosition(position);
}

void TForm1::endProgress()
{
    if (progressDepth_ == 0)
        return;
    if (--progressDepth_ == 0)
        progress_.reset();
}

// ---- SelectionLinks --------------------------------------------------------------------------

int TForm1::mainPage() const
{
    return PC1 ? PC1->currentIndex() : -1;
}

int TForm1::selectionPage() const
{
    return PC2->currentIndex();
}

void TForm1::showSelectionPage(int page)
{
    PC2->setCurrentIndex(page);
}

void TForm1::showRoomRow(int row)
{
    if (heatGain_)
        heatGain_->selectRoomRow(row);
}

// The information and options pages, the piping page's redraw, the default options and the
// reports tab's fields come with those pages.
void TForm1::setUpInformationPage() {}
void TForm1::setUpOptionsPage() {}
void TForm1::startPic() {}
void TForm1::AvtoSaveOp(int) {}
void TForm1::showReportFields(const QString&, const QString&, const QString&, const QString&) {}
