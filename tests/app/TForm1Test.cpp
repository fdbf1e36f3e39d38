#include "PlannerProject.h"
#include "ProgramFolder.h"
#include "TestPaths.h"
#include "WindowTestHelpers.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "app/messages.h"
#include "heatgain/ui/HeatGainTab.h"
#include "selection/OptionLists.h"
#include "selection/ui/OptionsTab.h"
#include "selection/ui/SelectionTab.h"
#include "heatgain/messages.h"
#include "platform/Edition.h"
#include "platform/InstanceGuard.h"
#include "platform/TextFile.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

struct EditionCase {
    const Edition& edition;
    const char* caption;
    QStringList pages;  // object names of the main page control's pages, then the selection's
};

const EditionCase editionCases[] = {
    {Edition::planner(), "QT MAX Planner", {"TS1", "TS2", "TabSheet2", "TS21", "TS22", "TS23", "TS24"}},
    {Edition::peloraQuick(), "Pelora Quick", {"TS21", "TS23", "TS24", "TabSheet1"}},
    {Edition::qtmaxQuick(), "QT MAX Quick", {"TS21", "TS23", "TS24", "TabSheet1"}},
};

QStringList pageNames(const TForm1& form)
{
    QStringList names;
    for (QTabWidget* tabs : {form.PC1, form.PC2}) {
        for (int i = 0; tabs && i < tabs->count(); ++i)
            names.append(tabs->widget(i)->objectName());
    }
    return names;
}

// Each program starts on its edition's catalogue under its caption, with its pages and the logo.
TEST(TForm1, StartsOnTheEditionsCatalogueWithItsPages)
{
    for (const auto& c : editionCases) {
        SCOPED_TRACE(c.caption);
        ProgramFolder folder(c.edition);
        MessageBoxRecorder boxes;
        TForm1 form(c.edition, folder.environment());
        EXPECT_TRUE(boxes.records().isEmpty());
        EXPECT_EQ(form.startupOutcome(), StartupOutcome::Run);
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.caption));
        ASSERT_NE(form.catalogue(), nullptr);
        EXPECT_EQ(QDir::cleanPath(form.catalogue()->path()), folder.path(c.edition.catalogueFile));
        EXPECT_FALSE(form.catalogue()->tables.IndoorModels.empty());
        EXPECT_FALSE(form.catalogue()->tables.OutdoorPerfs.empty());
        EXPECT_EQ(pageNames(form), c.pages);
        // The planner builds its heat-gain tab on the first page.
        EXPECT_EQ(form.heatGainTab() != nullptr, !c.edition.isQuick());
        EXPECT_EQ(form.findChild<QTableWidget*>("SPom") != nullptr, !c.edition.isQuick());
        EXPECT_EQ((form.PC1 ? form.PC1 : form.PC2)->currentIndex(), 0);
        EXPECT_FALSE(form.Image5->pixmap().isNull());
        EXPECT_EQ(form.size(), QSize(1013, 753));
    }
}

TEST(TForm1, LogoPathComesFromTheSettingsFilesFirstLine)
{
    ProgramFolder folder(Edition::planner());
    const TForm1 form(Edition::planner(), folder.environment());
    EXPECT_EQ(form.LogoPath, folder.path("Bmp/VORMAK.bmp"));
    // The first start copies the settings file into the user's data folder.
    EXPECT_TRUE(QFile::exists(QDir(folder.dataDir()).filePath("ppo.ini")));

    ProgramFolder own(Edition::qtmaxQuick(), "/somewhere/logo.bmp");
    MessageBoxRecorder boxes;
    const TForm1 quick(Edition::qtmaxQuick(), own.environment());
    EXPECT_EQ(quick.LogoPath, "/somewhere/logo.bmp");
    EXPECT_EQ(MessageTexts(boxes), QStringList{AppMessages::logoUnreadable("/somewhere/logo.bmp")});
}

// A logo that cannot be read (missing, or not a picture) is reported and the start goes on
// without it: every page is built and a system can be made.
TEST(TForm1, AnUnreadableLogoIsReportedAndTheStartGoesOn)
{
    for (const auto& c : editionCases) {
        // A file that is missing, and one that is not a picture.
        for (const QString& logo : {QStringLiteral("Bmp/missing.bmp"), c.edition.helpFile}) {
            SCOPED_TRACE(std::string(c.caption) + " / " + logo.toStdString());
            ProgramFolder folder(c.edition);
            const QString path = folder.path(logo);
            TextFile::writeLines(folder.path(c.edition.settingsFile), {path, QString()});
            MessageBoxRecorder boxes;
            boxes.setDefaultAnswer(MessageAnswer::Ok);
            const ProgramWindows windows = CreateProgramWindows(c.edition, folder.environment());
            TForm1& form = *windows.Form1;
            ASSERT_GE(boxes.records().size(), 1);
            EXPECT_EQ(boxes.records()[0].kind, MessageKind::Error);
            EXPECT_EQ(boxes.records()[0].text, AppMessages::logoUnreadable(path));
            EXPECT_TRUE(windows.shouldRun());
            EXPECT_TRUE(form.Image5->pixmap().isNull());
            EXPECT_EQ(pageNames(form), c.pages);
            ASSERT_NE(form.reportsTab(), nullptr);
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            if (c.edition.isQuick()) {
                // The start makes the project's first system.
                EXPECT_TRUE(QTest::qWaitFor([&form] { return form.project().Systems.size() == 1; }));
                continue;
            }
            ASSERT_NE(form.heatGainTab(), nullptr);
            MakePlannerSystem(form, {QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28"));
            EXPECT_EQ(form.project().Systems.size(), 1u);
            EXPECT_FALSE(form.project().Systems[0].OutdoorModel.isEmpty());
        }
    }
}

// A start-up step that fails otherwise gives its message and the program ends after it: no
// window is shown without its catalogue and pages.
TEST(TForm1, AMissingSettingsFileStopsTheStartWithItsMessage)
{
    ProgramFolder folder(Edition::peloraQuick());
    folder.removeSettingsFile();
    MessageBoxRecorder boxes;
    const ProgramWindows windows = CreateProgramWindows(Edition::peloraQuick(), folder.environment());
    ASSERT_EQ(boxes.records().size(), 1);
    EXPECT_EQ(boxes.records()[0].kind, MessageKind::Error);
    EXPECT_TRUE(boxes.records()[0].text.contains("ppq.ini"));
    EXPECT_EQ(windows.Form1->catalogue(), nullptr);
    EXPECT_EQ(windows.Form1->startupOutcome(), StartupOutcome::Quit);
    EXPECT_FALSE(windows.shouldRun());
}

// A damaged Access catalogue that would end the program inside the reading library (a usage
// map naming a page beyond the file) gives its message instead, and the program ends after it.
TEST(TForm1, ADamagedAccessCatalogueStopsTheStartWithItsMessage)
{
    ProgramFolder folder(Edition::planner());
    const QString catalogue = folder.path(Edition::planner().catalogueFile);
    ASSERT_TRUE(QFile::remove(catalogue));
    ASSERT_TRUE(QFile::copy(TestPaths::fixture(QStringLiteral("mdb/damaged/map-page-outside-file.mdb")), catalogue));
    MessageBoxRecorder boxes;
    const TForm1 form(Edition::planner(), folder.environment());
    ASSERT_EQ(boxes.records().size(), 1);
    EXPECT_EQ(boxes.records()[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes.records()[0].text,
              QString::fromUtf8("Ошибка при чтении каталога \"%1\": таблица \"DateTest\" повреждена").arg(catalogue));
    EXPECT_EQ(form.catalogue(), nullptr);
    EXPECT_EQ(form.startupOutcome(), StartupOutcome::Quit);
}

TEST(TForm1, ASemicolonDecimalSeparatorShowsTheErrorAndEndsTheProgram)
{
    ProgramFolder folder(Edition::planner());
    folder.writeOwnSettings("");
    StartupEnvironment environment = folder.environment();
    environment.decimalSeparator = QLatin1Char(';');
    MessageBoxRecorder boxes;
    const ProgramWindows windows = CreateProgramWindows(Edition::planner(), environment);
    ASSERT_EQ(boxes.records().size(), 1);
    EXPECT_EQ(boxes.records()[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes.records()[0].text, AppMessages::separatorRefused("help@example.ru"));
    EXPECT_EQ(windows.Form1->startupOutcome(), StartupOutcome::Quit);
    EXPECT_FALSE(windows.shouldRun());
    // The rest of the start-up still ran.
    EXPECT_NE(windows.Form1->catalogue(), nullptr);
}

// A program of the family already running with one of the edition's titles ends the start
// after a message that names it, showing no window; edition 2 registers "Pelora Quick" but looks
// for "PELora Quick".
TEST(TForm1, ARunningProgramWithAGuardTitleEndsTheStartWithAMessage)
{
    const struct {
        const char* running;
        const Edition& starting;
        bool halts;
    } cases[] = {
        {"QT MAX Planner", Edition::planner(), true},   {"QT MAX Quick", Edition::planner(), true},
        {"QT MAX Planner", Edition::qtmaxQuick(), true}, {"Tarif_mod", Edition::peloraQuick(), true},
        {"PELora Quick", Edition::peloraQuick(), true},  {"Pelora Quick", Edition::peloraQuick(), false},
        {"Pelora Quick", Edition::planner(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.running) + " / " + c.starting.applicationTitle.toStdString());
        const QString scope = QUuid::createUuid().toString();
        InstanceGuard running(scope), starting(scope);
        ASSERT_TRUE(running.registerTitle(c.running));
        ProgramFolder folder(c.starting);
        StartupEnvironment environment = folder.environment();
        environment.guard = &starting;
        MessageBoxRecorder boxes;
        const ProgramWindows windows = CreateProgramWindows(c.starting, environment);
        if (c.halts) {
            ASSERT_EQ(boxes.records().size(), 1);
            EXPECT_EQ(boxes.records()[0].kind, MessageKind::Information);
            EXPECT_EQ(boxes.records()[0].text, AppMessages::alreadyRunning(QString::fromLatin1(c.running)));
        } else {
            EXPECT_TRUE(boxes.records().isEmpty());
        }
        EXPECT_EQ(windows.shouldRun(), !c.halts);
        EXPECT_EQ(windows.Form5 == nullptr, c.halts);
        EXPECT_EQ(windows.Form1->isVisible(), false);
        // A start that goes on has registered its own title in the same step, unless a running
        // copy holds it.
        EXPECT_EQ(starting.registered(), !c.halts && c.starting.applicationTitle != QLatin1String(c.running));
    }
}

TEST(TForm1, ScreenResolutionSetsTheFontCorrectionAndWarnsWhenNot96Dpi)
{
    ProgramFolder folder(Edition::planner());
    for (int dpi : {96, 120}) {
        StartupEnvironment environment = folder.environment();
        environment.screenDpi = dpi;
        MessageBoxRecorder boxes;
        const TForm1 form(Edition::planner(), environment);
        EXPECT_EQ(form.FontCorrection, dpi == 120 ? 2 : 0);
        if (dpi == 96) {
            EXPECT_TRUE(boxes.records().isEmpty());
            continue;
        }
        ASSERT_EQ(boxes.records().size(), 1);
        EXPECT_EQ(boxes.records()[0].kind, MessageKind::Warning);
        EXPECT_EQ(boxes.records()[0].text, AppMessages::largeFontWarning);
        EXPECT_NE(form.catalogue(), nullptr);  // the start goes on
    }
}

TEST(TForm1, ArmsTheOneShotTimersForTheCommandLineOrTheFirstQuickSystem)
{
    for (const auto& c : editionCases) {
        SCOPED_TRACE(c.caption);
        ProgramFolder folder(c.edition);
        const TForm1 plain(c.edition, folder.environment());
        EXPECT_FALSE(plain.Timer2->isActive());
        EXPECT_EQ(plain.DelBut->isActive(), c.edition.isQuick());

        StartupEnvironment withFile = folder.environment();
        withFile.arguments = {"project.ppo"};
        const TForm1 opening(c.edition, withFile);
        EXPECT_TRUE(opening.Timer2->isActive());
        EXPECT_EQ(opening.Timer2->interval(), 50);
        EXPECT_FALSE(opening.DelBut->isActive());
    }
}

TEST(TForm1, QuickEditionsSetUpTheCandidateGridAndThePlannedLoads)
{
    ProgramFolder folder(Edition::peloraQuick());
    const TForm1 form(Edition::peloraQuick(), folder.environment());
    const QStringList headers = {" №", "Тип", "Модель", "Индекс", "Холодопр.(полн/явн)", "Цена, у.е.", ""};
    const int widths[] = {50, 160, 120, 60, 120, 70, 78};  // the unit page widens the button column
    ASSERT_EQ(form.Ob->rowCount(), 1);  // the header and one data row
    ASSERT_EQ(form.Ob->columnCount(), 7);
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(form.Ob->horizontalHeaderItem(column)->text(), headers[column]);
        EXPECT_EQ(form.Ob->columnWidth(column), widths[column]);
    }
    ASSERT_EQ(form.ComboBox6->count(), 9);
    EXPECT_EQ(form.ComboBox6->itemText(0), "50");
    EXPECT_EQ(form.ComboBox6->itemText(8), "130");
    EXPECT_EQ(form.ComboBox6->currentText(), "120");
}

class ShownForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>(Edition::planner(), folder.environment());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void resizeTo(int width, int height)
    {
        form->resize(width, height);
        QCoreApplication::processEvents();
    }

    ProgramFolder folder{Edition::planner()};
    std::unique_ptr<TForm1> form;
};

// The start size 1013 x 753 is the outer size, frame included: the client area gives the
// frame's room, and the pages and the status bar fit inside it.
TEST_F(ShownForm, TheStartSizeIncludesTheFrame)
{
    const QSize frame = form->frameGeometry().size() - form->size();
    ASSERT_NE(frame, QSize(0, 0)) << "the platform gives the window no frame";
    EXPECT_EQ(form->frameGeometry().size(), QSize(1013, 753));
    EXPECT_EQ(form->StartWidth, 1013);
    EXPECT_EQ(form->StartHeight, 753);
    EXPECT_EQ(form->StatusBar1->geometry().bottom(), form->height() - 1);
    EXPECT_LE(form->centralWidget()->geometry().bottom(), form->StatusBar1->geometry().top());
    EXPECT_LE(form->PC1->geometry().bottom(), form->centralWidget()->height() - 1);
    EXPECT_LE(form->PC1->geometry().right(), form->centralWidget()->width() - 1);
}

TEST_F(ShownForm, ResizingBelowTheStartSizeSnapsBackWithTheMessageOnce)
{
    MessageBoxRecorder boxes;
    const QSize start = form->size();
    resizeTo(900, 700);
    EXPECT_EQ(form->size(), start);
    EXPECT_EQ(form->frameGeometry().size(), QSize(1013, 753));
    EXPECT_EQ(form->ResizeRatioX, 1.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.records().isEmpty(); }));
    ASSERT_EQ(boxes.records().size(), 1);
    EXPECT_EQ(boxes.records()[0].kind, MessageKind::Information);
    EXPECT_EQ(boxes.records()[0].text, AppMessages::tooSmall);
    EXPECT_FALSE(form->TimerR->isActive());
}

// Wider by 10 %: widths and lefts of the page controls and the scheme follow, heights stay.
TEST_F(ShownForm, EnlargingScalesThePageControlsInProportion)
{
    const QRect pc1 = form->PC1->geometry(), pc2 = form->PC2->geometry(), scheme = form->ScrollBox1->geometry();
    const QSize start = form->size();
    const int wider = qRound(start.width() * 1.1);
    resizeTo(wider, start.height());
    ASSERT_EQ(form->size(), QSize(wider, start.height()));
    EXPECT_EQ(form->PC1->geometry(), QRect(pc1.left(), pc1.top(), wider, pc1.height()));
    EXPECT_EQ(form->PC2->width(), qRound(pc2.width() * double(wider) / start.width()));
    EXPECT_EQ(form->PC2->height(), pc2.height());
    EXPECT_EQ(form->ScrollBox1->x(), qRound(scheme.x() * double(wider) / start.width()));
    EXPECT_EQ(form->ScrollBox1->y(), scheme.y());
    EXPECT_EQ(form->RefWidth, wider);
}

// Rooms given by number, area and type.
TRooms roomsOf(std::initializer_list<std::array<double, 3>> rooms)
{
    TRooms result;
    for (const auto& [number, area, type] : rooms) {
        TRoom room;
        room.Number = int(number);
        room.Area = area;
        room.RoomType = std::uint8_t(type);
        result.push_back(room);
    }
    return result;
}

TEST(TForm1, LeavingTheHeatGainTabNeedsAreaAndTypeForEveryRoom)
{
    ProgramFolder folder(Edition::planner());
    TForm1 form(Edition::planner(), folder.environment());
    form.project().Rooms = roomsOf({{1, 20, 1}, {3, 0, 2}, {5, 12, 0}, {6, 0, 0}});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTabBar* bar = form.PC1->tabBar();
    {
        MessageBoxRecorder boxes;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        EXPECT_EQ(form.PC1->currentIndex(), 0);
        ASSERT_EQ(boxes.records().size(), 2);
        EXPECT_EQ(boxes.records()[0].text, HeatGainMessages::roomWithoutArea(3));
        EXPECT_EQ(boxes.records()[1].text, HeatGainMessages::roomWithoutType(5));
    }
    form.project().Rooms = roomsOf({{1, 20, 1}});
    MessageBoxRecorder boxes;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(form.PC1->currentIndex(), 2);
    EXPECT_TRUE(boxes.records().isEmpty());
}

// A main window whose project has changes; the save succeeds or not as the test says.
class FormWithChanges : public TForm1 {
public:
    using TForm1::TForm1;
    bool saveSucceeds = true;
    int saves = 0;

protected:
    bool projectNeedsSaving() const override { return true; }
    void TButSaveClick() override
    {
        ++saves;
        SaveDone = saveSucceeds;
    }
};

TEST(TForm1, ClosingAsksToSaveChangesAndStaysOpenWhenTheSaveDoesNotHappen)
{
    const struct {
        MessageAnswer answer;
        bool saveSucceeds;
        bool closes;
        int saves;
    } cases[] = {
        {MessageAnswer::Yes, true, true, 1},
        {MessageAnswer::Yes, false, false, 1},
        {MessageAnswer::No, true, true, 0},
        {MessageAnswer::Cancel, true, false, 0},
    };
    ProgramFolder folder(Edition::planner());
    for (const auto& c : cases) {
        FormWithChanges form(Edition::planner(), folder.environment());
        form.saveSucceeds = c.saveSucceeds;
        form.show();
        MessageBoxRecorder boxes;
        boxes.queueAnswer(c.answer);
        EXPECT_EQ(form.close(), c.closes);
        ASSERT_EQ(boxes.records().size(), 1);
        EXPECT_EQ(boxes.records()[0].text, AppMessages::saveChanges);
        EXPECT_EQ(boxes.records()[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(form.saves, c.saves);
        // Closing releases the catalogue tables held in memory.
        EXPECT_EQ(form.catalogue()->tables.IndoorModels.empty(), c.closes);
    }

    TForm1 unchanged(Edition::planner(), folder.environment());
    unchanged.show();
    MessageBoxRecorder boxes;
    EXPECT_TRUE(unchanged.close());
    EXPECT_TRUE(boxes.records().isEmpty());
    // Closing destroys the heat-gain tab's controls.
    EXPECT_EQ(unchanged.findChild<QTableWidget*>("SPom"), nullptr);
    EXPECT_EQ(unchanged.findChild<QLineEdit*>("EditAll"), nullptr);
}

// How the tabs meet: rooms made on the heat-gain tab go into a system on the selection page; a
// room temperature typed in the selection's information panel reaches the room and the
// heat-gain editor; deleting the room on the heat-gain tab takes it out of the systems tree.
TEST(TForm1, TheHeatGainAndSelectionTabsWorkOnOneProject)
{
    ProgramFolder folder(Edition::planner());
    MessageBoxRecorder boxes;
    const ProgramWindows windows = CreateProgramWindows(Edition::planner(), folder.environment());
    TForm1& form = *windows.Form1;
    HeatGainTab& heat = *form.heatGainTab();
    for (const char* area : {"24", "30"}) {
        heat.StartPom->click();
        heat.tPom->setCurrentIndex(0);
        emit heat.tPom->activated(0);
        EnterInto(heat.PlPom, QString::fromLatin1(area));
    }
    form.PC1->setCurrentIndex(1);
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.project().Systems.empty(); }));
    ASSERT_EQ(form.project().Systems.size(), 1u);
    SelectionTab& selection = *form.selectionTab();
    form.TS21->findChild<QPushButton*>("Dob1")->click();
    ASSERT_EQ(form.project().Systems[0].Slots.size(), 1u);

    // The panel's two temperatures refuse letters and signs while typing, as the editor does.
    for (QLineEdit* edit : {selection.Edit4, selection.Edit5}) {
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("2a-x2+"));
        EXPECT_EQ(edit->text(), QStringLiteral("22"));
    }
    emit selection.Edit5->editingFinished();
    EXPECT_EQ(form.project().Rooms[0].RoomTemp, 22);
    EXPECT_EQ(heat.ETr->text(), QStringLiteral("22"));

    form.PC1->setCurrentIndex(0);
    heat.selectRoomRow(1);
    boxes.queueAnswer(MessageAnswer::Yes);
    heat.delPom->click();
    EXPECT_TRUE(form.project().Systems[0].Slots.empty());
    EXPECT_EQ(selection.Tr->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(selection.Tr->topLevelItem(0)->child(0)->childCount(), 0);
    ASSERT_EQ(boxes.records().size(), 1);
}

// Leaving the options page stores its quantities in the current system.
TEST(TForm1, LeavingTheOptionsPageSavesTheOptions)
{
    ProgramFolder folder(Edition::planner());
    MessageBoxRecorder boxes;
    boxes.setDefaultAnswer(MessageAnswer::Ok);
    const ProgramWindows windows = CreateProgramWindows(Edition::planner(), folder.environment());
    TForm1& form = *windows.Form1;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    MakePlannerSystem(form, {QStringLiteral("60")}, 2, QStringLiteral("71"));
    const TSystema& system = form.project().Systems[0];
    form.PC2->setCurrentIndex(3);
    QTableWidget& grid = *form.optionsTab()->StringGrid3;
    int editable = -1;
    for (int row = 0; row < grid.rowCount() && editable < 0; ++row)
        if (grid.item(row, 4) && (grid.item(row, 4)->flags() & Qt::ItemIsEditable))
            editable = row;
    ASSERT_GE(editable, 0);
    grid.item(editable, 4)->setText(QStringLiteral("5"));
    QTabBar* bar = form.PC2->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(form.PC2->currentIndex(), 0);
    EXPECT_FALSE(system.OptCodes.isEmpty());
    EXPECT_EQ(ListItem(system.OptQuantities, editable), QStringLiteral("5"));
}

}  // namespace
