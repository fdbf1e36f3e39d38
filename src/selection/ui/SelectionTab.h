#pragma once

#include "platform/NumberFormat.h"
#include "project/Invalidation.h"
#include "project/Project.h"
#include "project/Selection.h"
#include "platform/ui/ProgressScope.h"
#include "selection/IndoorRating.h"
#include "selection/OutdoorUnits.h"
#include "selection/ui/PanelSource.h"

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

enum class DeletionTarget;
class Catalogue;
struct PipingState;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class RowButtons;
class SelectionLinks;

// What the selection tab works on, owned by the main window.
struct SelectionTabContext {
    Project& project;
    Selection& selection;
    Catalogue& catalogue;
    PipingState& piping;
    SelectionLinks& links;
    NumberFormat numbers;
    int fontCorrection = 0;
    QString programDir;  // the pictures of Bmp/
};

// The selection pages of the planner: systems and their rooms, the systems tree, the indoor
// candidates with their "Добавить" / "Заменить" buttons, the room's information panel, and
// what entering the selection, scheme and reports pages sets up. It takes over the controls
// the main window placed on the unit page (Ob, NiceGrid1, ComboBox6, Panel1 with Memo1 and
// EditTT) and builds the others there with their design names.
//
// Reads and writes: the project's systems and rooms' slots, the selection's indices, flags and
// room lists, the piping state (the schemes computed for the scheme page and the reports).
// Every rule is a plain function of src/selection (records, rating, candidates, units, verdicts,
// scheme matrices). Asks of the other tabs, through SelectionLinks: the heat-gain tab's room
// row, the information and options pages, the piping page's redraw, the default options, the
// reports tab's fields, the progress window.
//
class SelectionTab : public QObject {
    Q_OBJECT
public:
    // Builds the controls on the pages: units (TS21) and scheme (TS23).
    SelectionTab(QWidget& unitsPage, QWidget& schemePage, const SelectionTabContext& context);
    ~SelectionTab() override;

    // Entering the pages (PC1Change, PC2Change) and choosing a system (ComboBox1Change).
    void enterHeatGainPage();
    void enterSelectionPage();
    void enterReportsPage();
    void enterSchemePage();
    void ComboBox1Change();
    // The lists show nothing of a project that was replaced (New, Open); the page rebuilds them
    // when it is next shown.
    void clearProjectViews();

    // Systems and rooms.
    void Button1Click();
    void NewSysTimer();
    void newSystem();
    void doDobPom(int row);

    // The tree.
    void ShowTree(int system);
    void TrChange(QTreeWidgetItem* node);
    void TrEdited(const QString& text);
    void selectNode(int index);

    // Indoor units.
    void ShowTabl(int system, int slot, int unit);
    void doDobBlock(int row);
    void doZamBlock(int row);
    void CzvPom();
    void OtbrSys(int system, int slot);
    void CheckBox1Click();
    void setCalcBoxFromSystem();
    bool calculationTicked() const;

    // The outdoor-unit list and choice.
    // Sets the page up for the current system; `progress`, when the caller shows the window, is
    // moved on over the stages and ended before the tree's node is selected.
    void forNewSystem(int total, int step, ProgressScope* progress);
    void setComboBox4();
    void ComboBox4Change();
    void VneshCvt();
    void startTimer3();
    void Timer3Timer();
    void doVib(int row);

    // Deleting what the tree has selected.
    void Button3Click();

    // The rooms list's loads column (after the heat-gain tab changed a temperature).
    void showRoomLoads();

    // The controls, by their design names.
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
              *ComboBox5 = nullptr, *ComboBox6 = nullptr;
    QPushButton *Button1 = nullptr, *Button3 = nullptr;
    QTreeWidget* Tr = nullptr;
    QLabel *Zag3 = nullptr, *Zag4 = nullptr, *NSPom = nullptr, *Label35 = nullptr, *Label36 = nullptr;
    QTableWidget *StringGrid1 = nullptr, *Ob = nullptr, *NiceGrid1 = nullptr;
    QFrame *Panel1 = nullptr, *Panel7 = nullptr;
    QLineEdit *Edit12 = nullptr, *Edit14 = nullptr, *Edit29 = nullptr, *Edit30 = nullptr, *Edit17 = nullptr,
              *Edit16 = nullptr, *Edit5 = nullptr, *Edit4 = nullptr, *Edit1 = nullptr, *EditTT = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel *Image1 = nullptr, *Image3 = nullptr, *Label161 = nullptr, *Label361 = nullptr, *Label46 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QTimer *NewSys = nullptr, *Timer3 = nullptr;

    // Edit5 and Edit4 of the information panel are the room editor's: their Enter and exit go
    // there (the heat-gain tab's enterSlotTemperature).
    std::function<void(QLineEdit& edit, bool roomTemperature)> slotTemperatureEntered;

protected:
    // Turning the wheel over the outdoor grid places its "Выбрать" buttons again a moment later.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSystemControls(QWidget& page);
    void buildRoomsList(QWidget& page);
    void buildCandidateList(QWidget& page);
    void buildInformationPanel(QWidget& page);
    void buildOutdoorControls(QWidget& page);
    void wireHandlers();
    void setUpGridHeaders();
    void setUpOutdoorGrid();
    void fillOutdoorGrid();
    void evaluateAfterChoice();
    void reportUnratedOutdoorUnits(const OutdoorRatings& ratings);
    std::exception_ptr evaluateRooms();
    ActionQuestion slotDeletionQuestion();
    void deleteSystem();
    std::exception_ptr balanceAfterDeletion();

    void addSystemAndSetUp(ProgressScope* progress);
    void refreshSelectedSystem();
    void setUpAfresh();
    void clearOutdoorGrid();
    void waitForFirstSystem(ProgressScope progress);
    void fillRoomsList();
    void createRoomButtons();
    void clearCandidates();
    void hideUnitButtons();
    void showPicture(QLabel* label, const QString& file);
    void showSystemPanel(bool outdoorUnit);
    void showSlotPanel(int slot, int unit);
    void paintTree();
    void ScrollTr();
    void prepareReports(int system);
    void addOrReplace(int row, bool replacing);
    RatingConditions ratingConditions() const;
    TSystema* currentSystem();

    // Runs a handler; a failure shows its message once.
    void guarded(const std::function<void()>& handler);
    // A row button's press handler, guarded.
    std::function<void(int)> guardedRow(void (SelectionTab::*handler)(int));

    QWidget& unitsPage_;
    QWidget& schemePage_;
    Project& project_;
    Selection& selection_;
    Catalogue& catalogue_;
    PipingState& piping_;
    SelectionLinks& links_;
    NumberFormat numbers_;
    int fontCorrection_;
    QString programDir_;
    bool refreshingTree_ = false;
    PanelSource panel_;  // what the room's temperatures Edit5 and Edit4 show
    bool settingCalcBox_ = false;
    std::unique_ptr<RowButtons> roomButtons_;    // "Dob" + n over StringGrid1
    std::unique_ptr<RowButtons> addButtons_;     // "DobK" + r over Ob
    std::unique_ptr<RowButtons> replaceButtons_; // "ZamK" + r over Ob
    std::unique_ptr<RowButtons> chooseButtons_;  // "Vib" + m over NiceGrid1
    std::vector<OutdoorRow> outdoorRows_;        // the outdoor candidates listed
    bool unratedReported_ = false;               // the listing's unrated units were named
    // The set-up of a project without systems keeps the progress window up until NewSys has
    // made the first system.
    std::optional<ProgressScope> waitingForFirstSystem_;
};
