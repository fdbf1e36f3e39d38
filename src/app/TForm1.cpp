// The main window's start-up pass.
#include "TForm1.h"

#include "HelpWindow.h"
#include "OpenerWithNotice.h"
#include "SettingsFile.h"
#include "StartupRules.h"
#include "TForm4.h"
#include "TForm5.h"
#include "TForm7.h"
#include "ProjectFileCommands.h"
#include "TabChangeGuard.h"
#include "messages.h"
#include "catalogue/CatalogueLoader.h"
#include "documents/ui/ReportsTab.h"
#include "heatgain/ui/HeatGainTab.h"
#include "quick/QuickEditionRules.h"
#include "quick/ui/QuickPageSwitch.h"
#include "quick/ui/QuickSelectionTab.h"
#include "quick/messages.h"
#include "piping/ui/PipingPage.h"
#include "selection/ui/InformationTab.h"
#include "selection/ui/OptionsTab.h"
#include "selection/ui/SelectionTab.h"
#include "platform/Errors.h"
#include "platform/InstanceGuard.h"
#include "platform/docx/DocumentViewer.h"
#include "platform/docx/ui/DesktopDocumentOpener.h"
#include "platform/ui/GridsKeepTheirCell.h"
#include "platform/ui/ImageFile.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/MainWindowFit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollingClient.h"
#include "platform/ui/WheelNeedsFocus.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

// The piping's item quantities go into the option lists, which the project file keeps and
// reads back: they take the user's decimal separator like every other number.
TForm1::TForm1(const Edition& edition, const StartupEnvironment& environment, QWidget* parent)
    : QMainWindow(parent), edition_(edition), progress_(std::make_unique<MainWindowProgress>(*this)),
      numbers_(environment.decimalSeparator), piping_(numbers_)
{
    // Before any page is built: the wheel changes no list or number that lacks the focus, and
    // neither headings nor Tab move a grid's current cell, in any window of the program, for as
    // long as the main window lives.
    new WheelNeedsFocus(this);
    new GridsKeepTheirCell(this);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(edition.mainWindowCaption);
    openWebLink = [](const QUrl& url) { HelpWindow::openInBrowser(url); };
    // A change that would reset the pipe lengths typed for a system asks first; Enter answers "Нет".
    selection_.askLengthsReset = [this](const QString& question) {
        return ShowMessage(MessageKind::Warning, question, MessageButtons::YesNo, this, MessageAnswer::No)
               == MessageAnswer::Yes;
    };
    buildCommonControls();
    if (edition.isQuick())
        buildQuickPages();
    else
        buildPlannerPages();
    if (PC1)
        pc1Guard_ = std::make_unique<TabChangeGuard>(*PC1, [this](int, int to) { return PC1Changing(to); });
    pc2Guard_ = std::make_unique<TabChangeGuard>(*PC2, [this](int, int to) { return PC2Changing(to); });
    clientArea_->followPages({PC1, PC2}, [this] { return pageInFront(); });
    Timer1->start();
    pagesBuiltAfter_ = environment.pagesBuiltAfter;
    FormCreate(environment);
}

// The keyboard focus stays in the page in front: a page brought to front takes it when it is not
// there yet (after the page's own set-up, connected before), and the window gives it back after
// an operation.
void TForm1::keepFocusInPages()
{
    new FocusKeeper(*this, [this] { return pageInFront(); });
    for (QTabWidget* pages : {PC1, PC2}) {
        if (!pages)
            continue;
        connect(pages, &QTabWidget::currentChanged, this, [this, pages] {
            QWidget* page = pageInFront();
            if (page && !HoldsFocus(*page) && !pages->tabBar()->hasFocus())
                FocusFirstControl(*page);
        });
    }
}

QWidget* TForm1::pageInFront() const
{
    if (PC1 && PC1->currentWidget() != TS2)
        return PC1->currentWidget();
    return PC2 ? PC2->currentWidget() : nullptr;
}

TForm1::~TForm1() = default;  // the tabs go before the state they refer to

void TForm1::setForms(TForm5* form5, TForm4* form4, TForm7* form7)
{
    Form5 = form5;
    progress_->setWindow(form5);
    Form4 = form4;
    Form7 = form7;
    if (Form7) {
        Form7->setMailSettings(ownSettings_.mail);
        connect(Form7, &TForm7::hidden, this, [this] { setEnabled(true); });
    }
    if (Form4 && selectionPages_.available()) {
        Form4->typeChosen = [this](const QString& type) {
            selection_.NewSysType = type;
            selectionTab()->newSystem();
            selectionTab()->forNewSystem(7, 0, nullptr);
        };
    }
}

// A step that fails stops the pass with the error's message and the program ends after it: a
// window without what the later steps set up (the catalogue, the tabs) could do nothing. A logo
// that cannot be read is the exception; the program goes on without it.
void TForm1::FormCreate(const StartupEnvironment& environment)
{
    try {
        startupUpToCatalogue(environment);
        startupFromCatalogue(environment);
        return;
    } catch (const UserError& error) {
        ShowError(error.message(), this);
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()), this);
    }
    if (outcome_ == StartupOutcome::Run)
        outcome_ = StartupOutcome::Quit;
}

void TForm1::startupUpToCatalogue(const StartupEnvironment& environment)
{
    SaveDone = true;
    fit_->placeOnScreen();
    setUpProgramFolders(environment);
    ProjectName.clear();
    readSettingsFile();
    if (environment.decimalSeparator == QLatin1Char(';')) {
        ShowError(AppMessages::separatorRefused(ownSettings_.supportEmail), this);
        outcome_ = StartupOutcome::Quit;
    }
    loadLogo();
    // The start size is the outer size, frame included; before the window is shown it has no
    // frame yet, so the start size is all client. The proportional rescale follows the client.
    StartWidth = fit_->startSize().width();
    StartHeight = fit_->startSize().height();
    RefWidth = width();
    RefHeight = height();
    FontCorrection = FontCorrectionFor(environment.screenDpi);
    (PC1 ? PC1 : PC2)->setCurrentIndex(0);
    getNews(NewsDelayAtStart);
    News->start();
}

void TForm1::startupFromCatalogue(const StartupEnvironment& environment)
{
    catalogue_ = std::make_unique<Catalogue>(QDir(ProgramDir).filePath(edition_.catalogueFile), numbers_);
    if (!edition_.isQuick()) {
        DrowTabSh(environment);
        armSelectionTab();
    }
    // The check registers this program's title in the same step, so that of two programs
    // starting together the second sees the first.
    QString running;
    if (environment.guard && !environment.guard->claim(edition_.guardTitles, edition_.applicationTitle, &running)) {
        ShowInformation(AppMessages::alreadyRunning(running), this);
        outcome_ = StartupOutcome::Halt;
        return;
    }
    if (LargeFontWarningDue(environment.screenDpi))
        ShowWarning(AppMessages::largeFontWarning, this);
    catalogue_->tables = LoadCatalogueTables(*catalogue_, edition_.indoorModelOrder);
    armOpeningTimers(environment);
    if (edition_.isQuick())
        buildQuickSelectionTab();
    buildReportsTab(environment);
    makeProjectFileCommands();
    keepFocusInPages();
}

// The heat-gain tab builds itself on the first page with the window's state.
void TForm1::DrowTabSh(const StartupEnvironment&)
{
    const HeatGainTabContext context{project_, selection_, *catalogue_, roomTypeCoefs_, *this,
                                     numbers_,  FontCorrection, ProgramDir};
    heatGain_ = std::make_unique<HeatGainTab>(*TS1, context);
}

// The selection pages are built when their page is first shown or first needed; their page
// changes are watched from the start.
void TForm1::armSelectionTab()
{
    selectionPages_.arm(*TS2, [this] { buildSelectionTab(); });
    connect(PC1, &QTabWidget::currentChanged, this, &TForm1::PC1Change);
    connect(PC2, &QTabWidget::currentChanged, this, &TForm1::PC2Change);
}

// The selection pages take over the controls the design places on them.
void TForm1::buildSelectionTab()
{
    buildUnitsPageDesign();
    const SelectionTabContext context{project_, selection_, *catalogue_, piping_, *this,
                                      numbers_,  FontCorrection, ProgramDir};
    selection_tab_ = std::make_unique<SelectionTab>(*TS21, *TS23, context);
    selection_tab_->slotTemperatureEntered = [this](QLineEdit& edit, bool roomTemperature) {
        if (heatGain_)
            heatGain_->enterSlotTemperature(edit, roomTemperature ? RoomEntry::RoomTemp : RoomEntry::OutdoorTemp);
    };
    if (heatGain_) {
        heatGain_->filterEntryKeys(*selection_tab_->Edit5);
        heatGain_->filterEntryKeys(*selection_tab_->Edit4);
    }
    information_ = std::make_unique<InformationTab>(*TS22, project_, selection_, *catalogue_, numbers_);
    information_->openModelPage = [this](bool outdoor, const QString& model) { openModelPage(outdoor, model); };
    options_ = std::make_unique<OptionsTab>(*TS24, project_, selection_, *catalogue_, piping_, *this, numbers_);
    const PipingPageContext piping{project_, selection_, *catalogue_, piping_, edition_.id, numbers_,
                                   [this] { return PC2->currentWidget() == TS23; }};
    pipingPage_ = std::make_unique<PipingPage>(*TS23, *ScrollBox1, *Pic, piping);
}

// The reports tab shows its documents through the environment's opener, or the desktop's, which
// tell the user where a document is when nothing could open it. The planner's is built on first
// need, as its selection pages are.
void TForm1::buildReportsTab(const StartupEnvironment& environment)
{
    documentOpener_ = environment.documentOpener;
    if (!documentOpener_) {
        desktopOpener_ = std::make_unique<DesktopDocumentOpener>();
        documentOpener_ = desktopOpener_.get();
    }
    openerWithNotice_ = std::make_unique<OpenerWithNotice>(*documentOpener_, this);
    viewer_ = std::make_unique<DocumentViewer>(*openerWithNotice_, UnsavedDocumentsFolder(environment.cacheDir, DataDir));
    if (edition_.isQuick())
        makeReportsTab();
    else
        reportsPages_.arm(*reportsPage, [this] { makeReportsTab(); });
}

// Once the window stands on the screen, the pages not yet shown are built while the user looks
// at it, so that neither the start nor a page's first showing waits for them. Not while an
// operation runs or a dialog waits for an answer: then they wait a little longer.
void TForm1::buildPagesLater()
{
    if (pagesBuildArmed_)
        return;
    pagesBuildArmed_ = true;
    const auto busy = [this] { return progress_->depth() > 0 || QApplication::activeModalWidget() != nullptr; };
    selectionPages_.ensureLater(pagesBuiltAfter_, busy);
    reportsPages_.ensureLater(pagesBuiltAfter_, busy);
}

void TForm1::makeReportsTab()
{
    const DistributorContacts distributor{ownSettings_.distributorTelephone, ownSettings_.distributorFax};
    const ReportsTabContext context{project_, *catalogue_, edition_.id, numbers_, ProgramDir, *viewer_, distributor};
    reportsTab_ = std::make_unique<ReportsTab>(*reportsPage, context, *this);
}

void TForm1::setUpProgramFolders(const StartupEnvironment& environment)
{
    ProgramDir = QDir::cleanPath(environment.programDir);
    DataDir = QDir::cleanPath(environment.dataDir.isEmpty() ? ProgramDir : environment.dataDir);
    ownSettings_ = OwnSettings::load(ProgramDir, DataDir);
    news_ = std::make_unique<NewsFeed>(ownSettings_.newsUrl, QDir(DataDir).filePath(QStringLiteral("rss.xml")));
    connect(news_.get(), &NewsFeed::fetched, this, &TForm1::newsFetched);
    SeedDataDir(ProgramDir, DataDir, edition_.settingsFile);
}

void TForm1::readSettingsFile()
{
    LogoPath = LogoPathFrom(ReadLogoLine(DataDir, edition_.settingsFile), ProgramDir);
}

// A logo that cannot be read is reported and the start goes on without one; the documents that
// print it say so when they are written.
void TForm1::loadLogo()
{
    const QImage logo = ReadImageFile(LogoPath);
    if (logo.isNull()) {
        Image5->clear();
        ShowError(AppMessages::logoUnreadable(LogoPath), this);
        return;
    }
    Image5->setPixmap(QPixmap::fromImage(logo));
}

// A project named on the command line opens a moment after the window shows. Until it is open
// the window takes no input: a click would act on the empty project the start holds (the
// selection page would find no rooms), and the opening then replaces what it did.
void TForm1::armOpeningTimers(const StartupEnvironment& environment)
{
    commandLine_ = environment.arguments;
    if (!environment.arguments.isEmpty()) {
        startInput_.watch(*this);
        startInput_.block();
        Timer2->start();
    } else if (edition_.isQuick() && !projectHasSystems()) {
        DelBut->start();
    }
}

// The quick editions' unit page takes over the controls the design placed on it.
void TForm1::buildQuickSelectionTab()
{
    const QuickSelectionTabContext context{project_, selection_, *catalogue_, *this, numbers_,
                                           QuickEditionRules::forEdition(edition_.id), FontCorrection};
    quickTab_ = std::make_unique<QuickSelectionTab>(*TS21, context);
    options_ = std::make_unique<OptionsTab>(*TS24, project_, selection_, *catalogue_, piping_, *this, numbers_);
    options_->Label15->setText(QuickMessages::OptionsTotalCaption);
    const PipingPageContext piping{project_, selection_, *catalogue_, piping_, edition_.id, numbers_,
                                   [this] { return PC2->currentWidget() == TS23; }};
    pipingPage_ = std::make_unique<PipingPage>(*TS23, *ScrollBox1, *Pic, piping);
    const QuickPageSwitchContext pages{project_, selection_, *catalogue_, piping_, *this, numbers_};
    quickPages_ = std::make_unique<QuickPageSwitch>(*TS23, *quickTab_, pages);
    connect(PC2, &QTabWidget::currentChanged, this, &TForm1::PC2Change);
}

// The first system of a new quick-edition project, made as the button "Новая система" makes it.
void TForm1::DelButTimer()
{
    DelBut->stop();
    if (quickTab_ && !projectHasSystems())
        quickTab_->Button1Click();
}
