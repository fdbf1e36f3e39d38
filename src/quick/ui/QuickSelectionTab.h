#pragma once

#include "platform/NumberFormat.h"
#include "project/Project.h"
#include "project/Selection.h"
#include "quick/QuickCapacity.h"
#include "quick/QuickEditionRules.h"
#include "selection/OutdoorUnits.h"
#include "selection/UnitChoice.h"
#include "selection/ui/PanelSource.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Catalogue;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class RowButtons;
class SelectionLinks;

// What the quick editions' unit page works on, owned by the main window.
struct QuickSelectionTabContext {
    Project& project;
    Selection& selection;
    Catalogue& catalogue;
    SelectionLinks& links;
    NumberFormat numbers;
    const QuickEditionRules& rules;
    int fontCorrection = 0;
};

// The page "Выбор блоков" of the quick editions: the system selector, the systems tree of the
// current system, the system panel with its conditions and the current unit's place and
// required capacity, the indoor candidates with their "Добавить" / "Заменить" buttons, and the
// outdoor-unit list with its "Выбрать" buttons. It takes over the controls the main window
// placed on the page (Ob, NiceGrid1, ComboBox6) and builds the others with their design names.
//
// Reads and writes: the project's systems, the selection's indices, flags and statuses. Every
// rule is a plain function of src/quick (conditions, capacities, unit sizes, operability,
// systems and units). Asks of the rest of the window, through SelectionLinks: the progress
// window, the model pages and which page is in front.
class QuickSelectionTab : public QObject {
    Q_OBJECT
public:
    QuickSelectionTab(QWidget& unitsPage, const QuickSelectionTabContext& context);
    ~QuickSelectionTab() override;

    // Systems.
    void enterPage();  // the page comes to the front
    void Button1Click();
    void newSystem();
    void Button5_Click();
    void Button3Click();
    void ComboBox1Change();
    // A project that replaced the open one (New, Open): the first system current with its series
    // and outdoor lists and its operability as far as the limits tell. With `listSystems` the
    // selector lists the project's systems anew and the tree shows the first one.
    void showProject(bool listSystems);

    // The tree and the system panel.
    void ShowTree(int system);
    void TrChange(QTreeWidgetItem* node);
    void TrEdited(const QString& text);
    void OtbrSys(int system, int unit);
    void selectNode(int index);

    // Conditions.
    void Edit5Exit();
    void Edit4Exit(bool movesOn);
    void Edit17Exit();
    void VlazEdTimer();
    void QpEdTimer();
    void TrEdTimer();
    void TsEdTimer();
    void Edit7aKeyUp();

    // Indoor units.
    void ShowTabl(int system, int unit);
    void doDobBlock(int row);
    void doZamBlock(int row);
    void RasSys();

    // The outdoor-unit list and choice.
    void setSeries();
    void VneshCvt();
    void doVib(int row);
    void startTimer3();
    void Timer3Timer();

    // The controls, by their design names.
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
              *ComboBox5 = nullptr, *ComboBox6 = nullptr;
    QPushButton *Button1 = nullptr, *Button3 = nullptr, *Button5 = nullptr;
    QTreeWidget* Tr = nullptr;
    QFrame* Panel5 = nullptr;
    QLabel *Zag3 = nullptr, *Label100 = nullptr, *Label11 = nullptr;
    QLineEdit *Edit5 = nullptr, *Edit4 = nullptr, *Edit17 = nullptr, *Edit7a = nullptr, *Edit2 = nullptr,
              *Edit3 = nullptr, *Edit1 = nullptr, *Edit6 = nullptr;
    QTableWidget *Ob = nullptr, *NiceGrid1 = nullptr;
    QTimer *VlazEd = nullptr, *QpEd = nullptr, *TrEd = nullptr, *TsEd = nullptr, *Timer3 = nullptr;

private:
    void buildSystemControls(QWidget& page);
    void buildSystemPanel(QWidget& page);
    void buildCandidateList(QWidget& page);
    void buildOutdoorControls(QWidget& page);
    void setUpCandidateGrid();
    void fillPlannedLoads();
    void wireHandlers();
    void wireConditionEdits();

    void clearCandidates();
    void showNoSystem();
    void fillOutdoorGrid();
    void ComboBox4Change();
    void showOperability(bool operable);
    void showTemperature(QLineEdit& edit, double value);
    void leaveTemperature(QLineEdit& edit, double& field, double lowest, double highest, QTimer& rangeTimer,
                          bool indoor);
    void indoorTemperatureLeft();
    void paintTree();
    std::optional<std::int32_t> typedRequirement() const;
    PlannedLoad plannedLoad() const;
    TSystema* currentSystem();
    bool candidateRow(int row, ChosenUnit& unit) const;

    // Runs a handler; a failure shows its message once.
    void guarded(const std::function<void()>& handler);
    // A row button's press handler, guarded.
    std::function<void(int)> guardedRow(void (QuickSelectionTab::*handler)(int));

    QWidget& unitsPage_;
    Project& project_;
    Selection& selection_;
    Catalogue& catalogue_;
    SelectionLinks& links_;
    NumberFormat numbers_;
    const QuickEditionRules& rules_;
    int fontCorrection_;
    bool refreshingTree_ = false;
    PanelSource panel_;                          // what Edit5, Edit4, Edit17, Edit2 and Edit7a show
    std::unique_ptr<RowButtons> addButtons_;     // "DobK" + r over Ob
    std::unique_ptr<RowButtons> replaceButtons_; // "ZamK" + r over Ob
    std::unique_ptr<RowButtons> chooseButtons_;  // "Vib" + m over NiceGrid1
    std::vector<OutdoorRow> outdoorRows_;        // the outdoor units listed
};
