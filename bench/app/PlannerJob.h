#pragma once

// The planner's real main window, shown, with a project made through it as a dealer makes one:
// the rooms entered on the heat-gain tab (offices of 16 to 30 m²), then the systems made on the
// units page, each given its share of the rooms in list order with one indoor unit per room and
// the first outdoor unit whose limits take it; the project is then saved. Made once per size
// (MadeFor), it serves every benchmark of the planner's actions.

#include "WindowJob.h"
#include "heatgain/ui/HeatGainTab.h"
#include "piping/ui/PipingPage.h"
#include "piping/ui/SchemeView.h"
#include "selection/ui/InformationTab.h"
#include "selection/ui/OptionsTab.h"
#include "selection/ui/SelectionTab.h"

#include <QPushButton>
#include <QTableWidget>

#include <string_view>
#include <vector>

namespace WindowActions {

// A planner project's size: its rooms, shared out as evenly as may be between its systems, and
// the indoor unit each room gets.
struct PlannerSize {
    const char* name;  // the benchmarks' prefix
    int rooms;
    int systems;
    int unitIndex = 0;  // the capacity index of the unit; 0: the first candidate listed

    bool operator==(const PlannerSize& other) const { return std::string_view(name) == other.name; }
};

// Offices in systems of six or seven rooms, and four systems of 16 and of 64 indoor units of
// index 22 (64 is the largest outdoor unit's limit in the demo catalogue, and 64 such units
// stay within its index sum).
inline const std::vector<PlannerSize>& PlannerSizes()
{
    static const std::vector<PlannerSize> sizes{{"Rooms50", 50, 8},
                                                {"Rooms200", 200, 30},
                                                {"Rooms800", 800, 120},
                                                {"Units16", 64, 4, 22},
                                                {"Units64", 256, 4, 22}};
    return sizes;
}

class PlannerJob : public WindowJob {
public:
    using Size = PlannerSize;

    explicit PlannerJob(const PlannerSize& size) : WindowJob(Edition::planner(), QStringLiteral("large.ppo")), size_(size)
    {
        addRooms();
        addSystems();
        save();
        require(systemCount() == size_.systems, "the project was not made");
    }

    const PlannerSize& size() const { return size_; }

    SelectionTab& selection() { return *form().selectionTab(); }
    HeatGainTab& heat() { return *form().heatGainTab(); }
    TimerOwners owners() override
    {
        return {&form(),          form().selectionTab(),   form().pipingPage(), form().heatGainTab(),
                form().optionsTab(), form().informationTab(), form().reportsTab()};
    }

    // The selection tab in front on the units page with system `i` current.
    void showSystem(int i)
    {
        showSelectionPage(0);
        if (form().selection().CurSys != i)
            choose(*selection().ComboBox1, i);
        finishProcessing(owners());
    }

    void showMainPage(int page) { showPage(*form().PC1, page); }

    void showSelectionPage(int page)
    {
        showMainPage(1);
        showPage(*form().PC2, page);
    }

    void clickNode(int index) { WindowJob::clickNode(*selection().Tr, index); }

    QPushButton* button(const QString& name) { return form().TS21->findChild<QPushButton*>(name); }

private:
    void addRooms()
    {
        for (int k = 0; k < size_.rooms; ++k) {
            heat().StartPom->click();
            choose(*heat().tPom, 0);
            enter(*heat().PlPom, QString::number(16 + k % 15));
        }
    }

    // Rooms of system i: the first (rooms mod systems) systems take one room more.
    int roomsOfSystem(int i) const
    {
        const int share = size_.rooms / size_.systems;
        return i < size_.rooms % size_.systems ? share + 1 : share;
    }

    void addSystems()
    {
        showMainPage(1);
        require(QTest::qWaitFor([this] { return !form().project().Systems.empty(); }), "no first system");
        for (int i = 0; i < size_.systems; ++i) {
            if (i > 0)
                selection().Button1->click();
            for (int k = 0; k < roomsOfSystem(i); ++k) {
                button(QStringLiteral("Dob1"))->click();
                unitButton()->click();
            }
            chooseOutdoorUnit(system(i));
            require(!system(i).OutdoorModel.isEmpty(), "no outdoor unit takes the system");
            finishProcessing(owners());
        }
    }

    // The "Добавить" of the first candidate, or of the first one of the size's capacity index.
    QPushButton* unitButton()
    {
        const QTableWidget& candidates = *selection().Ob;
        for (int row = 1; row <= candidates.rowCount(); ++row)
            if (size_.unitIndex == 0 || candidates.item(row - 1, 3)->text() == QString::number(size_.unitIndex))
                return button(QStringLiteral("DobK%1").arg(row));
        throw std::runtime_error("no candidate of index " + std::to_string(size_.unitIndex));
    }

    // The first outdoor unit of the first system type that lists one whose limits take the system.
    void chooseOutdoorUnit(const TSystema& system)
    {
        const QTableWidget& grid = *selection().NiceGrid1;
        for (int type = 0; type < selection().ComboBox5->count() && system.OutdoorModel.isEmpty(); ++type) {
            choose(*selection().ComboBox5, type);
            finishProcessing(owners());
            for (int row = 0; row < grid.rowCount() && system.OutdoorModel.isEmpty(); ++row) {
                const QStringList units = grid.item(row, 5)->text().split('/');
                const QStringList sums = grid.item(row, 6)->text().split('/');
                if (units[0].toInt() <= system.UnitCount && system.UnitCount <= units[1].toInt()
                    && sums[0].toDouble() <= system.IndexSum && system.IndexSum <= sums[1].toDouble())
                    button(QStringLiteral("Vib%1").arg(row))->click();
            }
        }
    }

    PlannerSize size_;
};

}  // namespace WindowActions
