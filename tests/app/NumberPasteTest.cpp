// The number fields of every program through their main windows, pasted into as a user does: a
// value copied from a spreadsheet's cell arrives with a line break after it, one copied from a
// text with blanks around it; either way it is taken as the same text typed, whether it comes
// with Ctrl+V, Shift+Insert, the field's context menu or a drop, and it is stored as a typed value
// is. A paste the field refuses leaves it as it was and says why; none is refused in silence.
#include "PlannerProject.h"
#include "QtPrinters.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "heatgain/ui/HeatGainTab.h"
#include "piping/ui/PipingPage.h"
#include "platform/messages.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/ui/SelectionTab.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// How a paste reaches a field, over its whole text.
enum class Way { CtrlV, ShiftInsert, ContextMenu, Drop };

void paste(QLineEdit& edit, const QString& text, Way way)
{
    QApplication::clipboard()->setText(text);
    edit.setFocus();
    edit.selectAll();
    switch (way) {
    case Way::CtrlV: QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier); break;
    case Way::ShiftInsert: QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier); break;
    case Way::ContextMenu: {
        const QPoint at = edit.rect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, edit.mapToGlobal(at));
        QApplication::sendEvent(&edit, &menuEvent);
        QMenu* menu = edit.findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        QAction* pasteAction = nullptr;  // the entry "Вставить", with the paste keys after it
        for (QAction* action : menu->actions())
            if (action->text().endsWith(QStringLiteral("\tCtrl+V")))
                pasteAction = action;
        ASSERT_NE(pasteAction, nullptr);
        pasteAction->trigger();
        delete menu;
        break;
    }
    case Way::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint at = edit.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&edit, &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&edit, &dropped);
        break;
    }
    }
}

// A number field as the user reaches it; `value` is what it takes (with '.' for the decimal
// separator), `refusal` the message for a paste of "x" + value.
struct NumberField {
    const char* name;
    std::function<QLineEdit*(TForm1&)> open;
    const char* value;
    QString refusal;
};

QString refused(const char* value, bool wholeNumber, int wholeDigits, int decimals)
{
    return PlatformMessages::pasteRefused(QStringLiteral("x") + QString::fromUtf8(value), wholeNumber, wholeDigits,
                                          decimals);
}

// Every way of pasting into the emptied field, each with the blanks and line breaks a copied value
// brings; then one the field refuses, which leaves the value there.
void expectPastesTaken(TForm1& form, const MessageBoxRecorder& boxes, std::initializer_list<NumberField> fields)
{
    const QChar separator = form.numbers().decimalSeparator();
    for (const NumberField& field : fields) {
        SCOPED_TRACE(field.name);
        const QString value = QString::fromUtf8(field.value);
        const QString shown = QString(value).replace(QLatin1Char('.'), separator);
        const auto before = boxes.records().size();
        const std::pair<Way, QString> pastes[] = {
            {Way::CtrlV, value + QStringLiteral("\r\n")},
            {Way::ShiftInsert, value + QStringLiteral("\n")},
            {Way::ContextMenu, QStringLiteral(" ") + value + QStringLiteral("\t")},
            {Way::Drop, QStringLiteral("\n") + value + QStringLiteral(" \n")},
        };
        for (const auto& [way, text] : pastes) {
            SCOPED_TRACE(int(way));
            QLineEdit* edit = field.open(form);
            ASSERT_NE(edit, nullptr);
            edit->clear();
            ASSERT_NO_FATAL_FAILURE(paste(*edit, text, way));
            EXPECT_EQ(edit->text(), shown);
        }
        EXPECT_EQ(MessageTexts(boxes, before), QStringList());
        QLineEdit* edit = field.open(form);
        paste(*edit, QStringLiteral("x") + value + QStringLiteral("\n"), Way::CtrlV);
        EXPECT_EQ(edit->text(), shown);
        EXPECT_EQ(MessageTexts(boxes, before), QStringList{field.refusal});
        ExpectWindowUsable(form);
    }
}

// The length panel of the first unit row's pipe, opened by a press on the pipe.
QLineEdit* pipeLengthEdit(TForm1& form)
{
    PipingPage& page = *form.pipingPage();
    return page.Panel3->isVisible() ? page.MaskEdit1 : OpenFirstPipeLength(form);
}

// The panel takes a digit more than a segment can hold, so that a length too long is refused with
// the limit message rather than cut; a paste is told what the panel takes.
const NumberField pipeLength{"pipe length", pipeLengthEdit, "12.5", refused("12.5", false, 3, 1)};

// A length pasted with its line break and confirmed is the pipe's.
void expectPastedLengthStored(TForm1& form)
{
    QLineEdit* edit = pipeLengthEdit(form);
    ASSERT_NE(edit, nullptr);
    paste(*edit, QStringLiteral("7\r\n"), Way::CtrlV);
    form.pipingPage()->BitBtn1->click();
    ASSERT_FALSE(form.pipingPage()->Panel3->isVisible());
    const TSystema& system = form.project().Systems[0];
    EXPECT_NE(std::find(system.HLengths[0].begin(), system.HLengths[0].end(), 7.0), system.HLengths[0].end());
}

class PlannerNumberPaste : public PlannerWindowTest {
protected:
    PlannerNumberPaste() : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28")) {}
};

TEST_F(PlannerNumberPaste, EveryNumberFieldTakesAPasteAsTyped)
{
    ClickTab(form(), *form().PC1, 0);
    HeatGainTab& heat = *form().heatGainTab();
    heat.selectRoomRow(1);
    const auto roomField = [](QLineEdit* HeatGainTab::*edit) {
        return [edit](TForm1& form) { return form.heatGainTab()->*edit; };
    };
    expectPastesTaken(form(), boxes_,
                      {{"area", roomField(&HeatGainTab::PlPom), "24.5", refused("24.5", false, 0, 0)},
                       {"height", roomField(&HeatGainTab::EH), "2.8", refused("2.8", false, 0, 0)},
                       {"people, whole", roomField(&HeatGainTab::Enp), "12", refused("12", true, 0, 0)}});
    // An area pasted from a spreadsheet and entered is the room's.
    paste(*heat.PlPom, QStringLiteral("26\r\n"), Way::CtrlV);
    QTest::keyClick(heat.PlPom, Qt::Key_Return);
    EXPECT_EQ(form().project().Rooms[0].Area, 26);

    ClickTab(form(), *form().PC1, 1);
    const TNum& slot = form().project().Systems[0].Slots[0];
    SelectPlannerTreeNode(form(), slot.TreeNode);
    expectPastesTaken(form(), boxes_,
                      {{"slot temperature", [](TForm1& form) { return form.selectionTab()->Edit5; }, "25.5",
                        refused("25.5", false, 0, 0)}});
    ClickTab(form(), *form().PC2, 2);
    expectPastesTaken(form(), boxes_, {pipeLength});
    expectPastedLengthStored(form());
}

class QuickNumberPaste : public QuickWindowTest {};

TEST_P(QuickNumberPaste, EveryNumberFieldTakesAPasteAsTyped)
{
    buildSystem();
    const auto conditionField = [](QLineEdit* QuickSelectionTab::*edit) {
        return [edit](TForm1& form) { return form.quickSelectionTab()->*edit; };
    };
    expectPastesTaken(form(), boxes_,
                      {{"indoor temperature", conditionField(&QuickSelectionTab::Edit5), "25.5",
                        PlatformMessages::pasteTooLong(QStringLiteral("x25.5"), 4)},
                       {"outdoor temperature", conditionField(&QuickSelectionTab::Edit4), "33",
                        refused("33", false, 0, 0)},
                       {"humidity", conditionField(&QuickSelectionTab::Edit17), "45", refused("45", true, 2, 0)},
                       {"required capacity", conditionField(&QuickSelectionTab::Edit2), "2500",
                        PlatformMessages::pasteTooLong(QStringLiteral("x2500"), 4)}});

    // A temperature pasted from a spreadsheet is stored when the field is left, as a typed one.
    paste(*page().Edit5, QStringLiteral("27\r\n"), Way::CtrlV);
    page().Edit4->setFocus();
    QTest::qWait(30);
    EXPECT_EQ(systems()[0].IndoorTemp, 27);
    // A requirement pasted over a typed one is stored as a typed one is, a moment later.
    page().Tr->setCurrentItem(page().Tr->topLevelItem(0)->child(0)->child(0));  // the first unit
    TypeInto(page().Edit2, QStringLiteral("25"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return systems()[0].Blocks[0].RequiredCap == 25; }));
    paste(*page().Edit2, QStringLiteral("2,5\r\n"), Way::CtrlV);
    EXPECT_TRUE(QTest::qWaitFor([this] { return systems()[0].Blocks[0].RequiredCap == 2; }));
    // Longer than the four characters the field keeps: refused whole, said so.
    const auto before = boxes_.records().size();
    paste(*page().Edit5, QStringLiteral("26,55"), Way::CtrlV);
    EXPECT_EQ(page().Edit5->text(), QStringLiteral("27"));
    EXPECT_EQ(MessageTexts(boxes_, before), QStringList{PlatformMessages::pasteTooLong(QStringLiteral("26,55"), 4)});

    showPage(1);
    expectPastesTaken(form(), boxes_, {pipeLength});
    expectPastedLengthStored(form());
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickNumberPaste, ::testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
