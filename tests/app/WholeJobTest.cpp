// A whole job through the main window of each edition, as a dealer does it, with the slips of a
// new user along the way (a point for a decimal comma, a pasted value, an emptied field, a Cancel,
// deleting what was just added, switching systems). After every step the window takes input and the pages in front show the
// current project and system only; the saved project comes back from its file as it was.
#include "PlannerProject.h"
#include "QtPrinters.h"
#include "ProgramFolder.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "documents/ui/ReportsTab.h"
#include "heatgain/ui/HeatGainTab.h"
#include "piping/ui/PipingPage.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "quick/messages.h"
#include "quick/ui/QuickPageSwitch.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/messages.h"
#include "selection/ui/InformationTab.h"
#include "selection/ui/OptionsTab.h"
#include "selection/ui/SelectionTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The Open button keeps the option lists a file holds, as opening from the command line does.
constexpr bool openButtonKeepsOptionLists = true;

const TSystema* currentSystem(TForm1& form)
{
    const int s = form.selection().CurSys;
    const TSystemas& systems = form.project().Systems;
    return s >= 0 && std::size_t(s) < systems.size() ? &systems[std::size_t(s)] : nullptr;
}

// The systems tree shows the system with its outdoor unit and as many nodes below it as it has
// rooms (planner) or units (quick editions).
void expectTreeOf(const QTreeWidget& tree, const TSystema& system, int childNodes)
{
    if (tree.topLevelItemCount() == 0)
        return;  // not built yet on this page
    const QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_EQ(root->text(0), system.Name.text());
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(0),
              system.OutdoorModel.isEmpty() ? SelectionMessages::NoOutdoorNode : system.OutdoorModel.text());
    EXPECT_EQ(root->child(0)->childCount(), childNodes);
}

// The systems list is empty (not set up yet) or names every system with the current one chosen.
void expectSystemsListOf(const QComboBox& list, const Project& project, const TSystema& current)
{
    if (list.count() == 0)
        return;
    ASSERT_EQ(list.count(), int(project.Systems.size()));
    for (int k = 0; k < list.count(); ++k)
        EXPECT_EQ(list.itemText(k), project.Systems[std::size_t(k)].Name.text());
    EXPECT_EQ(list.currentText(), current.Name.text());
}

bool hasScheme(const TSystema& system)
{
    return system.UnitCount > 0 && !system.OutdoorModel.isEmpty();
}

// The scheme page names the current system and shows no picture unless the system has a scheme;
// the options page lists the current system.
void expectSchemeAndOptionsPages(TForm1& form, QWidget* page, QWidget* schemePage, QWidget* optionsPage,
                                 const QString& schemeCaption, const TSystema& system)
{
    if (page == schemePage) {
        EXPECT_TRUE(schemeCaption.startsWith(system.Name.text())) << schemeCaption.toStdString();
        if (!hasScheme(system)) {
            EXPECT_TRUE(form.pipingPage()->picture().isNull());
        }
    }
    if (page == optionsPage && form.optionsTab()->Tr3->topLevelItemCount() > 0) {
        EXPECT_EQ(form.optionsTab()->Tr3->topLevelItem(0)->text(0), system.Name.text());
    }
}

// After every step of the planner's job.
void ExpectPlannerShowsTheCurrentSystem(TForm1& form)
{
    ExpectWindowUsable(form);
    const SelectionTab& tab = *form.selectionTab();
    const TSystema* system = currentSystem(form);
    if (!system) {
        EXPECT_EQ(tab.Tr->topLevelItemCount(), 0);
        EXPECT_EQ(tab.ComboBox1->count(), 0);
        return;
    }
    expectSystemsListOf(*tab.ComboBox1, form.project(), *system);
    expectTreeOf(*tab.Tr, *system, int(system->Slots.size()));
    if (form.PC1->currentWidget() != form.TS2)
        return;
    QWidget* page = form.PC2->currentWidget();
    if (page == form.TS22) {
        const QTreeWidget& all = *form.informationTab()->Tr2;
        ASSERT_EQ(all.topLevelItemCount(), int(form.project().Systems.size()));
        for (int k = 0; k < all.topLevelItemCount(); ++k)
            EXPECT_EQ(all.topLevelItem(k)->text(0), form.project().Systems[std::size_t(k)].Name.text());
    }
    expectSchemeAndOptionsPages(form, page, form.TS23, form.TS24, tab.Label46->text(), *system);
}

// After every step of a quick edition's job.
void ExpectQuickShowsTheCurrentSystem(TForm1& form)
{
    ExpectWindowUsable(form);
    const QuickSelectionTab& tab = *form.quickSelectionTab();
    const TSystema* system = currentSystem(form);
    if (!system) {
        EXPECT_EQ(tab.Tr->topLevelItemCount(), 0);
        EXPECT_EQ(tab.ComboBox1->count(), 0);
        return;
    }
    expectSystemsListOf(*tab.ComboBox1, form.project(), *system);
    expectTreeOf(*tab.Tr, *system, int(system->Blocks.size()));
    EXPECT_EQ(tab.Edit5->text(), form.numbers().toText(system->IndoorTemp));
    EXPECT_EQ(tab.Edit4->text(), form.numbers().toText(system->OutdoorTemp));
    expectSchemeAndOptionsPages(form, form.PC2->currentWidget(), form.TS23, form.TS24,
                                form.quickPageSwitch()->Label46->text(), *system);
}

// Types into a field key by key and presses Enter, as the keyboard does.
void typeAndEnter(QLineEdit* edit, const QString& text)
{
    TypeInto(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void choose(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Reals as the file keeps them: 15 significant digits.
QString asWritten(double value)
{
    return NumberFormat(QLatin1Char(',')).toText(value);
}

void expectSameRoom(const TRoom& a, const TRoom& b)
{
    SCOPED_TRACE(b.Name.text().toStdString());
    EXPECT_EQ(a.Number, b.Number);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.RoomType, b.RoomType);
    for (auto [x, y] : {std::pair{a.Area, b.Area}, {a.Height, b.Height}, {a.RoomTemp, b.RoomTemp},
                        {a.OutdoorTemp, b.OutdoorTemp}, {a.EquipmentGain, b.EquipmentGain},
                        {a.LightingGain, b.LightingGain}, {a.LoadK1, b.LoadK1}, {a.LoadK2, b.LoadK2},
                        {a.LoadK3, b.LoadK3}, {a.LoadK4, b.LoadK4}, {a.LoadK5, b.LoadK5}, {a.LoadK6, b.LoadK6}})
        EXPECT_EQ(asWritten(x), asWritten(y));
    EXPECT_EQ(a.FreshAir, b.FreshAir);
    EXPECT_EQ(a.People, b.People);
    for (std::size_t w = 0; w < 4; ++w) {
        EXPECT_EQ(asWritten(a.Walls[w].Length), asWritten(b.Walls[w].Length)) << "wall " << w + 1;
        EXPECT_EQ(asWritten(a.Walls[w].GlazingArea), asWritten(b.Walls[w].GlazingArea)) << "wall " << w + 1;
        EXPECT_EQ(a.Walls[w].Orientation, b.Walls[w].Orientation) << "wall " << w + 1;
        EXPECT_EQ(a.Walls[w].Kind, b.Walls[w].Kind) << "wall " << w + 1;
        EXPECT_EQ(a.Walls[w].Blinds, b.Walls[w].Blinds) << "wall " << w + 1;
        EXPECT_EQ(a.Walls[w].NeighbourCooled, b.Walls[w].NeighbourCooled) << "wall " << w + 1;
    }
    EXPECT_TRUE(a.Outline1 == b.Outline1 && a.Outline2 == b.Outline2 && a.Outline3 == b.Outline3);
    EXPECT_TRUE(a.PlanMarks1 == b.PlanMarks1 && a.PlanMarks2 == b.PlanMarks2 && a.PlanMarks3 == b.PlanMarks3);
    EXPECT_EQ(a.PlanState, b.PlanState);
    EXPECT_EQ(a.TotalGain, b.TotalGain);
    EXPECT_EQ(a.SensibleGain, b.SensibleGain);
}

// The saved project and the one read back hold the same records: every room, and every system
// with its rooms or units, outdoor unit and limits, piping, options and texts.
void expectSameProject(const Project& read, const Project& saved, bool optionsKept)
{
    ASSERT_EQ(read.Rooms.size(), saved.Rooms.size());
    for (std::size_t k = 0; k < saved.Rooms.size(); ++k)
        expectSameRoom(read.Rooms[k], saved.Rooms[k]);
    EXPECT_EQ(read.City, saved.City);
    ExpectSameSystems(read, saved, [optionsKept](const TSystema& a, const TSystema& b) {
        SCOPED_TRACE(b.Name.text().toStdString());
        EXPECT_EQ(a.SysType, b.SysType);
        EXPECT_EQ(a.Series, b.Series);
        EXPECT_EQ(a.IndexSum, b.IndexSum);
        EXPECT_EQ(a.SysPrice, b.SysPrice);
        EXPECT_EQ(a.CalcEnabled, b.CalcEnabled);
        EXPECT_EQ(a.IndoorTemp, b.IndoorTemp);
        EXPECT_EQ(a.OutdoorTemp, b.OutdoorTemp);
        EXPECT_EQ(a.HumidityPct, b.HumidityPct);
        ASSERT_NO_FATAL_FAILURE(ExpectSameUnits(a, b));
        for (std::size_t m = 0; m < b.Blocks.size(); ++m)
            EXPECT_EQ(a.Blocks[m].RequiredCap, b.Blocks[m].RequiredCap);
        EXPECT_EQ(a.RowSlot, b.RowSlot);
        EXPECT_TRUE(a.Links == b.Links);
        EXPECT_TRUE(a.HLengths == b.HLengths);
        EXPECT_TRUE(a.VLengths == b.VLengths);
        if (optionsKept) {
            EXPECT_EQ(a.OptCodes, b.OptCodes);
            EXPECT_EQ(a.OptQuantities, b.OptQuantities);
        }
        EXPECT_EQ(a.ProjectText, b.ProjectText);
        EXPECT_EQ(a.CustomerText, b.CustomerText);
        EXPECT_EQ(a.ExecutorText, b.ExecutorText);
    });
}

// ---- the planner ---------------------------------------------------------------------------

class PlannerJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes_.setDefaultAnswer(MessageAnswer::Ok);
        ShowMainWindow(form());
    }

    TForm1& form() { return *windows_.Form1; }
    HeatGainTab& heat() { return *form().heatGainTab(); }
    SelectionTab& units() { return *form().selectionTab(); }
    const TSystema& system(int s) { return form().project().Systems[std::size_t(s)]; }
    QPushButton* button(const QString& name) { return form().TS21->findChild<QPushButton*>(name); }
    void checkViews(const char* step)
    {
        SCOPED_TRACE(step);
        ExpectPlannerShowsTheCurrentSystem(form());
    }

    void showSystem(int s)
    {
        ClickTab(form(), *form().PC2, 0);
        units().ComboBox1->setCurrentIndex(s);
        emit units().ComboBox1->activated(s);
        checkViews("system shown");
    }

    void showSelectionPage(int page)
    {
        ClickTab(form(), *form().PC2, page);  // on the scheme page, once it is drawn
        checkViews("selection page");
    }

    // Presses "Удалить" on a node of the tree.
    void deleteNode(int treeNode)
    {
        SelectPlannerTreeNode(form(), treeNode);
        units().Button3->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return form().isEnabled(); }));
        checkViews("deletion");
    }

    ProgramFolder folder_{Edition::planner()};
    QTemporaryDir out_;
    MessageBoxRecorder boxes_;
    FileDialogRecorder dialogs_;
    ProgramWindows windows_ = CreateProgramWindows(Edition::planner(), folder_.environment());
};

TEST_F(PlannerJob, RoomsSystemsPipingOptionsReportsAndTheFileBack)
{
    // Four offices; the first with a window on its outer wall typed with a point, the second
    // with one typed with a comma; then the city, which calculates every room again.
    AddPlannerRooms(form(), {QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("15"), QStringLiteral("12")});
    heat().selectRoomRow(1);
    typeAndEnter(heat().Eost[0], QStringLiteral("3.5"));
    choose(heat().Eort[0], QStringLiteral("Ю"));
    heat().selectRoomRow(2);
    typeAndEnter(heat().Eost[0], QStringLiteral("2,4"));
    EXPECT_EQ(form().project().Rooms[0].Walls[0].GlazingArea, 3.5);
    EXPECT_EQ(form().project().Rooms[1].Walls[0].GlazingArea, 2.4);
    // The third room's equipment typed on the Russian layout: 'ю' on the key of '.'.
    heat().selectRoomRow(3);
    typeAndEnter(heat().EQeq, QStringLiteral("1ю2"));
    EXPECT_EQ(form().project().Rooms[2].EquipmentGain, 1200);
    // The fourth room's area pasted.
    heat().selectRoomRow(4);
    QApplication::clipboard()->setText(QStringLiteral("12.5"));  // with a point for the comma
    heat().PlPom->setFocus();
    heat().PlPom->selectAll();
    heat().PlPom->paste();  // what Ctrl+V and the context menu's paste do
    QTest::keyClick(heat().PlPom, Qt::Key_Return);
    EXPECT_EQ(form().project().Rooms[3].Area, 12.5);
    // The first room's area emptied by mistake: the field shows its area again, which stays.
    heat().selectRoomRow(1);
    typeAndEnter(heat().PlPom, QString());
    EXPECT_EQ(form().project().Rooms[0].Area, 20);
    EXPECT_EQ(heat().PlPom->text(), QStringLiteral("20"));
    const std::int32_t gainBefore = form().project().Rooms[0].TotalGain;
    choose(heat().City, QStringLiteral("Казань"));
    EXPECT_NE(form().project().Rooms[0].TotalGain, gainBefore);
    checkViews("rooms and city");

    // Two systems: rooms 1 and 2 with two units each, room 3 with two smaller ones.
    ClickTab(form(), *form().PC1, 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form().project().Systems.empty() && form().isEnabled(); }));
    checkViews("first system made");
    for (int room = 0; room < 2; ++room) {
        button(QStringLiteral("Dob1"))->click();
        AddPlannerUnits(form(), 2, QStringLiteral("36"));
        checkViews("room with units");
    }
    ChoosePlannerOutdoorUnit(form());
    ASSERT_FALSE(system(0).OutdoorModel.isEmpty());
    checkViews("first outdoor unit");
    units().Button1->click();
    ASSERT_EQ(form().project().Systems.size(), 2u);
    button(QStringLiteral("Dob1"))->click();
    AddPlannerUnits(form(), 2, QStringLiteral("28"));
    ChoosePlannerOutdoorUnit(form());
    ASSERT_FALSE(system(1).OutdoorModel.isEmpty());
    checkViews("second system");

    // Slips: a unit added and deleted again, a room placed and taken out again, a third system
    // made and deleted again (the last one).
    showSystem(0);
    SelectPlannerTreeNode(form(), system(0).Slots[0].TreeNode);
    AddPlannerUnits(form(), 1, QStringLiteral("28"));
    ASSERT_EQ(system(0).UnitCount, 5);
    deleteNode(system(0).Slots[0].Blocks[2].TreeNode);
    EXPECT_EQ(system(0).UnitCount, 4);
    button(QStringLiteral("Dob1"))->click();
    ASSERT_EQ(system(0).Slots.size(), 3u);
    deleteNode(system(0).Slots[2].TreeNode);
    EXPECT_EQ(system(0).Slots.size(), 2u);
    units().Button1->click();
    ASSERT_EQ(form().project().Systems.size(), 3u);
    button(QStringLiteral("Dob1"))->click();
    checkViews("third system with its room");
    deleteNode(system(2).TreeNode);
    ASSERT_EQ(form().project().Systems.size(), 2u);
    EXPECT_EQ(form().selection().CurSys, 1);

    // The first system calculated, a length on its scheme, an option quantity saved.
    showSystem(0);
    units().CheckBox1->click();
    EXPECT_EQ(system(0).CalcEnabled, 1);
    checkViews("first system calculated");
    showSelectionPage(2);
    TypeFirstPipeLength(form(), QStringLiteral("5,5"));
    const auto firstRow = system(0).HLengths[0];
    EXPECT_NE(std::find(firstRow.begin(), firstRow.end(), 5.5), firstRow.end());
    showSelectionPage(3);
    QString code;
    TypeOptionQuantity(*form().optionsTab(), QStringLiteral("3"), &code);
    showSelectionPage(1);  // leaving the options page stores them
    EXPECT_TRUE(system(0).OptCodes.split(QLatin1Char(';')).contains(code));
    showSystem(1);
    showSelectionPage(2);
    showSelectionPage(3);
    showSelectionPage(0);

    // The reports: the document written under the name chosen.
    ClickTab(form(), *form().PC1, 2);
    checkViews("reports page");
    ReportsTab& reports = *form().reportsTab();
    const QString document = out_.filePath(QStringLiteral("Предложение"));
    dialogs_.queueAnswer(document);
    reports.Button2->click();
    EXPECT_TRUE(QFile::exists(document + QStringLiteral(".docx")));
    checkViews("report written");

    // Save: cancelled once, then under a name; New; Open.
    dialogs_.queueAnswer(std::nullopt);
    form().TButSave->click();
    EXPECT_TRUE(form().ProjectName.isEmpty());
    const QString path = out_.filePath(QStringLiteral("Офис.ppo"));
    dialogs_.queueAnswer(path);
    form().TButSave->click();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(form().ProjectName, QStringLiteral("Офис"));
    const Project saved = form().project();
    const auto before = boxes_.records().size();
    form().TButNew->click();
    EXPECT_EQ(boxes_.records().size(), before) << MessageTexts(boxes_, before).join('\n').toStdString();
    EXPECT_TRUE(form().project().Systems.empty());
    EXPECT_TRUE(form().project().Rooms.empty());
    checkViews("new project");
    dialogs_.queueAnswer(path);
    form().TButOpen->click();
    checkViews("opened project");
    expectSameProject(form().project(), saved, openButtonKeepsOptionLists);
    ClickTab(form(), *form().PC1, 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form().isEnabled(); }));
    checkViews("selection of the opened project");
    showSelectionPage(2);
    showSelectionPage(3);
    showSelectionPage(1);
    showSelectionPage(0);
}

// ---- the quick editions -------------------------------------------------------------------

class QuickJob : public QuickWindowTest {
protected:
    void checkViews(const char* step)
    {
        SCOPED_TRACE(step);
        ExpectQuickShowsTheCurrentSystem(form());
    }

    void showQuickPage(int index)
    {
        showPage(index);
        checkViews("page shown");
    }

    // The unit of the model added with the required capacity typed before.
    void addUnit(const char* model, const QString& required)
    {
        TypeInto(page().Edit2, required);
        QTest::qWait(30);
        pressCandidate(QString::fromUtf8(model));
        checkViews("unit added");
    }

    void deleteNode(int treeNode)
    {
        page().selectNode(treeNode);
        page().Button3->click();
        checkViews("deletion");
    }

    QTemporaryDir out_;
    FileDialogRecorder dialogs_;
};

TEST_P(QuickJob, ConditionsUnitsPipingOptionsOrdersAndTheFileBack)
{
    const QuickEdition& e = GetParam();
    const TSystemas& all = systems();
    checkViews("start");

    // Conditions, two units with the capacities they must deliver, the outdoor unit.
    for (QLineEdit* edit : {page().Edit5, page().Edit17}) {
        TypeInto(edit, edit == page().Edit5 ? QStringLiteral("26") : QStringLiteral("45"));
        QTest::qWait(30);
    }
    page().Edit4->setFocus();
    // The humidity is taken by a short timer, which a busy machine may run late.
    ASSERT_TRUE(QTest::qWaitFor([&] { return all[0].HumidityPct == 45; }));
    ASSERT_EQ(all[0].IndoorTemp, 26);
    // The outdoor temperature emptied by mistake is refused with its range; it stays.
    const auto messagesBefore = boxes_.records().size();
    TypeInto(page().Edit4, QString());
    page().Edit5->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes_.records().size() > messagesBefore; }));
    EXPECT_EQ(MessageTexts(boxes_, messagesBefore), QStringList{QuickMessages::OutdoorTempRange});
    EXPECT_EQ(all[0].OutdoorTemp, 30);
    checkViews("conditions");
    addUnit(e.unit1, QStringLiteral("5000"));
    addUnit(e.unit2, QStringLiteral("6500"));
    ASSERT_EQ(all[0].Blocks.size(), 2u);
    EXPECT_EQ(all[0].Blocks[0].RequiredCap, 5000);
    EXPECT_EQ(all[0].Blocks[1].RequiredCap, 6500);
    chooseOutdoor();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page().Timer3->isActive(); }));
    EXPECT_EQ(all[0].OutdoorModel.text(), QString::fromUtf8(e.outdoor));
    EXPECT_EQ(page().Label100->text(), QuickMessages::Operable);
    checkViews("outdoor unit");

    // Slips: a unit added and deleted again; a second system, switched to and from, deleted
    // again (the last one).
    pressCandidate(QString::fromUtf8(e.unit1));
    ASSERT_EQ(all[0].Blocks.size(), 3u);
    deleteNode(all[0].Blocks[2].TreeNode);
    EXPECT_EQ(all[0].Blocks.size(), 2u);
    page().Button1->click();
    ASSERT_EQ(all.size(), 2u);
    pressCandidate(QString::fromUtf8(e.unit1));
    checkViews("second system");
    for (int s : {0, 1}) {
        page().ComboBox1->setCurrentIndex(s);
        emit page().ComboBox1->activated(s);
        checkViews("system switched");
    }
    boxes_.queueAnswer(MessageAnswer::Yes);  // the system holds a unit: delete it all the same
    deleteNode(all[1].TreeNode);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].IndoorTemp, 26);

    // A length on the scheme, an option quantity kept.
    showQuickPage(1);
    TypeFirstPipeLength(form(), QStringLiteral("4,5"));
    const auto firstRow = all[0].HLengths[0];
    EXPECT_NE(std::find(firstRow.begin(), firstRow.end(), 4.5), firstRow.end());
    // The same pipe typed over on the Russian layout: 'б' on the key of ','.
    typeAndEnter(OpenFirstPipeLength(form()), QStringLiteral("5б5"));
    const auto typedOver = all[0].HLengths[0];
    EXPECT_NE(std::find(typedOver.begin(), typedOver.end(), 5.5), typedOver.end());
    checkViews("length typed over");
    showQuickPage(2);
    QString code;
    TypeOptionQuantity(*form().optionsTab(), QStringLiteral("2"), &code);
    showQuickPage(3);  // leaving the options page stores them
    EXPECT_TRUE(all[0].OptCodes.split(QLatin1Char(';')).contains(code));

    // The document and the Excel order, written under the names chosen.
    ReportsTab& reports = *form().reportsTab();
    dialogs_.queueAnswer(out_.filePath(QStringLiteral("Предложение")));
    reports.Button2->click();
    EXPECT_TRUE(QFile::exists(out_.filePath(QStringLiteral("Предложение.docx"))));
    checkViews("document written");
    dialogs_.queueAnswer(out_.filePath(QStringLiteral("Заказ")));
    reports.ktBevelButton4->click();
    EXPECT_TRUE(QFile::exists(out_.filePath(QStringLiteral("Заказ.xlsx"))));
    checkViews("order written");

    // Save, New (a fresh first system), Open.
    const QString path = out_.filePath(QStringLiteral("Офис") + QString::fromLatin1(e.extension));
    dialogs_.queueAnswer(path);
    form().TButSave->click();
    ASSERT_TRUE(QFile::exists(path));
    const Project saved = form().project();
    const auto before = boxes_.records().size();
    form().TButNew->click();
    EXPECT_EQ(boxes_.records().size(), before) << MessageTexts(boxes_, before).join('\n').toStdString();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(all[0].Blocks.empty());
    checkViews("new project");
    dialogs_.queueAnswer(path);
    form().TButOpen->click();
    QTest::qWait(30);
    checkViews("opened project");
    expectSameProject(form().project(), saved, openButtonKeepsOptionLists);
    for (int index : {1, 2, 3, 0})
        showQuickPage(index);
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickJob, ::testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
