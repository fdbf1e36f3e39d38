// Questions come in the order of the action and say what they mean: choosing an outdoor unit of
// another series asks about the typed lengths before the note on oil traps, which comes only
// once the unit is chosen; the lengths question says that the main line keeps its length; the
// question of deleting a room of a system states first and asks last, without blanks to centre it.
#include "PlannerProject.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "heatgain/ui/HeatGainTab.h"
#include "platform/ui/MessageBox.h"
#include "selection/messages.h"
#include "selection/ui/SelectionTab.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString lengthsQuestion(const TSystema& system)
{
    return QStringLiteral("Длины трубопроводов, введённые для системы \"%1\", будут сброшены; длина магистрали "
                          "сохранится.\rПродолжить?")
        .arg(system.Name.text());
}

// With a length typed, a unit of another series that warns of oil traps: "Нет" shows the lengths
// question alone and keeps everything; "Да" shows it, then the note.
void expectLengthsAskedBeforeTheNote(TForm1& form, MessageBoxRecorder& boxes, const std::function<void()>& choose)
{
    const TSystemas before = form.project().Systems;
    qsizetype from = boxes.records().size();
    boxes.queueAnswer(MessageAnswer::No);
    choose();
    EXPECT_EQ(MessageTexts(boxes, from), QStringList{lengthsQuestion(before[0])});
    EXPECT_EQ(form.project().Systems, before);

    from = boxes.records().size();
    boxes.queueAnswer(MessageAnswer::Yes);
    choose();
    EXPECT_EQ(MessageTexts(boxes, from), (QStringList{lengthsQuestion(before[0]), SelectionMessages::OilTraps}));
    EXPECT_NE(form.project().Systems, before);
    ExpectWindowUsable(form);
}

class PlannerQuestions : public PlannerWindowTest {
protected:
    PlannerQuestions() : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28")) {}

    void SetUp() override
    {
        PlannerWindowTest::SetUp();
        ClickTab(form(), *form().PC2, 2);
        TypeFirstPipeLength(form(), QStringLiteral("4"));
        ClickTab(form(), *form().PC2, 0);
    }

    TSystema& system() { return form().project().Systems[0]; }
};

TEST_F(PlannerQuestions, TheLengthsQuestionComesBeforeTheNoteOnOilTraps)
{
    // A type of another series than the system's, whose first unit warns of oil traps.
    const QString type = system().Series.text() == QStringLiteral("QT MAX II") ? QStringLiteral("QT MAX IV")
                                                                               : QStringLiteral("QT MAX II");
    SelectionTab& tab = *form().selectionTab();
    expectLengthsAskedBeforeTheNote(form(), boxes_, [&] {
        tab.ComboBox5->setCurrentIndex(tab.ComboBox5->findText(type));
        emit tab.ComboBox5->activated(tab.ComboBox5->currentIndex());
        form().TS21->findChild<QPushButton*>(QStringLiteral("Vib0"))->click();
    });
}

TEST_F(PlannerQuestions, DeletingARoomOfTheSystemStatesFirstAndAsksLast)
{
    const QString name = system().Name.text();
    const QString note =
        QStringLiteral("Длины трубопроводов, введённые для системы \"%1\", будут сброшены; длина магистрали сохранится.")
            .arg(name);
    qsizetype from = boxes_.records().size();
    boxes_.queueAnswer(MessageAnswer::No);
    SelectPlannerTreeNode(form(), system().Slots[0].TreeNode);
    const QString room = PlannerTreeNode(form(), system().Slots[0].TreeNode)->text(0);
    form().selectionTab()->Button3->click();
    EXPECT_EQ(MessageTexts(boxes_, from),
              QStringList{note + QStringLiteral("\rУдалить помещение %1 из системы?").arg(room)});

    from = boxes_.records().size();
    boxes_.queueAnswer(MessageAnswer::No);
    ClickTab(form(), *form().PC1, 0);
    form().heatGainTab()->SPom->setCurrentCell(0, 1);
    form().heatGainTab()->delPom->click();
    EXPECT_EQ(MessageTexts(boxes_, from).value(0),
              QStringLiteral("Удаляемое помещение прикреплено к системе.\r") + note + QStringLiteral("\rУдалить его?"));
    ExpectWindowUsable(form());
}

class QuickQuestions : public QuickWindowTest {
protected:
    void SetUp() override
    {
        QuickWindowTest::SetUp();
        buildSystem();
        showPage(1);
        TypeFirstPipeLength(form(), QStringLiteral("4"));
        showPage(0);
    }
};

TEST_P(QuickQuestions, TheLengthsQuestionComesBeforeTheNoteOnOilTraps)
{
    const bool pelora = GetParam().edition().id == EditionId::PeloraQuick;
    expectLengthsAskedBeforeTheNote(form(), boxes_, [&] {
        chooseOutdoor(pelora ? QStringLiteral("PSV") : QStringLiteral("QT MAX II"),
                      pelora ? QStringLiteral("PRX335-C5") : QStringLiteral("QTM2-224"));
    });
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickQuestions, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
