// The planner's project files through the main window: Save with its name rules, the question
// before closing, New and Open with their save question, opening from the command line, older
// versions and damaged files.
#include "PlannerProject.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "TemporaryHome.h"
#include "TestPaths.h"
#include "WindowTestHelpers.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "app/messages.h"
#include "heatgain/ui/HeatGainTab.h"
#include "platform/TextFile.h"
#include "platform/messages.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "project/ProjectChangeCheck.h"
#include "project/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const NumberFormat comma(QLatin1Char(','));

class ProjectFilesTest : public ::testing::Test {
protected:
    void SetUp() override { show(form_); }

    static void show(ProgramWindows& windows)
    {
        windows.Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.Form1.get()));
    }

    TForm1& form() { return *form_.Form1; }
    HeatGainTab& heat() { return *form().heatGainTab(); }
    QString target(const QString& name) const { return out_.filePath(name); }

    // Two offices in one system with an outdoor unit, made through the windows.
    void makeProject()
    {
        MessageBoxRecorder boxes;
        boxes.setDefaultAnswer(MessageAnswer::Ok);
        MakePlannerSystem(form(), {QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28"));
        form().PC1->setCurrentIndex(0);
        QTest::qWait(20);
    }

    // Types an area for room row `row` of the heat-gain tab.
    void typeArea(int row, const QString& area)
    {
        heat().SPom->setCurrentCell(row - 1, 1);
        EnterInto(heat().PlPom, area);
    }

    void save(const QString& path)
    {
        dialogs_.queueAnswer(path);
        form().TButSave->click();
    }

    TemporaryHome home_;
    ProgramFolder folder_{Edition::planner()};
    QTemporaryDir out_;
    FileDialogRecorder dialogs_;
    ProgramWindows form_ = CreateProgramWindows(Edition::planner(), folder_.environment());
};

// The records a user sees come back from the file: rooms with their values, systems with their
// rooms, units and outdoor unit. (Opening recomputes the piping and re-prices the options.)
void expectSameRecords(const Project& read, const Project& saved)
{
    ASSERT_EQ(read.Rooms.size(), saved.Rooms.size());
    for (std::size_t k = 0; k < saved.Rooms.size(); ++k) {
        const TRoom &a = read.Rooms[k], &b = saved.Rooms[k];
        EXPECT_EQ(a.Number, b.Number);
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.Area, b.Area);
        EXPECT_EQ(a.RoomType, b.RoomType);
        for (std::size_t w = 0; w < 4; ++w) {  // reals as the file keeps them: 15 digits
            const TWall &x = a.Walls[w], &y = b.Walls[w];
            EXPECT_EQ(comma.toText(x.Length), comma.toText(y.Length));
            EXPECT_EQ(comma.toText(x.GlazingArea), comma.toText(y.GlazingArea));
            EXPECT_EQ(x.Orientation, y.Orientation);
            EXPECT_EQ(x.Kind, y.Kind);
            EXPECT_EQ(x.Blinds, y.Blinds);
            EXPECT_EQ(x.NeighbourCooled, y.NeighbourCooled);
        }
        EXPECT_EQ(a.TotalGain, b.TotalGain);
        EXPECT_EQ(a.SensibleGain, b.SensibleGain);
    }
    ExpectSameSystems(read, saved, ExpectSameUnits);
}

TEST_F(ProjectFilesTest, SaveCloseAndOpenAgainKeepTheRecords)
{
    makeProject();
    const QString path = target(QStringLiteral("Office.ppo"));
    save(target(QStringLiteral("Office")));
    ASSERT_TRUE(form().SaveDone);
    // A project without a file is proposed in the user's documents folder.
    EXPECT_EQ(dialogs_.records().back().initialName, QDir(home_.documents()).filePath("Project1.ppo"));
    EXPECT_EQ(dialogs_.records().back().filter, ProjectMessages::dialogFilter);
    EXPECT_EQ(form().ProjectName, QStringLiteral("Office"));
    EXPECT_EQ(form().windowTitle(), QStringLiteral("QT MAX Planner - Office"));
    const Project saved = form().project();
    {
        // Closing with nothing changed since the save asks nothing.
        MessageBoxRecorder boxes;
        EXPECT_TRUE(form().close());
        EXPECT_TRUE(boxes.records().isEmpty()) << MessageTexts(boxes).join('\n').toStdString();
    }

    // A start with the file on the command line opens it.
    StartupEnvironment environment = folder_.environment();
    environment.arguments = QDir::toNativeSeparators(path).split(QLatin1Char(' '));
    ProgramWindows second = CreateProgramWindows(Edition::planner(), environment);
    show(second);
    QTest::qWait(150);
    TForm1& reopened = *second.Form1;
    EXPECT_EQ(reopened.ProjectName, QStringLiteral("Office"));
    EXPECT_EQ(reopened.windowTitle(), QStringLiteral("QT MAX Planner - Office"));
    expectSameRecords(reopened.project(), saved);
    HeatGainTab& heat = *reopened.heatGainTab();
    EXPECT_EQ(heat.SPom->item(1, 4)->text(), QStringLiteral("30"));
    // Room 1 is selected: the results box shows its gains, not those of the last room read.
    EXPECT_EQ(heat.Label27->text(), QString::number(saved.Rooms[0].TotalGain));
    EXPECT_EQ(heat.Label28->text(), QString::number(saved.Rooms[0].SensibleGain));

    // A changed room makes closing ask; Yes saves over the file.
    heat.SPom->setCurrentCell(1, 1);
    EnterInto(heat.PlPom, QStringLiteral("35,5"));
    ASSERT_EQ(reopened.project().Rooms[1].Area, 35.5);
    const Project changed = reopened.project();
    {
        MessageBoxRecorder boxes;
        boxes.queueAnswer(MessageAnswer::Yes);  // save the changes
        boxes.queueAnswer(MessageAnswer::Yes);  // overwrite
        dialogs_.queueAnswer(path);
        EXPECT_TRUE(reopened.close());
        EXPECT_EQ(MessageTexts(boxes), QStringList({AppMessages::saveChanges, ProjectMessages::overwriteFile}));
        EXPECT_EQ(dialogs_.records().back().initialName, path);  // beside the file opened
    }

    // The Open button of a fresh window finds the changed records.
    ProgramWindows third = CreateProgramWindows(Edition::planner(), folder_.environment());
    show(third);
    dialogs_.queueAnswer(path);
    third.Form1->TButOpen->click();
    expectSameRecords(third.Form1->project(), changed);
    EXPECT_EQ(third.Form1->project().Rooms[1].Area, 35.5);
}

// A project named on the command line is open before the window takes a click: a click on
// "Подбор оборудования" as soon as the window shows is not taken by the empty project of the start
// (which has no rooms to show), and once the project is open the page shows its system.
TEST_F(ProjectFilesTest, TheWindowTakesNoClickUntilTheCommandLinesProjectIsOpen)
{
    makeProject();
    const QString path = target(QStringLiteral("Office.ppo"));
    save(path);
    StartupEnvironment environment = folder_.environment();
    environment.arguments = {path};
    MessageBoxRecorder boxes;
    ProgramWindows second = CreateProgramWindows(Edition::planner(), environment);
    TForm1& started = *second.Form1;
    started.show();  // and the click at once, before the opening's timer can run
    QTabBar* tabs = started.PC1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(started.PC1->currentIndex(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&started] { return !started.Timer2->isActive(); }));
    QTest::qWait(20);
    EXPECT_TRUE(boxes.records().isEmpty()) << MessageTexts(boxes).join('\n').toStdString();
    EXPECT_EQ(started.ProjectName, QStringLiteral("Office"));

    ClickTab(started, *started.PC1, 1);
    QTest::qWait(20);
    EXPECT_TRUE(boxes.records().isEmpty()) << MessageTexts(boxes).join('\n').toStdString();
    EXPECT_EQ(started.PC1->currentIndex(), 1);
    ASSERT_EQ(started.project().Systems.size(), 1u);
    EXPECT_NE(PlannerTreeNode(started, 0), nullptr);
    ExpectWindowUsable(started);
}

TEST_F(ProjectFilesTest, SaveNamesTheFileByTheRules)
{
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"Office", "Office.ppo"}, {"Office.PPO", "Office.PPO.ppo"}, {"Office.ppo.bak", "Office.ppo.bak.ppo"}};
    for (const auto& c : cases) {
        const QString proposed = form().ProjectName.isEmpty() ? QStringLiteral("Project1.ppo") : QStringLiteral("Office.ppo");
        save(target(QString::fromUtf8(c.typed)));
        EXPECT_TRUE(QFile::exists(target(QString::fromUtf8(c.written)))) << c.written;
        EXPECT_EQ(form().ProjectName, QStringLiteral("Office")) << c.typed;
        EXPECT_EQ(QFileInfo(dialogs_.records().back().initialName).fileName(), proposed) << c.typed;
    }
    EXPECT_EQ(TextFile::readLines(target("Office.ppo")).first(), QStringLiteral("#1408"));
}

// A save that fails says which file and why, and the project keeps no file: a folder that does
// not exist, and a project larger than a project file may be, which could not be opened again.
TEST_F(ProjectFilesTest, AFailedSaveNamesTheFileAndWhy)
{
    makeProject();
    const QString missing = target(QStringLiteral("missing/Office.ppo"));
    const QString large = target(QStringLiteral("Large.ppo"));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {missing, PlatformMessages::fileWriteFailed(missing, PlatformMessages::folderMissing)},
        {large, PlatformMessages::fileTooLargeToWrite(large, TextFile::MaxReadBytes)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        form().project().Systems[0].ProjectText =
            c.path == large ? QString(TextFile::MaxReadBytes, QLatin1Char('x')) : QString();
        MessageBoxRecorder boxes;
        save(c.path);
        EXPECT_EQ(MessageTexts(boxes), QStringList{ProjectMessages::saveFailed + QLatin1Char('\r') + c.reason});
        EXPECT_FALSE(form().SaveDone);
        EXPECT_TRUE(form().ProjectName.isEmpty());
        EXPECT_FALSE(QFile::exists(c.path));
        EXPECT_TRUE(form().isEnabled());
    }
    form().project().Systems[0].ProjectText.clear();
}

TEST_F(ProjectFilesTest, RefusingToOverwriteWritesNothing)
{
    const QString path = target(QStringLiteral("Old.ppo"));
    TextFile::writeLines(path, {QStringLiteral("keep")});
    form().SaveDone = false;
    MessageBoxRecorder boxes;
    boxes.queueAnswer(MessageAnswer::Cancel);
    save(path);
    EXPECT_EQ(MessageTexts(boxes), QStringList{ProjectMessages::overwriteFile});
    EXPECT_EQ(TextFile::readLines(path), QStringList{QStringLiteral("keep")});
    EXPECT_FALSE(form().SaveDone);
    EXPECT_TRUE(form().ProjectName.isEmpty());
    EXPECT_EQ(form().windowTitle(), QStringLiteral("QT MAX Planner"));
}

TEST_F(ProjectFilesTest, NewAsksOnlyForAProjectWithContent)
{
    {
        MessageBoxRecorder boxes;
        form().TButNew->click();
        EXPECT_TRUE(boxes.records().isEmpty());
    }
    makeProject();
    {
        // Yes with the save dialog cancelled: New stops and the project stays.
        MessageBoxRecorder boxes;
        boxes.queueAnswer(MessageAnswer::Yes);
        dialogs_.queueAnswer(std::nullopt);
        form().TButNew->click();
        EXPECT_EQ(MessageTexts(boxes), QStringList{AppMessages::saveChanges});
        EXPECT_EQ(form().project().Rooms.size(), 2u);
        EXPECT_EQ(form().project().Systems.size(), 1u);
    }
    {
        // Cancel (as closing the question answers) stops New: the project stays.
        MessageBoxRecorder boxes;
        boxes.queueAnswer(MessageAnswer::Cancel);
        form().TButNew->click();
        EXPECT_EQ(MessageTexts(boxes), QStringList{AppMessages::saveChanges});
        EXPECT_EQ(boxes.records()[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(form().project().Rooms.size(), 2u);
        EXPECT_EQ(form().project().Systems.size(), 1u);
    }
    {
        // No empties the project without saving.
        MessageBoxRecorder boxes;
        boxes.queueAnswer(MessageAnswer::No);
        form().TButNew->click();
        EXPECT_EQ(MessageTexts(boxes), QStringList{AppMessages::saveChanges});
        EXPECT_TRUE(form().project().Rooms.empty());
        EXPECT_TRUE(form().project().Systems.empty());
        EXPECT_EQ(form().selection().CurSys, -1);
        EXPECT_EQ(heat().SPom->rowCount(), 1);
        EXPECT_TRUE(heat().SPom->item(0, 2)->text().isEmpty());
        EXPECT_EQ(form().windowTitle(), QStringLiteral("QT MAX Planner"));
    }
    MessageBoxRecorder boxes;
    EXPECT_TRUE(form().close());
    EXPECT_TRUE(boxes.records().isEmpty());
}

// The editor of room row `row`'s name cell, opened as the user opens it.
QLineEdit* openNameCell(HeatGainTab& heat, int row)
{
    QTableWidget& grid = *heat.SPom;
    grid.setCurrentCell(row - 1, 2);
    grid.editItem(grid.item(row - 1, 2));
    return qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row - 1, 2)));
}

// A room's name is kept to the 30 characters a room keeps, however it comes: the name cell stops
// typing there and cuts a paste there, so the grid, the record and the file agree, and after a
// Save neither Open nor New asks about changes. A file that holds longer names opens with them
// cut, and closing it untouched asks nothing.
TEST_F(ProjectFilesTest, ARoomNameIsKeptToTheThirtyCharactersARoomKeeps)
{
    makeProject();
    ClickTab(form(), *form().PC1, 2);  // the reports tab gives the system its default options
    ClickTab(form(), *form().PC1, 0);
    const QString typed = QStringLiteral("Переговорная комната отдела продаж, эт 3");
    const QString pasted = QStringLiteral("Кабинет главного инженера проекта 2 этаж");
    ASSERT_EQ(typed.size(), 40);
    QLineEdit* editor = openNameCell(heat(), 1);
    ASSERT_NE(editor, nullptr);
    TypeInto(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    editor = openNameCell(heat(), 2);
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->selectAll();
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    const auto expectNames = [this](const QString& first, const QString& second) {
        EXPECT_EQ(heat().SPom->item(0, 2)->text(), first);
        EXPECT_EQ(heat().SPom->item(1, 2)->text(), second);
        EXPECT_EQ(form().project().Rooms[0].Name.text(), first);
        EXPECT_EQ(form().project().Rooms[1].Name.text(), second);
    };
    expectNames(typed.left(30), pasted.left(30));

    const QString path = target(QStringLiteral("Names.ppo"));
    save(path);
    QStringList lines = TextFile::readLines(path);
    EXPECT_TRUE(lines.contains(typed.left(30)));
    EXPECT_TRUE(lines.contains(pasted.left(30)));
    {
        MessageBoxRecorder boxes;
        dialogs_.queueAnswer(path);
        form().TButOpen->click();
        expectNames(typed.left(30), pasted.left(30));
        form().TButNew->click();
        EXPECT_TRUE(boxes.records().isEmpty()) << MessageTexts(boxes).join('\n').toStdString();
    }

    // The same project written with the whole names, as an earlier version of the program did.
    lines.replace(lines.indexOf(typed.left(30)), typed);
    lines.replace(lines.indexOf(pasted.left(30)), pasted);
    const QString whole = target(QStringLiteral("Whole names.ppo"));
    TextFile::writeLines(whole, lines);
    MessageBoxRecorder boxes;
    dialogs_.queueAnswer(whole);
    form().TButOpen->click();
    expectNames(typed.left(30), pasted.left(30));
    EXPECT_TRUE(form().close());
    EXPECT_TRUE(boxes.records().isEmpty()) << MessageTexts(boxes).join('\n').toStdString();
}

// A room named like a wall line's label ("S1:…") renamed after a save is a change: New asks.
TEST_F(ProjectFilesTest, ARenameOfARoomNamedLikeAWallLabelIsAChange)
{
    makeProject();
    const auto rename = [this](const QString& name) {
        QLineEdit* editor = openNameCell(heat(), 1);
        ASSERT_NE(editor, nullptr);
        TypeInto(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(form().project().Rooms[0].Name.text(), name);
    };
    rename(QStringLiteral("S1:Зал"));
    save(target(QStringLiteral("Hall.ppo")));
    rename(QStringLiteral("S2:Зал"));
    MessageBoxRecorder boxes;
    boxes.queueAnswer(MessageAnswer::Cancel);
    form().TButNew->click();
    EXPECT_EQ(MessageTexts(boxes), QStringList{AppMessages::saveChanges});
    EXPECT_EQ(form().project().Rooms[0].Name.text(), QStringLiteral("S2:Зал"));
}

// A value typed into a field and not yet entered (the field still has the focus) is taken as
// leaving the field takes it: by Save, which a click on the toolbar starts without taking the
// focus, and by closing, which then asks about it.
TEST_F(ProjectFilesTest, AValueTypedAndNotYetEnteredIsSavedAndAskedAbout)
{
    makeProject();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    heat().selectRoomRow(1);
    const TRoom& room = form().project().Rooms[0];
    TypeInto(heat().EH, QStringLiteral("4"));
    dialogs_.queueAnswer(target(QStringLiteral("Typed.ppo")));
    QTest::mouseClick(form().TButSave, Qt::LeftButton);
    EXPECT_EQ(room.Height, 4);
    EXPECT_FALSE(form().ProvIzm());

    TypeInto(heat().EH, QStringLiteral("3,5"));
    MessageBoxRecorder boxes;
    boxes.queueAnswer(MessageAnswer::Cancel);
    ASSERT_FALSE(form().close());
    EXPECT_EQ(MessageTexts(boxes), QStringList{AppMessages::saveChanges});
    EXPECT_EQ(room.Height, 3.5);
    EXPECT_EQ(heat().EH->text(), QStringLiteral("3,5"));
    ExpectWindowUsable(form());
}

// A length typed on the scheme empties the system's option list, and so does the file; the Open
// button gives the complete system its default list again. What opening makes of the file is the
// opened project, not a change of the user's: right after Open, New, Open and closing ask nothing,
// and a change the user makes is still asked about.
TEST_F(ProjectFilesTest, WhatOpeningMakesOfTheFileIsNoChange)
{
    makeProject();
    ClickTab(form(), *form().PC1, 1);
    ClickTab(form(), *form().PC2, 2);
    TypeFirstPipeLength(form(), QStringLiteral("4"));
    const QString path = target(QStringLiteral("Lengths.ppo"));
    save(path);
    ASSERT_TRUE(form().project().Systems[0].OptCodes.isEmpty());
    const auto open = [this, &path] {
        dialogs_.queueAnswer(path);
        form().TButOpen->click();
        ASSERT_EQ(form().ProjectPath, path);
        ASSERT_FALSE(form().project().Systems[0].OptCodes.isEmpty());
    };
    MessageBoxRecorder boxes;
    boxes.setDefaultAnswer(MessageAnswer::Cancel);
    open();
    form().TButNew->click();
    EXPECT_TRUE(form().project().Systems.empty());
    open();
    open();
    EXPECT_TRUE(boxes.records().isEmpty()) << MessageTexts(boxes).join('\n').toStdString();

    heat().SPom->setCurrentCell(0, 1);
    EnterInto(heat().PlPom, QStringLiteral("26"));
    form().TButNew->click();
    EXPECT_EQ(MessageTexts(boxes), QStringList{AppMessages::saveChanges});
    EXPECT_EQ(form().project().Rooms[0].Area, 26);

    boxes.queueAnswer(MessageAnswer::No);
    open();
    EXPECT_EQ(MessageTexts(boxes), QStringList(2, AppMessages::saveChanges));
    EXPECT_TRUE(form().close());
    EXPECT_EQ(boxes.records().size(), 2) << MessageTexts(boxes).join('\n').toStdString();
}

// Asked again and again, the change check follows the records: right after Open nothing changed,
// a typed area is a change however often it is asked about, the area typed back is none, and a
// change saved is none, also after the project is opened again and another separator is chosen.
TEST_F(ProjectFilesTest, TheChangeCheckAskedAgainFollowsEveryChange)
{
    makeProject();
    const QString path = target(QStringLiteral("Again.ppo"));
    save(path);
    const auto open = [this, &path] {
        dialogs_.queueAnswer(path);
        form().TButOpen->click();
        ASSERT_EQ(form().ProjectPath, path);
    };
    open();
    EXPECT_FALSE(form().ProvIzm());
    EXPECT_FALSE(form().ProvIzm());
    typeArea(1, QStringLiteral("26"));
    EXPECT_TRUE(form().ProvIzm());
    EXPECT_TRUE(form().ProvIzm());
    typeArea(1, QStringLiteral("24"));
    EXPECT_FALSE(form().ProvIzm());
    typeArea(2, QStringLiteral("31"));
    EXPECT_TRUE(form().ProvIzm());
    MessageBoxRecorder boxes;
    boxes.queueAnswer(MessageAnswer::Yes);
    save(path);
    EXPECT_EQ(MessageTexts(boxes), QStringList{ProjectMessages::overwriteFile});
    EXPECT_FALSE(form().ProvIzm());
    open();
    EXPECT_FALSE(form().ProvIzm());
    typeArea(2, QStringLiteral("30"));
    EXPECT_TRUE(form().ProvIzm());
    EXPECT_EQ(form().project().Rooms[1].Area, 30);
}

// Cancel on the question before Open stops it: no dialog, the project and its name stay.
TEST_F(ProjectFilesTest, CancelBeforeOpeningKeepsTheProject)
{
    makeProject();
    save(target(QStringLiteral("Kept.ppo")));
    heat().SPom->setCurrentCell(0, 1);
    EnterInto(heat().PlPom, QStringLiteral("26"));
    const Project before = form().project();
    MessageBoxRecorder boxes;
    boxes.queueAnswer(MessageAnswer::Cancel);
    const auto dialogs = dialogs_.records().size();
    form().TButOpen->click();
    EXPECT_EQ(MessageTexts(boxes), QStringList{AppMessages::saveChanges});
    EXPECT_EQ(dialogs_.records().size(), dialogs);
    EXPECT_EQ(form().project().Rooms, before.Rooms);
    EXPECT_EQ(form().ProjectName, QStringLiteral("Kept"));
    EXPECT_EQ(form().ProjectPath, target(QStringLiteral("Kept.ppo")));
}

// The project dialogs start beside the open project, else in the folder last used, else in the
// user's documents folder, or the home folder when there is none; never in the program's folder.
TEST_F(ProjectFilesTest, TheProjectDialogsStartBesideTheProject)
{
    {
        const TemporaryHome bare(false);
        dialogs_.queueAnswer(std::nullopt);
        form().TButSave->click();
        EXPECT_EQ(dialogs_.records().back().initialName, QDir(bare.path()).filePath("Project1.ppo"));
    }
    dialogs_.queueAnswer(std::nullopt);
    form().TButOpen->click();
    EXPECT_EQ(dialogs_.records().back().initialName, home_.documents());

    makeProject();
    save(target(QStringLiteral("Office.ppo")));
    dialogs_.queueAnswer(std::nullopt);
    form().TButSave->click();
    EXPECT_EQ(dialogs_.records().back().initialName, target(QStringLiteral("Office.ppo")));
    dialogs_.queueAnswer(std::nullopt);
    form().TButOpen->click();
    EXPECT_EQ(dialogs_.records().back().initialName, out_.path());

    form().TButNew->click();  // saved: no question
    dialogs_.queueAnswer(std::nullopt);
    form().TButSave->click();
    EXPECT_EQ(dialogs_.records().back().initialName, target(QStringLiteral("Project1.ppo")));
}

TEST_F(ProjectFilesTest, ADamagedFileLeavesTheOpenProjectAsItWas)
{
    makeProject();
    save(target(QStringLiteral("Good.ppo")));
    const Project before = form().project();
    QStringList lines = TextFile::readLines(target(QStringLiteral("Good.ppo")));
    lines = lines.mid(0, lines.size() - 5);
    TextFile::writeLines(target(QStringLiteral("Broken.ppo")), lines);

    MessageBoxRecorder boxes;
    dialogs_.queueAnswer(target(QStringLiteral("Broken.ppo")));
    form().TButOpen->click();
    ASSERT_EQ(boxes.records().size(), 1);
    EXPECT_EQ(boxes.records()[0].kind, MessageKind::Error);
    EXPECT_TRUE(boxes.records()[0].text.contains(QStringLiteral("Broken.ppo")));
    EXPECT_TRUE(boxes.records()[0].text.contains(ProjectMessages::fileEnds));
    EXPECT_EQ(form().project().Rooms, before.Rooms);
    EXPECT_EQ(form().project().Systems.size(), before.Systems.size());
    EXPECT_EQ(form().project().Systems[0].Slots, before.Systems[0].Slots);
}

// The quick editions' project files are refused, naming their program.
TEST_F(ProjectFilesTest, AnotherProgramsProjectIsRefusedAndTheProjectKept)
{
    makeProject();
    save(target(QStringLiteral("Kept.ppo")));
    ExpectOtherProgramsFileRefused(form(), dialogs_, QStringLiteral("projects/quick-comma.rqk"), out_.path(),
                                   QStringLiteral("Pelora Quick"));
    ExpectOtherProgramsFileRefused(form(), dialogs_, QStringLiteral("projects/quick-slash.ppq"), out_.path(),
                                   QStringLiteral("QT MAX Quick"));
}

// A pipe (which would hold the window until something writes into it) and a file far larger
// than any project are refused before reading, with the Open button and from the command line;
// the open project stays and the window stays usable.
TEST_F(ProjectFilesTest, APipeOrAnOversizedFileIsRefusedBeforeReading)
{
    makeProject();
    const Project before = form().project();
    const QString pipe = target(QStringLiteral("Pipe.ppo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString huge = target(QStringLiteral("Huge.ppo"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(TextFile::MaxReadBytes + 1));
    }
    const QString refusals[] = {PlatformMessages::notARegularFile(pipe),
                                PlatformMessages::fileTooLarge(huge, TextFile::MaxReadBytes)};
    int k = 0;
    for (const QString& path : {pipe, huge}) {
        SCOPED_TRACE(path.toStdString());
        MessageBoxRecorder boxes;
        boxes.setDefaultAnswer(MessageAnswer::No);  // no saving first
        dialogs_.queueAnswer(path);
        form().TButOpen->click();
        EXPECT_EQ(MessageTexts(boxes).last(), refusals[k]);
        EXPECT_EQ(form().project().Rooms, before.Rooms);
        EXPECT_EQ(form().project().Systems.size(), before.Systems.size());
        EXPECT_TRUE(form().isEnabled());

        StartupEnvironment environment = folder_.environment();
        environment.arguments = {path};
        MessageBoxRecorder startBoxes;
        ProgramWindows second = CreateProgramWindows(Edition::planner(), environment);
        show(second);
        QTest::qWait(150);
        EXPECT_EQ(MessageTexts(startBoxes), QStringList{refusals[k]});
        EXPECT_TRUE(second.Form1->project().Systems.empty());
        EXPECT_TRUE(second.Form1->isEnabled());
        ++k;
    }
}

TEST_F(ProjectFilesTest, AnOlderVersionOpensWithItsRoomsAndIsSavedUnderANewName)
{
    const QString path = target(QStringLiteral("Old.ppo"));
    QFile::copy(TestPaths::fixture(QStringLiteral("projects/unmarked.ppo")), path);
    MessageBoxRecorder boxes;
    boxes.queueAnswer(MessageAnswer::Ok);  // open it under a new name
    dialogs_.queueAnswer(std::nullopt);    // the forced save keeps the name it proposes
    form().TOpen(path);
    ASSERT_EQ(boxes.records().size(), 1);
    EXPECT_TRUE(boxes.records()[0].text.startsWith(QStringLiteral("  Ваш проект был сохранен предыдущей  \r")));
    EXPECT_TRUE(boxes.records()[0].text.contains(QStringLiteral("\r       по адресу ")));  // the command line's form
    const QString converted = target(QStringLiteral("Oldnew.ppo"));
    EXPECT_EQ(dialogs_.records().size(), 1);
    EXPECT_EQ(dialogs_.records()[0].initialName, converted);
    EXPECT_TRUE(QFile::exists(converted));
    EXPECT_EQ(form().ProjectName, QStringLiteral("Oldnew"));
    ASSERT_EQ(form().project().Rooms.size(), 2u);
    EXPECT_NE(form().project().Rooms[0].LoadK1, 0);  // computed from the room and the city
    EXPECT_TRUE(form().project().Systems.empty());
    EXPECT_EQ(TextFile::readLines(converted).first(), QStringLiteral("#1408"));
}

TEST_F(ProjectFilesTest, CancellingTheOldVersionQuestionTakesNothing)
{
    makeProject();
    save(target(QStringLiteral("Kept.ppo")));
    const Project before = form().project();
    const QString path = target(QStringLiteral("Old.ppo"));
    QFile::copy(TestPaths::fixture(QStringLiteral("projects/version-1300.ppo")), path);
    MessageBoxRecorder boxes;
    boxes.queueAnswer(MessageAnswer::Cancel);
    const auto dialogs = dialogs_.records().size();
    form().TOpen(path);
    EXPECT_EQ(boxes.records().size(), 1);
    EXPECT_EQ(dialogs_.records().size(), dialogs);
    EXPECT_EQ(form().project().Rooms, before.Rooms);
    EXPECT_EQ(form().project().City, before.City);
    EXPECT_EQ(form().project().Systems.size(), 1u);
    EXPECT_TRUE(form().ProjectName.isEmpty());
}

// Opening prices the options from today's catalogue. A system with an item the catalogue holds no
// price for keeps the total the file gives, and one message names it with those codes; a
// quantity list holding both separators opens, priced, in the user's separator. (The demo
// catalogue has no piping rules for the file's series: that has its own message.)
TEST_F(ProjectFilesTest, OptionsArePricedAgainOrKeptAsReadWithAMessage)
{
    const QString piping = ProjectMessages::pipingKeptAsRead({QStringLiteral("Система 1")});
    const struct {
        const char* codes;
        const char* quantities;
        const char* read;
        double total;
        QStringList messages;
    } cases[] = {
        {"2301005;2500105;4000001", "1;2,5;1", "1;2,5;1", 95.5,
         {piping, ProjectMessages::optionsKeptAsRead(
                      {ProjectMessages::unpricedOptionsLine(QStringLiteral("Система 1"), {"2500105", "4000001"})})}},
        {"2301005;2500025;2301005", "2;1,5;0.5", "2;1,5;0,5", 2 * 60 + 9.8 + 30, {piping}},  // 1,5 × 6,5 to a tenth
    };
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantities);
        const QString path = target(QStringLiteral("Options%1.ppo").arg(++k));
        QStringList lines = TextFile::readLines(TestPaths::fixture(QStringLiteral("projects/current-comma.ppo")));
        const qsizetype codes = lines.indexOf(QStringLiteral("2301005;2500105;4000001"));
        ASSERT_GT(codes, 0);
        lines[codes] = QString::fromLatin1(c.codes);
        lines[codes + 1] = QString::fromLatin1(c.quantities);
        TextFile::writeLines(path, lines);
        MessageBoxRecorder boxes;
        form().TOpen(path);
        EXPECT_EQ(MessageTexts(boxes), c.messages);
        EXPECT_EQ(form().ProjectPath, path);
        ASSERT_EQ(form().project().Systems.size(), 2u);
        EXPECT_EQ(form().project().Systems[0].OptQuantities, QString::fromLatin1(c.read));
        EXPECT_DOUBLE_EQ(form().project().Systems[0].OptTotal, c.total);
    }
}

// A room type the catalogue does not hold is refused on opening, with a message naming the type
// and the room; the open project stays as it was.
TEST_F(ProjectFilesTest, ARoomTypeTheCatalogueLacksIsRefused)
{
    makeProject();
    save(target(QStringLiteral("Kept.ppo")));
    const Project before = form().project();
    QStringList lines = TextFile::readLines(TestPaths::fixture(QStringLiteral("projects/current-comma.ppo")));
    ASSERT_EQ(lines[3], QStringLiteral("room1"));
    lines[6] = QStringLiteral("99");  // after the room's number and name
    const QString path = target(QStringLiteral("Unknown.ppo"));
    TextFile::writeLines(path, lines);
    MessageBoxRecorder boxes;
    dialogs_.queueAnswer(path);
    form().TButOpen->click();
    ASSERT_EQ(boxes.records().size(), 1);
    EXPECT_EQ(boxes.records()[0].kind, MessageKind::Error);
    EXPECT_TRUE(boxes.records()[0].text.contains(ProjectMessages::unknownRoomType(99, lines[5])))
        << boxes.records()[0].text.toStdString();
    EXPECT_EQ(form().project().Rooms, before.Rooms);
    EXPECT_EQ(form().project().Systems.size(), before.Systems.size());
    EXPECT_TRUE(form().isEnabled());
}

TEST_F(ProjectFilesTest, NumbersWithASemicolonSeparatorEndTheProgram)
{
    int ended = 0;
    form().endProgram = [&ended] { ++ended; };
    const QString path = target(QStringLiteral("Semicolon.ppo"));
    QFile::copy(TestPaths::fixture(QStringLiteral("projects/semicolon-separator.ppo")), path);
    MessageBoxRecorder boxes;
    form().TOpen(path);
    ASSERT_EQ(boxes.records().size(), 1);
    EXPECT_TRUE(boxes.records()[0].text.startsWith(QStringLiteral("Проект содержит недопустимые значения.")));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(form().project().Rooms.empty());
}

}  // namespace


