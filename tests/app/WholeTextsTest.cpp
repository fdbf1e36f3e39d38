// Every page and dialog of the three programs shows its captions, headers and cell texts whole in
// the programs' font, with a small project on the pages.
#include "CutTexts.h"
#include "PlannerProject.h"
#include "ProgramFolder.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/ProgramAppearance.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "app/TForm4.h"
#include "app/TForm7.h"

#include <QApplication>
#include <QFrame>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The programs' font while a suite's windows are made and looked at.
QFont testsFont;

void useProgramFont()
{
    testsFont = QApplication::font();
    UseProgramFont();
}

void useTestsFont()
{
    QApplication::setFont(testsFont);
}

// The texts cut on each page of the page control (and of the pages nested in one of its pages).
QStringList cutOnPages(TForm1& form, QTabWidget& pages, QTabWidget* nested)
{
    QStringList cut;
    for (int page = 0; page < pages.count(); ++page) {
        pages.setCurrentIndex(page);
        const int subPages = nested && pages.widget(page)->isAncestorOf(nested) ? nested->count() : 1;
        for (int sub = 0; sub < subPages; ++sub) {
            if (subPages > 1)
                nested->setCurrentIndex(sub);
            EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.Pic->isActive() || !form.TS23->isVisible(); }));
            QTest::qWait(10);  // the grids fit their columns once their texts are in
            for (const QString& text : CutTexts(form))
                cut << pages.tabText(page) + QStringLiteral(": ") + text;
        }
    }
    return cut;
}

// The scheme's length panels, shown only after a click on a pipe, and the program's dialogs.
QStringList cutInPanelsAndDialogs(ProgramWindows& windows)
{
    QStringList cut;
    for (const char* name : {"Panel3", "Panel4", "Panel5"})
        cut << CutTexts(*windows.Form1->findChild<QFrame*>(QLatin1String(name)));
    cut << CutTexts(*windows.Form7) << CutTexts(*windows.Form4);
    return cut;
}

class WholeTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { useProgramFont(); }
    static void TearDownTestSuite() { useTestsFont(); }
};

TEST_F(WholeTexts, PlannerPagesAndDialogs)
{
    ProgramFolder folder(Edition::planner());
    MessageBoxRecorder boxes;
    boxes.setDefaultAnswer(MessageAnswer::Ok);
    ProgramWindows windows = CreateProgramWindows(Edition::planner(), folder.environment());
    TForm1& form = *windows.Form1;
    ShowMainWindow(form);
    MakePlannerSystem(form, {QStringLiteral("24"), QStringLiteral("30"), QStringLiteral("18")}, 2,
                      QStringLiteral("28"));
    EXPECT_EQ(cutOnPages(form, *form.PC1, form.PC2) + cutInPanelsAndDialogs(windows), QStringList());
}

class WholeQuickTexts : public QuickWindowTest {
protected:
    static void SetUpTestSuite() { useProgramFont(); }
    static void TearDownTestSuite() { useTestsFont(); }
};

TEST_P(WholeQuickTexts, PagesAndDialogs)
{
    buildSystem();
    EXPECT_EQ(cutOnPages(form(), *form().PC2, nullptr) + cutInPanelsAndDialogs(windows_), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Editions, WholeQuickTexts, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
