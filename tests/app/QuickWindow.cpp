/*
 * Implements the quick-edition window fixture: the table of editions that parameterizes the
 * suites, and helpers that drive the unit page as a user would. SetUp shows the main window with
 * message boxes answered OK, and page() and systems() reach whichever window form() returns, which
 * is the restarted one once restartWithSeparator has run. buildSystem chains the steps in order:
 * it types the indoor temperature, adds the two units through pressCandidate, chooses the outdoor
 * unit, then waits for Timer3 to stop.
 */
#include "QuickWindow.h"

#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/ui/GridCells.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

void PrintTo(const QuickEdition& e, std::ostream* out)
{
    *out << e.name;
}

const std::vector<QuickEdition>& QuickEditions()
{
    // The static vector is built once, on the first call; each entry follows the struct's field
    // order: name, edition accessor, two indoor models, outdoor system type and model, small-unit
    // model, extension.
    static const std::vector<QuickEdition> editions = {
        {"pelora", &Edition::peloraQuick, "PW-56A", "PW-71A", "PRV", "PRV-224S4", "PW-18A", ".rqk"},
        {"qtmax", &Edition::qtmaxQuick, "QTW-56Y", "QTW-71Y", "QT MAX IV", "QTM4-224", "QTD-18L", ".ppq"},
    };
    return editions;
}

std::string QuickEditionName(const testing::TestParamInfo<QuickEdition>& info)
{
    return info.param.name;
}

void QuickWindowTest::SetUp()
{
    boxes_.setDefaultAnswer(MessageAnswer::Ok);
    ShowMainWindow(form());
    ASSERT_NE(form().quickSelectionTab(), nullptr);
}

QuickSelectionTab& QuickWindowTest::page()
{
    return *form().quickSelectionTab();
}

TSystemas& QuickWindowTest::systems()
{
    return form().project().Systems;
}

void QuickWindowTest::pressCandidate(const QString& model, const char* prefix)
{
    // Rows are searched from 1 to before GridRowCount, with the model read from column 2. Only the
    // first matching row is pressed: its button is the prefix plus the row number, so row 3 gives
    // DobK3.
    for (int row = 1; row < GridRowCount(*page().Ob); ++row) {
        if (GridCell(*page().Ob, 2, row) == model) {
            auto* button = form().findChild<QPushButton*>(QString::fromLatin1(prefix) + QString::number(row));
            ASSERT_NE(button, nullptr);
            button->click();
            return;
        }
    }
    FAIL() << "no candidate " << model.toStdString();
}

void QuickWindowTest::chooseOutdoor(const QString& type, const QString& model)
{
    page().ComboBox5->setCurrentIndex(page().ComboBox5->findText(type));
    // setCurrentIndex does not emit activated, so the signal is emitted by hand for the page to
    // list the type as after a user's choice.
    emit page().ComboBox5->activated(page().ComboBox5->currentIndex());
    // This grid runs from 1 through rowCount inclusive, and the button is "Vib" plus row - 1, so
    // the model in row 1 is chosen by Vib0.
    for (int row = 1; row <= page().NiceGrid1->rowCount(); ++row) {
        if (GridCell(*page().NiceGrid1, 1, row) == model) {
            auto* button = form().findChild<QPushButton*>(QStringLiteral("Vib") + QString::number(row - 1));
            ASSERT_NE(button, nullptr);
            button->click();
            return;
        }
    }
    FAIL() << "no outdoor unit " << model.toStdString();
}

void QuickWindowTest::chooseOutdoor()
{
    chooseOutdoor(QString::fromUtf8(GetParam().outdoorType), QString::fromUtf8(GetParam().outdoor));
}

void QuickWindowTest::addUnits()
{
    pressCandidate(QString::fromUtf8(GetParam().unit1));
    pressCandidate(QString::fromUtf8(GetParam().unit2));
}

// The unit page re-places its "Выбрать" buttons on a timer after a choice; the steps that follow
// wait for it.
void QuickWindowTest::buildSystem()
{
    TypeInto(page().Edit5, QStringLiteral("26"));
    // Leaving Edit5 makes it take the typed 26 before any unit is added.
    page().Edit4->setFocus();
    addUnits();
    chooseOutdoor();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page().Timer3->isActive(); }));
}

void QuickWindowTest::showPage(int index)
{
    QTabBar* tabs = form().PC2->tabBar();
    // The tab is clicked at its centre, as a user does, rather than set by index.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    ASSERT_EQ(form().PC2->currentIndex(), index);
    if (index == 1) {
        // Only the scheme page waits, for its Pic timer to stop.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form().Pic->isActive(); }));
    }
}

StartupEnvironment QuickWindowTest::environment() const
{
    StartupEnvironment environment = folder_.environment();
    // Only the decimal separator differs from the folder's start; it is ',' until
    // restartWithSeparator changes it.
    environment.decimalSeparator = separator_;
    return environment;
}

void QuickWindowTest::restartWithSeparator(QChar separator)
{
    separator_ = separator;
    // The earlier restarted windows go before new ones are made; windows_ stays, and form() now
    // returns the restarted Form1.
    restarted_.reset();
    restarted_.emplace(CreateProgramWindows(GetParam().edition(), environment()));
    ShowMainWindow(form());
}
