// Pipe lengths the dealer typed are not thrown away unasked: every change that lays a system's
// scheme out anew (a unit added, replaced or deleted, a room with units taken out of the system or
// deleted, an outdoor unit of another series) asks first while the system holds a typed length,
// naming the system, with "Нет" as the default. "Нет" leaves the project exactly as it was, "Да"
// goes on, and once the lengths are gone the change asks nothing about them.
#include "PlannerProject.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "heatgain/messages.h"
#include "heatgain/ui/HeatGainTab.h"
#include "platform/ui/MessageBox.h"
#include "project/Invalidation.h"
#include "project/messages.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/messages.h"
#include "selection/ui/GridCells.h"
#include "selection/ui/SelectionTab.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The boxes shown from `from` on that speak of the typed lengths.
QStringList lengthQuestions(const MessageBoxRecorder& boxes, qsizetype from)
{
    return MessageTexts(boxes, from).filter(QStringLiteral("Длины трубопроводов"));
}

// A step of the test: what the user does, and the question it asks while the lengths are there.
struct PlannerChange {
    const char* name;
    std::function<void(TForm1&)> make;
    std::function<QString(TForm1&)> question;  // with the lengths note
};

void PrintTo(const PlannerChange& c, std::ostream* out)
{
    *out << c.name;
}

TSystema& firstSystem(TForm1& form)
{
    return form.project().Systems[0];
}

void showUnitsPage(TForm1& form)
{
    if (form.PC1->currentIndex() != 1)
        ClickTab(form, *form.PC1, 1);
    if (form.PC2->currentIndex() != 0)
        ClickTab(form, *form.PC2, 0);
}

void pressOnPage(TForm1& form, const QString& button)
{
    auto* pressed = form.TS21->findChild<QPushButton*>(button);
    ASSERT_NE(pressed, nullptr) << button.toStdString();
    pressed->click();
}

// Another series for the system, of those that need no note on oil traps: the first unit listed
// of the compact type, or of the type that lists the mini series first.
void chooseOutdoorOfAnotherSeries(TForm1& form)
{
    showUnitsPage(form);
    SelectionTab& tab = *form.selectionTab();
    const bool compact = firstSystem(form).Series.text() == QStringLiteral("QT MAX compact");
    const int type = tab.ComboBox5->findText(compact ? QStringLiteral("QT MAX III") : QStringLiteral("QT MAX compact"));
    ASSERT_GE(type, 0);
    tab.ComboBox5->setCurrentIndex(type);
    emit tab.ComboBox5->activated(type);
    pressOnPage(form, QStringLiteral("Vib0"));
}

QString standalone(TForm1& form)
{
    return ProjectMessages::lengthsResetQuestion(firstSystem(form).Name.text());
}

QString note(TForm1& form)
{
    return ProjectMessages::lengthsResetNote(firstSystem(form).Name.text());
}

const PlannerChange plannerChanges[] = {
    {"UnitAdded",
     [](TForm1& form) {
         showUnitsPage(form);
         SelectPlannerTreeNode(form, firstSystem(form).Slots[0].TreeNode);
         AddPlannerUnits(form, 1, QStringLiteral("28"));
     },
     standalone},
    {"UnitReplaced",
     [](TForm1& form) {
         showUnitsPage(form);
         SelectPlannerTreeNode(form, firstSystem(form).Slots[0].Blocks[0].TreeNode);
         pressOnPage(form, QStringLiteral("ZamK1"));
     },
     standalone},
    {"UnitDeleted",
     [](TForm1& form) {
         showUnitsPage(form);
         SelectPlannerTreeNode(form, firstSystem(form).Slots[0].Blocks[0].TreeNode);
         form.selectionTab()->Button3->click();
     },
     standalone},
    {"RoomTakenOutOfTheSystem",
     [](TForm1& form) {
         showUnitsPage(form);
         SelectPlannerTreeNode(form, firstSystem(form).Slots[0].TreeNode);
         form.selectionTab()->Button3->click();
     },
     [](TForm1& form) {
         const QString room = PlannerTreeNode(form, firstSystem(form).Slots[0].TreeNode)->text(0);
         return ProjectMessages::withLengthsNote(SelectionMessages::DeleteRoomQuestion(room), note(form));
     }},
    {"RoomDeletedOnTheHeatGainTab",
     [](TForm1& form) {
         ClickTab(form, *form.PC1, 0);
         form.heatGainTab()->SPom->setCurrentCell(0, 1);
         form.heatGainTab()->delPom->click();
     },
     [](TForm1& form) { return ProjectMessages::withLengthsNote(HeatGainMessages::roomInSystemQuestion, note(form)); }},
    {"OutdoorUnitOfAnotherSeries", chooseOutdoorOfAnotherSeries, standalone},
};

// Three offices of two units each in one system, with a length typed for its first pipe.
class PlannerTypedLengths : public PlannerWindowTest, public testing::WithParamInterface<PlannerChange> {
protected:
    PlannerTypedLengths()
        : PlannerWindowTest({QStringLiteral("60"), QStringLiteral("24"), QStringLiteral("30")}, 2, QStringLiteral("28"))
    {
    }

    void SetUp() override
    {
        PlannerWindowTest::SetUp();
        ClickTab(form(), *form().PC2, 2);
        TypeFirstPipeLength(form(), QStringLiteral("4"));
        ASSERT_TRUE(HoldsTypedLengths(firstSystem(form())));
        ClickTab(form(), *form().PC2, 0);
    }
};

TEST_P(PlannerTypedLengths, GoOnlyAfterTheUserSaidYes)
{
    const PlannerChange& change = GetParam();
    const Project before = form().project();
    const QString question = change.question(form());
    const int rows = form().heatGainTab()->SPom->rowCount();

    qsizetype from = boxes_.records().size();
    boxes_.queueAnswer(MessageAnswer::No);
    change.make(form());
    ASSERT_EQ(lengthQuestions(boxes_, from), QStringList{question});
    const MessageBoxRecorder::Record& asked = boxes_.records().back();
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.defaultButton, MessageAnswer::No);
    EXPECT_EQ(form().project().Systems, before.Systems);
    EXPECT_EQ(form().project().Rooms, before.Rooms);
    EXPECT_EQ(form().heatGainTab()->SPom->rowCount(), rows);
    ExpectWindowUsable(form());

    from = boxes_.records().size();
    boxes_.queueAnswer(MessageAnswer::Yes);
    change.make(form());
    EXPECT_EQ(lengthQuestions(boxes_, from), QStringList{question});
    EXPECT_NE(form().project().Systems, before.Systems);
    ExpectWindowUsable(form());

    // The lengths are gone with the old layout: the same change asks nothing more about them.
    from = boxes_.records().size();
    boxes_.setDefaultAnswer(MessageAnswer::Yes);
    change.make(form());
    EXPECT_TRUE(lengthQuestions(boxes_, from).isEmpty()) << MessageTexts(boxes_, from).join('\n').toStdString();
    showUnitsPage(form());
    ClickTab(form(), *form().PC2, 2);
    EXPECT_FALSE(HoldsTypedLengths(firstSystem(form())));
    ExpectWindowUsable(form());
}

INSTANTIATE_TEST_SUITE_P(Changes, PlannerTypedLengths, testing::ValuesIn(plannerChanges),
                         [](const testing::TestParamInfo<PlannerChange>& info) { return info.param.name; });

// The quick editions: the edition's system of three units with a length typed for its first pipe.
class QuickTypedLengths : public QuickWindowTest {
protected:
    void SetUp() override
    {
        QuickWindowTest::SetUp();
        buildSystem();
        pressCandidate(QString::fromUtf8(GetParam().unit1));
        showPage(1);
        TypeFirstPipeLength(form(), QStringLiteral("4"));
        ASSERT_TRUE(HoldsTypedLengths(systems()[0]));
        showPage(0);
    }

    void selectUnit(int unit)
    {
        QTreeWidgetItem* node = nullptr;
        for (QTreeWidgetItemIterator it(page().Tr); *it && !node; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == systems()[0].Blocks[std::size_t(unit)].TreeNode)
                node = *it;
        ASSERT_NE(node, nullptr);
        page().Tr->setCurrentItem(node);
    }

    // Each change in turn: "Нет" keeps everything, "Да" goes on, and then nothing more is asked.
    void expectAskedFirst(const std::function<void()>& change)
    {
        if (form().PC2->currentIndex() != 0)
            showPage(0);
        const Project before = form().project();
        const QString question = ProjectMessages::lengthsResetQuestion(systems()[0].Name.text());
        qsizetype from = boxes_.records().size();
        boxes_.queueAnswer(MessageAnswer::No);
        change();
        ASSERT_EQ(lengthQuestions(boxes_, from), QStringList{question});
        EXPECT_EQ(boxes_.records().back().defaultButton, MessageAnswer::No);
        EXPECT_EQ(form().project().Systems, before.Systems);
        ExpectWindowUsable(form());

        from = boxes_.records().size();
        boxes_.queueAnswer(MessageAnswer::Yes);
        change();
        EXPECT_EQ(lengthQuestions(boxes_, from), QStringList{question});
        EXPECT_NE(form().project().Systems, before.Systems);

        from = boxes_.records().size();
        change();
        EXPECT_TRUE(lengthQuestions(boxes_, from).isEmpty());
        showPage(1);
        EXPECT_FALSE(HoldsTypedLengths(systems()[0]));
        ExpectWindowUsable(form());
    }

    // A system type whose first model is of another series than the system's, needing no note.
    void chooseAnotherSeries()
    {
        const bool pelora = GetParam().edition().id == EditionId::PeloraQuick;
        const bool first = systems()[0].OutdoorModel.text() == QString::fromUtf8(GetParam().outdoor);
        if (first)
            chooseOutdoor(pelora ? QStringLiteral("PSV") : QStringLiteral("QT MAX compact"),
                          pelora ? QStringLiteral("PRX080-C1") : QStringLiteral("QTMC-120"));
        else
            chooseOutdoor();
    }
};

TEST_P(QuickTypedLengths, AddingAUnitAsksFirst)
{
    expectAskedFirst([this] { pressCandidate(QString::fromUtf8(GetParam().unit1)); });
}

TEST_P(QuickTypedLengths, ReplacingAUnitAsksFirst)
{
    expectAskedFirst([this] {
        selectUnit(0);
        pressCandidate(QString::fromUtf8(GetParam().unit2), "ZamK");
    });
}

TEST_P(QuickTypedLengths, DeletingAUnitAsksFirst)
{
    expectAskedFirst([this] {
        selectUnit(0);
        page().Button3->click();
    });
}

TEST_P(QuickTypedLengths, AnOutdoorUnitOfAnotherSeriesAsksFirst)
{
    expectAskedFirst([this] { chooseAnotherSeries(); });
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickTypedLengths, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
