// The scheme page as the dealer uses it, in all three programs. Looking at the scheme changes
// nothing: a length confirmed again, a length panel or the unit chooser closed with Escape, a
// press that chooses nothing new keep everything (and closing asks nothing); a real change of the
// piping derives the option list's kits and total again and keeps every quantity the dealer
// typed. A press on a branch point that would drop a typed length asks first, and "Нет" leaves
// the connections and lengths as they were.
#include "PlannerProject.h"
#include "QuickWindow.h"
#include "WheelTurn.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "piping/PipingState.h"
#include "piping/messages.h"
#include "piping/ui/PipingPage.h"
#include "piping/ui/SchemeView.h"
#include "platform/ui/FileDialogs.h"
#include "project/messages.h"
#include "selection/OptionLists.h"
#include "selection/OptionsPage.h"
#include "selection/ui/OptionsTab.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {


TSystema& currentSystem(TForm1& form)
{
    return form.project().Systems[std::size_t(form.selection().CurSys)];
}

void pressOnScheme(TForm1& form, QPoint at)
{
    QTest::mouseClick(form.pipingPage()->Image2, Qt::LeftButton, {}, at);
}

QStringList questionsFrom(const MessageBoxRecorder& boxes, qsizetype from)
{
    return MessageTexts(boxes, from);
}

// The system's first two rows both turn up into the first branch column; the vertical segment
// between them gets 0,8 m. Moving row 1's pipe to the second column leaves that segment without
// its branch, so its length would go.
void expectBranchMoveAsksFirst(TForm1& form, MessageBoxRecorder& boxes)
{
    PipingPage& page = *form.pipingPage();
    const SchemeLayout layout = page.layout();
    ASSERT_GE(layout.P, 2);
    pressOnScheme(form, QPoint(layout.columnX(1), (layout.y(0) + layout.y(1)) / 2));
    ASSERT_TRUE(page.Panel4->isVisible());
    page.MaskEdit2->setText(QStringLiteral("0,8"));
    page.BitBtn2->click();
    ASSERT_EQ(currentSystem(form).VLengths[0][0], 0.8);
    const TSystemas before = form.project().Systems;
    const QString question = ProjectMessages::branchLengthsResetQuestion(currentSystem(form).Name.text());

    qsizetype from = boxes.records().size();
    boxes.queueAnswer(MessageAnswer::No);
    pressOnScheme(form, QPoint(layout.columnX(2), layout.y(1)));
    ASSERT_EQ(questionsFrom(boxes, from), QStringList{question});
    EXPECT_EQ(boxes.records().back().defaultButton, MessageAnswer::No);
    EXPECT_EQ(boxes.records().back().buttons, MessageButtons::YesNo);
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.Pic->isActive(); }));
    EXPECT_EQ(form.project().Systems, before);

    from = boxes.records().size();
    boxes.queueAnswer(MessageAnswer::Yes);
    pressOnScheme(form, QPoint(layout.columnX(2), layout.y(1)));
    EXPECT_EQ(questionsFrom(boxes, from), QStringList{question});
    EXPECT_EQ(currentSystem(form).Links[1][1], 1);
    EXPECT_EQ(currentSystem(form).VLengths[0][0], 0);

    // Back to the first column: no typed length goes, so nothing is asked.
    from = boxes.records().size();
    pressOnScheme(form, QPoint(layout.columnX(1), layout.y(1)));
    EXPECT_TRUE(questionsFrom(boxes, from).isEmpty());
    EXPECT_EQ(currentSystem(form).Links[1][0], 1);
    ExpectWindowUsable(form);
}


// The code and quantity of every item of a system's option list, kits or the others.
std::vector<std::pair<QString, QString>> items(const TSystema& system, bool kits)
{
    const QStringList codes = system.OptCodes.split(QLatin1Char(';'));
    const QStringList quantities = system.OptQuantities.split(QLatin1Char(';'));
    std::vector<std::pair<QString, QString>> chosen;
    for (qsizetype k = 0; k < codes.size(); ++k)
        if (IsKitCode(codes[k]) == kits)
            chosen.emplace_back(codes[k], quantities.value(k));
    return chosen;
}

const QString Refrigerant = QStringLiteral("3101010");

// How a program shows its scheme and options pages.
struct Pages {
    std::function<void()> scheme;
    std::function<void()> options;
};

// The current system with a length typed for its first pipe and the refrigerant's quantity typed
// on the options page, which the scheme page's coming stores.
void typeLengthAndOptions(TForm1& form, const Pages& pages, QString& typedCode)
{
    pages.scheme();
    TypeFirstPipeLength(form, QStringLiteral("4"));
    pages.options();
    TypeOptionQuantityOf(*form.optionsTab(), Refrigerant, QStringLiteral("2,375"));
    typedCode = Refrigerant;
    pages.scheme();
    const TSystema& system = form.project().Systems[std::size_t(form.selection().CurSys)];
    ASSERT_TRUE(system.OptQuantities.contains(QStringLiteral("2,375"))) << system.OptQuantities.toStdString();
}

// Looks that change nothing: the same length confirmed, the panel closed with Escape, the unit
// chooser opened and closed with Escape, a branch point pressed that the row already turns up to.
void lookAtTheScheme(TForm1& form)
{
    PipingPage& page = *form.pipingPage();
    TypeFirstPipeLength(form, QStringLiteral("4"));
    QLineEdit* length = OpenFirstPipeLength(form);
    ASSERT_NE(length, nullptr);
    QTest::keyClick(length, Qt::Key_Escape);
    const SchemeLayout layout = page.layout();
    pressOnScheme(form, QPoint(layout.unitX() + layout.L / 2, layout.top(1) + layout.H / 2));
    ASSERT_TRUE(page.ComboBox7->view()->isVisible());
    QTest::keyClick(page.ComboBox7->view(), Qt::Key_Escape);
    ASSERT_FALSE(page.ComboBox7->isVisible());
    pressOnScheme(form, QPoint(layout.columnX(1), layout.y(1)));
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.Pic->isActive(); }));
}

void expectLooksChangeNothing(TForm1& form, const Pages& pages, const QString& file)
{
    QString typed;
    typeLengthAndOptions(form, pages, typed);
    FileDialogRecorder dialogs;
    dialogs.queueAnswer(file);
    form.TButSave->click();
    ASSERT_FALSE(form.ProvIzm());
    const Project saved = form.project();
    const QString total = form.optionsTab()->Edit15->text();

    lookAtTheScheme(form);
    EXPECT_EQ(form.project().Systems, saved.Systems);
    EXPECT_FALSE(form.ProvIzm());
    pages.options();
    EXPECT_EQ(form.optionsTab()->Edit15->text(), total);
    EXPECT_EQ(form.project().Systems, saved.Systems);
    ExpectWindowUsable(form);
}

// A longer first pipe: the kits (the pipes' metres among them) and the total come from the
// piping as it is now, as a default list would have them; the refrigerant typed stays.
void expectARealChangeKeepsTheTypedQuantities(TForm1& form, const Pages& pages)
{
    QString typed;
    typeLengthAndOptions(form, pages, typed);
    const int s = form.selection().CurSys;
    const TSystema before = form.project().Systems[std::size_t(s)];

    TypeFirstPipeLength(form, QStringLiteral("12"));
    const TSystema& system = form.project().Systems[std::size_t(s)];
    EXPECT_EQ(items(system, false), items(before, false));
    Project defaults = form.project();
    AvtoSaveOp(*form.catalogue(), defaults, s, form.piping().SchemeCodes, form.piping().SchemeQuantities,
               form.numbers());
    EXPECT_EQ(items(system, true), items(defaults.Systems[std::size_t(s)], true));
    EXPECT_NE(items(system, true), items(before, true));
    EXPECT_GT(system.OptTotal, before.OptTotal);

    pages.options();
    EXPECT_EQ(form.optionsTab()->Edit15->text(), form.numbers().toText(system.OptTotal));
    EXPECT_TRUE(form.project().Systems[std::size_t(s)].OptQuantities.contains(QStringLiteral("2,375")));
    ExpectWindowUsable(form);
}

// The length of the first unit row's pipe: the one length the row holds.
double firstRowLength(TForm1& form)
{
    const auto& row = currentSystem(form).HLengths[0];
    return *std::max_element(row.begin(), row.end());
}

// "100" typed into a segment's panel stays "100" and is refused with the limit message when
// entered: the length typed before stays.
void expectTooLongRefused(TForm1& form, MessageBoxRecorder& boxes)
{
    TypeFirstPipeLength(form, QStringLiteral("4"));
    QLineEdit* edit = OpenFirstPipeLength(form);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("100"));
    EXPECT_EQ(edit->text(), QStringLiteral("100"));
    const qsizetype from = boxes.records().size();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(MessageTexts(boxes, from), QStringList{QString::fromUtf8(PipingMessages::LengthOverLimit)});
    EXPECT_EQ(firstRowLength(form), 4);
    ExpectWindowUsable(form);
}

// A length typed and not entered is entered by a page switch, a click on a page's tab or Ctrl+Tab,
// as by Enter: kept within the limits, refused with the limit message beyond them.
void expectPageSwitchTakesTheLength(TForm1& form, const Pages& pages, MessageBoxRecorder& boxes)
{
    const auto typeLength = [&form](const char* length) {
        QLineEdit* edit = OpenFirstPipeLength(form);
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, QString::fromLatin1(length));
    };
    typeLength("9,9");
    pages.options();
    EXPECT_EQ(firstRowLength(form), 9.9);

    pages.scheme();
    typeLength("7,7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form.PC2->currentWidget(), form.TS24);
    EXPECT_EQ(firstRowLength(form), 7.7);

    pages.scheme();
    typeLength("99");
    const qsizetype from = boxes.records().size();
    pages.options();
    EXPECT_EQ(MessageTexts(boxes, from).size(), 1);  // the limit's message, as for Enter
    EXPECT_EQ(firstRowLength(form), 7.7);
    ExpectWindowUsable(form);
}

// A length panel opened on the pipe of row 3 stays beside it while the wheel scrolls the scheme,
// and what is entered goes into that pipe.
void expectPanelStaysBesideItsPipe(TForm1& form)
{
    PipingPage& page = *form.pipingPage();
    const QScrollBar& down = *form.ScrollBox1->verticalScrollBar();
    ASSERT_GT(down.maximum(), 100) << "the scheme fits its page";
    const SchemeLayout layout = page.layout();
    const QPoint pipe(layout.columnX(layout.P) + layout.C / 2, layout.y(3));
    pressOnScheme(form, pipe);
    ASSERT_TRUE(page.Panel3->isVisible());
    QWidget* view = form.ScrollBox1->viewport();
    const auto besidePipe = [&] { return page.Panel3->mapTo(view, QPoint()) - page.Image2->mapTo(view, pipe); };
    const QPoint opened = besidePipe();
    TurnWheelOver(*form.ScrollBox1, -1);
    ASSERT_EQ(down.value(), 50);
    EXPECT_EQ(besidePipe(), opened);
    TypeInto(page.MaskEdit1, QStringLiteral("6"));
    QTest::keyClick(page.MaskEdit1, Qt::Key_Return);
    const auto& row = currentSystem(form).HLengths[3];
    EXPECT_EQ(*std::max_element(row.begin(), row.end()), 6);
    ExpectWindowUsable(form);
}

// The scheme scrolled down comes back where it was left after every other page was shown.
void expectSchemeKeepsItsPlace(TForm1& form, const Pages& pages, const std::vector<std::function<void()>>& others)
{
    const QScrollBar& down = *form.ScrollBox1->verticalScrollBar();
    ASSERT_GT(down.maximum(), 150) << "the scheme fits its page";
    TurnWheelOver(*form.ScrollBox1, -3);
    const int place = down.value();
    ASSERT_EQ(place, 150);
    for (std::size_t k = 0; k < others.size(); ++k) {
        SCOPED_TRACE(k);
        others[k]();
        pages.scheme();
        EXPECT_EQ(down.value(), place);
    }
    ExpectWindowUsable(form);
}

// Three offices of one unit each in one system, on the scheme page.
class PlannerScheme : public PlannerWindowTest {
protected:
    explicit PlannerScheme(QStringList areas = {QStringLiteral("24"), QStringLiteral("30"), QStringLiteral("18")},
                           int unitsPerRoom = 1)
        : PlannerWindowTest(std::move(areas), unitsPerRoom, QStringLiteral("28"))
    {
    }

    void SetUp() override
    {
        PlannerWindowTest::SetUp();
        pages().scheme();
    }

    Pages pages()
    {
        return {[this] {
                    ClickTab(form(), *form().PC1, 1);
                    ClickTab(form(), *form().PC2, 2);
                },
                [this] {
                    ClickTab(form(), *form().PC1, 1);
                    ClickTab(form(), *form().PC2, 3);
                }};
    }
};

TEST_F(PlannerScheme, LookingAtTheSchemeChangesNothing)
{
    QTemporaryDir folder;
    expectLooksChangeNothing(form(), pages(), folder.filePath(QStringLiteral("Office.ppo")));
}

TEST_F(PlannerScheme, ARealPipingChangeKeepsTheTypedQuantities)
{
    expectARealChangeKeepsTheTypedQuantities(form(), pages());
}

TEST_F(PlannerScheme, ABranchMoveThatDropsATypedLengthAsksFirst)
{
    expectBranchMoveAsksFirst(form(), boxes_);
}

TEST_F(PlannerScheme, ALengthTooLongForThePanelIsRefused)
{
    expectTooLongRefused(form(), boxes_);
}

TEST_F(PlannerScheme, APageSwitchTakesTheLengthTyped)
{
    expectPageSwitchTakesTheLength(form(), pages(), boxes_);
}

// Seven offices of two units each: a scheme taller than its page.
class PlannerLongScheme : public PlannerScheme {
protected:
    PlannerLongScheme()
        : PlannerScheme({QStringLiteral("24"), QStringLiteral("30"), QStringLiteral("18"), QStringLiteral("24"),
                         QStringLiteral("30"), QStringLiteral("18"), QStringLiteral("24")},
                        2)
    {
    }
};

TEST_F(PlannerLongScheme, ALengthPanelStaysBesideItsPipe)
{
    expectPanelStaysBesideItsPipe(form());
}

TEST_F(PlannerLongScheme, TheSchemeIsShownWhereItWasLeft)
{
    expectSchemeKeepsItsPlace(form(), pages(),
                              {[this] { ClickTab(form(), *form().PC2, 0); }, [this] { ClickTab(form(), *form().PC2, 1); },
                               [this] { ClickTab(form(), *form().PC2, 3); },
                               [this] {
                                   ClickTab(form(), *form().PC1, 0);
                                   ClickTab(form(), *form().PC1, 1);
                               }});
}

// The edition's system of three units, on the scheme page.
class QuickScheme : public QuickWindowTest {
protected:
    void SetUp() override
    {
        QuickWindowTest::SetUp();
        buildSystem();
        pressCandidate(QString::fromUtf8(GetParam().unit1));
        pages().scheme();
    }

    Pages pages()
    {
        return {[this] { showPage(1); }, [this] { showPage(2); }};
    }
};

TEST_P(QuickScheme, LookingAtTheSchemeChangesNothing)
{
    QTemporaryDir folder;
    expectLooksChangeNothing(form(), pages(),
                             folder.filePath(QStringLiteral("Shop") + QString::fromLatin1(GetParam().extension)));
}

TEST_P(QuickScheme, ARealPipingChangeKeepsTheTypedQuantities)
{
    expectARealChangeKeepsTheTypedQuantities(form(), pages());
}

TEST_P(QuickScheme, ABranchMoveThatDropsATypedLengthAsksFirst)
{
    expectBranchMoveAsksFirst(form(), boxes_);
}

TEST_P(QuickScheme, ALengthTooLongForThePanelIsRefused)
{
    expectTooLongRefused(form(), boxes_);
}

TEST_P(QuickScheme, APageSwitchTakesTheLengthTyped)
{
    expectPageSwitchTakesTheLength(form(), pages(), boxes_);
}

// Ten more units: a scheme taller than its page.
class QuickLongScheme : public QuickScheme {
protected:
    void SetUp() override
    {
        QuickScheme::SetUp();
        showPage(0);
        for (int k = 0; k < 10; ++k)
            pressCandidate(QString::fromUtf8(GetParam().unit1));
        pages().scheme();
    }
};

TEST_P(QuickLongScheme, ALengthPanelStaysBesideItsPipe)
{
    expectPanelStaysBesideItsPipe(form());
}

TEST_P(QuickLongScheme, TheSchemeIsShownWhereItWasLeft)
{
    expectSchemeKeepsItsPlace(form(), pages(), {[this] { showPage(0); }, [this] { showPage(2); }, [this] { showPage(3); }});
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickLongScheme, testing::ValuesIn(QuickEditions()), QuickEditionName);

INSTANTIATE_TEST_SUITE_P(Quick, QuickScheme, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
