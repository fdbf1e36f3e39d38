// A field the dealer walks through with Tab, typing nothing, stores nothing and derives nothing
// again: the walls, the gains and the systems stay as they were, and closing asks nothing about
// changes. What is typed is taken as before.
#include "PlannerProject.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "heatgain/ui/HeatGainTab.h"
#include "platform/ui/FileDialogs.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/ui/SelectionTab.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Presses Tab `count` times wherever the focus is, as the dealer walks through a page.
void walkWithTab(QWidget& from, int count)
{
    from.setFocus(Qt::TabFocusReason);
    for (int k = 0; k < count; ++k) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
}

void save(TForm1& form, const QString& path)
{
    FileDialogRecorder dialogs;
    dialogs.queueAnswer(path);
    form.TButSave->click();
    ASSERT_TRUE(form.SaveDone);
    ASSERT_FALSE(form.ProvIzm());
}

// An office of 23 m² beside one of 30 m², both in one system.
class PlannerFieldsLeft : public PlannerWindowTest {
protected:
    PlannerFieldsLeft() : PlannerWindowTest({QStringLiteral("23"), QStringLiteral("30")}, 1, QStringLiteral("28")) {}

    HeatGainTab& heat() { return *form().heatGainTab(); }
    const TRoom& room() { return form().project().Rooms[0]; }
};

TEST_F(PlannerFieldsLeft, WalkingThroughTheRoomEditorChangesNothing)
{
    ClickTab(form(), *form().PC1, 0);
    heat().SPom->setCurrentCell(0, 1);
    EnterInto(heat().EL[0], QStringLiteral("6"));
    ASSERT_EQ(room().Walls[0].Length, 6);
    ASSERT_EQ(room().Walls[1].Length, 3.8);
    QTemporaryDir folder;
    save(form(), folder.filePath(QStringLiteral("Office.ppo")));
    const Project saved = form().project();

    walkWithTab(*heat().PlPom, 40);
    EXPECT_EQ(form().project().Rooms, saved.Rooms);
    EXPECT_EQ(form().project().Systems, saved.Systems);
    EXPECT_FALSE(form().ProvIzm());

    // The same number typed over the one shown is no change either.
    TypeInto(heat().EL[1], QStringLiteral("3,8"));
    QTest::keyClick(heat().EL[1], Qt::Key_Tab);
    EXPECT_EQ(form().project().Rooms, saved.Rooms);

    // A typed change is taken when the field is left, as before.
    TypeInto(heat().EL[1], QStringLiteral("4"));
    QTest::keyClick(heat().EL[1], Qt::Key_Tab);
    EXPECT_EQ(room().Walls[1].Length, 4);
    EXPECT_EQ(room().Walls[0].Length, 5.8);
    EXPECT_TRUE(form().ProvIzm());
    ExpectWindowUsable(form());
}

// The room and outdoor temperatures of the unit page's panel.
TEST_F(PlannerFieldsLeft, WalkingThroughTheUnitPanelChangesNothing)
{
    ClickTab(form(), *form().PC1, 1);
    ClickTab(form(), *form().PC2, 0);
    SelectPlannerTreeNode(form(), form().project().Systems[0].Slots[0].TreeNode);
    QTemporaryDir folder;
    save(form(), folder.filePath(QStringLiteral("Office.ppo")));
    const Project saved = form().project();

    walkWithTab(*form().selectionTab()->Edit5, 3);
    walkWithTab(*form().selectionTab()->Edit4, 3);
    EXPECT_EQ(form().project().Rooms, saved.Rooms);
    EXPECT_FALSE(form().ProvIzm());
    ExpectWindowUsable(form());
}

class QuickFieldsLeft : public QuickWindowTest {};

TEST_P(QuickFieldsLeft, WalkingThroughTheConditionsChangesNothing)
{
    buildSystem();
    QTemporaryDir folder;
    save(form(), folder.filePath(QStringLiteral("Office") + QString::fromLatin1(GetParam().extension)));
    const Project saved = form().project();

    for (QLineEdit* field : {page().Edit5, page().Edit4, page().Edit17, page().Edit2})
        walkWithTab(*field, 2);
    TypeInto(page().Edit5, page().Edit5->text());
    QTest::keyClick(page().Edit5, Qt::Key_Tab);
    EXPECT_EQ(form().project().Systems, saved.Systems);
    EXPECT_FALSE(form().ProvIzm());
    ExpectWindowUsable(form());
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickFieldsLeft, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
