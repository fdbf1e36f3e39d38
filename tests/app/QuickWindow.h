#pragma once

#include "ProgramFolder.h"
#include "app/ProgramMain.h"
#include "platform/ui/MessageBox.h"
#include "project/Project.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

class QLineEdit;
class QuickSelectionTab;
class TForm1;

// What a window test needs of each quick edition: two indoor models and an outdoor model of a
// system type that serves both, a model of index 18 and the project files' extension.
struct QuickEdition {
    const char* name;
    const Edition& (*edition)();
    const char* unit1;
    const char* unit2;
    const char* outdoorType;
    const char* outdoor;
    const char* smallUnit;
    const char* extension;
};

void PrintTo(const QuickEdition& e, std::ostream* out);

// Both quick editions, for INSTANTIATE_TEST_SUITE_P with testing::ValuesIn, and their names in
// the test names.
const std::vector<QuickEdition>& QuickEditions();
std::string QuickEditionName(const testing::TestParamInfo<QuickEdition>& info);

// The main window of a quick edition, shown after its start-up has made the first system, with
// message boxes answered OK, and the unit page's steps a user takes to build a system.
class QuickWindowTest : public testing::TestWithParam<QuickEdition> {
protected:
    void SetUp() override;

    TForm1& form() { return *(restarted_ ? restarted_->Form1 : windows_.Form1); }
    QuickSelectionTab& page();
    TSystemas& systems();

    // Presses the "Добавить" (or, with prefix "ZamK", "Заменить") button of the candidate row
    // showing the model.
    void pressCandidate(const QString& model, const char* prefix = "DobK");
    // Lists the system type and presses "Выбрать" on the model's row.
    void chooseOutdoor(const QString& type, const QString& model);
    // The edition's outdoor unit for its two units.
    void chooseOutdoor();
    // The edition's two units added to the current system.
    void addUnits();
    // A system of the two units with the outdoor unit, its indoor temperature set to 26.
    void buildSystem();
    // Clicks the tab of the page (0 units, 1 scheme, 2 options, 3 reports), as the user does, and
    // waits for the scheme page's drawing.
    void showPage(int index);
    // Goes on with a new window of the edition started with this decimal separator, shown after
    // its start-up has made the first system; environment() gives its start.
    void restartWithSeparator(QChar separator);
    StartupEnvironment environment() const;

    ProgramFolder folder_{GetParam().edition()};
    MessageBoxRecorder boxes_;
    ProgramWindows windows_ = CreateProgramWindows(GetParam().edition(), folder_.environment());
    std::optional<ProgramWindows> restarted_;
    QChar separator_ = QLatin1Char(',');
};
