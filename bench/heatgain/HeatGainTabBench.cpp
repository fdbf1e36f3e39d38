// The heat-gain tab's handlers on the demo catalogue, without painting (the page is never
// shown): a value typed into an editor field and the field left (the entry's rule, the room's
// recalculation, the grid and the editor refreshed, the plan drawn), and a change of city with
// 200 rooms.
#include "NoProgressWindow.h"
#include "catalogue/Catalogue.h"
#include "heatgain/ui/HeatGainLinks.h"
#include "heatgain/ui/HeatGainTab.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

class NoOtherTabs : public HeatGainLinks {
public:
    bool heatGainPageShown() const override { return true; }
    bool unitsPageShown() const override { return false; }
    bool CheckBox1Checked() const override { return false; }
    void CzvPom() override {}
    void VneshCvt() override {}
    void startTimer3() override {}
    void ShowTree(int) override {}
    void ShowTabl(int, int, int) override {}
    void OtbrSys() override {}
    void showRoomLoads() override {}
    void OtchCl() override {}
    void doHelp() override {}
    ProgressDisplay& progress() override { return progress_; }

private:
    NoProgressWindow progress_;
};

void choose(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    if (index < 0)
        throw std::runtime_error("not in the list: " + text.toStdString());
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void enter(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

// The planner's tab on the demo catalogue with `rooms` offices of 20 to 60 m².
class DemoTab {
public:
    explicit DemoTab(int rooms)
        : catalogue_(QDir(QStringLiteral(VRF_PROGRAM_DIR)).filePath(QStringLiteral("1.mdb")), NumberFormat())
    {
        page_.resize(1005, 650);
        tab_ = std::make_unique<HeatGainTab>(page_, HeatGainTabContext{project_, selection_, catalogue_, coefs_, links_,
                                                                       NumberFormat(), 0, QStringLiteral(VRF_PROGRAM_DIR)});
        for (int k = 0; k < rooms; ++k) {
            tab_->StartPom->click();
            choose(tab_->tPom, QStringLiteral("Офис"));
            enter(tab_->PlPom, QString::number(20 + k % 41));
        }
    }

    HeatGainTab& tab() { return *tab_; }
    const Project& project() const { return project_; }

private:
    Catalogue catalogue_;
    Project project_;
    Selection selection_;
    TRoomTypeCoefs coefs_;
    NoOtherTabs links_;
    QWidget page_;
    std::unique_ptr<HeatGainTab> tab_;
};

void TypeAValueAndLeaveTheField(benchmark::State& state)
{
    DemoTab demo(1);
    int k = 0;
    for (auto _ : state)
        enter(demo.tab().EQeq, ++k % 2 ? QStringLiteral("1,2") : QStringLiteral("2,4"));
    benchmark::DoNotOptimize(demo.project().Rooms[0].TotalGain);
}
BENCHMARK(TypeAValueAndLeaveTheField)->Unit(benchmark::kMicrosecond);

void ChangeTheCityWith200Rooms(benchmark::State& state)
{
    DemoTab demo(200);
    int k = 0;
    for (auto _ : state)
        choose(demo.tab().City, ++k % 2 ? QStringLiteral("Сочи") : QStringLiteral("Москва"));
    benchmark::DoNotOptimize(demo.project().Rooms[199].TotalGain);
}
BENCHMARK(ChangeTheCityWith200Rooms)->Unit(benchmark::kMillisecond);

}  // namespace
