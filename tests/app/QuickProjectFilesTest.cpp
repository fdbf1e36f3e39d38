// The quick editions' project files through the main window: Save, the question before closing,
// opening from the command line and with the Open button, older versions and damaged files.
#include "QuickWindow.h"
#include "TemporaryHome.h"
#include "TestPaths.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "app/messages.h"
#include "platform/TextFile.h"
#include "platform/messages.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "project/messages.h"
#include "quick/messages.h"
#include "quick/ui/QuickSelectionTab.h"
#include "piping/ui/PipingPage.h"
#include "selection/ui/GridCells.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The records a user sees come back from the file: the systems with their conditions, units
// and outdoor unit. (Opening recomputes the piping and re-prices the options.)
void expectSameRecords(const Project& read, const Project& saved)
{
    ExpectSameSystems(read, saved, [](const TSystema& a, const TSystema& b) {
        EXPECT_EQ(a.IndoorTemp, b.IndoorTemp);
        EXPECT_EQ(a.OutdoorTemp, b.OutdoorTemp);
        EXPECT_EQ(a.HumidityPct, b.HumidityPct);
        ASSERT_NO_FATAL_FAILURE(ExpectSameUnits(a, b));
        for (std::size_t j = 0; j < b.Blocks.size(); ++j)
            EXPECT_EQ(a.Blocks[j].Ind, b.Blocks[j].Ind);
    });
}

class QuickProjectFilesTest : public QuickWindowTest {
protected:
    QString target(const QString& name) const { return out_.filePath(name); }
    QString extension() const { return QString::fromLatin1(GetParam().extension); }
    QString title() const { return GetParam().edition().applicationTitle; }

    // A system built as a user does it, saved under that path.
    void saveBuiltSystem(const QString& path)
    {
        buildSystem();
        dialogs_.queueAnswer(path);
        form().TButSave->click();
        ASSERT_TRUE(form().SaveDone);
    }

    ProgramWindows startWith(const QString& path)
    {
        StartupEnvironment environment = folder_.environment();
        environment.arguments = QDir::toNativeSeparators(path).split(QLatin1Char(' '));
        return CreateProgramWindows(GetParam().edition(), environment);
    }

    QTemporaryDir out_;
    FileDialogRecorder dialogs_;
};

// A temperature typed and not yet left (the edit still has the focus) is taken as leaving the
// edit takes it: by Save, which a click on the toolbar starts without taking the focus, and by
// closing, which then asks about it.
TEST_P(QuickProjectFilesTest, AValueTypedAndNotYetLeftIsSavedAndAskedAbout)
{
    buildSystem();
    const TSystema& system = systems()[0];
    TypeInto(page().Edit4, QStringLiteral("35"));
    dialogs_.queueAnswer(target(QStringLiteral("Typed") + extension()));
    QTest::mouseClick(form().TButSave, Qt::LeftButton);
    EXPECT_EQ(system.OutdoorTemp, 35);
    EXPECT_FALSE(form().ProvIzm());

    TypeInto(page().Edit5, QStringLiteral("27"));
    MessageBoxRecorder boxes;
    boxes.queueAnswer(MessageAnswer::Cancel);
    ASSERT_FALSE(form().close());
    EXPECT_EQ(MessageTexts(boxes), QStringList{AppMessages::saveChanges});
    EXPECT_EQ(system.IndoorTemp, 27);
    ExpectWindowUsable(form());
}

TEST_P(QuickProjectFilesTest, SaveCloseAndOpenAgainKeepTheRecords)
{
    buildSystem();
    ASSERT_EQ(form().project().Systems[0].UnitCount, 2);
    ASSERT_FALSE(form().project().Systems[0].OutdoorModel.isEmpty());
    const QString path = target(QStringLiteral("Office") + extension());
    dialogs_.queueAnswer(target(QStringLiteral("Office")));
    form().TButSave->click();
    ASSERT_TRUE(form().SaveDone);
    EXPECT_EQ(QFileInfo(dialogs_.records().back().initialName).fileName(), QStringLiteral("Project1") + extension());
    EXPECT_EQ(dialogs_.records().back().filter, QStringLiteral("Проект подбора оборудования|*") + extension());
    EXPECT_EQ(form().windowTitle(), title() + QStringLiteral(" - Office"));
    EXPECT_EQ(TextFile::readLines(path).first(), QStringLiteral("#1408"));
    const Project saved = form().project();
    {
        MessageBoxRecorder boxes;  // nothing changed since the save: no question
        EXPECT_TRUE(form().close());
        EXPECT_TRUE(boxes.records().isEmpty()) << MessageTexts(boxes).join('\n').toStdString();
    }

    // A start with the file on the command line opens it, its options as the file has them.
    ProgramWindows second = startWith(path);
    ShowMainWindow(*second.Form1);
    TForm1& reopened = *second.Form1;
    EXPECT_EQ(reopened.ProjectName, QStringLiteral("Office"));
    EXPECT_EQ(reopened.windowTitle(), title() + QStringLiteral(" - Office"));
    expectSameRecords(reopened.project(), saved);
    EXPECT_EQ(reopened.project().Systems[0].OptCodes, saved.Systems[0].OptCodes);
    EXPECT_EQ(reopened.quickSelectionTab()->Edit5->text(), QStringLiteral("26"));

    // A changed condition makes closing ask; Yes saves over the file.
    TypeInto(reopened.quickSelectionTab()->Edit5, QStringLiteral("25"));
    reopened.quickSelectionTab()->Edit4->setFocus();
    QTest::qWait(30);
    ASSERT_EQ(reopened.project().Systems[0].IndoorTemp, 25);
    const Project changed = reopened.project();
    {
        MessageBoxRecorder boxes;
        boxes.setDefaultAnswer(MessageAnswer::Ok);
        boxes.queueAnswer(MessageAnswer::Yes);  // save the changes
        boxes.queueAnswer(MessageAnswer::Yes);  // overwrite
        dialogs_.queueAnswer(path);
        EXPECT_TRUE(reopened.close());
        EXPECT_EQ(MessageTexts(boxes), QStringList({AppMessages::saveChanges, ProjectMessages::overwriteFile}));
        EXPECT_EQ(dialogs_.records().back().initialName, path);  // beside the file opened
    }

    // The Open button of a fresh window finds the changed records.
    ProgramWindows third = CreateProgramWindows(GetParam().edition(), folder_.environment());
    ShowMainWindow(*third.Form1);
    dialogs_.queueAnswer(path);
    MessageBoxRecorder boxes;
    third.Form1->TButOpen->click();
    EXPECT_TRUE(boxes.records().isEmpty()) << MessageTexts(boxes).join('\n').toStdString();
    QTest::qWait(30);
    expectSameRecords(third.Form1->project(), changed);
    EXPECT_EQ(third.Form1->quickSelectionTab()->ComboBox1->currentText(), saved.Systems[0].Name.text());
    EXPECT_EQ(third.Form1->ProjectName, QStringLiteral("Office"));
    // The Open button gives the system its default option list, priced from the catalogue.
    const TSystema& opened = third.Form1->project().Systems[0];
    EXPECT_FALSE(opened.OptCodes.isEmpty());
    EXPECT_GT(opened.OptTotal, 0);
    third.Form1->close();
}

// A project the user has not changed since the start or since New holds no work of the user's,
// though its first system starts with conditions: New, Open and closing ask nothing, whichever
// comes first, so that a user answering with Enter is never led to replace a file "Project1".
// The first real change asks.
TEST_P(QuickProjectFilesTest, AnUntouchedProjectAsksNothing)
{
    const TemporaryHome home;
    const QString own = QDir(home.documents()).filePath(QStringLiteral("Project1") + extension());
    const QStringList kept{QStringLiteral("keep")};
    TextFile::writeLines(own, kept);
    const QString opened = target(QStringLiteral("Opened") + extension());
    ASSERT_TRUE(QFile::copy(TestPaths::fixture(QStringLiteral("projects/saved/window-made") + extension()), opened));
    MessageBoxRecorder boxes;
    boxes.answerWithEnter();
    dialogs_.answerWithEnter();
    const auto open = [this, &opened] {
        dialogs_.queueAnswer(opened);
        form().TButOpen->click();
        EXPECT_EQ(form().ProjectPath, opened);
    };
    const auto startNew = [this] {
        form().TButNew->click();
        EXPECT_TRUE(form().ProjectName.isEmpty());
        EXPECT_EQ(form().windowTitle(), title());
        EXPECT_EQ(systems().size(), 1u);
    };
    open();      // the first action
    startNew();  // after an Open
    startNew();  // after New
    open();
    EXPECT_TRUE(boxes.records().isEmpty()) << MessageTexts(boxes).join('\n').toStdString();

    startNew();
    TypeInto(page().Edit5, QStringLiteral("26"));
    page().Edit4->setFocus();
    ASSERT_EQ(systems()[0].IndoorTemp, 26);
    boxes.queueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(form().close());
    EXPECT_EQ(MessageTexts(boxes), QStringList{AppMessages::saveChanges});
    boxes.queueAnswer(MessageAnswer::No);
    startNew();
    EXPECT_TRUE(form().close());
    EXPECT_EQ(MessageTexts(boxes), QStringList(2, AppMessages::saveChanges));

    // New as the first action of a fresh window, then every page looked at, then closing it.
    restartWithSeparator(separator_);
    startNew();
    for (int index : {1, 2, 3, 0})
        showPage(index);
    EXPECT_TRUE(form().close());
    EXPECT_EQ(boxes.records().size(), 2);
    EXPECT_EQ(TextFile::readLines(own), kept);
    EXPECT_EQ(dialogs_.records().size(), 2);  // the two open dialogs
}

// Cancel on the question before New or Open stops the command: the project and its name stay.
// A project named on the command line is open before the window takes a click: a page chosen as
// soon as the window shows would be taken back by the opening.
TEST_P(QuickProjectFilesTest, TheWindowTakesNoClickUntilTheCommandLinesProjectIsOpen)
{
    const QString path = target(QStringLiteral("Office") + extension());
    saveBuiltSystem(path);
    ProgramWindows second = startWith(path);
    TForm1& started = *second.Form1;
    started.show();  // and the click at once, before the opening's timer can run
    QTabBar* tabs = started.PC2->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(started.PC2->currentIndex(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&started] { return !started.Timer2->isActive(); }));
    EXPECT_EQ(started.ProjectName, QStringLiteral("Office"));

    ClickTab(started, *started.PC2, 1);
    EXPECT_EQ(started.PC2->currentIndex(), 1);
    EXPECT_FALSE(started.pipingPage()->picture().isNull());
    ExpectWindowUsable(started);
}

// A file whose place name is longer than the 12 characters a unit keeps, and whose option list a
// typed length emptied: opening cuts the name and gives the complete system its default list.
// That is the opened project, not a change of the user's: right after Open, New, Open and closing
// ask nothing, and a change the user makes is still asked about.
TEST_P(QuickProjectFilesTest, WhatOpeningMakesOfTheFileIsNoChange)
{
    buildSystem();
    showPage(1);
    TypeFirstPipeLength(form(), QStringLiteral("4"));
    showPage(0);
    const QString path = target(QStringLiteral("Places") + extension());
    dialogs_.queueAnswer(path);
    form().TButSave->click();
    ASSERT_TRUE(form().SaveDone);
    QStringList lines = TextFile::readLines(path);
    const QString unit = QString::fromUtf8(GetParam().unit1);
    const qsizetype model = lines.indexOf(QRegularExpression(QStringLiteral("^%1;.*").arg(unit)));
    ASSERT_GT(model, 0);
    lines[model] = unit + QStringLiteral(";Переговорная 3 этаж");
    TextFile::writeLines(path, lines);

    const auto open = [this, &path] {
        dialogs_.queueAnswer(path);
        form().TButOpen->click();
        ASSERT_EQ(form().ProjectPath, path);
        ASSERT_EQ(systems()[0].Blocks[0].PlaceName.text(), QStringLiteral("Переговорная"));
        ASSERT_FALSE(systems()[0].OptCodes.isEmpty());
    };
    MessageBoxRecorder boxes;
    boxes.setDefaultAnswer(MessageAnswer::Cancel);
    open();
    form().TButNew->click();
    EXPECT_TRUE(form().ProjectName.isEmpty());
    EXPECT_TRUE(boxes.records().isEmpty()) << MessageTexts(boxes).join('\n').toStdString();
    open();
    const qsizetype opened = boxes.records().size();
    open();
    EXPECT_EQ(boxes.records().size(), opened) << MessageTexts(boxes, opened).join('\n').toStdString();

    TypeInto(page().Edit5, QStringLiteral("24"));
    page().Edit4->setFocus();
    form().TButNew->click();
    EXPECT_EQ(MessageTexts(boxes, opened), QStringList{AppMessages::saveChanges});
    EXPECT_EQ(systems()[0].IndoorTemp, 24);

    boxes.queueAnswer(MessageAnswer::No);
    open();
    EXPECT_EQ(MessageTexts(boxes, opened), QStringList(2, AppMessages::saveChanges));
    EXPECT_TRUE(form().close());
    EXPECT_EQ(boxes.records().size(), opened + 2) << MessageTexts(boxes, opened).join('\n').toStdString();
}

TEST_P(QuickProjectFilesTest, CancelBeforeNewOrOpenKeepsTheProject)
{
    buildSystem();
    dialogs_.queueAnswer(target(QStringLiteral("Kept") + extension()));
    form().TButSave->click();
    pressCandidate(QString::fromUtf8(GetParam().unit1));  // a third unit, not saved
    const Project before = form().project();
    ASSERT_EQ(before.Systems[0].UnitCount, 3);
    const auto dialogs = dialogs_.records().size();
    for (QToolButton* command : {form().TButNew, form().TButOpen}) {
        MessageBoxRecorder boxes;
        boxes.queueAnswer(MessageAnswer::Cancel);
        command->click();
        ASSERT_EQ(MessageTexts(boxes), QStringList{AppMessages::saveChanges});
        EXPECT_EQ(boxes.records()[0].buttons, MessageButtons::YesNoCancel);
    }
    EXPECT_EQ(dialogs_.records().size(), dialogs);
    expectSameRecords(form().project(), before);
    EXPECT_EQ(form().ProjectName, QStringLiteral("Kept"));
}

// The first save of a new project proposes "Project1" in the documents folder, or in the home
// folder when there is none: never a folder that does not exist.
TEST_P(QuickProjectFilesTest, TheFirstSaveProposesAFolderThatExists)
{
    for (bool withDocuments : {true, false}) {
        const TemporaryHome home(withDocuments);
        dialogs_.queueAnswer(std::nullopt);
        form().TButSave->click();
        EXPECT_EQ(dialogs_.records().back().initialName,
                  QDir(withDocuments ? home.documents() : home.path()).filePath(QStringLiteral("Project1") + extension()));
    }
}

TEST_P(QuickProjectFilesTest, ADamagedFileLeavesTheOpenProject)
{
    buildSystem();
    const Project before = form().project();
    const QString path = target(QStringLiteral("Broken") + extension());
    QStringList lines = {QStringLiteral("#1408"), QStringLiteral("systems:1"), QStringLiteral("system1")};
    TextFile::writeLines(path, lines);
    MessageBoxRecorder boxes;
    boxes.setDefaultAnswer(MessageAnswer::No);  // no saving first
    dialogs_.queueAnswer(path);
    form().TButOpen->click();
    ASSERT_EQ(boxes.records().size(), 2);
    EXPECT_EQ(boxes.records()[0].text, AppMessages::saveChanges);
    EXPECT_TRUE(boxes.records()[1].text.contains(QStringLiteral("(строка 4)")));
    EXPECT_EQ(form().project().Systems.size(), before.Systems.size());
    expectSameRecords(form().project(), before);
}

// The planner's and the other quick edition's project files are refused, naming their program.
TEST_P(QuickProjectFilesTest, AnotherProgramsProjectIsRefusedAndTheProjectKept)
{
    buildSystem();
    dialogs_.queueAnswer(target(QStringLiteral("Kept") + extension()));
    form().TButSave->click();
    ASSERT_EQ(form().ProjectName, QStringLiteral("Kept"));
    const bool pelora = GetParam().edition().id == EditionId::PeloraQuick;
    const QString otherQuickFile = pelora ? "projects/quick-slash.ppq" : "projects/quick-comma.rqk";
    const QString otherQuick = pelora ? "QT MAX Quick" : "Pelora Quick";
    ExpectOtherProgramsFileRefused(form(), dialogs_, "projects/current-comma.ppo", out_.path(), "QT MAX Planner");
    ExpectOtherProgramsFileRefused(form(), dialogs_, otherQuickFile, out_.path(), otherQuick);
}

TEST_P(QuickProjectFilesTest, TheCommandLineRefusesThePreviousVersion)
{
    const QString path = target(QStringLiteral("Old") + extension());
    TextFile::writeLines(path, {QStringLiteral("#1407"), QStringLiteral("systems:0")});
    MessageBoxRecorder boxes;
    boxes.setDefaultAnswer(MessageAnswer::Ok);
    ProgramWindows second = startWith(path);
    ShowMainWindow(*second.Form1);
    ASSERT_EQ(boxes.records().size(), 1);
    EXPECT_TRUE(boxes.records()[0].text.contains(QStringLiteral("версией программы qtmax_quick")));
    EXPECT_TRUE(second.Form1->ProjectName.isEmpty());
    EXPECT_EQ(second.Form1->windowTitle(), title());
    EXPECT_EQ(second.Form1->project().Systems.size(), 1u);  // a new project with its first system
    second.Form1->close();
}

TEST_P(QuickProjectFilesTest, AnEarlierReleaseIsSavedAgainWithItsAdapterCodes)
{
    const QString path = target(QStringLiteral("Early") + extension());
    ASSERT_NO_FATAL_FAILURE(saveBuiltSystem(path));
    QStringList lines = TextFile::readLines(path);
    lines[0] = QStringLiteral("*1408");
    TextFile::writeLines(path, lines);

    ProgramWindows second = CreateProgramWindows(GetParam().edition(), folder_.environment());
    ShowMainWindow(*second.Form1);
    const QString converted = target(QStringLiteral("Converted") + extension());
    dialogs_.queueAnswer(path);       // the file to open
    dialogs_.queueAnswer(converted);  // the name the converted project is saved under
    MessageBoxRecorder boxes;
    boxes.setDefaultAnswer(MessageAnswer::No);
    second.Form1->TButOpen->click();
    ASSERT_GE(dialogs_.records().size(), 3);
    EXPECT_EQ(dialogs_.records().back().kind, FileDialogRecorder::Kind::Save);
    EXPECT_EQ(TextFile::readLines(converted).first(), QStringLiteral("#1408"));
    EXPECT_EQ(second.Form1->ProjectName, QStringLiteral("Converted"));
    EXPECT_TRUE(boxes.records().isEmpty()) << MessageTexts(boxes).join('\n').toStdString();
}

// A file of the previous version whose unit carries a capacity index the catalogue no longer has:
// the Open button repairs it and says so. That repair is a change of the project: New, Open and
// closing offer to save it, and the save writes the current version, which a start with the file
// on its command line then opens.
TEST_P(QuickProjectFilesTest, ARepairAnnouncedOnOpeningIsOfferedForSaving)
{
    const QString path = target(QStringLiteral("Clinic") + extension());
    ASSERT_NO_FATAL_FAILURE(saveBuiltSystem(path));
    QStringList lines = TextFile::readLines(path);
    const qsizetype model =
        lines.indexOf(QRegularExpression(QStringLiteral("^%1(;.*)?$").arg(QString::fromUtf8(GetParam().unit1))));
    ASSERT_GT(model, 0);
    const QString index = lines[model + 2];
    lines[0] = QStringLiteral("#1407");
    lines[model + 2] = QStringLiteral("57");  // an index of an earlier catalogue
    TextFile::writeLines(path, lines);

    MessageBoxRecorder boxes;
    boxes.setDefaultAnswer(MessageAnswer::Cancel);
    dialogs_.queueAnswer(path);
    form().TButOpen->click();
    ASSERT_EQ(MessageTexts(boxes), QStringList{QuickMessages::RepairedPipes});
    ASSERT_EQ(form().ProjectPath, path);
    const auto dialogs = dialogs_.records().size();
    form().TButNew->click();
    form().TButOpen->click();
    EXPECT_FALSE(form().close());
    EXPECT_EQ(MessageTexts(boxes, 1), QStringList(3, AppMessages::saveChanges));
    EXPECT_EQ(dialogs_.records().size(), dialogs);  // each Cancel kept the project
    EXPECT_EQ(form().ProjectPath, path);

    boxes.queueAnswer(MessageAnswer::Yes);  // save the changes
    boxes.queueAnswer(MessageAnswer::Yes);  // over the file opened
    dialogs_.queueAnswer(path);
    EXPECT_TRUE(form().close());
    EXPECT_EQ(MessageTexts(boxes, 4), QStringList({AppMessages::saveChanges, ProjectMessages::overwriteFile}));
    lines = TextFile::readLines(path);
    EXPECT_EQ(lines.first(), QStringLiteral("#1408"));
    EXPECT_EQ(lines[model + 2], index);

    ProgramWindows second = startWith(path);
    ShowMainWindow(*second.Form1);
    EXPECT_EQ(second.Form1->ProjectName, QStringLiteral("Clinic"));
    EXPECT_EQ(boxes.records().size(), 6) << MessageTexts(boxes, 6).join('\n').toStdString();
    EXPECT_TRUE(second.Form1->close());
}

// A file of an earlier release may hold an indoor temperature of 0 (not given): the capacities
// at such conditions are shown as 0 at the least, never below, in the candidates and the units.
TEST_P(QuickProjectFilesTest, AnIndoorTemperatureOfZeroFromAFileShowsNoNegativeCapacity)
{
    const QString path = target(QStringLiteral("Zero") + extension());
    ASSERT_NO_FATAL_FAILURE(saveBuiltSystem(path));
    QStringList lines = TextFile::readLines(path);
    const qsizetype units = lines.indexOf(QRegularExpression(QStringLiteral("^blocksys,s:.*")));
    ASSERT_GT(units, 4);
    ASSERT_EQ(lines[units - 4], QStringLiteral("26"));  // the indoor temperature
    lines[units - 4] = QStringLiteral("0");
    TextFile::writeLines(path, lines);

    ProgramWindows second = startWith(path);
    ShowMainWindow(*second.Form1);
    QuickSelectionTab& page = *second.Form1->quickSelectionTab();
    ASSERT_EQ(second.Form1->project().Systems[0].IndoorTemp, 0);
    page.selectNode(second.Form1->project().Systems[0].Blocks[0].TreeNode);
    ASSERT_GT(GridRowCount(*page.Ob), 2);
    for (int row = 1; row < GridRowCount(*page.Ob); ++row)
        EXPECT_FALSE(GridCell(*page.Ob, 4, row).contains(QLatin1Char('-'))) << GridCell(*page.Ob, 4, row).toStdString();
    for (int row = 1; row <= page.NiceGrid1->rowCount(); ++row)
        EXPECT_FALSE(GridCell(*page.NiceGrid1, 3, row).contains(QLatin1Char('-')));
    EXPECT_TRUE(second.Form1->isEnabled());
    second.Form1->close();
}

TEST_P(QuickProjectFilesTest, AnUnreadableCommandLineFileLeavesANewProject)
{
    const QString path = target(QStringLiteral("Broken") + extension());
    TextFile::writeLines(path, {QStringLiteral("#1408"), QStringLiteral("systems:x")});
    MessageBoxRecorder boxes;
    boxes.setDefaultAnswer(MessageAnswer::Ok);
    ProgramWindows second = startWith(path);
    ShowMainWindow(*second.Form1);
    ASSERT_EQ(boxes.records().size(), 1);
    EXPECT_TRUE(boxes.records()[0].text.contains(QStringLiteral("(строка 2)")));
    EXPECT_TRUE(second.Form1->ProjectName.isEmpty());
    EXPECT_EQ(second.Form1->project().Systems.size(), 1u);
    second.Form1->close();
}

// A link to an endless device and a pipe are refused before reading, from the command line and
// with the Open button; the project in the window stays.
TEST_P(QuickProjectFilesTest, WhatIsNotARegularFileIsRefusedBeforeReading)
{
    const QString zero = target(QStringLiteral("Zero") + extension());
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    MessageBoxRecorder boxes;
    boxes.setDefaultAnswer(MessageAnswer::Ok);
    ProgramWindows second = startWith(zero);
    ShowMainWindow(*second.Form1);
    EXPECT_EQ(MessageTexts(boxes), QStringList{PlatformMessages::notARegularFile(zero)});
    EXPECT_TRUE(second.Form1->ProjectName.isEmpty());
    EXPECT_EQ(second.Form1->project().Systems.size(), 1u);
    second.Form1->close();

    buildSystem();
    const Project before = form().project();
    const QString pipe = target(QStringLiteral("Pipe") + extension());
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    MessageBoxRecorder openBoxes;
    openBoxes.setDefaultAnswer(MessageAnswer::No);  // no saving first
    dialogs_.queueAnswer(pipe);
    form().TButOpen->click();
    EXPECT_EQ(MessageTexts(openBoxes).last(), PlatformMessages::notARegularFile(pipe));
    expectSameRecords(form().project(), before);
    EXPECT_TRUE(form().isEnabled());
}

// Opening prices the options from today's catalogue. A system with an item the catalogue holds no
// price for keeps the total the file gives, and one message names it with the code; a quantity
// list holding both separators opens, priced, in the user's separator.
TEST_P(QuickProjectFilesTest, OptionsArePricedAgainOrKeptAsReadWithAMessage)
{
    buildSystem();
    const QString path = target(QStringLiteral("Options") + extension());
    dialogs_.queueAnswer(path);
    form().TButSave->click();
    ASSERT_TRUE(form().SaveDone);
    const QString name = form().project().Systems[0].Name.text();
    const QStringList saved = TextFile::readLines(path);
    const struct {
        const char* codes;
        const char* quantities;
        const char* read;
        bool kept;
    } cases[] = {
        {"2301005;2500027", "1;0,5", "1;0,5", true},
        {"2301005;2301005;2301005", "2;1,5;0.5", "2;1,5;0,5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantities);
        QStringList lines = saved;  // one system: its options, then its three report texts, end the file
        const qsizetype codes = lines.size() - 6;
        lines[codes] = QString::fromLatin1(c.codes);
        lines[codes + 1] = QString::fromLatin1(c.quantities);
        lines[codes + 2] = QStringLiteral("412,8");
        TextFile::writeLines(path, lines);
        MessageBoxRecorder boxes;
        form().TOpen(path);
        const QStringList unpriced{
            ProjectMessages::optionsKeptAsRead({ProjectMessages::unpricedOptionsLine(name, {"2500027"})})};
        EXPECT_EQ(MessageTexts(boxes), c.kept ? unpriced : QStringList());
        ASSERT_EQ(form().project().Systems.size(), 1u);
        const TSystema& system = form().project().Systems[0];
        EXPECT_EQ(system.OptQuantities, QString::fromLatin1(c.read));
        if (c.kept)
            EXPECT_EQ(system.OptTotal, 412.8);
        else
            EXPECT_TRUE(system.OptTotal > 0 && system.OptTotal != 412.8) << system.OptTotal;
    }
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickProjectFilesTest, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace

