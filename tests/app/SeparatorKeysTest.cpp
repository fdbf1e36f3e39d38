// The number fields of every program through their main windows, typed and pasted with the keys
// of the Russian keyboard layout: 'б' and 'ю' (either case) sit where the Latin layout has ','
// and '.', and a number field takes them as it takes those keys, or refuses them as it refuses
// '.' where it takes whole numbers only.
#include "PlannerProject.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "heatgain/ui/HeatGainTab.h"
#include "piping/ui/PipingPage.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/messages.h"
#include "selection/ui/OptionsTab.h"
#include "selection/ui/SelectionTab.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QChar russianSeparatorKeys[] = {u'ю', u'Ю', u'б', u'Б'};

// A number field as the user reaches it: `open` brings its edit up (a grid cell's editor, a
// length panel) and gives it. The texts use '.' for the separator key; in the results '.' stands
// for the window's decimal separator.
struct NumberField {
    const char* name;
    std::function<QLineEdit*(TForm1&)> open;
    const char* keys;
    const char* typed;   // what the field shows once the keys are typed
    const char* pasted;  // what it shows once they are pasted into it, emptied
};

QString withSeparator(const char* text, QChar separator)
{
    return QString::fromUtf8(text).replace(QLatin1Char('.'), separator);
}

QString typedInto(TForm1& form, const NumberField& field, const QString& keys)
{
    QLineEdit* edit = field.open(form);
    if (!edit)
        return QStringLiteral("<no field>");
    TypeInto(edit, keys);
    return edit->text();
}

QString pastedInto(TForm1& form, const NumberField& field, const QString& keys)
{
    QLineEdit* edit = field.open(form);
    if (!edit)
        return QStringLiteral("<no field>");
    edit->setFocus();
    edit->clear();
    QApplication::clipboard()->setText(keys);
    edit->paste();  // what Ctrl+V and the context menu's paste do
    return edit->text();
}

// Pastes the text into the edit, as Ctrl+V does, and leaves the edit for the next one.
void pasteAndLeave(QLineEdit* edit, const QString& text, QLineEdit* next)
{
    QApplication::clipboard()->setText(text);
    edit->window()->activateWindow();  // as the user's click into the field does
    ASSERT_TRUE(QTest::qWaitForWindowActive(edit->window()));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    next->setFocus();
    QTest::qWait(30);
}

// Every field, with the Latin key and with each Russian one in its place, typed and pasted.
void expectSeparatorKeysTaken(TForm1& form, std::initializer_list<NumberField> fields)
{
    const QChar separator = form.numbers().decimalSeparator();
    for (const NumberField& field : fields) {
        SCOPED_TRACE(field.name);
        const QString latin = QString::fromUtf8(field.keys);
        EXPECT_EQ(typedInto(form, field, latin), withSeparator(field.typed, separator));
        EXPECT_EQ(pastedInto(form, field, latin), withSeparator(field.pasted, separator));
        for (const QChar key : russianSeparatorKeys) {
            SCOPED_TRACE(QString(key).toStdString());
            const QString russian = QString(latin).replace(QLatin1Char('.'), key);
            EXPECT_EQ(typedInto(form, field, russian), withSeparator(field.typed, separator));
            EXPECT_EQ(pastedInto(form, field, russian), withSeparator(field.pasted, separator));
        }
        ExpectWindowUsable(form);
    }
}

// The first editable quantity cell of the options page whose unit is or is not pieces, its
// editor opened.
QLineEdit* quantityEditor(TForm1& form, bool pieces)
{
    QTableWidget& grid = *form.optionsTab()->StringGrid3;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QTableWidgetItem* quantity = grid.item(row, 4);
        const QTableWidgetItem* unit = grid.item(row, 2);
        if (!quantity || !unit || !(quantity->flags() & Qt::ItemIsEditable)
            || (unit->text() == QStringLiteral("шт")) != pieces)
            continue;
        const QModelIndex index = grid.model()->index(row, 4);
        if (!grid.indexWidget(index)) {
            grid.setCurrentCell(row, 4);
            grid.editItem(grid.item(row, 4));
        }
        return qobject_cast<QLineEdit*>(grid.indexWidget(index));
    }
    return nullptr;
}

// The length panel of the first unit row's pipe, opened by a press on the pipe.
QLineEdit* pipeLengthEdit(TForm1& form)
{
    PipingPage& page = *form.pipingPage();
    return page.Panel3->isVisible() ? page.MaskEdit1 : OpenFirstPipeLength(form);
}

// The fields of the scheme and options pages, which every program has.
NumberField pipeLength{"pipe length", pipeLengthEdit, "5.5", "5.5", "5.5"};
NumberField optionQuantity{"option quantity", [](TForm1& form) { return quantityEditor(form, false); }, "2.5", "2.5",
                           "2.5"};

// A quantity counted in pieces takes no separator. A paste with one is refused whole. A separator
// key, typed as the keyboard types it into whatever has the focus (the grid, then the cell's
// editor it opens), is refused with a word: the cell keeps the quantity it held and its row's
// sum, whatever digits were typed before it. The box takes the keys that follow it, as any modal
// box does.
void expectSeparatorRefusedOnPieces(TForm1& form, const MessageBoxRecorder& boxes)
{
    const NumberField pieces{"quantity in pieces", [](TForm1& form) { return quantityEditor(form, true); }, "", "", ""};
    for (const QString& pasted : {QStringLiteral("2.5"), QStringLiteral("2ю5")})
        EXPECT_EQ(pastedInto(form, pieces, pasted), QString());
    QTableWidget& grid = *form.optionsTab()->StringGrid3;
    const int row = grid.currentRow();
    QTest::keyClick(grid.window()->focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(grid.indexWidget(grid.model()->index(row, 4)), nullptr);
    const QString quantity = grid.item(row, 4)->text();
    const QString sum = grid.item(row, 5)->text();
    for (const QString& keys : {QStringLiteral("0,5"), QStringLiteral("12.5"), QStringLiteral("0ю5"), QStringLiteral("б5")}) {
        SCOPED_TRACE(keys.toStdString());
        const qsizetype shown = boxes.records().size();
        grid.setFocus();
        for (QChar key : keys) {
            if (boxes.records().size() > shown)
                break;
            QWidget* focused = grid.window()->focusWidget();
            ASSERT_NE(focused, nullptr);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key));
            QApplication::sendEvent(focused, &press);
        }
        EXPECT_EQ(MessageTexts(boxes, shown), QStringList{SelectionMessages::WholePieces});
        EXPECT_EQ(grid.item(row, 4)->text(), quantity);
        EXPECT_EQ(grid.item(row, 5)->text(), sum);
        EXPECT_EQ(grid.indexWidget(grid.model()->index(row, 4)), nullptr) << "the edit goes on";
        ExpectWindowUsable(form);
    }
}

class PlannerSeparatorKeys : public PlannerWindowTest {
protected:
    PlannerSeparatorKeys() : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28")) {}
};

TEST_F(PlannerSeparatorKeys, EveryNumberFieldTakesTheRussianLayoutsSeparatorKeys)
{
    ClickTab(form(), *form().PC1, 0);
    form().heatGainTab()->selectRoomRow(1);
    const auto roomField = [](QLineEdit* HeatGainTab::*edit) {
        return [edit](TForm1& form) { return form.heatGainTab()->*edit; };
    };
    expectSeparatorKeysTaken(form(), {
                                         {"area", roomField(&HeatGainTab::PlPom), "24.5", "24.5", "24.5"},
                                         {"equipment, kW", roomField(&HeatGainTab::EQeq), "1.2", "1.2", "1.2"},
                                         {"people, whole", roomField(&HeatGainTab::Enp), "1.2", "12", ""},
                                     });
    ClickTab(form(), *form().PC1, 1);
    // A room temperature pasted with a Russian key is stored as a typed one is.
    const TNum& slot = form().project().Systems[0].Slots[0];
    SelectPlannerTreeNode(form(), slot.TreeNode);
    SelectionTab& units = *form().selectionTab();
    pasteAndLeave(units.Edit5, QStringLiteral("25ю5"), units.Edit4);
    EXPECT_EQ(form().project().Rooms[std::size_t(slot.Room)].RoomTemp, 25.5);
    expectSeparatorKeysTaken(form(), {{"slot temperature", [](TForm1& form) { return form.selectionTab()->Edit5; },
                                       "25.5", "25.5", "25.5"}});
    ClickTab(form(), *form().PC2, 2);
    expectSeparatorKeysTaken(form(), {pipeLength});
    ClickTab(form(), *form().PC2, 3);
    expectSeparatorKeysTaken(form(), {optionQuantity});
    expectSeparatorRefusedOnPieces(form(), boxes_);
}

class QuickSeparatorKeys : public QuickWindowTest {};

TEST_P(QuickSeparatorKeys, EveryNumberFieldTakesTheRussianLayoutsSeparatorKeys)
{
    buildSystem();
    // A temperature pasted with a Russian key is stored as a typed one is.
    pasteAndLeave(page().Edit5, QStringLiteral("25ю5"), page().Edit17);
    EXPECT_EQ(systems()[0].IndoorTemp, 25.5);
    const auto conditionField = [](QLineEdit* QuickSelectionTab::*edit) {
        return [edit](TForm1& form) { return form.quickSelectionTab()->*edit; };
    };
    expectSeparatorKeysTaken(form(), {
                                         {"indoor temperature", conditionField(&QuickSelectionTab::Edit5), "25.5",
                                          "25.5", "25.5"},
                                         {"outdoor temperature", conditionField(&QuickSelectionTab::Edit4), "32.5",
                                          "32.5", "32.5"},
                                         {"required capacity", conditionField(&QuickSelectionTab::Edit2), "2.5", "2.5",
                                          "2.5"},
                                         {"humidity, whole", conditionField(&QuickSelectionTab::Edit17), "4.5", "45",
                                          ""},
                                     });
    showPage(1);
    expectSeparatorKeysTaken(form(), {pipeLength});
    showPage(2);
    expectSeparatorKeysTaken(form(), {optionQuantity});
    expectSeparatorRefusedOnPieces(form(), boxes_);
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickSeparatorKeys, ::testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
