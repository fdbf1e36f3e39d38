// The reports tab of the planner: its boxes and "Сгенерировать" from the file name to the
// document shown, with the refusals and failures a user meets.
#include "PlannerProject.h"
#include "TestFiles.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "TemporaryHome.h"
#include "WindowTestHelpers.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "app/TForm7.h"
#include "documents/messages.h"
#include "documents/ui/ReportsTab.h"
#include "heatgain/ui/HeatGainTab.h"
#include "platform/docx/messages.h"
#include "platform/messages.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

class ReportsTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
        boxes_.setDefaultAnswer(MessageAnswer::Ok);
    }

    // A project of two offices in one balanced system, then the reports tab in front.
    void makeProject()
    {
        MakePlannerSystem(form(), {QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28"));
        form().PC1->setCurrentIndex(2);
        QTest::qWait(20);
    }

    TForm1& form() { return *windows_.Form1; }
    ReportsTab& tab() { return *form().reportsTab(); }
    QCheckBox& box(int number) { return *tab().boxesByNumber.at(number); }
    QString target(const QString& name) const { return out_.filePath(name); }
    QStringList shown() const { return folder_.documents.opened; }

    // "Сгенерировать" with the dialog answering `chosen`; returns the texts of the boxes shown.
    QStringList generate(const std::optional<QString>& chosen)
    {
        dialogs_.queueAnswer(chosen);
        const auto before = boxes_.records().size();
        tab().Button2->click();
        return MessageTexts(boxes_, before);
    }

    TemporaryHome home_;
    ProgramFolder folder_{Edition::planner()};
    MessageBoxRecorder boxes_;
    FileDialogRecorder dialogs_;
    QTemporaryDir out_;
    ProgramWindows windows_ = CreateProgramWindows(Edition::planner(), folder_.environment());
};

// "Все" ticks and clears every report box; a box's label toggles it; clearing one box leaves
// "Все" as it is.
TEST_F(ReportsTabTest, AllBoxAndLabels)
{
    EXPECT_EQ(tab().boxesByNumber.size(), 8u);
    EXPECT_EQ(tab().labels.at(&box(5))->text(), QStringLiteral("Таблица воздухообменов "));
    QTest::mouseClick(tab().labels.at(&box(1)), Qt::LeftButton);
    for (const auto& [number, b] : tab().boxesByNumber)
        EXPECT_TRUE(b->isChecked()) << number;
    box(4).click();
    EXPECT_FALSE(box(4).isChecked());
    EXPECT_TRUE(box(1).isChecked());
    box(1).click();
    for (const auto& [number, b] : tab().boxesByNumber)
        EXPECT_FALSE(b->isChecked()) << number;
    QTest::mouseClick(tab().labels.at(&box(9)), Qt::LeftButton);
    EXPECT_TRUE(tab().boxes().pipingSchemes);
}

TEST_F(ReportsTabTest, AnUnbalancedSystemStopsTheDocument)
{
    makeProject();
    form().project().Systems[0].UnitCount = 40;
    const QStringList texts = generate(target(QStringLiteral("report")));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Система: Система1 подобрана с ошибками.\r")));
    EXPECT_TRUE(dialogs_.records().isEmpty());
}

// The document goes under the chosen name with ".docx", is shown, and the tab's header values
// and boxes are what it holds.
TEST_F(ReportsTabTest, GeneratingWritesAndShowsTheDocument)
{
    makeProject();
    EXPECT_TRUE(tab().Edit28->text().endsWith(QStringLiteral(" г.")));
    tab().Edit25->setText(QStringLiteral("Офис"));
    box(2).click();
    box(4).click();
    EXPECT_TRUE(generate(target(QStringLiteral("report"))).isEmpty());
    ASSERT_EQ(dialogs_.records().size(), 1);
    EXPECT_EQ(dialogs_.records()[0].filter, QStringLiteral("Документ Word|*.docx"));
    EXPECT_EQ(dialogs_.records()[0].initialName, home_.documents());  // no project file, no document yet
    EXPECT_EQ(shown(), QStringList{target(QStringLiteral("report.docx"))});
    EXPECT_GT(QFile(target(QStringLiteral("report.docx"))).size(), 0);
    EXPECT_TRUE(form().isEnabled());

    EXPECT_TRUE(generate(std::nullopt).isEmpty());
    EXPECT_EQ(shown().size(), 1);
}

// A written document that nothing on the desktop can open: the user is told its name and its
// folder; the file stays.
TEST_F(ReportsTabTest, ADocumentNothingOpensIsNamedWithItsFolder)
{
    makeProject();
    folder_.documents.opens = false;
    const QStringList texts = generate(target(QStringLiteral("report")));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("\"report.docx\""))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QDir::toNativeSeparators(out_.path()))) << texts[0].toStdString();
    EXPECT_GT(QFile(target(QStringLiteral("report.docx"))).size(), 0);
    EXPECT_TRUE(form().isEnabled());
}

// A document the desktop's own opener cannot open is named with its folder, as when there is no
// opener.
TEST_F(ReportsTabTest, ADocumentTheDesktopsOpenerCannotOpenIsNamedWithItsFolder)
{
    StartupEnvironment environment = folder_.environment();
    environment.documentOpener = nullptr;
    ProgramWindows desktop = CreateProgramWindows(Edition::planner(), environment);
    ShowMainWindow(*desktop.Form1);
    ClickTab(*desktop.Form1, *desktop.Form1->PC1, 2);
    ExpectAFailingDesktopOpenerNamed(*desktop.Form1);
}

// A model's information page that nothing opens is named with its file and folder.
TEST_F(ReportsTabTest, AModelPageNothingOpensIsNamed)
{
    folder_.documents.opens = false;
    const QString page = folder_.path(QStringLiteral("Help/models/qtmax-wall-15.html"));
    QDir().mkpath(QFileInfo(page).absolutePath());
    QFile::copy(QDir(VRF_PROGRAM_DIR).filePath(QStringLiteral("Help/models/qtmax-wall-15.html")), page);
    form().openModelPage(false, QStringLiteral("QTW-15Y"));
    ASSERT_EQ(boxes_.records().size(), 1);
    EXPECT_EQ(boxes_.records()[0].kind, MessageKind::Warning);
    EXPECT_TRUE(boxes_.records()[0].text.contains(QStringLiteral("QTW-15Y")));
    EXPECT_TRUE(boxes_.records()[0].text.contains(QStringLiteral("\"qtmax-wall-15.html\"")));
    EXPECT_TRUE(boxes_.records()[0].text.contains(QDir::toNativeSeparators(QFileInfo(page).absolutePath())));

    folder_.documents.opens = true;
    form().openModelPage(false, QStringLiteral("QTW-15Y"));
    EXPECT_EQ(shown(), QStringList{page});
    EXPECT_EQ(boxes_.records().size(), 1);
}

// An existing file: Cancel keeps it; Yes replaces it once the new document is complete.
TEST_F(ReportsTabTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    makeProject();
    const QString path = target(QStringLiteral("report.docx"));
    WriteOldFile(path);

    boxes_.queueAnswer(MessageAnswer::Cancel);
    EXPECT_EQ(generate(path), QStringList{QStringLiteral("Файл с таким именем существует.\r      Перезаписать файл?")});
    EXPECT_EQ(QFile(path).size(), 3);
    EXPECT_TRUE(shown().isEmpty());

    boxes_.queueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(generate(path).size(), 1);
    EXPECT_GT(QFile(path).size(), 3);
    EXPECT_EQ(shown(), QStringList{path});
}

// What stands under the chosen name and cannot be replaced by the document (a folder, a pipe) is
// kept, and the message names it and why, after the words the user knows.
TEST_F(ReportsTabTest, WhatCannotBeReplacedIsNamedWithWhy)
{
    makeProject();
    const QString folder = target(QStringLiteral("folder.docx"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pipe = target(QStringLiteral("pipe.docx"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::pair<QString, QString> cases[] = {
        {folder, QStringLiteral("Под этим именем находится папка.")},
        {pipe, QStringLiteral("Это не обычный файл.")},
    };
    for (const auto& [path, why] : cases) {
        boxes_.queueAnswer(MessageAnswer::Yes);
        const QStringList texts = generate(path);
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[1].toStdString(), QStringLiteral("Не возможно удалить существующий файл\rФайл \"%1\".\r%2")
                                              .arg(QDir::toNativeSeparators(path), why)
                                              .toStdString());
        EXPECT_EQ(boxes_.records().last().kind, MessageKind::Error);
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(form().isEnabled());
}

// A file of the program's own folder (the document template among them) is never offered for
// replacing: the document is refused with a message and the file stays as it was.
TEST_F(ReportsTabTest, AFileOfTheProgramFolderIsNeverReplaced)
{
    makeProject();
    const QString template_ = folder_.path("1.docx");
    const QByteArray before = TestFiles::read(template_);
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(generate(folder_.path("1")), QStringList{DocumentMessages::programFile});
    EXPECT_EQ(TestFiles::read(template_), before);
    EXPECT_TRUE(shown().isEmpty());
}

// The documents' save dialogs start in the project file's folder, else in the one the last
// document went to, else in the documents folder, or the home folder when there is none; never
// in the folder the program runs in.
TEST_F(ReportsTabTest, TheDocumentDialogsStartBesideTheProject)
{
    makeProject();
    const auto lastPreset = [this](QPushButton* button) {
        dialogs_.queueAnswer(std::nullopt);
        button->click();
        return dialogs_.records().back().initialName;
    };
    {
        const TemporaryHome bare(false);
        EXPECT_EQ(lastPreset(tab().Button2), bare.path());
    }
    EXPECT_EQ(lastPreset(tab().Button2), home_.documents());
    EXPECT_EQ(lastPreset(tab().ktBevelButton2), home_.documents());

    EXPECT_TRUE(generate(target(QStringLiteral("report"))).isEmpty());
    EXPECT_EQ(lastPreset(tab().Button2), out_.path());
    EXPECT_EQ(lastPreset(tab().ktBevelButton2), out_.path());

    const QTemporaryDir projects;
    dialogs_.queueAnswer(QDir(projects.path()).filePath(QStringLiteral("Office.ppo")));
    form().TButSave->click();
    ASSERT_TRUE(form().SaveDone);
    EXPECT_EQ(lastPreset(tab().Button2), QDir(projects.path()).filePath(QStringLiteral("Office")));
    EXPECT_EQ(lastPreset(tab().ktBevelButton2), QDir(projects.path()).filePath(QStringLiteral("Office_zak")));
}

// A missing template or a failure while writing: the message, naming the file and why, the
// window usable again, and no document under the chosen name.
TEST_F(ReportsTabTest, FailuresLeaveNoDocument)
{
    makeProject();
    QFile::rename(folder_.path("1.docx"), folder_.path("1.docx.away"));
    const QString path = target(QStringLiteral("report.docx"));
    EXPECT_EQ(generate(path), QStringList{QStringLiteral("Файл ") + path + QStringLiteral(" не открыт!")});
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(form().isEnabled());

    QFile::rename(folder_.path("1.docx.away"), folder_.path("1.docx"));
    QFile::remove(form().LogoPath);
    box(2).click();
    EXPECT_EQ(generate(path), QStringList{PlatformMessages::failedFile(DocumentMessages::creationFailed, path,
                                                                       DocumentMessages::logoUnreadable(form().LogoPath))});
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(form().isEnabled());
    EXPECT_TRUE(shown().isEmpty());
}

// The logo is read only for the documents that print it: without its file the cover letter alone
// is written, and so is the heat-gain tab's report of a project without rooms.
TEST_F(ReportsTabTest, DocumentsWithoutAHeaderNeedNoLogo)
{
    QFile::remove(form().LogoPath);
    const QString path = target(QStringLiteral("letter.docx"));
    EXPECT_TRUE(generate(path).isEmpty());
    EXPECT_EQ(shown(), QStringList{path});
    form().heatGainTab()->Otchet->click();
    EXPECT_EQ(shown().size(), 2);
    EXPECT_EQ(boxes_.records().size(), 0);
    EXPECT_TRUE(form().isEnabled());
}

// The heat-gain tab's "Отчет": the sheets of every room in a document shown without a name of
// the user's, kept in the user's cache folder; with an unreadable logo the message with the
// reason, and nothing shown. Without a usable template it stops at once, as the other
// documents do, with the template's name.
TEST_F(ReportsTabTest, TheHeatGainTabsReportIsShownUnsaved)
{
    makeProject();
    form().PC1->setCurrentIndex(0);
    QTest::qWait(20);
    form().heatGainTab()->Otchet->click();
    ASSERT_EQ(shown().size(), 1);
    // In the user's cache folder, where it outlives the program, not in a temporary one.
    EXPECT_EQ(shown()[0], folder_.environment().cacheDir + QStringLiteral("/documents/Документ1.docx"));
    EXPECT_GT(QFile(shown()[0]).size(), 0);
    EXPECT_TRUE(form().isEnabled());

    QFile::remove(form().LogoPath);
    const auto before = boxes_.records().size();
    form().heatGainTab()->Otchet->click();
    ASSERT_EQ(boxes_.records().size(), before + 1);
    EXPECT_EQ(boxes_.records().back().text,
              QStringLiteral("Ошибка при создании файла\r") + DocumentMessages::logoUnreadable(form().LogoPath));
    EXPECT_EQ(shown().size(), 1);
    EXPECT_TRUE(form().isEnabled());

    QFile::rename(folder_.path("1.docx"), folder_.path("1.docx.away"));
    form().heatGainTab()->Otchet->click();
    EXPECT_EQ(MessageTexts(boxes_, before + 1), QStringList{DocxMessages::templateUnreadable(folder_.path("1.docx"))});
    EXPECT_EQ(shown().size(), 1);
    EXPECT_TRUE(form().isEnabled());
    QFile::rename(folder_.path("1.docx.away"), folder_.path("1.docx"));
}

}  // namespace

// While the e-mail dialog is open the main window cannot be closed, by the program or by the
// window frame: it stays with the dialog in front. Once the dialog is gone it closes.
TEST_F(ReportsTabTest, TheMainWindowStaysWhileTheMailDialogIsOpen)
{
    makeProject();
    tab().ktBevelButton3->click();
    TForm7& mail = *windows_.Form7;
    ASSERT_TRUE(mail.isVisible());
    boxes_.setDefaultAnswer(MessageAnswer::No);  // the project is not saved when asked
    const auto boxes = boxes_.records().size();
    const std::function<void()> closings[] = {
        [this] { form().close(); },
        [this] {
            QCloseEvent frameClose;
            QCoreApplication::sendEvent(form().windowHandle(), &frameClose);
        },
    };
    for (const auto& close : closings) {
        close();
        EXPECT_TRUE(form().isVisible());
        EXPECT_TRUE(mail.isVisible());
        EXPECT_FALSE(form().isEnabled());
    }
    EXPECT_EQ(boxes_.records().size(), boxes);  // not even the save question
    mail.Button2->click();
    EXPECT_TRUE(form().close());
    EXPECT_FALSE(form().isVisible());
    EXPECT_FALSE(mail.isVisible());
}

// "Отправить заказ" writes the order and opens the e-mail dialog with the main window disabled;
// "Отмена" closes it and enables the main window again.
TEST_F(ReportsTabTest, SendingTheOrderOpensTheMailDialog)
{
    makeProject();
    tab().ktBevelButton3->click();
    TForm7& mail = *windows_.Form7;
    ASSERT_TRUE(mail.isVisible());
    EXPECT_FALSE(form().isEnabled());
    EXPECT_TRUE(mail.isEnabled());
    mail.Button2->click();
    EXPECT_FALSE(mail.isVisible());
    EXPECT_TRUE(form().isEnabled());
}
