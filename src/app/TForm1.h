#pragma once

#include "NewsFeed.h"
#include "OwnSettings.h"
#include "StartupEnvironment.h"
#include "catalogue/Catalogue.h"
#include "documents/ui/ReportsLinks.h"
#include "heatgain/RoomTypeCoefs.h"
#include "heatgain/ui/HeatGainLinks.h"
#include "selection/ui/SelectionLinks.h"
#include "piping/PipingState.h"
#include "platform/Edition.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/PagesOnDemand.h"
#include "project/Project.h"
#include "project/Selection.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class DocumentOpener;
class DocumentViewer;
class HeatGainTab;
class InformationTab;
class OptionsTab;
class PipingPage;
class ReportsTab;
class SelectionTab;
class QuickSelectionTab;
class QuickPageSwitch;
class HelpWindow;
class MainWindowFit;
class MainWindowProgress;
class ProjectFileCommands;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class ScrollingClient;
class TabChangeGuard;
class TForm4;
class TForm5;
class TForm7;

// How the start-up pass ended.
enum class StartupOutcome {
    Run,   // show the main window and run the message loop
    Quit,  // the regional settings are refused, or a step failed: end once the pass is over
    Halt,  // another program of the family runs: end at once, showing nothing
};

// The main window of every edition. Creating it runs the whole start-up pass; the pages are
// filled by the tabs' own classes. Controls keep their design names (objectName).
//
// It owns the state the tabs share (the project, the selection, the piping state, the
// catalogue) and one object per tab, and forwards what one tab asks of another (the Links
// interfaces it implements). It holds no rule of its own.
class TForm1 : public QMainWindow, public HeatGainLinks, public SelectionLinks, public ReportsLinks {
    Q_OBJECT
public:
    TForm1(const Edition& edition, const StartupEnvironment& environment, QWidget* parent = nullptr);
    ~TForm1() override;

    const Edition& edition() const { return edition_; }
    StartupOutcome startupOutcome() const { return outcome_; }
    // The open catalogue; null when the start-up stopped before opening it.
    Catalogue* catalogue() const { return catalogue_.get(); }
    // The other windows of the program, handed over by the main block once they exist.
    void setForms(TForm5* form5, TForm4* form4, TForm7* form7);
    TForm5* progressWindow() const { return Form5; }
    HelpWindow* helpWindow() const { return help_; }
    const NewsFeed* news() const { return news_.get(); }

    // The state the tabs share.
    Project& project() { return project_; }
    Selection& selection() { return selection_; }
    PipingState& piping() { return piping_; }
    // The planner's heat-gain tab; null in the quick editions and when the start-up stopped
    // before building it.
    HeatGainTab* heatGainTab() const { return heatGain_.get(); }
    // The planner's selection pages; null in the quick editions and when the start-up stopped
    // before building them. The planner builds them, and the reports tab, when their page is
    // first shown or when first asked for here.
    SelectionTab* selectionTab() const { selectionPages_.ensure(); return selection_tab_.get(); }
    // The quick editions' unit page; null in the planner and when the start-up stopped before it.
    QuickSelectionTab* quickSelectionTab() const { return quickTab_.get(); }
    InformationTab* informationTab() const { selectionPages_.ensure(); return information_.get(); }
    OptionsTab* optionsTab() const { selectionPages_.ensure(); return options_.get(); }
    PipingPage* pipingPage() const { selectionPages_.ensure(); return pipingPage_.get(); }
    ReportsTab* reportsTab() const { reportsPages_.ensure(); return reportsTab_.get(); }
    // The quick editions' page switch; null in the planner.
    QuickPageSwitch* quickPageSwitch() const { return quickPages_.get(); }
    const NumberFormat& numbers() const { return numbers_; }
    TRoomTypeCoefs& roomTypeCoefs() { return roomTypeCoefs_; }
    // The address the messages name for support.
    const QString& supportEmail() const { return ownSettings_.supportEmail; }

    // Start-up values.
    QString ProgramDir, DataDir, ProjectName, ProjectPath, LogoPath;
    bool SaveDone = true;
    int StartWidth = 0, StartHeight = 0, RefWidth = 0, RefHeight = 0;
    double ResizeRatioX = 1.0, ResizeRatioY = 1.0;
    int FontCorrection = 0;

    // Controls of the design. The planner's main page control PC1 holds TS1 (heat gains), TS2
    // (selection, with the page control PC2: TS21, TS22, TS23, TS24) and TabSheet2 (reports);
    // in the quick editions PC1, TS1, TS2, TS22, EditTT and Panel1 are null and PC2 is the main
    // page control with TS21, TS23, TS24 and TabSheet1 (reports). The planner's units page
    // controls (Ob, NiceGrid1, ComboBox6, Panel1, Memo1, EditTT) are null until the selection
    // pages are built.
    QTabWidget* PC1 = nullptr;
    QTabWidget* PC2 = nullptr;
    QWidget *TS1 = nullptr, *TS2 = nullptr, *TS21 = nullptr, *TS22 = nullptr, *TS23 = nullptr, *TS24 = nullptr;
    QWidget* reportsPage = nullptr;  // TabSheet2 (planner) or TabSheet1 (quick editions)
    QTextEdit* RE_News = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *StatusPanel0 = nullptr, *StatusPanel1 = nullptr;
    QToolButton *TButNew = nullptr, *TButOpen = nullptr, *TButSave = nullptr, *TButHelp = nullptr;
    QLabel* Image5 = nullptr;
    QFrame* Panel1 = nullptr;
    QLineEdit* EditTT = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QTableWidget* NiceGrid1 = nullptr;
    QTableWidget* Ob = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QTimer *Timer1 = nullptr, *TimerR = nullptr, *Timer2 = nullptr, *DelBut = nullptr, *News = nullptr,
           *Pic = nullptr;

    // Opens web links (news, help); the desktop's browser unless a test replaces it.
    std::function<void(const QUrl&)> openWebLink;

    // Handlers.
    void FormActivate();
    void getNews(std::chrono::milliseconds after = {});
    void newsFetched(NewsStatus status);
    void showNewsItem(int position);
    void NewsTimer();
    void RE_NewsMouseDown();
    void FormResize();
    void TimerRTimer();
    void Timer1Timer();
    void TButHelpClick();
    bool PC1Changing(int to);
    bool PC2Changing(int to);
    void FormClose();
    void Timer2Timer();
    // Project files: New, Open, reading a file named on the command line, the change check.
    void TButNewClick();
    void TButOpenClick();
    void TOpen(const QString& path);
    bool ProvIzm() const;
    // Ends the program after a project file whose numbers cannot be told from its lists.
    std::function<void()> endProgram;
    void DelButTimer();
    void showHelp(int context);
    void PC1Change(int page);
    void PC2Change(int page);

    // HeatGainLinks.
    bool heatGainPageShown() const override;
    bool unitsPageShown() const override;
    bool CheckBox1Checked() const override;
    void CzvPom() override;
    void VneshCvt() override;
    void startTimer3() override;
    void ShowTree(int system) override;
    void ShowTabl(int system, int slot, int unit) override;
    void OtbrSys() override;
    void showRoomLoads() override;
    void OtchCl() override;
    void doHelp() override;
    // The progress window of every tab's long operations (HeatGainLinks, SelectionLinks and
    // ReportsLinks).
    ProgressDisplay& progress() override;

    // SelectionLinks.
    int mainPage() const override;
    int selectionPage() const override;
    void showSelectionPage(int page) override;
    void showRoomRow(int row) override;
    void setUpInformationPage() override;
    void setUpOptionsPage() override;
    void startPic() override;
    void clearScheme() override;
    void AvtoSaveOp(int system) override;
    void showReportFields(const QString& date, const QString& project, const QString& customer,
                          const QString& executor) override;
    void openModelPage(bool outdoor, const QString& model) override;

    // ReportsLinks.
    QString projectName() const override { return ProjectName; }
    QString projectPath() const override { return ProjectPath; }
    QString logoPath() const override { return LogoPath; }
    void changeLogo(const QString& path, const QImage& logo) override;
    void showOrderMailDialog(const QString& documentPath) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Whether closing must ask to save (the change check), and the Save button; tests replace
    // them.
    virtual bool projectNeedsSaving() const;
    virtual void TButSaveClick();
    bool currentSystemHasScheme() const;
    bool projectHasSystems() const { return !project_.Systems.empty(); }

private:
    void buildCommonControls();
    void buildPlannerPages();
    void buildUnitsPageDesign();
    void buildQuickPages();
    QWidget* addPage(QTabWidget* tabs, const char* name, const QString& caption);

    void FormCreate(const StartupEnvironment& environment);
    void startupUpToCatalogue(const StartupEnvironment& environment);
    void startupFromCatalogue(const StartupEnvironment& environment);
    void setUpProgramFolders(const StartupEnvironment& environment);
    void readSettingsFile();
    void loadLogo();
    void armOpeningTimers(const StartupEnvironment& environment);
    void destroyRunTimeButtons();
    void DrowTabSh(const StartupEnvironment& environment);
    void armSelectionTab();
    void buildSelectionTab();
    void buildQuickSelectionTab();
    void buildReportsTab(const StartupEnvironment& environment);
    void buildPagesLater();
    void makeReportsTab();
    void saveOptionsWhenLeaving();

    void connectProjectFileButtons();
    void makeProjectFileCommands();
    void keepFocusInPages();
    QWidget* pageInFront() const;


    const Edition& edition_;
    StartupOutcome outcome_ = StartupOutcome::Run;
    OwnSettings ownSettings_;
    // Before the tabs, which may hold an operation open until they go.
    std::unique_ptr<MainWindowProgress> progress_;
    std::unique_ptr<Catalogue> catalogue_;
    NumberFormat numbers_;
    Project project_;
    Selection selection_;
    PipingState piping_;
    TRoomTypeCoefs roomTypeCoefs_;
    std::unique_ptr<HeatGainTab> heatGain_;
    std::unique_ptr<SelectionTab> selection_tab_;
    std::unique_ptr<QuickSelectionTab> quickTab_;
    std::unique_ptr<InformationTab> information_;
    std::unique_ptr<OptionsTab> options_;
    std::unique_ptr<PipingPage> pipingPage_;
    std::unique_ptr<QuickPageSwitch> quickPages_;  // the quick editions' page switch
    std::unique_ptr<DocumentOpener> desktopOpener_;  // when the environment brings none
    DocumentOpener* documentOpener_ = nullptr;       // the environment's or the desktop's
    std::unique_ptr<DocumentOpener> openerWithNotice_;
    std::unique_ptr<DocumentViewer> viewer_;
    std::unique_ptr<ReportsTab> reportsTab_;
    std::unique_ptr<ProjectFileCommands> files_;  // New, Open, Save of this edition's files
    ScrollingClient* clientArea_ = nullptr;  // the central widget: scrolls the client where the window is smaller
    QWidget* client_ = nullptr;              // the controls' parent, never smaller than at the designed size
    MainWindowFit* fit_ = nullptr;           // the window's size on the screen, and the pages following it
    std::unique_ptr<NewsFeed> news_;
    HelpWindow* help_ = nullptr;  // made on first use, owned as a child window
    QStringList commandLine_;  // the arguments of the start, for Timer2
    InputBlocker startInput_;  // keeps input from the window until the command line's project is open
    TForm5* Form5 = nullptr;
    TForm4* Form4 = nullptr;
    TForm7* Form7 = nullptr;
    // The planner's pages not in front at the start, built on first need.
    mutable PagesOnDemand selectionPages_;
    mutable PagesOnDemand reportsPages_;
    std::chrono::milliseconds pagesBuiltAfter_{0};
    bool pagesBuildArmed_ = false;
    // Last, so that they stop watching the page controls before anything else goes.
    std::unique_ptr<TabChangeGuard> pc1Guard_;
    std::unique_ptr<TabChangeGuard> pc2Guard_;
};
