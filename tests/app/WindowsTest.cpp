#include "ProgramFolder.h"
#include "app/HelpWindow.h"
#include "app/ProgramApplication.h"
#include "app/TForm1.h"
#include "app/TForm4.h"
#include "app/TForm5.h"
#include "platform/Errors.h"
#include "platform/ui/MessageBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

// Every way out of an operation enables the main window and hides the progress window; an
// operation inside another leaves the window to the outer one; a scope handed on ends once.
TEST(MainWindowProgress, EnablesTheMainWindowAndHidesTheProgressOnEveryPathOut)
{
    QWidget main;
    TForm5 window;
    MainWindowProgress progress(main);
    progress.setWindow(&window);
    try {
        ProgressScope scope(progress);
        scope.step(33);
        EXPECT_FALSE(main.isEnabled());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.Label1->text(), "Подождите, пожалуйста.");
        EXPECT_EQ(window.Label1->width(), 465);
        EXPECT_EQ(window.ProgressBar1->value(), 33);
        {
            ProgressScope inner(progress, "Подождите, пожалуйста. Не пользуйтесь MS Word.");
            inner.step(80);
        }
        EXPECT_FALSE(main.isEnabled());
        EXPECT_EQ(window.Label1->text(), "Подождите, пожалуйста.");
        EXPECT_EQ(window.ProgressBar1->value(), 33);
        throw std::runtime_error("no table");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(progress.depth(), 0);

    std::optional<ProgressScope> handedOn;
    {
        ProgressScope word(progress, "Подождите, пожалуйста. Не пользуйтесь MS Word.");
        EXPECT_EQ(window.ProgressBar1->value(), 0);
        handedOn.emplace(std::move(word));
    }
    EXPECT_FALSE(main.isEnabled());
    handedOn->end();
    handedOn->end();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(progress.depth(), 0);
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
