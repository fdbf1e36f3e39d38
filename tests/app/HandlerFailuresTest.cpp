// Handlers that show the progress window, each driven into a failure in its middle through the
// real main window: the message is shown, and the main window ends enabled with the progress
// window hidden, on a page that shows what the records hold.
#include "PlannerProject.h"
#include "ProgramFolder.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "heatgain/messages.h"
#include "heatgain/ui/HeatGainTab.h"
#include "platform/ui/MessageBox.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/messages.h"
#include "selection/ui/SelectionTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

const QString dryCoil = QString::fromUtf8(HeatGainMessages::DryCoilWithoutFreshAir);

// The planner's window with one system of two offices (20 and 30 m²), two units of index 36 in
// each and a QT MAX compact outdoor unit, message boxes answered OK.
class PlannerWindow : public PlannerWindowTest {
protected:
    PlannerWindow() : PlannerWindowTest({QStringLiteral("20"), QStringLiteral("30")}, 2, QStringLiteral("36")) {}

    void SetUp() override
    {
        PlannerWindowTest::SetUp();
        ASSERT_EQ(system().SysType.text(), QStringLiteral("QT MAX compact"));
    }

    SelectionTab& page() { return *form().selectionTab(); }
    const TSystema& system() { return form().project().Systems[0]; }
    QStringList newMessages() { return MessageTexts(boxes_, seen_); }

    // The second office gets neither fresh air nor people on the heat-gain tab (its system is
    // not calculated, so nothing refuses it); its units then have no operating point.
    void makeSecondOfficeDry()
    {
        form().PC1->setCurrentIndex(0);
        HeatGainTab& heat = *form().heatGainTab();
        heat.selectRoomRow(2);
        for (QLineEdit* edit : {heat.EGven, heat.Enp}) {
            EnterInto(edit, QStringLiteral("0"));
        }
        ASSERT_EQ(form().project().Rooms[1].People, 0);
        form().PC1->setCurrentIndex(1);
        seen_ = boxes_.records().size();
    }

    // The system calculated, then its outdoor unit's performance rows gone from the catalogue.
    void loseOutdoorRows()
    {
        page().CheckBox1->click();
        ASSERT_EQ(system().CalcEnabled, 1);
        const QString model = system().OutdoorModel.text();
        std::erase_if(form().catalogue()->tables.OutdoorPerfs, [&](const TOutdoorPerf& p) { return p.Mod == model; });
        seen_ = boxes_.records().size();
    }

    qsizetype seen_ = 0;
};

struct PlannerFailure {
    const char* name;
    std::function<void(PlannerWindow&)> prepare;
    std::function<void(TForm1&)> act;
    QString message;
    std::function<void(TForm1&)> afterwards = [](TForm1&) {};
};

void PrintTo(const PlannerFailure& failure, std::ostream* out)
{
    *out << failure.name;
}

class PlannerFailures : public PlannerWindow, public ::testing::WithParamInterface<PlannerFailure> {
public:
    static void dry(PlannerWindow& w) { static_cast<PlannerFailures&>(w).makeSecondOfficeDry(); }
    static void lostRows(PlannerWindow& w) { static_cast<PlannerFailures&>(w).loseOutdoorRows(); }
};

void enterAfreshAfterANewRoom(TForm1& form)
{
    form.PC1->setCurrentIndex(0);
    AddPlannerRooms(form, {QStringLiteral("15")});
    form.PC1->setCurrentIndex(1);
}

const TSystema& firstSystem(TForm1& form)
{
    return form.project().Systems[0];
}

const PlannerFailure plannerFailures[] = {
    // "Добавить" for the first office: the outdoor list's rating finds no operating point for
    // the second; the unit stays added and the tree shows it.
    {"AddingAUnit", PlannerFailures::dry,
     [](TForm1& form) {
         SelectPlannerTreeNode(form, firstSystem(form).Slots[0].TreeNode);
         AddPlannerUnits(form, 1, QStringLiteral("36"));
     },
     dryCoil,
     [](TForm1& form) {
         EXPECT_EQ(firstSystem(form).Slots[0].Blocks.size(), 3u);
         EXPECT_NE(PlannerTreeNode(form, firstSystem(form).Slots[0].Blocks[2].TreeNode), nullptr);
     }},
    // A new room sends the selection tab through its full set-up, whose outdoor list fails.
    {"EnteringTheSelectionTab", PlannerFailures::dry, enterAfreshAfterANewRoom, dryCoil},
    {"TickingTheCalculation", PlannerFailures::dry, [](TForm1& form) { form.selectionTab()->CheckBox1->click(); },
     SelectionMessages::NotBalanced},
    {"SelectingTheRoom", PlannerFailures::dry,
     [](TForm1& form) {
         SelectPlannerTreeNode(form, firstSystem(form).TreeNode);
         SelectPlannerTreeNode(form, firstSystem(form).Slots[1].TreeNode);
     },
     SelectionMessages::DatabaseError},
    // A temperature typed into the information panel re-evaluates the room's system.
    {"EnteringARoomTemperature", PlannerFailures::dry,
     [](TForm1& form) {
         SelectPlannerTreeNode(form, firstSystem(form).Slots[1].TreeNode);
         QLineEdit* edit = form.selectionTab()->Edit5;
         edit->clear();
         QTest::keyClicks(edit, QStringLiteral("25"));
         emit edit->editingFinished();
     },
     dryCoil},
    // "Удалить" on the first office's unit: evaluating the calculated system fails; the unit is
    // gone from the tree all the same and the button works again.
    {"DeletingAUnit", PlannerFailures::lostRows,
     [](TForm1& form) {
         SelectPlannerTreeNode(form, firstSystem(form).Slots[0].Blocks[0].TreeNode);
         form.selectionTab()->Button3->click();
     },
     SelectionMessages::NoOutdoorRows.arg(QStringLiteral("QTMC-120")),
     [](TForm1& form) {
         EXPECT_EQ(firstSystem(form).Slots[0].Blocks.size(), 1u);
         EXPECT_EQ(form.selectionTab()->Tr->topLevelItem(0)->child(0)->child(0)->childCount(), 1);
         EXPECT_TRUE(form.selectionTab()->Button3->isEnabled());
     }},
    {"ChoosingAnOutdoorUnit", PlannerFailures::lostRows,
     [](TForm1& form) { form.TS21->findChild<QPushButton*>(QStringLiteral("Vib0"))->click(); },
     SelectionMessages::NotBalanced},
    // The options page computes the piping, which needs the branch joints' catalogue rows.
    {"BuildingTheOptionsPage",
     [](PlannerWindow&) {},
     [](TForm1& form) {
         form.catalogue()->tables.NewRefns = {};
         form.catalogue()->tables.Refns.clear();
         form.PC2->setCurrentIndex(3);
     },
     QString()},
};

TEST_P(PlannerFailures, ShowTheMessageAndLeaveTheWindowUsable)
{
    const PlannerFailure& failure = GetParam();
    failure.prepare(*this);
    failure.act(form());
    const QStringList messages = newMessages();
    ASSERT_FALSE(messages.isEmpty());
    if (!failure.message.isEmpty()) {
        EXPECT_TRUE(messages.contains(failure.message)) << messages.join(" | ").toStdString();
    }
    ExpectWindowUsable(form());
    failure.afterwards(form());
}

INSTANTIATE_TEST_SUITE_P(Planner, PlannerFailures, ::testing::ValuesIn(plannerFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// Deleting the only system (after "Да" to the question): the page makes a fresh one and the
// window takes input again.
TEST_F(PlannerWindow, DeletingTheOnlySystemLeavesTheWindowUsable)
{
    SelectPlannerTreeNode(form(), system().TreeNode);
    boxes_.queueAnswer(MessageAnswer::Yes);
    page().Button3->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form().project().Systems.empty(); }));
    QTest::qWait(20);
    EXPECT_TRUE(system().Slots.empty());
    ExpectWindowUsable(form());
    EXPECT_EQ(newMessages(), QStringList{SelectionMessages::DeleteSystemQuestion(QStringLiteral("Система1"))});
}

// The quick editions: the unit pressed for is gone from the catalogue held in memory, so adding
// or replacing it reports the catalogue's fault while the progress window is up.
class QuickFailures : public QuickWindowTest {
protected:
    void loseModel(const QString& model)
    {
        std::erase_if(form().catalogue()->tables.IndoorModels, [&](const TIndoorModel& m) { return m.Mod == model; });
    }
};

TEST_P(QuickFailures, AddingAUnitTheCatalogueLostLeavesTheWindowUsable)
{
    pressCandidate(QString::fromUtf8(GetParam().unit1));
    loseModel(QString::fromUtf8(GetParam().unit2));
    pressCandidate(QString::fromUtf8(GetParam().unit2));
    EXPECT_EQ(MessageTexts(boxes_), QStringList{SelectionMessages::DatabaseError});
    ExpectWindowUsable(form());
}

TEST_P(QuickFailures, ReplacingAUnitByOneTheCatalogueLostLeavesTheWindowUsable)
{
    pressCandidate(QString::fromUtf8(GetParam().unit1));
    page().selectNode(systems()[0].Blocks[0].TreeNode);
    loseModel(QString::fromUtf8(GetParam().unit2));
    pressCandidate(QString::fromUtf8(GetParam().unit2), "ZamK");
    EXPECT_EQ(MessageTexts(boxes_), QStringList{SelectionMessages::DatabaseError});
    ExpectWindowUsable(form());
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickFailures, ::testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
