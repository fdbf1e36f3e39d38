// What one tab asks of another, forwarded by the main window to the tab that owns it.
#include "TForm1.h"

#include "StartupRules.h"
#include "TForm5.h"
#include "messages.h"

#include <QTabWidget>

bool TForm1::heatGainPageShown() const
{
    return PC1 && PC1->currentIndex() == 0;
}

bool TForm1::unitsPageShown() const
{
    return PC1 && PC1->currentIndex() == 1 && PC2->currentIndex() == 0;
}

// The selection tab's operations come with that tab; until then a changed room sets off
// nothing there.
bool TForm1::CheckBox1Checked() const
{
    return false;
}

void TForm1::CzvPom() {}
void TForm1::VneshCvt() {}
void TForm1::startTimer3() {}
void TForm1::ShowTree(int) {}
void TForm1::ShowTabl(int, int, int) {}
void TForm1::OtbrSys() {}
void TForm1::showRoomLoads() {}

// The heat-load report comes with the reports.
void TForm1::OtchCl() {}

void TForm1::doHelp()
{
    showHelp(HelpContextFor(edition_, 0, PC2->currentIndex()));
}

void TForm1::beginProgress()
{
    if (Form5)
        progress_ = std::make_unique<ProgressScope>(*this, *Form5, AppMessages::pleaseWait, 465);
}

void TForm1::stepProgress(int position)
{
    if (progress_)
        progress_->setPosition(position);
}

void TForm1::endProgress()
{
    progress_.reset();
}
