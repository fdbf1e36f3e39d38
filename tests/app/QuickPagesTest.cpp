// The page switch of the quick editions in their windows, as a user would use it: the scheme
// page draws the scheme of a system with units and an outdoor unit and says what another one
// lacks; the options page shows the system's options and keeps the user's edits; the unit page
// makes the first system of an empty project; the reports page gives every system its options.
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "piping/SchemeDrawing.h"
#include "piping/ui/PipingPage.h"
#include "platform/ui/MessageBox.h"
#include "quick/ui/QuickPageSwitch.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/ui/GridCells.h"
#include "selection/ui/OptionsTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

enum Page { Units = 0, Scheme = 1, Options = 2, Reports = 3 };

class QuickPagesTest : public QuickWindowTest {
protected:
    void SetUp() override
    {
        QuickWindowTest::SetUp();
        ASSERT_NE(form().pipingPage(), nullptr);
        ASSERT_NE(form().optionsTab(), nullptr);
    }

    QuickSelectionTab& units() { return page(); }
    PipingPage& piping() { return *form().pipingPage(); }
    OptionsTab& options() { return *form().optionsTab(); }
    TSystema& system(int s = 0) { return systems()[std::size_t(s)]; }
    QString schemeCaption() { return form().findChild<QLabel*>(QStringLiteral("Label46"))->text(); }

    // The grid row (from 1) whose column 0 reads `name`; 0 when there is none.
    int optionRow(const QString& name)
    {
        for (int row = 1; row < GridRowCount(*options().StringGrid3); ++row)
            if (GridCell(*options().StringGrid3, 0, row) == name)
                return row;
        return 0;
    }

    // The first option row whose quantity can be typed; 0 when there is none.
    int editableRow()
    {
        QTableWidget& grid = *options().StringGrid3;
        for (int row = 1; row < GridRowCount(grid); ++row)
            if (const QTableWidgetItem* item = grid.item(row - 1, 4); item && (item->flags() & Qt::ItemIsEditable))
                return row;
        return 0;
    }
};

TEST_P(QuickPagesTest, TheSchemePageDrawsTheSchemeOfASystemWithUnitsAndAnOutdoorUnit)
{
    addUnits();
    chooseOutdoor();
    showPage(Scheme);
    EXPECT_EQ(schemeCaption(), QStringLiteral("Система1"));
    EXPECT_FALSE(piping().picture().isNull());
    EXPECT_EQ(piping().layout().n, 2);
    EXPECT_EQ(system().RowSlot, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(system().Links[1][0], 1);
    EXPECT_GT(system().NodeCount, 0);
    EXPECT_FALSE(form().selection().SchemeDirty);

    // A unit added: the scheme is laid out anew for three units, every one joining in the first
    // branch column, with no lengths.
    showPage(Units);
    pressCandidate(QString::fromUtf8(GetParam().unit1));
    showPage(Scheme);
    EXPECT_EQ(piping().layout().n, 3);
    EXPECT_EQ(system().RowSlot, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(system().Links[1][0], 1);
    EXPECT_EQ(system().Links[2][0], 1);
    EXPECT_EQ(system().Links[2][1], 0);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            EXPECT_EQ(system().HLengths[row][column], 0);
}

// A system without units or without outdoor unit is named with what it lacks, and nothing is
// computed or drawn.
TEST_P(QuickPagesTest, TheSchemePageSaysWhatASystemLacks)
{
    showPage(Scheme);
    EXPECT_EQ(schemeCaption(), QStringLiteral("Система1   - в системе нет прикрепленных внутренних блоков"));
    showPage(Units);
    addUnits();
    showPage(Scheme);
    EXPECT_EQ(schemeCaption(), QStringLiteral("Система1   - в системе нет наружного блока"));
    EXPECT_TRUE(piping().picture().isNull());
    EXPECT_FALSE(form().Pic->isActive());
    EXPECT_EQ(system().NodeCount, 0);
}

// A combined outdoor unit of three modules is drawn with a box per module: the scheme of two
// units is three rows high.
TEST_P(QuickPagesTest, ACombinedOutdoorUnitShowsABoxPerModule)
{
    const bool pelora = QString::fromUtf8(GetParam().name) == QStringLiteral("pelora");
    addUnits();
    chooseOutdoor(QString::fromUtf8(GetParam().outdoorType),
                  pelora ? QStringLiteral("PRV-895S4") : QStringLiteral("QTM4-895"));
    ASSERT_EQ(system().Combined, 3);
    showPage(Scheme);
    const SchemeLayout& l = piping().layout();
    EXPECT_EQ(piping().picture().height(), 2 * l.M + 3 * l.H + 2 * l.G);
}

// "Масштаб 50%" on a system with units but no outdoor unit switches the scale without a
// message and draws nothing; the scheme is drawn at that scale once the outdoor unit is chosen.
TEST_P(QuickPagesTest, TheHalfScaleSwitchesWithoutAnOutdoorUnit)
{
    addUnits();
    showPage(Scheme);
    const std::size_t shown = boxes_.records().size();
    piping().CheckBox2->click();
    EXPECT_TRUE(piping().CheckBox2->isChecked());
    EXPECT_EQ(form().piping().SchemeScale, 2);
    EXPECT_EQ(boxes_.records().size(), shown);
    EXPECT_TRUE(piping().picture().isNull());
    EXPECT_TRUE(form().isEnabled());

    showPage(Units);
    chooseOutdoor();
    showPage(Scheme);
    EXPECT_FALSE(piping().picture().isNull());
    EXPECT_EQ(piping().layout().G, 10);
}

TEST_P(QuickPagesTest, TheOptionsPageShowsTheSystemsOptionsAndKeepsEdits)
{
    addUnits();
    chooseOutdoor();
    showPage(Options);
    const QuickEdition& e = GetParam();
    EXPECT_EQ(options().Label15->text(), QStringLiteral("Итого сумма:"));
    EXPECT_EQ(options().Tr3->topLevelItem(0)->text(0), QStringLiteral("Система1"));
    const QTreeWidgetItem* outdoorNode = options().Tr3->topLevelItem(0)->child(0);
    EXPECT_EQ(outdoorNode->text(0), QString::fromUtf8(e.outdoor));
    ASSERT_EQ(outdoorNode->childCount(), 2);
    EXPECT_EQ(outdoorNode->child(1)->text(0), QString::fromUtf8(e.unit2));
    const int outdoorRow = optionRow(QStringLiteral("Внешний блок ") + QString::fromUtf8(e.outdoor));
    const int unit1Row = optionRow(QStringLiteral("Внутренний блок ") + QString::fromUtf8(e.unit1));
    const int unit2Row = optionRow(QStringLiteral("Внутренний блок ") + QString::fromUtf8(e.unit2));
    EXPECT_GT(outdoorRow, 0);
    EXPECT_GT(unit1Row, outdoorRow);
    EXPECT_GT(unit2Row, unit1Row);
    EXPECT_FALSE(options().Edit15->text().isEmpty());

    // A quantity typed in the grid.
    const int row = editableRow();
    ASSERT_GT(row, 0);
    const QString code = GridCell(*options().StringGrid3, 6, row);
    QTableWidget& grid = *options().StringGrid3;
    grid.setFocus();
    grid.setCurrentCell(row - 1, 4);
    QTest::keyClick(&grid, Qt::Key_7);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);  // the cell's editor
    EXPECT_EQ(editor->text(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(GridCell(grid, 4, row), QStringLiteral("7"));

    // Leaving the page stores the list; coming back shows the page as it was left.
    showPage(Units);
    const QStringList codes = system().OptCodes.split(QLatin1Char(';'));
    const QStringList quantities = system().OptQuantities.split(QLatin1Char(';'));
    ASSERT_TRUE(codes.contains(code));
    EXPECT_EQ(quantities.value(codes.indexOf(code)), QStringLiteral("7"));
    showPage(Options);
    EXPECT_EQ(GridCell(grid, 4, row), QStringLiteral("7"));
    EXPECT_EQ(GridCell(grid, 6, row), code);
}

// After another system was deleted, leaving the options page still stores the quantities typed
// for the system now current.
TEST_P(QuickPagesTest, TheOptionsPageKeepsEditsAfterASystemWasDeleted)
{
    addUnits();
    chooseOutdoor();
    units().Button1->click();  // a second, empty system, deleted again at once
    ASSERT_EQ(systems().size(), 2u);
    units().Tr->setCurrentItem(units().Tr->topLevelItem(0));  // its root
    units().Button3->click();
    ASSERT_EQ(systems().size(), 1u);

    showPage(Options);
    const int row = editableRow();
    ASSERT_GT(row, 0);
    const QString code = GridCell(*options().StringGrid3, 6, row);
    options().StringGrid3->item(row - 1, 4)->setText(QStringLiteral("9"));
    showPage(Units);
    const QStringList codes = system().OptCodes.split(QLatin1Char(';'));
    ASSERT_TRUE(codes.contains(code));
    EXPECT_EQ(system().OptQuantities.split(QLatin1Char(';')).value(codes.indexOf(code)), QStringLiteral("9"));
}

// A quantity takes only a number, whether typed, pasted or dropped: "abc" is refused and the cell
// and the stored list keep their value; a number pasted is taken.
TEST_P(QuickPagesTest, PastedOrDroppedTextThatIsNoNumberIsRefused)
{
    addUnits();
    chooseOutdoor();
    showPage(Options);
    QTableWidget& grid = *options().StringGrid3;
    const int row = editableRow();
    ASSERT_GT(row, 0);
    const QString before = GridCell(grid, 4, row);
    auto edit = [&](const std::function<void(QLineEdit&)>& enter) {
        grid.setFocus();
        grid.setCurrentCell(row - 1, 4);
        QTest::keyClick(&grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        enter(*editor);
        QTest::keyClick(editor, Qt::Key_Return);
    };
    auto paste = [](const QString& text) {
        return [text](QLineEdit& editor) {
            QGuiApplication::clipboard()->setText(text);
            editor.selectAll();
            // Ctrl+V as the desktop sends it: the key's text is the control character.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
            QApplication::sendEvent(&editor, &press);
        };
    };
    auto drop = [](const QString& text) {
        return [text](QLineEdit& editor) {
            QMimeData data;
            data.setText(text);
            const QPointF at = editor.rect().center();
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&editor, &enter);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&editor, &dropped);
        };
    };
    edit(paste(QStringLiteral("abc")));
    edit(drop(QStringLiteral("abc")));
    edit(paste(QStringLiteral("-4")));
    EXPECT_EQ(GridCell(grid, 4, row), before);
    options().ktBevelButton1->click();
    EXPECT_FALSE(system().OptQuantities.contains(QLatin1Char('a')));
    EXPECT_FALSE(system().OptQuantities.contains(QLatin1Char('-')));

    edit(paste(QStringLiteral("12")));
    EXPECT_EQ(GridCell(grid, 4, row), QStringLiteral("12"));
}

// A system without units shows the header and one empty row, an empty total and its tree.
TEST_P(QuickPagesTest, TheOptionsPageOfASystemWithoutUnitsIsEmpty)
{
    showPage(Options);
    EXPECT_EQ(GridRowCount(*options().StringGrid3), 2);
    EXPECT_TRUE(GridCell(*options().StringGrid3, 0, 1).isEmpty());
    EXPECT_TRUE(options().Edit15->text().isEmpty());
    EXPECT_EQ(options().Tr3->topLevelItem(0)->text(0), QStringLiteral("Система1"));
    EXPECT_EQ(options().Tr3->topLevelItem(0)->child(0)->text(0), QStringLiteral("внешний блок"));
}

TEST_P(QuickPagesTest, TheUnitPageMakesTheFirstSystemOfAnEmptyProject)
{
    units().Tr->setCurrentItem(units().Tr->topLevelItem(0));  // the system's node
    units().Button3->click();                                 // "Удалить"
    ASSERT_TRUE(form().project().Systems.empty());
    showPage(Scheme);
    EXPECT_EQ(schemeCaption(), QStringLiteral("нет системы"));
    showPage(Units);
    ASSERT_EQ(form().project().Systems.size(), 1u);
    EXPECT_EQ(system().Name.text(), QStringLiteral("Система1"));
    EXPECT_EQ(units().Tr->topLevelItem(0)->text(0), QStringLiteral("Система1"));
    EXPECT_TRUE(form().selection().SysSelected);
}

// The reports page gives every system with units and an outdoor unit its default option list.
TEST_P(QuickPagesTest, TheReportsPageGivesEverySystemItsOptions)
{
    addUnits();
    chooseOutdoor();
    units().Button1->click();  // a second system, left without units
    ASSERT_EQ(form().project().Systems.size(), 2u);
    showPage(Reports);
    EXPECT_FALSE(system(0).OptCodes.isEmpty());
    EXPECT_EQ(system(0).RowSlot.size(), 2u);
    EXPECT_TRUE(system(1).OptCodes.isEmpty());
    EXPECT_EQ(form().selection().CurSys, 1);
}

// A scheme larger than its box scrolls as any window does: shown from its top left with both
// thumbs at their start; dragging the thumb down and turning the wheel towards the user move
// the view down the scheme.
TEST_P(QuickPagesTest, TheSchemeScrollsTheUsualWay)
{
    addUnits();
    for (int k = 0; k < 8; ++k)
        pressCandidate(QString::fromUtf8(GetParam().unit1));
    chooseOutdoor();
    showPage(Scheme);
    QScrollArea& box = *form().ScrollBox1;
    QScrollBar& down = *box.verticalScrollBar();
    QScrollBar& across = *box.horizontalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return down.height() > 100 && across.width() > 100; }));  // laid out
    ASSERT_GT(down.maximum(), 100);
    ASSERT_GT(across.maximum(), 0);
    const auto thumb = [](QScrollBar& bar) {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = option.sliderValue = bar.sliderPosition();
        option.pageStep = bar.pageStep();
        option.upsideDown = bar.invertedAppearance();
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
    };
    const QRect groove(QPoint(), down.size());
    EXPECT_EQ(down.value(), 0);
    EXPECT_EQ(across.value(), 0);
    EXPECT_EQ(box.widget()->pos(), QPoint(0, 0));
    EXPECT_LT(thumb(down).center().y(), groove.center().y());
    EXPECT_LT(thumb(across).center().x(), across.width() / 2);

    const QPoint grip = thumb(down).center();
    QTest::mousePress(&down, Qt::LeftButton, {}, grip);
    QTest::mouseMove(&down, grip + QPoint(0, 60));
    QTest::mouseRelease(&down, Qt::LeftButton, {}, grip + QPoint(0, 60));
    const int dragged = down.value();
    EXPECT_GT(dragged, 0);
    EXPECT_EQ(box.widget()->y(), -dragged);
    QWheelEvent towardsTheUser(QPointF(300, 300), box.viewport()->mapToGlobal(QPointF(300, 300)), QPoint(),
                               QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box.viewport(), &towardsTheUser);
    EXPECT_EQ(down.value(), dragged + 50);
    EXPECT_TRUE(form().isEnabled());
}

// The sizes and lengths on the scheme are written with the user's decimal separator.
TEST_P(QuickPagesTest, TheSchemeWritesNumbersWithTheUsersSeparator)
{
    restartWithSeparator(QLatin1Char('.'));
    addUnits();
    chooseOutdoor();
    showPage(Scheme);
    TypeFirstPipeLength(form(), QStringLiteral("4.5"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form().Pic->isActive(); }));
    const auto drawnWith = [this](QChar separator) {
        return DrawPipeSchemeOnScreen(form().project(), 0, form().piping().JointNames, 1, GetParam().edition().id,
                                      NumberFormat(separator))
            .image;
    };
    EXPECT_EQ(piping().picture(), drawnWith(QLatin1Char('.')));
    EXPECT_NE(piping().picture(), drawnWith(QLatin1Char(',')));
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickPagesTest, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
