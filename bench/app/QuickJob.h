#pragma once

// A quick edition's real main window, shown, with a project made through it as a dealer makes
// one: systems of two indoor units (PW-56A and PW-71A) and an outdoor unit (PRV-224S4) each,
// the project then saved. Made once per size (MadeFor), it serves every benchmark of the quick
// edition's actions.

#include "WindowJob.h"
#include "piping/ui/PipingPage.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/ui/GridCells.h"
#include "selection/ui/OptionsTab.h"

#include <QPushButton>
#include <QTableWidget>

#include <string_view>
#include <vector>

namespace WindowActions {

struct QuickSize {
    const char* name;  // the benchmarks' prefix
    int systems;

    bool operator==(const QuickSize& other) const { return std::string_view(name) == other.name; }
};

inline const std::vector<QuickSize>& QuickSizes()
{
    static const std::vector<QuickSize> sizes{{"Systems30", 30}, {"Systems120", 120}};
    return sizes;
}

class QuickJob : public WindowJob {
public:
    using Size = QuickSize;

    explicit QuickJob(const QuickSize& size) : WindowJob(Edition::peloraQuick(), QStringLiteral("large.rqk")), size_(size)
    {
        require(QTest::qWaitFor([this] { return !form().project().Systems.empty(); }), "no first system");
        for (int i = 0; i < size_.systems; ++i) {
            if (i > 0)
                page().Button1->click();
            candidateButton(QStringLiteral("PW-56A"))->click();
            candidateButton(QStringLiteral("PW-71A"))->click();
            chooseOutdoor(QStringLiteral("PRV"), QStringLiteral("PRV-224S4"));
            finishProcessing(owners());
        }
        save();
        require(systemCount() == size_.systems, "the project was not made");
    }

    const QuickSize& size() const { return size_; }

    QuickSelectionTab& page() { return *form().quickSelectionTab(); }
    TimerOwners owners() override
    {
        return {&form(), form().quickSelectionTab(), form().pipingPage(), form().optionsTab(), form().reportsTab()};
    }

    void showPage(int index) { WindowJob::showPage(*form().PC2, index); }

    // The units page in front with system `i` current.
    void showSystem(int i)
    {
        showPage(0);
        if (form().selection().CurSys != i)
            choose(*page().ComboBox1, i);
        finishProcessing(owners());
    }

    QPushButton* button(const QString& name) { return form().findChild<QPushButton*>(name); }
    void clickNode(int index) { WindowJob::clickNode(*page().Tr, index); }

private:
    // The "Добавить" button of the candidate row showing the model.
    QPushButton* candidateButton(const QString& model)
    {
        for (int row = 1; row < GridRowCount(*page().Ob); ++row)
            if (GridCell(*page().Ob, 2, row) == model)
                return button(QStringLiteral("DobK") + QString::number(row));
        throw std::runtime_error("no candidate " + model.toStdString());
    }

    void chooseOutdoor(const QString& type, const QString& model)
    {
        choose(*page().ComboBox5, type);
        for (int row = 1; row <= page().NiceGrid1->rowCount(); ++row)
            if (GridCell(*page().NiceGrid1, 1, row) == model) {
                button(QStringLiteral("Vib") + QString::number(row - 1))->click();
                return;
            }
        throw std::runtime_error("no outdoor unit " + model.toStdString());
    }

    QuickSize size_;
};

}  // namespace WindowActions
