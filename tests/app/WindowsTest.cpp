#include "PlannerProject.h"
#include "ProgramFolder.h"
#include "WindowTestHelpers.h"
#include "app/HelpWindow.h"
#include "app/ProgramApplication.h"
#include "app/TForm1.h"
#include "app/TForm4.h"
#include "app/TForm5.h"
#include "heatgain/ui/HeatGainTab.h"
#include "platform/Errors.h"
#include "platform/ui/MessageBox.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace {

// A main window with a button and a field, shown, and the progress window over it.
class MainWindowProgressTest : public ::testing::Test {
protected:
    MainWindowProgressTest()
    {
        main.resize(300, 200);
        button.setGeometry(10, 10, 100, 30);
        field.setGeometry(10, 60, 100, 30);
        QObject::connect(&button, &QPushButton::clicked, [this] { ++clicks; });
        main.show();
        progress.setWindow(&window);
    }

    // Whether a click and typed keys reach the main window; the field is emptied again.
    bool takesInput()
    {
        const int before = clicks;
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::keyClicks(&field, "12");
        const bool taken = clicks > before && field.text() == "12";
        field.clear();
        return taken;
    }

    QWidget main;
    QPushButton button{&main};
    QLineEdit field{&main};
    int clicks = 0;
    TForm5 window;
    MainWindowProgress progress{main};
};

// No input reaches the main window while an operation runs, yet nothing in it is disabled (which
// would repaint it all); every way out of an operation gives the input back and hides the
// progress window; an operation inside another leaves the window to the outer one; a scope
// handed on ends once.
TEST_F(MainWindowProgressTest, KeepsInputFromTheMainWindowUntilEveryPathOut)
{
    progress.setShowDelay(std::chrono::milliseconds(0));
    ASSERT_TRUE(takesInput());
    try {
        ProgressScope scope(progress);
        scope.step(33);
        EXPECT_FALSE(takesInput());
        EXPECT_TRUE(main.isEnabled() && button.isEnabled() && field.isEnabled());
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.isEnabled());
        EXPECT_EQ(window.Label1->text(), "Подождите, пожалуйста.");
        EXPECT_EQ(window.Label1->width(), 465);
        EXPECT_EQ(window.ProgressBar1->value(), 33);
        {
            ProgressScope inner(progress, "Подождите, пожалуйста. Не пользуйтесь MS Word.");
            inner.step(80);
        }
        EXPECT_FALSE(takesInput());
        EXPECT_EQ(window.Label1->text(), "Подождите, пожалуйста.");
        EXPECT_EQ(window.ProgressBar1->value(), 33);
        throw std::runtime_error("no table");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(takesInput());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(progress.depth(), 0);

    std::optional<ProgressScope> handedOn;
    {
        ProgressScope word(progress, "Подождите, пожалуйста. Не пользуйтесь MS Word.");
        EXPECT_EQ(window.ProgressBar1->value(), 0);
        handedOn.emplace(std::move(word));
    }
    EXPECT_FALSE(takesInput());
    handedOn->end();
    handedOn->end();
    EXPECT_TRUE(takesInput());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(progress.depth(), 0);
}

// The progress window takes the activation when it shows; when it hides, the main window is
// the active one again with the keyboard focus where it was, so that what the user types next
// goes there (a desktop without a window manager, or one that passes the activation elsewhere,
// would leave no window active).
TEST_F(MainWindowProgressTest, GivesTheActivationBackToTheMainWindow)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    field.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return field.hasFocus(); }));
    progress.setShowDelay(std::chrono::milliseconds(0));
    {
        ProgressScope scope(progress);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_TRUE(field.hasFocus());
}

// Busy for this long, as an operation keeps the GUI thread.
void runFor(std::chrono::milliseconds time)
{
    QElapsedTimer running;
    running.start();
    while (std::chrono::milliseconds(running.elapsed()) <= time) {
    }
}

// The progress window shows only once an operation has run for the show delay: at its next step
// (with its text and that step's position) or when the event loop runs meanwhile; an operation
// that ends sooner shows nothing.
TEST_F(MainWindowProgressTest, ShowsOnlyForOperationsThatLastTheDelay)
{
    EXPECT_EQ(MainWindowProgress::defaultShowDelay, std::chrono::milliseconds(150));
    progress.setShowDelay(std::chrono::hours(1));
    {
        ProgressScope quick(progress, "Подождите, пожалуйста. Не пользуйтесь MS Excel.");
        quick.step(50);
        QCoreApplication::processEvents();
        EXPECT_FALSE(window.isVisible());
    }

    progress.setShowDelay(std::chrono::milliseconds(5));
    {
        ProgressScope stepping(progress, "Подождите, пожалуйста. Не пользуйтесь MS Excel.");
        stepping.step(10);
        EXPECT_FALSE(window.isVisible());
        runFor(std::chrono::milliseconds(10));
        stepping.step(60);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.Label1->text(), "Подождите, пожалуйста. Не пользуйтесь MS Excel.");
        EXPECT_EQ(window.ProgressBar1->value(), 60);
        EXPECT_FALSE(takesInput());
    }
    EXPECT_FALSE(window.isVisible());

    std::optional<ProgressScope> waiting;
    waiting.emplace(progress);
    waiting->step(12);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.isVisible(); }));
    EXPECT_EQ(window.Label1->text(), "Подождите, пожалуйста.");
    EXPECT_EQ(window.ProgressBar1->value(), 12);
    EXPECT_FALSE(takesInput());
    waiting.reset();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(takesInput());
}

// The planner's windows, the main window shown on its first page.
class ShownPlanner : public ::testing::Test {
protected:
    void SetUp() override { ShowMainWindow(*windows.Form1); }

    ProgramFolder folder{Edition::planner()};
    MessageBoxRecorder boxes;
    ProgramWindows windows = CreateProgramWindows(Edition::planner(), folder.environment());
};

// Through the planner's window: entering the selection with rooms and no system runs an operation
// until the first system is made a moment later; meanwhile a click on the main window does
// nothing, though nothing in it is disabled; afterwards it works.
TEST_F(ShownPlanner, TheMainWindowTakesNoInputUntilTheFirstSystemIsMade)
{
    TForm1& form = *windows.Form1;
    AddPlannerRooms(form, {QStringLiteral("20")});
    ClickTab(form, *form.PC1, 1);
    ASSERT_TRUE(form.project().Systems.empty());
    QTest::mouseClick(form.TButHelp, Qt::LeftButton);
    EXPECT_EQ(form.helpWindow(), nullptr);
    EXPECT_TRUE(form.isEnabled() && form.TButHelp->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.project().Systems.empty(); }));
    QTest::mouseClick(form.TButHelp, Qt::LeftButton);
    ASSERT_NE(form.helpWindow(), nullptr);
    EXPECT_TRUE(form.helpWindow()->isVisible());
    ExpectWindowUsable(form);
}

// The heat-gain page's parameter frames fit the page as shown, and again after a resize.
TEST_F(ShownPlanner, TheHeatGainPagesParameterFramesFitThePageShown)
{
    TForm1& form = *windows.Form1;
    const QLabel& frames = *form.heatGainTab()->ImagRam;
    for (const QSize grown : {QSize(0, 0), QSize(80, 60)}) {
        form.resize(form.size() + grown);
        QCoreApplication::processEvents();
        EXPECT_EQ(frames.pixmap().size(), frames.size());
        EXPECT_EQ(frames.width(), form.TS1->width() - 47);
    }
}

TEST(ProgramApplication, AnErrorNoHandlerCaughtIsShownAndTheProgramGoesOn)
{
    MessageBoxRecorder boxes;
    EXPECT_FALSE(DeliverShowingErrors([]() -> bool { throw FileError("Файл не найден."); }));
    EXPECT_FALSE(DeliverShowingErrors([]() -> bool { throw std::runtime_error("broken"); }));
    EXPECT_TRUE(DeliverShowingErrors([] { return true; }));
    ASSERT_EQ(boxes.records().size(), 2);
    EXPECT_EQ(boxes.records()[0].text, "Файл не найден.");
    EXPECT_EQ(boxes.records()[1].text, "broken");
}

// The help button opens the help page at the section of the page in front.
TEST(HelpWindow, OpensAtTheContextOfThePageInFront)
{
    ProgramFolder folder(Edition::planner());
    MessageBoxRecorder boxes;
    TForm1 form(Edition::planner(), folder.environment());
    QStringList opened;
    form.openWebLink = [&](const QUrl& url) { opened.append(url.toString()); };
    form.PC1->setCurrentIndex(1);
    // The selection without a system keeps the window disabled until its first system is made.
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form.isEnabled(); }));
    form.PC2->setCurrentIndex(2);
    form.TButHelp->click();
    HelpWindow* help = form.helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->browser()->source().fragment(), "ctx8");
    EXPECT_TRUE(help->browser()->toPlainText().contains("Section 8"));

    emit help->browser()->anchorClicked(QUrl("javascript:alert(1)"));
    emit help->browser()->anchorClicked(QUrl("file:///etc/passwd"));
    emit help->browser()->anchorClicked(QUrl("https://example.org/"));
    EXPECT_EQ(opened, QStringList({"https://example.org/"}));
    EXPECT_TRUE(help->browser()->source().isLocalFile());
    EXPECT_TRUE(help->browser()->source().toLocalFile().endsWith("Help/help.html"));
}

// In each program the help window opened from the toolbar closes with Escape, as the dialogs do,
// and the main window takes input again.
TEST(HelpWindow, EscapeClosesIt)
{
    for (const Edition* edition : {&Edition::planner(), &Edition::peloraQuick(), &Edition::qtmaxQuick()}) {
        SCOPED_TRACE(edition->applicationTitle.toStdString());
        ProgramFolder folder(*edition);
        MessageBoxRecorder boxes;
        ProgramWindows windows = CreateProgramWindows(*edition, folder.environment());
        TForm1& form = *windows.Form1;
        ShowMainWindow(form);
        QTest::mouseClick(form.TButHelp, Qt::LeftButton);
        HelpWindow* help = form.helpWindow();
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->browser(), Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible());
        EXPECT_TRUE(boxes.records().isEmpty()) << MessageTexts(boxes).join('\n').toStdString();
        ExpectWindowUsable(form);
    }
}

TEST(HelpWindow, AMissingHelpPageIsReported)
{
    ProgramFolder folder(Edition::qtmaxQuick());
    QFile::remove(folder.path("Help/help_qck.html"));
    TForm1 form(Edition::qtmaxQuick(), folder.environment());
    MessageBoxRecorder boxes;
    form.TButHelp->click();
    ASSERT_EQ(boxes.records().size(), 1);
    EXPECT_TRUE(boxes.records()[0].text.contains("help_qck.html"));
}

// The new-system dialog: opened, it offers the first type; the title bar does not close it; OK
// hands the chosen type on and hides it.
TEST(TForm4, OffersTwoTypesAndHandsTheChosenOneOn)
{
    TForm4 dialog;
    QString chosen;
    dialog.typeChosen = [&](const QString& type) { chosen = type; };
    dialog.show();
    const QList<QRadioButton*> items = dialog.RGD->findChildren<QRadioButton*>();
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    items[1]->setChecked(true);
    dialog.BitBtn1->click();
    EXPECT_EQ(chosen, QStringLiteral("QT MAX IV"));
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    EXPECT_TRUE(items[0]->isChecked());
}

}  // namespace
