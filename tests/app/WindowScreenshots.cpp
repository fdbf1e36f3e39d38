// Pictures of every page and window of the three programs, for looking at them as a user sees
// them: each page with a small project in it, at the window's start size and maximised, drawn
// where the window stands on the screen, and the dialogs the programs show. scripts/screenshots
// runs this program once per screen size; without VRF_SCREENSHOTS_DIR it makes nothing.

#include "CutTexts.h"
#include "PlannerProject.h"
#include "ProgramFolder.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/HelpWindow.h"
#include "app/ProgramAppearance.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "app/TForm4.h"
#include "app/TForm5.h"
#include "app/TForm7.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The programs' language and font, set as their start does before any window is made.
class ProgramLook : public ::testing::Environment {
    void SetUp() override
    {
        InstallQtRussianTexts();
        UseProgramFont();
    }
};
const auto* const programLook = ::testing::AddGlobalTestEnvironment(new ProgramLook);

QString outputDir()
{
    return qEnvironmentVariable("VRF_SCREENSHOTS_DIR");
}

// The screen with the window drawn at its place: its frame (as wide as the platform says) and
// what it shows. A window larger than the screen shows as cut off at the screen's edge.
QImage onScreen(QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    QImage shot(screen.size(), QImage::Format_RGB32);
    shot.fill(QColor(58, 110, 165));
    QPainter painter(&shot);
    painter.fillRect(window.frameGeometry().translated(-screen.topLeft()), QColor(60, 60, 60));
    painter.drawPixmap(window.geometry().topLeft() - screen.topLeft(), window.grab());
    return shot;
}

void save(const QImage& image, const QString& name)
{

    QDir().mkpath(outputDir());
    image.save(QDir(outputDir()).filePath(name + QStringLiteral(".png")));
}

// Lets the pages fill what they fill when first painted, and the grids fit their columns to it.
void settle(QWidget* window = nullptr)
{
    QTest::qWait(50);
    if (window) {
        window->grab();
        QTest::qWait(50);
    }
}

// Texts that the page shows cut are named on the output.
void reportCutTexts(const QWidget& window, const QString& name)
{
    for (const QString& text : CutTexts(window))
        std::printf("cut on %s: %s\n", qPrintable(name), qPrintable(text));
}

// Every page of a page control, each sub-page of the page `nested` opens included.
void shootPages(TForm1& form, QTabWidget& pages, const QString& prefix, QTabWidget* nested = nullptr)
{
    for (int page = 0; page < pages.count(); ++page) {
        pages.setCurrentIndex(page);
        settle(&form);
        const QString name = prefix + QStringLiteral("-%1").arg(page + 1);
        if (nested && pages.widget(page)->isAncestorOf(nested)) {
            for (int sub = 0; sub < nested->count(); ++sub) {
                nested->setCurrentIndex(sub);
                if (nested->currentWidget() == form.TS23) {
                    EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.Pic->isActive(); }));
                }
                settle(&form);
                save(onScreen(form), name + QStringLiteral("-%1").arg(sub + 1));
                reportCutTexts(form, name + QStringLiteral("-%1").arg(sub + 1));
            }
            nested->setCurrentIndex(0);
        } else {
            save(onScreen(form), name);
            reportCutTexts(form, name);
        }
    }
    pages.setCurrentIndex(0);
}

// The pages at the start size and maximised.
void shootMainWindow(TForm1& form, const QString& edition)
{
    form.Timer1Timer();
    QTabWidget& pages = form.PC1 ? *form.PC1 : *form.PC2;
    QTabWidget* nested = form.PC1 ? form.PC2 : nullptr;
    shootPages(form, pages, edition + QStringLiteral("-start"), nested);
    form.showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&form] { return form.isMaximized(); }));
    settle();
    shootPages(form, pages, edition + QStringLiteral("-maximised"), nested);
    form.showNormal();
    settle();
}

template <class Window>
void shootWindow(Window& window, const QString& name)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    save(onScreen(window), name);
    window.hide();
}

// The program's own dialogs and the standard ones: a question, the file dialog and the help.
void shootDialogs(ProgramWindows& windows, const QString& edition)
{
    windows.Form7->showForOrder(QString());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(windows.Form7.get()));
    settle();
    save(onScreen(*windows.Form7), edition + QStringLiteral("-dialog-order-mail"));
    windows.Form7->hide();
    windows.Form1->setEnabled(true);

    shootWindow(*windows.Form4, edition + QStringLiteral("-dialog-new-system"));
    {
        // The window shows at once here, not only once an operation has lasted a moment.
        if (auto* shown = dynamic_cast<MainWindowProgress*>(&windows.Form1->progress()))
            shown->setShowDelay(std::chrono::milliseconds(0));
        ProgressScope progress(windows.Form1->progress(), QStringLiteral("Подождите, пожалуйста. Не пользуйтесь MS Word."));
        progress.step(40);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(windows.Form5.get()));
        settle();
        save(onScreen(*windows.Form5), edition + QStringLiteral("-dialog-progress"));
    }
    const std::unique_ptr<QMessageBox> question = createMessageBox(
        MessageKind::Warning, QStringLiteral("Сохранить изменения?"), MessageButtons::YesNoCancel, windows.Form1.get());
    shootWindow(*question, edition + QStringLiteral("-dialog-question"));

    QFileDialog files(windows.Form1.get());
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setNameFilter(QStringLiteral("Документ Word (*.docx)"));
    files.setDirectory(QDir::homePath());
    shootWindow(files, edition + QStringLiteral("-dialog-save"));

    windows.Form1->TButHelp->click();
    if (HelpWindow* help = windows.Form1->helpWindow()) {
        settle();
        save(onScreen(*help), edition + QStringLiteral("-dialog-help"));
        help->hide();
    }
}

// The shipped help pages, logo and pictures instead of the test folder's stand-ins.
void useShippedFiles(const ProgramFolder& folder, const Edition& edition)
{
    for (const QString& file : {edition.helpFile, QStringLiteral("Bmp/VORMAK.bmp")}) {
        QFile::remove(folder.path(file));
        QFile::copy(QDir(VRF_PROGRAM_DIR).filePath(file), folder.path(file));
    }
}

TEST(WindowScreenshots, Planner)
{
    if (outputDir().isEmpty())
        GTEST_SKIP() << "VRF_SCREENSHOTS_DIR is not set";
    ProgramFolder folder(Edition::planner());
    useShippedFiles(folder, Edition::planner());
    MessageBoxRecorder boxes;
    boxes.setDefaultAnswer(MessageAnswer::Ok);
    ProgramWindows windows = CreateProgramWindows(Edition::planner(), folder.environment());
    ShowMainWindow(*windows.Form1);
    MakePlannerSystem(*windows.Form1, {QStringLiteral("24"), QStringLiteral("30"), QStringLiteral("18")}, 2,
                      QStringLiteral("28"));
    shootMainWindow(*windows.Form1, QStringLiteral("planner"));
    shootDialogs(windows, QStringLiteral("planner"));
}

class QuickScreenshots : public QuickWindowTest {
protected:
    void SetUp() override
    {
        if (outputDir().isEmpty())
            GTEST_SKIP() << "VRF_SCREENSHOTS_DIR is not set";
        useShippedFiles(folder_, GetParam().edition());
        QuickWindowTest::SetUp();
    }
};

TEST_P(QuickScreenshots, EveryPage)
{
    buildSystem();
    const QString edition = QString::fromLatin1(GetParam().name);
    shootMainWindow(form(), edition);
    shootDialogs(windows_, edition);
}

INSTANTIATE_TEST_SUITE_P(Editions, QuickScreenshots, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
