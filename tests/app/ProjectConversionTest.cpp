// Opening a file of an older version or of an earlier release saves it again at once under a
// name the user confirms. The file written then holds exactly what was read, whether the window
// was fresh or held another project with its own rooms, selection and options page.
#include "PlannerProject.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "QuickWindow.h"
#include "TestPaths.h"
#include "WindowTestHelpers.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "documents/ui/ReportsTab.h"
#include "platform/TextFile.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "project/ProjectFileReader.h"
#include "quick/QuickProjectFileReader.h"
#include "quick/ui/QuickSelectionTab.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

const NumberFormat comma(QLatin1Char(','));

// The systems of the file written against those read, field by field as the file keeps them.
void expectSameSystems(const Project& written, const Project& read)
{
    ExpectSameSystems(written, read, [](const TSystema& a, const TSystema& b) {
        EXPECT_EQ(a.SysType, b.SysType);
        EXPECT_EQ(a.Series, b.Series);
        EXPECT_EQ(a.IndoorTemp, b.IndoorTemp);
        EXPECT_EQ(a.OutdoorTemp, b.OutdoorTemp);
        EXPECT_EQ(a.HLengths, b.HLengths);
        EXPECT_EQ(a.OptCodes, b.OptCodes);
        EXPECT_EQ(a.OptQuantities, b.OptQuantities);
        EXPECT_EQ(a.OptTotal, b.OptTotal);
        EXPECT_EQ(a.ProjectText, b.ProjectText);
        EXPECT_EQ(a.CustomerText, b.CustomerText);
        EXPECT_EQ(a.ExecutorText, b.ExecutorText);
        ExpectSameUnits(a, b);
    });
}

// The rooms of the file written against those read: every value the dealer entered and the
// load components. (The plan's outline is drawn anew from the walls when a room is shown.)
void expectSameRooms(const TRooms& written, const TRooms& read)
{
    ASSERT_EQ(written.size(), read.size());
    for (std::size_t k = 0; k < read.size(); ++k) {
        SCOPED_TRACE(k);
        TRoom a = written[k];
        a.Outline1 = read[k].Outline1;
        a.Outline2 = read[k].Outline2;
        EXPECT_EQ(a.Name, read[k].Name);
        EXPECT_EQ(a.RoomType, read[k].RoomType);
        EXPECT_EQ(a.Area, read[k].Area);
        EXPECT_EQ(a, read[k]);
    }
}

// Opens the earlier release at `path` over a window whose project is not saved (answering No
// to the question) and names the converted project `converted`.
void openOverUnsavedProject(TForm1& form, FileDialogRecorder& dialogs, const QString& path, const QString& converted)
{
    MessageBoxRecorder boxes;
    boxes.queueAnswer(MessageAnswer::No);
    dialogs.queueAnswer(path);
    dialogs.queueAnswer(converted);
    form.TButOpen->click();
    ASSERT_EQ(TextFile::readLines(converted).first(), QStringLiteral("#1408"));
}

// ---- the planner ----

class PlannerConversionTest : public testing::Test {
protected:
    void SetUp() override { restart(); }

    // A fresh window in place of the one before.
    void restart()
    {
        windows_.reset();
        windows_.emplace(CreateProgramWindows(Edition::planner(), folder_.environment()));
        ShowMainWindow(form());
    }

    TForm1& form() { return *windows_->Form1; }
    QString target(const QString& name) const { return out_.filePath(name); }

    QString copyFixture(const char* fixture, const QString& name)
    {
        const QString path = target(name);
        EXPECT_TRUE(QFile::copy(TestPaths::fixture(QStringLiteral("projects/") + QLatin1String(fixture)), path));
        return path;
    }

    // Another project in the window, not saved: two offices in one system, its options page
    // shown with a quantity of 9 typed and not yet stored, the first system current.
    void makeOtherProject()
    {
        MessageBoxRecorder boxes;
        boxes.setDefaultAnswer(MessageAnswer::Ok);
        MakePlannerSystem(form(), {QStringLiteral("40"), QStringLiteral("50")}, 1, QStringLiteral("28"));
        ClickTab(form(), *form().PC2, 3);
        TypeOptionQuantity(*form().optionsTab(), QStringLiteral("9"));
    }

    // A project of the current release saved from a window, with a quantity of 5 typed into
    // its options, then marked as written by an earlier release.
    QString earlierReleaseFile()
    {
        const QString path = target(QStringLiteral("Early.ppo"));
        ProgramWindows windows = CreateProgramWindows(Edition::planner(), folder_.environment());
        TForm1& maker = *windows.Form1;
        ShowMainWindow(maker);
        MessageBoxRecorder boxes;
        boxes.setDefaultAnswer(MessageAnswer::Ok);
        MakePlannerSystem(maker, {QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28"));
        ClickTab(maker, *maker.PC2, 3);
        TypeOptionQuantity(*maker.optionsTab(), QStringLiteral("5"));
        ClickTab(maker, *maker.PC2, 0);
        dialogs_.queueAnswer(path);
        maker.TButSave->click();
        QStringList lines = TextFile::readLines(path);
        lines[0] = QStringLiteral("*1408");
        TextFile::writeLines(path, lines);
        return path;
    }

    ProgramFolder folder_{Edition::planner()};
    QTemporaryDir out_;
    FileDialogRecorder dialogs_;
    std::optional<ProgramWindows> windows_;
};

// Version 1407 through the Open button is taken under its own name and saved over itself.
TEST_F(PlannerConversionTest, ThePreviousVersionIsWrittenAsRead)
{
    for (bool overAnother : {false, true}) {
        SCOPED_TRACE(overAnother ? "over another project" : "fresh window");
        restart();
        if (overAnother)
            makeOtherProject();
        const QString path = copyFixture("version-1407.ppo", overAnother ? QStringLiteral("B.ppo") : QStringLiteral("A.ppo"));
        const Project read = ReadProjectFile(path, comma).project;
        MessageBoxRecorder boxes;
        if (overAnother)
            boxes.queueAnswer(MessageAnswer::No);  // the other project is not saved
        boxes.queueAnswer(MessageAnswer::Yes);     // the converted file replaces the one read
        dialogs_.queueAnswer(path);             // the file to open
        dialogs_.queueAnswer(path);             // the name it is saved under
        form().TButOpen->click();
        ASSERT_EQ(TextFile::readLines(path).first(), QStringLiteral("#1408"));
        const Project written = ReadProjectFile(path, comma).project;
        expectSameRooms(written.Rooms, read.Rooms);
        EXPECT_EQ(written.City.CityIndex, read.City.CityIndex);
        EXPECT_TRUE(written.Systems.empty());
        EXPECT_EQ(form().selection().CurSys, -1);
        EXPECT_FALSE(form().ProvIzm());
    }
}

// The oldest form, opened under a new name: "new" after the file's name, before its first '.'.
TEST_F(PlannerConversionTest, TheOldestFormIsWrittenUnderItsNewName)
{
    makeOtherProject();
    const QString path = copyFixture("unmarked.ppo", QStringLiteral("My.Project.ppo"));
    const Project read = ReadProjectFile(path, comma).project;
    MessageBoxRecorder boxes;
    boxes.queueAnswer(MessageAnswer::Ok);  // open it under a new name
    dialogs_.queueAnswer(std::nullopt);    // the forced save keeps the name it proposes
    form().TOpen(path);
    const QString converted = target(QStringLiteral("My.Projectnew.ppo"));
    ASSERT_EQ(dialogs_.records().back().initialName, converted);
    EXPECT_EQ(form().ProjectName, QStringLiteral("Mynew"));
    EXPECT_EQ(form().windowTitle(), QStringLiteral("QT MAX Planner - Mynew"));
    const Project written = ReadProjectFile(converted, comma).project;
    // The oldest form has no load components: the written ones are those computed on opening.
    expectSameRooms(written.Rooms, form().project().Rooms);
    ASSERT_EQ(written.Rooms.size(), read.Rooms.size());
    for (std::size_t k = 0; k < read.Rooms.size(); ++k) {
        EXPECT_EQ(written.Rooms[k].Name, read.Rooms[k].Name);
        EXPECT_EQ(written.Rooms[k].RoomType, read.Rooms[k].RoomType);
        EXPECT_EQ(written.Rooms[k].Area, read.Rooms[k].Area);
        EXPECT_EQ(written.Rooms[k].Walls, read.Rooms[k].Walls);
    }
    EXPECT_TRUE(written.Systems.empty());
}

// An earlier release keeps its systems and their options (gaining the adapter codes); the other
// project's options page, selection and rooms leave no trace in the file.
TEST_F(PlannerConversionTest, AnEarlierReleaseIsWrittenWithItsOwnSystemsAndOptions)
{
    const QString path = earlierReleaseFile();
    const Project read = ReadProjectFile(path, comma).project;
    ASSERT_TRUE(read.Systems[0].OptQuantities.startsWith(QStringLiteral("5;")));
    makeOtherProject();
    const QString converted = target(QStringLiteral("Converted.ppo"));
    openOverUnsavedProject(form(), dialogs_, path, converted);
    const Project written = ReadProjectFile(converted, comma).project;
    expectSameRooms(written.Rooms, read.Rooms);
    expectSameSystems(written, form().project());
    EXPECT_TRUE(written.Systems[0].OptQuantities.startsWith(QStringLiteral("5;")));
    EXPECT_EQ(form().ProjectName, QStringLiteral("Converted"));
    EXPECT_FALSE(form().ProvIzm());
}

// The report fields show the opened project's texts: the oldest form, which has no systems,
// opened over a project whose fields were filled, leaves them empty.
TEST_F(PlannerConversionTest, TheReportFieldsShowTheOpenedProjectsTexts)
{
    makeOtherProject();
    ClickTab(form(), *form().PC1, 2);
    ReportsTab& reports = *form().reportsTab();
    for (QLineEdit* edit : {reports.Edit25, reports.Edit26, reports.Edit27})
        TypeInto(edit, QStringLiteral("Previous customer"));
    const QString path = copyFixture("unmarked.ppo", QStringLiteral("Old.ppo"));
    MessageBoxRecorder boxes;
    boxes.queueAnswer(MessageAnswer::No);  // the other project is not saved
    boxes.queueAnswer(MessageAnswer::Ok);  // open it under a new name
    dialogs_.queueAnswer(path);
    dialogs_.queueAnswer(std::nullopt);  // the forced save keeps the name it proposes
    form().TButOpen->click();
    ASSERT_EQ(form().ProjectName, QStringLiteral("Oldnew"));
    for (QLineEdit* edit : {reports.Edit25, reports.Edit26, reports.Edit27})
        EXPECT_EQ(edit->text(), QString()) << edit->objectName().toStdString();
}

// ---- the quick editions ----

class QuickConversionTest : public QuickWindowTest {
protected:
    QTemporaryDir out_;
    FileDialogRecorder dialogs_;
};

TEST_P(QuickConversionTest, AnEarlierReleaseIsWrittenAsRead)
{
    // The file: a system with its options (a quantity of 5) and report texts.
    const QString path = out_.filePath(QStringLiteral("Early") + GetParam().extension);
    buildSystem();
    showPage(2);
    TypeOptionQuantity(*form().optionsTab(), QStringLiteral("5"));
    showPage(0);
    form().project().Systems[0].ProjectText = QStringLiteral("Офис");
    dialogs_.queueAnswer(path);
    form().TButSave->click();
    QStringList lines = TextFile::readLines(path);
    lines[0] = QStringLiteral("*1408");
    TextFile::writeLines(path, lines);
    const Project read = QuickProjectFile::ReadFile(path, comma).project;

    // Another project in the window: two systems, the second current, its options page shown
    // with a quantity of 9 typed.
    page().Button1->click();
    buildSystem();
    TypeInto(page().Edit5, QStringLiteral("22"));
    page().Edit4->setFocus();
    showPage(2);
    TypeOptionQuantity(*form().optionsTab(), QStringLiteral("9"));

    const QString converted = out_.filePath(QStringLiteral("Converted") + GetParam().extension);
    openOverUnsavedProject(form(), dialogs_, path, converted);
    const Project written = QuickProjectFile::ReadFile(converted, comma).project;
    expectSameSystems(written, form().project());
    ASSERT_EQ(written.Systems.size(), read.Systems.size());
    EXPECT_EQ(written.Systems[0].IndoorTemp, read.Systems[0].IndoorTemp);
    EXPECT_TRUE(written.Systems[0].OptQuantities.startsWith(QStringLiteral("5;")));
    EXPECT_EQ(written.Systems[0].ProjectText, QStringLiteral("Офис"));
    EXPECT_EQ(form().ProjectName, QStringLiteral("Converted"));
    EXPECT_FALSE(form().ProvIzm());
}

// After opening, the report fields show the opened project's texts, not those of the project
// the window held: an earlier release whose system has none leaves them empty.
TEST_P(QuickConversionTest, TheReportFieldsShowTheOpenedProjectsTexts)
{
    const QString path = out_.filePath(QStringLiteral("Early") + GetParam().extension);
    buildSystem();
    dialogs_.queueAnswer(path);
    form().TButSave->click();
    QStringList lines = TextFile::readLines(path);
    lines[0] = QStringLiteral("*1408");
    TextFile::writeLines(path, lines);

    showPage(3);
    ReportsTab& reports = *form().reportsTab();
    for (QLineEdit* edit : {reports.Edit25, reports.Edit26, reports.Edit27})
        TypeInto(edit, QStringLiteral("Previous customer"));
    const QString converted = out_.filePath(QStringLiteral("Converted") + GetParam().extension);
    openOverUnsavedProject(form(), dialogs_, path, converted);
    for (QLineEdit* edit : {reports.Edit25, reports.Edit26, reports.Edit27})
        EXPECT_EQ(edit->text(), QString()) << edit->objectName().toStdString();
    EXPECT_EQ(form().project().Systems.back().CustomerText, QString());
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickConversionTest, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
