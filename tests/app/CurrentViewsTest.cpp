// The pages show the current project or nothing: never the scheme, the options or the panel of
// a system that is not the current one, and outdoor units the catalogue cannot rate are named.
#include "PlannerProject.h"
#include "ProgramFolder.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "heatgain/ui/HeatGainTab.h"
#include "piping/ui/PipingPage.h"
#include "platform/ui/MessageBox.h"
#include "quick/ui/QuickPageSwitch.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/messages.h"
#include "selection/ui/GridCells.h"
#include "selection/ui/InformationTab.h"
#include "selection/ui/OptionsTab.h"
#include "selection/ui/SelectionTab.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

bool schemeShown(TForm1& form)
{
    return !form.pipingPage()->picture().isNull();
}

// Every cell of the grid is empty.
bool gridEmpty(const QTableWidget& grid)
{
    for (int row = 1; row < GridRowCount(grid); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            if (!GridCell(grid, column, row).isEmpty())
                return false;
    return true;
}

// One system of two offices (20 and 30 m²) with two units of index 36 in each.
class PlannerViews : public PlannerWindowTest {
protected:
    explicit PlannerViews(bool (*prepare)(const ProgramFolder&) = nullptr)
        : PlannerWindowTest({QStringLiteral("20"), QStringLiteral("30")}, 2, QStringLiteral("36"), prepare)
    {
    }

    SelectionTab& page() { return *form().selectionTab(); }

    void showSchemePage()
    {
        form().PC2->setCurrentIndex(2);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form().Pic->isActive(); }, 500) || !schemeShown(form()));
    }
};

// What a page shows: the texts of its fields, grids and trees, by the fields' names.
QStringList pageTexts(const QWidget& page)
{
    QStringList texts;
    for (const QLineEdit* edit : page.findChildren<QLineEdit*>())
        texts << edit->objectName() + QLatin1Char('=') + edit->text();
    for (const QTableWidget* grid : page.findChildren<QTableWidget*>())
        for (int row = 1; row < GridRowCount(*grid); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                texts << GridCell(*grid, column, row);
    for (const QTreeWidget* tree : page.findChildren<QTreeWidget*>())
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
            texts << (*it)->text(0);
    return texts;
}

// A room's value typed on the heat-gain tab and left by a click on the selection's tab is taken,
// with all it changes, before the selection page is set up: the units and information pages show
// the figures they show when the page is left and entered again.
TEST_F(PlannerViews, TheSelectionPagesShowTheSameFiguresWhicheverWayTheyAreReached)
{
    ClickTab(form(), *form().PC1, 0);
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    form().heatGainTab()->selectRoomRow(1);
    const double gain = form().project().Rooms[0].TotalGain;
    TypeInto(form().heatGainTab()->EQeq, QStringLiteral("1,3"));
    ClickTab(form(), *form().PC1, 1);
    ASSERT_NE(form().project().Rooms[0].TotalGain, gain);
    const std::string units = pageTexts(*form().TS21).join('|').toStdString();
    ClickTab(form(), *form().PC2, 1);
    const std::string information = pageTexts(*form().TS22).join('|').toStdString();

    ClickTab(form(), *form().PC2, 0);
    ClickTab(form(), *form().PC1, 0);
    ClickTab(form(), *form().PC1, 1);
    EXPECT_EQ(pageTexts(*form().TS21).join('|').toStdString(), units);
    ClickTab(form(), *form().PC2, 1);
    EXPECT_EQ(pageTexts(*form().TS22).join('|').toStdString(), information);
    ExpectWindowUsable(form());
}

// A second system without units, a computation that fails: the scheme page shows no picture of
// the first system.
TEST_F(PlannerViews, TheSchemePageShowsOnlyTheCurrentSystemsScheme)
{
    showSchemePage();
    ASSERT_TRUE(schemeShown(form()));

    form().PC2->setCurrentIndex(0);
    form().PC1->setCurrentIndex(0);
    AddPlannerRooms(form(), {QStringLiteral("15")});
    form().PC1->setCurrentIndex(1);
    page().Button1->click();
    ASSERT_EQ(form().project().Systems.size(), 2u);
    showSchemePage();
    EXPECT_EQ(page().Label46->text(), QStringLiteral("Система2   - в системе нет прикрепленных внутренних блоков"));
    EXPECT_FALSE(schemeShown(form()));

    form().PC2->setCurrentIndex(0);
    page().ComboBox1->setCurrentIndex(0);
    emit page().ComboBox1->activated(0);
    showSchemePage();
    EXPECT_TRUE(schemeShown(form()));

    form().PC2->setCurrentIndex(0);
    form().catalogue()->tables.Refns.clear();
    form().catalogue()->tables.NewRefns = {};
    const auto before = boxes_.records().size();
    showSchemePage();
    EXPECT_GT(boxes_.records().size(), before);
    EXPECT_FALSE(schemeShown(form()));
}

// The information page's tree shows the chosen node alone bold, red on grey, and every other
// node blue on white: on entering the page, after a click on another node, after another entry.
TEST_F(PlannerViews, TheInformationTreeShowsTheChosenNodeAlone)
{
    ClickTab(form(), *form().PC2, 1);
    QTreeWidget& tree = *form().informationTab()->Tr2;
    const auto expectChosenLookOn = [&tree](const QTreeWidgetItem* chosen) {
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(tree.currentItem(), chosen);
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
            const bool expected = *it == chosen;
            SCOPED_TRACE((*it)->text(0).toStdString());
            EXPECT_EQ((*it)->font(0).bold(), expected);
            EXPECT_EQ((*it)->foreground(0).color(), expected ? QColor(Qt::red) : QColor(Qt::blue));
            EXPECT_EQ((*it)->background(0).color(), expected ? QColor(192, 192, 192) : QColor(Qt::white));
        }
    };
    expectChosenLookOn(tree.currentItem());
    QTreeWidgetItem* unit = tree.topLevelItem(0)->child(0)->child(1)->child(0);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(unit).center());
    expectChosenLookOn(unit);
    const QString unitText = unit->text(0);
    ClickTab(form(), *form().PC2, 0);
    ClickTab(form(), *form().PC2, 1);
    expectChosenLookOn(tree.currentItem());
    EXPECT_EQ(tree.currentItem()->text(0), unitText);
}

// The information tree shows what changed since it was last shown: a unit replaced by another
// model (the same nodes), then a unit more (a node more).
TEST_F(PlannerViews, TheInformationTreeShowsWhatChangedSinceItWasLastShown)
{
    QTreeWidget& tree = *form().informationTab()->Tr2;
    const TSystema& system = form().project().Systems[0];
    // The node texts: the system, its outdoor unit, each room followed by its units' models.
    const auto shown = [&tree] {
        QStringList all;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            all << (*it)->text(0);
        return all;
    };
    const auto expected = [&system](QStringList texts) {
        QStringList all = texts.mid(0, 3);
        for (std::size_t j = 0; j < system.Slots.size(); ++j) {
            if (j > 0)
                all << texts[3 + int(system.Slots[0].Blocks.size())];
            for (const TBlocks& unit : system.Slots[j].Blocks)
                all << unit.Mod;
        }
        return all;
    };
    ClickTab(form(), *form().PC2, 1);
    const QStringList before = shown();
    ASSERT_EQ(before.size(), 8);  // two rooms of two units each

    ClickTab(form(), *form().PC2, 0);
    SelectPlannerTreeNode(form(), system.Slots[0].Blocks[0].TreeNode);
    const QTableWidget& candidates = *page().Ob;
    int row = 1;
    while (row < GridRowCount(candidates) && GridCell(candidates, 3, row) != QStringLiteral("45"))
        ++row;
    ASSERT_LT(row, GridRowCount(candidates));
    form().TS21->findChild<QPushButton*>(QStringLiteral("ZamK%1").arg(row))->click();
    ClickTab(form(), *form().PC2, 1);
    const QStringList replaced = shown();
    EXPECT_NE(replaced, before);
    EXPECT_EQ(replaced, expected(before));

    ClickTab(form(), *form().PC2, 0);
    SelectPlannerTreeNode(form(), system.Slots[1].TreeNode);
    AddPlannerUnits(form(), 1, QStringLiteral("36"));
    ClickTab(form(), *form().PC2, 1);
    EXPECT_EQ(shown().size(), 9);
    EXPECT_EQ(shown(), expected(before));
}

// Outdoor units the catalogue cannot rate (no performance rows; limits that cannot be read) are
// greyed and named in one message for each listing; the others are rated.
class PlannerWithCatalogueFaults : public PlannerViews {
protected:
    PlannerWithCatalogueFaults() : PlannerViews(&damage) {}

    static bool damage(const ProgramFolder& folder)
    {
        const QString name = QStringLiteral("damage");
        bool done = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(folder.path(Edition::planner().catalogueFile));
            QSqlQuery query(db);
            done = db.open() && query.exec(QStringLiteral("DELETE FROM VRVoutSs WHERE [Mod] = 'QTMC-140'"))
                   && query.exec(QStringLiteral("UPDATE VRVoutS SET SIndMax = NULL WHERE [Mod] = 'QTMC-160'"));
        }
        QSqlDatabase::removeDatabase(name);
        return done;
    }
};

TEST_F(PlannerWithCatalogueFaults, OutdoorUnitsTheCatalogueCannotRateAreNamedOncePerListing)
{
    ASSERT_TRUE(prepared_);
    const auto before = boxes_.records().size();
    const int compact = page().ComboBox5->findText(QStringLiteral("QT MAX compact"));
    page().ComboBox5->setCurrentIndex(compact);
    emit page().ComboBox5->activated(compact);
    EXPECT_EQ(MessageTexts(boxes_, before),
              QStringList{SelectionMessages::OutdoorUnitsNotRated({QStringLiteral("QTMC-140")}, {QStringLiteral("QTMC-160")})});
    EXPECT_EQ(boxes_.records()[before].kind, MessageKind::Information);
    for (int row = 1; row <= page().NiceGrid1->rowCount(); ++row) {
        const QString model = GridCell(*page().NiceGrid1, 1, row);
        const int mark = form().TS21->findChild<QPushButton*>(QStringLiteral("Vib%1").arg(row - 1))->property("Tag").toInt();
        const bool fault = model == QStringLiteral("QTMC-140") || model == QStringLiteral("QTMC-160");
        EXPECT_EQ(mark == 5, fault) << model.toStdString();
        EXPECT_EQ(GridCell(*page().NiceGrid1, 3, row).isEmpty(), fault) << model.toStdString();
    }

    page().ComboBox6->setCurrentIndex(5);
    emit page().ComboBox6->activated(5);
    EXPECT_EQ(boxes_.records().size(), before + 1);
}

// The quick editions: the scheme page of a system without units, and the pages after the last
// system is deleted.
class QuickViews : public QuickWindowTest {
protected:
    QuickPageSwitch& pages() { return *form().quickPageSwitch(); }

    void deleteCurrentSystem()
    {
        page().selectNode(systems()[std::size_t(form().selection().CurSys)].TreeNode);
        boxes_.queueAnswer(MessageAnswer::Yes);  // the system holds units: delete it all the same
        page().Button3->click();
    }
};

TEST_P(QuickViews, TheSchemePageShowsOnlyTheCurrentSystemsScheme)
{
    buildSystem();
    showPage(1);
    ASSERT_TRUE(schemeShown(form()));
    showPage(0);
    page().Button1->click();
    showPage(1);
    EXPECT_EQ(pages().Label46->text(), QStringLiteral("Система2   - в системе нет прикрепленных внутренних блоков"));
    EXPECT_FALSE(schemeShown(form()));
}

TEST_P(QuickViews, NothingOfTheLastSystemStaysOnThePages)
{
    buildSystem();
    showPage(2);
    ASSERT_FALSE(gridEmpty(*form().optionsTab()->StringGrid3));
    showPage(1);
    ASSERT_TRUE(schemeShown(form()));
    showPage(0);
    deleteCurrentSystem();
    ASSERT_TRUE(systems().empty());

    EXPECT_EQ(page().Tr->topLevelItemCount(), 0);
    for (QLineEdit* edit : {page().Edit5, page().Edit4, page().Edit17, page().Edit2, page().Edit1, page().Edit6})
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    EXPECT_TRUE(page().Label100->text().isEmpty());
    EXPECT_EQ(page().NiceGrid1->rowCount(), 0);
    showPage(1);
    EXPECT_EQ(pages().Label46->text(), QStringLiteral("нет системы"));
    EXPECT_FALSE(schemeShown(form()));
    showPage(2);
    EXPECT_TRUE(gridEmpty(*form().optionsTab()->StringGrid3));
    EXPECT_TRUE(form().optionsTab()->Edit15->text().isEmpty());
    EXPECT_TRUE(form().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickViews, ::testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
