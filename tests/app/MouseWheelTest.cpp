// The mouse wheel in the main window of every program: turned over a list, a number box or a
// page's tabs without the keyboard focus it changes nothing (it goes to what lies under them), on
// every page; with the focus it steps the value.
#include "PlannerProject.h"
#include "QtPrinters.h"
#include "QuickWindow.h"
#include "WheelTurn.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "platform/ui/FileDialogs.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The lists, number boxes and tab bars of the page in front that the user can reach.
QList<QWidget*> valueControlsShown(TForm1& form)
{
    QList<QWidget*> shown;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        const bool takesWheel = qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control)
                                || qobject_cast<QTabBar*>(control);
        if (takesWheel && control->isVisible() && control->isEnabled())
            shown << control;
    }
    return shown;
}

QString valueOf(const QWidget* control)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return QString::number(combo->currentIndex()) + QLatin1Char(' ') + combo->currentText();
    if (const auto* tabs = qobject_cast<const QTabBar*>(control))
        return QString::number(tabs->currentIndex());
    return static_cast<const QAbstractSpinBox*>(control)->text();
}

// Turns the wheel each way over every list, number box and tab bar of the page in front while the news
// box has the focus; each keeps its value. Gives how many there were.
qsizetype turnWheelOverPage(TForm1& form)
{
    const QList<QWidget*> controls = valueControlsShown(form);
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        for (int notches : {-1, 1}) {
            form.RE_News->setFocus();
            const QString before = valueOf(control);
            TurnWheelOver(*control, notches);
            EXPECT_EQ(valueOf(control), before) << "changed by the wheel without the focus";
        }
    }
    return controls.size();
}

// With the focus the wheel steps the planned load. The focus is the window's once it is active,
// which on a loaded machine may come a moment after it is asked for.
void expectFocusedListTakesTheWheel(QComboBox& plannedLoad)
{
    plannedLoad.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return plannedLoad.hasFocus(); }));
    const int before = plannedLoad.currentIndex();
    TurnWheelOver(plannedLoad, 1);
    EXPECT_EQ(plannedLoad.currentIndex(), before - 1);
}

class PlannerWheel : public PlannerWindowTest {
protected:
    PlannerWheel() : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28")) {}

    // Every page, the selection pages one by one; `visit` runs on each.
    void everyPage(const std::function<void()>& visit)
    {
        ClickTab(form(), *form().PC1, 0);
        visit();
        ClickTab(form(), *form().PC1, 1);
        for (int page : {0, 1, 2, 3}) {
            ClickTab(form(), *form().PC2, page);
            visit();
        }
        ClickTab(form(), *form().PC1, 2);
        visit();
    }
};

TEST_F(PlannerWheel, TheWheelChangesNoValueWithoutTheFocus)
{
    QTemporaryDir folder;
    FileDialogRecorder dialogs;
    everyPage([] {});
    dialogs.queueAnswer(folder.filePath(QStringLiteral("Office.ppo")));
    form().TButSave->click();
    ASSERT_FALSE(form().ProvIzm());
    const Project saved = form().project();

    qsizetype controls = 0;
    everyPage([&] { controls += turnWheelOverPage(form()); });
    EXPECT_GE(controls, 20);  // the city, the room type, the walls' lists, the system and outdoor lists
    EXPECT_FALSE(form().ProvIzm());
    EXPECT_EQ(form().project().Rooms, saved.Rooms);
    ExpectSameSystems(form().project(), saved, ExpectSameUnits);
    ExpectWindowUsable(form());

    ClickTab(form(), *form().PC1, 1);
    ClickTab(form(), *form().PC2, 0);
    expectFocusedListTakesTheWheel(*form().ComboBox6);
}

class QuickWheel : public QuickWindowTest {};

TEST_P(QuickWheel, TheWheelChangesNoValueWithoutTheFocus)
{
    buildSystem();
    QTemporaryDir folder;
    FileDialogRecorder dialogs;
    for (int page : {1, 2, 3, 0})
        showPage(page);
    dialogs.queueAnswer(folder.filePath(QStringLiteral("Office") + QString::fromLatin1(GetParam().extension)));
    form().TButSave->click();
    ASSERT_FALSE(form().ProvIzm());
    const Project saved = form().project();

    qsizetype controls = 0;
    for (int page : {0, 1, 2, 3}) {
        SCOPED_TRACE(page);
        showPage(page);
        controls += turnWheelOverPage(form());
    }
    EXPECT_GE(controls, 5);  // the system, the series filter, the outdoor type, the planned load
    EXPECT_FALSE(form().ProvIzm());
    ExpectSameSystems(form().project(), saved, ExpectSameUnits);
    ExpectWindowUsable(form());

    showPage(0);
    expectFocusedListTakesTheWheel(*form().ComboBox6);
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickWheel, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
