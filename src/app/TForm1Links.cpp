// What one tab asks of another, forwarded by the main window to the tab that owns it, and the
// page changes handed to the tabs.
#include "TForm1.h"

#include "platform/docx/DocumentOpener.h"

#include "SettingsFile.h"
#include "StartupRules.h"
#include "TForm5.h"
#include "TForm7.h"
#include "documents/ui/ReportsTab.h"
#include "heatgain/ui/HeatGainTab.h"
#include "messages.h"
#include "platform/Errors.h"
#include "platform/ui/MessageBox.h"
#include "piping/ui/PipingPage.h"
#include "quick/ui/QuickPageSwitch.h"
#include "selection/InformationPage.h"
#include "selection/OptionsPage.h"
#include "selection/ui/InformationTab.h"
#include "selection/ui/OptionsTab.h"
#include "selection/ui/SelectionTab.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

// The page now in front of the main page control (planner). Length panels are open only on a
// scheme page already built.
void TForm1::PC1Change(int page)
{
    if (pipingPage_)
        pipingPage_->hideLengthPanels();
    SelectionTab* tab = selectionTab();
    if (!tab)
        return;
    if (page == 0)
        tab->enterHeatGainPage();
    else if (page == 1)
        tab->enterSelectionPage();
    else if (page == 2)
        tab->enterReportsPage();
}

// The page now in front of the selection's page control.
void TForm1::PC2Change(int page)
{
    if (pipingPage_)
        pipingPage_->hideLengthPanels();
    if (quickPages_) {
        quickPages_->PC2Change(page);
        return;
    }
    SelectionTab* tab = selectionTab();
    if (!tab)
        return;
    if (page == 1)
        setUpInformationPage();
    else if (page == 2)
        tab->enterSchemePage();
    else if (page == 3)
        setUpOptionsPage();
}

// Leaving the options page stores what it shows in the current system.
void TForm1::saveOptionsWhenLeaving()
{
    if (PC2->currentWidget() == TS24 && OptionsStoredOnLeaving(project_, selection_, edition_.isQuick()) && optionsTab())
        optionsTab()->ktBevelButton1Click();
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
    const SelectionTab* tab = selectionTab();
    return tab && tab->calculationTicked();
}

void TForm1::CzvPom()
{
    if (SelectionTab* tab = selectionTab())
        tab->CzvPom();
}

void TForm1::VneshCvt()
{
    if (SelectionTab* tab = selectionTab())
        tab->VneshCvt();
}

void TForm1::startTimer3()
{
    if (SelectionTab* tab = selectionTab())
        tab->startTimer3();
}

void TForm1::ShowTree(int system)
{
    if (SelectionTab* tab = selectionTab())
        tab->ShowTree(system);
}

void TForm1::ShowTabl(int system, int slot, int unit)
{
    if (SelectionTab* tab = selectionTab())
        tab->ShowTabl(system, slot, unit);
}

void TForm1::OtbrSys()
{
    if (SelectionTab* tab = selectionTab())
        tab->OtbrSys(selection_.CurSys, selection_.CurSlot);
}

void TForm1::showRoomLoads()
{
    if (SelectionTab* tab = selectionTab())
        tab->showRoomLoads();
}

void TForm1::OtchCl()
{
    if (ReportsTab* tab = reportsTab())
        tab->OtchCl();
}

void TForm1::doHelp()
{
    showHelp(HelpContextFor(edition_, 0, PC2->currentIndex()));
}

ProgressDisplay& TForm1::progress()
{
    return *progress_;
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

void TForm1::setUpInformationPage()
{
    if (InformationTab* tab = informationTab())
        tab->enterPage();
}

// The page build reports what stops it (a catalogue value missing, a pipe without a rule).
void TForm1::setUpOptionsPage()
{
    OptionsTab* options = optionsTab();
    if (!options)
        return;
    try {
        options->enterPage();
    } catch (const UserError& error) {
        ShowError(error.message(), this);
    }
}

void TForm1::AvtoSaveOp(int system)
{
    if (OptionsTab* tab = optionsTab())
        tab->AvtoSaveOp(system);
}

// The information page of a model opens in the desktop's application for it when the catalogue
// names a page inside the program folder; otherwise, or when nothing could open it (which the
// opener may tell a moment later), the user is told.
void TForm1::openModelPage(bool outdoor, const QString& model)
{
    if (!catalogue_)
        return;
    const std::optional<QString> page = ModelPagePath(*catalogue_, ProgramDir, outdoor, model);
    if (!page)
        ShowInformation(AppMessages::modelPageMissing(model), this);
    else if (documentOpener_)
        documentOpener_->Open(*page, [this, model, path = *page] {
            ShowWarning(AppMessages::modelPageNotOpened(model, path), this);
        });
}

// The scheme page's drawing runs on the timer's ticks: the page is built before they start.
void TForm1::startPic()
{
    selectionPages_.ensure();
    Pic->start();
}

void TForm1::clearScheme()
{
    if (PipingPage* page = pipingPage())
        page->clearScheme();
}

// Without systems there is no scheme, and nothing to build the scheme page for.
bool TForm1::currentSystemHasScheme() const
{
    if (!projectHasSystems())
        return false;
    const PipingPage* page = pipingPage();
    return page && page->currentSystemHasScheme();
}

void TForm1::showReportFields(const QString& date, const QString& project, const QString& customer,
                              const QString& executor)
{
    if (ReportsTab* tab = reportsTab())
        tab->showFields(date, project, customer, executor);
}

// ---- ReportsLinks ----------------------------------------------------------------------------

void TForm1::changeLogo(const QString& path, const QImage& logo)
{
    WriteLogoLine(ProgramDir, DataDir, edition_.settingsFile, path);
    LogoPath = path;
    Image5->setPixmap(QPixmap::fromImage(logo));
}

// The order e-mail dialog comes with its sending.
// The main window stays disabled while the order e-mail dialog is open; the dialog's hiding
// enables it again (connected in setForms).
void TForm1::showOrderMailDialog(const QString& path)
{
    if (!Form7)
        return;
    setEnabled(false);
    Form7->showForOrder(path);
}
