// "Удалить" in the programs' windows, and the clicks on the systems tree that choose what it
// deletes or replaces, driven with the mouse as a user does it: the window is active again before
// each click, as it is when the user clicks after the progress window closed, so that a click
// moves the keyboard focus as it does on the desktop.
#include "PlannerProject.h"
#include "ProgramFolder.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "platform/Edition.h"
#include "platform/ui/MessageBox.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/messages.h"
#include "selection/ui/SelectionTab.h"
#include "selection/ui/SystemsTree.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

void activate(QWidget& window)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void clickNode(QWidget& window, QTreeWidget& tree, int index)
{
    activate(window);
    QTreeWidgetItem* node = FindTreeNode(tree, index);
    ASSERT_NE(node, nullptr);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
}

void clickButton(QWidget& window, QPushButton* button)
{
    activate(window);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

// The "Заменить" button of the first candidate that is another model than `model`.
QPushButton* replacementOtherThan(QWidget& page, const QTableWidget& candidates, const QString& model, int modelColumn)
{
    for (int row = 0; row < candidates.rowCount(); ++row) {
        const QTableWidgetItem* cell = candidates.item(row, modelColumn);
        if (cell && !cell->text().isEmpty() && cell->text() != model)
            return page.findChild<QPushButton*>(QStringLiteral("ZamK%1").arg(row + 1));
    }
    return nullptr;
}

class PlannerDeletion : public PlannerWindowTest {
protected:
    PlannerDeletion() : PlannerWindowTest({QStringLiteral("60"), QStringLiteral("24")}, 2, QStringLiteral("28")) {}

    void SetUp() override
    {
        PlannerWindowTest::SetUp();
        ASSERT_EQ(system().UnitCount, 4);
    }

    SelectionTab& tab() { return *form().selectionTab(); }
    TSystemas& systems() { return form().project().Systems; }
    TSystema& system() { return systems()[0]; }
};

// The tree is rebuilt by the replacement; the focus that disabling "Удалить" moves into it must
// not select the system's node.
TEST_F(PlannerDeletion, ReplacingAUnitThenDeletingTakesThatUnitOnly)
{
    clickNode(form(), *tab().Tr, system().Slots[0].Blocks[1].TreeNode);
    ASSERT_EQ(form().selection().CurBlock, 1);
    const QString old = system().Slots[0].Blocks[1].Mod;
    clickButton(form(), replacementOtherThan(*form().TS21, *tab().Ob, old, 2));
    ASSERT_NE(system().Slots[0].Blocks[1].Mod, old);
    const QString kept = system().Slots[0].Blocks[0].Mod;

    clickButton(form(), tab().Button3);
    ASSERT_EQ(systems().size(), 1u);
    EXPECT_EQ(system().UnitCount, 3);
    ASSERT_EQ(system().Slots[0].Blocks.size(), 1u);
    EXPECT_EQ(system().Slots[0].Blocks[0].Mod, kept);
    EXPECT_FALSE(system().OutdoorModel.isEmpty());
    EXPECT_TRUE(MessageTexts(boxes_).filter(QStringLiteral("Удалить")).isEmpty());
    EXPECT_TRUE(form().isEnabled());
}

// Deleting the last unit of a calculated room leaves the room without capacity; deleting the
// system asks first: "Нет" keeps it whole, "Да" deletes it.
TEST_F(PlannerDeletion, TheLastUnitOfARoomAndTheSystemAfterTheQuestion)
{
    ASSERT_GT(system().Slots[1].SlotTotal, 0);
    for (int unit : {1, 0}) {
        clickNode(form(), *tab().Tr, system().Slots[1].Blocks[std::size_t(unit)].TreeNode);
        clickButton(form(), tab().Button3);
    }
    ASSERT_TRUE(system().Slots[1].Blocks.empty());
    EXPECT_EQ(system().Slots[1].SlotTotal, 0);
    EXPECT_EQ(system().Slots[1].SlotSensible, 0);

    const qsizetype before = boxes_.records().size();
    clickNode(form(), *tab().Tr, system().TreeNode);
    boxes_.queueAnswer(MessageAnswer::No);
    clickButton(form(), tab().Button3);
    EXPECT_EQ(MessageTexts(boxes_, before), QStringList{SelectionMessages::DeleteSystemQuestion("Система1")});
    ASSERT_EQ(systems().size(), 1u);
    EXPECT_EQ(system().UnitCount, 2);
    EXPECT_TRUE(tab().Button3->isEnabled());

    // The emptied room gives a second system its place; then "Да" deletes the first one.
    clickNode(form(), *tab().Tr, system().Slots[1].TreeNode);
    clickButton(form(), tab().Button3);
    ASSERT_EQ(system().Slots.size(), 1u);
    clickButton(form(), tab().Button1);
    ASSERT_EQ(systems().size(), 2u);
    tab().ComboBox1->setCurrentIndex(0);
    emit tab().ComboBox1->activated(0);
    clickNode(form(), *tab().Tr, system().TreeNode);
    boxes_.queueAnswer(MessageAnswer::Yes);
    clickButton(form(), tab().Button3);
    ASSERT_EQ(systems().size(), 1u);
    EXPECT_EQ(system().Name.text(), QStringLiteral("Система2"));
    EXPECT_TRUE(form().isEnabled());
}

// A room that holds units goes only after "Удалить помещение … из системы?"; Enter, which
// presses the default button, answers "Нет" there as in the system's question.
TEST_F(PlannerDeletion, ARoomWithUnitsGoesOnlyAfterTheQuestion)
{
    const QString room = PlannerTreeNode(form(), system().Slots[0].TreeNode)->text(0);
    const auto deleteFirstRoom = [&](MessageAnswer answer) {
        clickNode(form(), *tab().Tr, system().Slots[0].TreeNode);
        boxes_.queueAnswer(answer);
        const qsizetype before = boxes_.records().size();
        clickButton(form(), tab().Button3);
        ASSERT_EQ(boxes_.records().size(), before + 1);
        const MessageBoxRecorder::Record& asked = boxes_.records().back();
        EXPECT_EQ(asked.text, SelectionMessages::DeleteRoomQuestion(room));
        EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
        EXPECT_EQ(asked.defaultButton, MessageAnswer::No);
        EXPECT_TRUE(form().isEnabled());
    };
    deleteFirstRoom(MessageAnswer::No);
    ASSERT_EQ(system().Slots.size(), 2u);
    EXPECT_EQ(system().Slots[0].Blocks.size(), 2u);
    EXPECT_EQ(system().UnitCount, 4);
    deleteFirstRoom(MessageAnswer::Yes);
    ASSERT_EQ(system().Slots.size(), 1u);
    EXPECT_EQ(system().UnitCount, 2);

    clickNode(form(), *tab().Tr, system().TreeNode);
    boxes_.queueAnswer(MessageAnswer::No);
    clickButton(form(), tab().Button3);
    EXPECT_EQ(boxes_.records().back().text, SelectionMessages::DeleteSystemQuestion("Система1"));
    EXPECT_EQ(boxes_.records().back().defaultButton, MessageAnswer::No);
    EXPECT_EQ(systems().size(), 1u);
}

// A system taller than its tree: clicks on nodes in view leave the tree where it is, so that the
// next click lands on the node under the mouse.
class PlannerTreeClicks : public PlannerWindowTest {
protected:
    PlannerTreeClicks()
        : PlannerWindowTest({QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("18"),
                             QStringLiteral("16"), QStringLiteral("26"), QStringLiteral("15"), QStringLiteral("19"),
                             QStringLiteral("21"), QStringLiteral("17")},
                            1, QStringLiteral("28"))
    {
    }
};

TEST_F(PlannerTreeClicks, AClickOnANodeInViewDoesNotScrollTheTree)
{
    SelectionTab& tab = *form().selectionTab();
    const TSystema& system = form().project().Systems[0];
    QScrollBar& bar = *tab.Tr->verticalScrollBar();
    ASSERT_GT(bar.maximum(), 4) << "the tree must be taller than its view";
    bar.setValue(2);
    for (std::size_t slot : {3, 4, 2}) {
        SCOPED_TRACE(slot);
        const int node = system.Slots[slot].TreeNode;
        const QRect shown = tab.Tr->visualItemRect(PlannerTreeNode(form(), node));
        ASSERT_TRUE(tab.Tr->viewport()->rect().contains(shown));
        clickNode(form(), *tab.Tr, node);
        EXPECT_EQ(bar.value(), 2);
        EXPECT_EQ(form().selection().TrNodeIndex, node);
        EXPECT_EQ(tab.Tr->visualItemRect(PlannerTreeNode(form(), node)).top(), shown.top());
    }
    EXPECT_TRUE(form().isEnabled());
}

class QuickDeletion : public QuickWindowTest {
protected:
    const Selection& selection() { return form().selection(); }
};

// Disabling the focused "Удалить" moves the focus into the indoor temperature, which still shows
// the deleted system's value: leaving it must not store that value into the system now current.
TEST_P(QuickDeletion, DeletingASystemKeepsTheOtherSystemsTemperature)
{
    buildSystem();  // indoor 26
    page().Button1->click();  // a second system with the default 24
    ASSERT_EQ(systems().size(), 2u);
    ASSERT_EQ(systems()[1].IndoorTemp, 24);
    clickNode(form(), *page().Tr, systems()[1].TreeNode);
    clickButton(form(), page().Button3);
    ASSERT_EQ(systems().size(), 1u);
    clickNode(form(), *page().Tr, systems()[0].TreeNode + 1);
    EXPECT_EQ(systems()[0].IndoorTemp, 26);
    EXPECT_EQ(page().Edit5->text(), QStringLiteral("26"));
    EXPECT_TRUE(form().isEnabled());
}

// A double click on "Удалить" deletes the selected unit; the second click, now on the system,
// asks, and "Нет" keeps the system with its other unit.
TEST_P(QuickDeletion, ADoubleClickOnDeleteAsksBeforeTheSystemGoes)
{
    buildSystem();
    clickNode(form(), *page().Tr, systems()[0].Blocks[0].TreeNode);
    boxes_.queueAnswer(MessageAnswer::No);
    activate(form());
    // The desktop's double click: press, release, the double-click press, release.
    QTest::mouseClick(page().Button3, Qt::LeftButton);
    QTest::mouseDClick(page().Button3, Qt::LeftButton);
    QTest::mouseRelease(page().Button3, Qt::LeftButton);
    ASSERT_EQ(systems().size(), 1u);
    ASSERT_EQ(systems()[0].Blocks.size(), 1u);
    EXPECT_EQ(systems()[0].Blocks[0].Mod, QString::fromUtf8(GetParam().unit2));
    EXPECT_TRUE(MessageTexts(boxes_).contains(SelectionMessages::DeleteSystemQuestion("Система1")));
    EXPECT_EQ(selection().TrNodeIndex, systems()[0].TreeNode);
    EXPECT_TRUE(form().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickDeletion, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
