// The unit page of the quick editions in their windows, as a user would use it: a system with its
// conditions, indoor units and outdoor unit, and its verdict; a copied system; the size rules.
#include "QtPrinters.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "platform/ui/MessageBox.h"
#include "quick/messages.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/ui/GridCells.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class QuickSelectionTest : public QuickWindowTest {
protected:
    const Selection& selection() { return form().selection(); }
    QStringList boxTexts() const { return MessageTexts(boxes_); }
};

TEST_P(QuickSelectionTest, TheStartMakesTheFirstSystemWithDefaultConditions)
{
    ASSERT_EQ(systems().size(), 1u);
    EXPECT_EQ(page().Tr->topLevelItem(0)->text(0), QStringLiteral("Система1"));
    EXPECT_EQ(page().Tr->topLevelItem(0)->child(0)->text(0), QuickMessages::NoOutdoorNode);
    EXPECT_EQ(page().ComboBox1->currentText(), QStringLiteral("Система1"));
    EXPECT_EQ(page().Edit5->text(), "24");
    EXPECT_EQ(page().Edit4->text(), "30");
    EXPECT_EQ(page().Edit17->text(), "50");
    EXPECT_EQ(page().Zag3->text(), QuickMessages::AddHeading);
    EXPECT_FALSE(page().Button3->isEnabled());
    EXPECT_EQ(page().Label100->text(), QuickMessages::NotOperable);
    EXPECT_GT(GridRowCount(*page().Ob), 2);
    EXPECT_GT(page().NiceGrid1->rowCount(), 0);
    EXPECT_EQ(selection().TrNodeIndex, 1);
}

TEST_P(QuickSelectionTest, ASystemWithUnitsAndAnOutdoorUnitWorks)
{
    buildSystem();
    const QuickEdition& e = GetParam();
    const TSystema& system = systems()[0];
    EXPECT_EQ(system.IndoorTemp, 26);
    ASSERT_EQ(system.Blocks.size(), 2u);
    EXPECT_EQ(system.Blocks[0].Mod, QString::fromUtf8(e.unit1));
    EXPECT_EQ(system.Blocks[1].PlaceName.text(), QStringLiteral("пом. 2"));
    EXPECT_EQ(system.OutdoorModel.text(), QString::fromUtf8(e.outdoor));
    EXPECT_EQ(page().Tr->topLevelItem(0)->child(0)->text(0), QString::fromUtf8(e.outdoor));
    EXPECT_EQ(page().Tr->topLevelItem(0)->child(0)->child(1)->text(0),
              QString::fromUtf8(e.unit2) + QStringLiteral(" * пом. 2"));
    EXPECT_EQ(page().Label100->text(), QuickMessages::Operable);
    EXPECT_GT(system.Blocks[0].Total, 0);
    EXPECT_GT(system.Blocks[0].Sensible, 0);
    EXPECT_EQ(page().Edit1->text(), QString::number(system.IndexSum));
    EXPECT_EQ(page().Edit6->text(), "2");
    EXPECT_TRUE(page().Label11->text().endsWith(QStringLiteral(" (R410)")));
    EXPECT_TRUE(boxTexts().filter(QStringLiteral("масловозвратные")).size() == 1);
    for (int row = 1; row <= page().NiceGrid1->rowCount(); ++row) {
        if (GridCell(*page().NiceGrid1, 1, row) == QString::fromUtf8(e.outdoor)) {
            EXPECT_GT(GridCell(*page().NiceGrid1, 3, row).replace(',', '.').toDouble(), 5.0);
        }
    }
}

TEST_P(QuickSelectionTest, SelectingAUnitShowsItsValuesAndItsRequirementIsKept)
{
    buildSystem();
    QTreeWidgetItem* unitNode = page().Tr->topLevelItem(0)->child(0)->child(0);
    page().Tr->setCurrentItem(unitNode);
    EXPECT_EQ(selection().CurBlock, 0);
    EXPECT_EQ(page().Zag3->text(), QuickMessages::ReplaceHeading);
    EXPECT_EQ(page().Edit7a->text(), QStringLiteral("пом. 1"));
    EXPECT_TRUE(page().Button3->isEnabled());
    TypeInto(page().Edit2, QStringLiteral("2500"));
    // The requirement is taken by a short timer, which a busy machine may run late.
    EXPECT_TRUE(QTest::qWaitFor([this] { return systems()[0].Blocks[0].RequiredCap == 2500; }));
    // A requirement pasted is kept as a typed one; a text that is no number is refused whole.
    const auto paste = [this](const char* text) {
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        page().Edit2->setFocus();
        page().Edit2->selectAll();
        QTest::keyClick(page().Edit2, Qt::Key_V, Qt::ControlModifier);
        QTest::qWait(40);
    };
    paste("3100");
    EXPECT_TRUE(QTest::qWaitFor([this] { return systems()[0].Blocks[0].RequiredCap == 3100; }));
    paste("31a0");
    EXPECT_EQ(page().Edit2->text(), QStringLiteral("3100"));
    EXPECT_EQ(systems()[0].Blocks[0].RequiredCap, 3100);
    TypeInto(page().Edit7a, QStringLiteral("Холл"));
    EXPECT_EQ(systems()[0].Blocks[0].PlaceName.text(), QStringLiteral("Холл"));
    EXPECT_EQ(page().Tr->topLevelItem(0)->child(0)->child(0)->text(0),
              QString::fromUtf8(GetParam().unit1) + QStringLiteral(" * Холл"));
}

// The edits show no more than the system keeps of them: a long place name pasted, a requirement
// or a temperature typed past the four characters that are read.
TEST_P(QuickSelectionTest, TheEditsShowWhatTheSystemKeeps)
{
    buildSystem();
    page().Tr->setCurrentItem(page().Tr->topLevelItem(0)->child(0)->child(0));
    QApplication::clipboard()->setText(QStringLiteral("Переговорная комната"));
    page().Edit7a->setFocus();
    page().Edit7a->selectAll();
    QTest::keyClick(page().Edit7a, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page().Edit7a->text(), QStringLiteral("Переговорная"));
    EXPECT_EQ(systems()[0].Blocks[0].PlaceName.text(), page().Edit7a->text());
    TypeInto(page().Edit2, QStringLiteral("12500"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return systems()[0].Blocks[0].RequiredCap == 1250; }));
    EXPECT_EQ(page().Edit2->text(), QStringLiteral("1250"));
    TypeInto(page().Edit5, QStringLiteral("24,55"));
    page().Edit4->setFocus();
    QTest::qWait(40);
    EXPECT_EQ(page().Edit5->text(), QStringLiteral("24,5"));
    EXPECT_EQ(systems()[0].IndoorTemp, 24.5);
}

// A humidity typed and left at once, before the short timer that takes it has run, is taken
// all the same.
TEST_P(QuickSelectionTest, AValueTypedAndLeftAtOnceIsKept)
{
    TypeInto(page().Edit17, QStringLiteral("45"));
    page().Edit4->setFocus();
    QTest::qWait(40);
    EXPECT_EQ(systems()[0].HumidityPct, 45);
    EXPECT_EQ(page().Edit17->text(), "45");
}

TEST_P(QuickSelectionTest, ATemperatureOutOfRangeIsRefusedWithItsRange)
{
    TypeInto(page().Edit4, QStringLiteral("05"));
    QTest::mousePress(page().Edit3, Qt::LeftButton);  // "Рассчитать" held down: the message takes the release
    EXPECT_TRUE(page().Edit3->styleSheet().contains(QStringLiteral("inset")));
    QTest::qWait(40);
    EXPECT_EQ(systems()[0].OutdoorTemp, 30);
    EXPECT_EQ(page().Edit4->text(), "30");
    EXPECT_TRUE(boxTexts().contains(QuickMessages::OutdoorTempRange));
    EXPECT_TRUE(page().Edit3->styleSheet().contains(QStringLiteral("outset")));
    TypeInto(page().Edit17, QStringLiteral("655"));  // a third digit is not taken
    EXPECT_TRUE(QTest::qWaitFor([this] { return systems()[0].HumidityPct == 65; }));
    EXPECT_EQ(page().Edit17->text(), "65");
}

// An emptied temperature (or 0, whose leading zero goes) is refused like one out of range: the
// stored value stays and is shown again, the range message appears, and the candidates keep
// their capacities at the system's conditions.
TEST_P(QuickSelectionTest, AnEmptiedTemperatureIsRefusedWithItsRange)
{
    buildSystem();
    struct Case {
        QLineEdit* edit;
        const char* typed;
        const QString& message;
    };
    const Case cases[] = {
        {page().Edit5, "", QuickMessages::IndoorTempRange},
        {page().Edit5, "0", QuickMessages::IndoorTempRange},
        {page().Edit4, "", QuickMessages::OutdoorTempRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit->objectName().toStdString() + " \"" + c.typed + "\"");
        const qsizetype before = boxes_.records().size();
        TypeInto(c.edit, QString::fromUtf8(c.typed));
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        QTest::mouseClick(page().Edit17, Qt::LeftButton);  // the field left for another
        EXPECT_TRUE(QTest::qWaitFor([&] { return boxes_.records().size() > before; }));  // the message comes a moment later
        EXPECT_EQ(MessageTexts(boxes_, before), QStringList{c.message});
        EXPECT_EQ(systems()[0].IndoorTemp, 26);
        EXPECT_EQ(systems()[0].OutdoorTemp, 30);
        EXPECT_EQ(c.edit->text(), c.edit == page().Edit5 ? "26" : "30");
        EXPECT_EQ(page().Label100->text(), QuickMessages::Operable);
        for (int row = 1; row < GridRowCount(*page().Ob); ++row)
            EXPECT_FALSE(GridCell(*page().Ob, 4, row).contains(QLatin1Char('-'))) << GridCell(*page().Ob, 4, row).toStdString();
    }
    EXPECT_TRUE(form().isEnabled());
}

TEST_P(QuickSelectionTest, ACopiedSystemBecomesCurrentWithEverythingOfTheSource)
{
    buildSystem();
    page().Button5->click();
    ASSERT_EQ(systems().size(), 2u);
    const TSystema& copy = systems()[1];
    EXPECT_EQ(copy.Name.text(), QStringLiteral("Система2"));
    EXPECT_EQ(copy.Blocks.size(), 2u);
    EXPECT_EQ(copy.Blocks[1].Mod, systems()[0].Blocks[1].Mod);
    EXPECT_EQ(copy.OutdoorModel, systems()[0].OutdoorModel);
    EXPECT_EQ(copy.IndoorTemp, 26);
    EXPECT_EQ(selection().CurSys, 1);
    EXPECT_EQ(page().ComboBox1->count(), 2);
    EXPECT_EQ(page().ComboBox1->currentIndex(), 1);
    EXPECT_EQ(page().Tr->topLevelItem(0)->text(0), QStringLiteral("Система2"));
    EXPECT_EQ(selection().TrNodeIndex, 1);

    page().ComboBox1->setCurrentIndex(0);
    emit page().ComboBox1->activated(0);
    EXPECT_EQ(selection().CurSys, 0);
    EXPECT_EQ(page().Tr->topLevelItem(0)->text(0), QStringLiteral("Система1"));
    EXPECT_EQ(page().Label100->text(), QuickMessages::Operable);
}

TEST_P(QuickSelectionTest, DeletingTheSelectedUnitAndThenTheSystem)
{
    buildSystem();
    page().Tr->setCurrentItem(page().Tr->topLevelItem(0)->child(0)->child(0));
    page().Button3->click();
    ASSERT_EQ(systems()[0].Blocks.size(), 1u);
    EXPECT_EQ(systems()[0].Blocks[0].Mod, QString::fromUtf8(GetParam().unit2));
    EXPECT_EQ(selection().TrNodeIndex, 0);
    EXPECT_TRUE(page().Button3->isEnabled());
    boxes_.queueAnswer(MessageAnswer::Yes);  // "Удалить систему Система1?"
    page().Button3->click();
    EXPECT_TRUE(systems().empty());
    EXPECT_EQ(selection().CurSys, -1);
    EXPECT_FALSE(page().ComboBox1->isEnabled());
    EXPECT_EQ(page().Tr->topLevelItemCount(), 0);
    page().Button5->click();  // nothing to copy
    EXPECT_TRUE(systems().empty());
    page().Button1->click();
    EXPECT_EQ(systems().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickSelectionTest, testing::ValuesIn(QuickEditions()), QuickEditionName);

// Edition 2 refuses small units in series other than its small one, and edition 3 takes them.
class QuickSizeRulesTest : public QuickSelectionTest {};

TEST_P(QuickSizeRulesTest, SmallUnitsFollowTheEdition)
{
    const QuickEdition& e = GetParam();
    buildSystem();
    const int before = int(boxes_.records().size());
    pressCandidate(QString::fromUtf8(e.smallUnit));
    const bool refused = e.edition().id == EditionId::PeloraQuick;
    EXPECT_EQ(systems()[0].Blocks.size(), refused ? 2u : 3u);
    if (refused) {
        ASSERT_EQ(int(boxes_.records().size()), before + 1);
        EXPECT_EQ(boxes_.records().last().text, QuickMessages::NoUnitBelow1_5kW);
    }
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickSizeRulesTest, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
