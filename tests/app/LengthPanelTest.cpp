// The length panel of the scheme page in the main window of every program: it opens with the
// stored length selected, so that what is typed replaces it, and Escape closes it with the stored
// length kept.
#include "PlannerProject.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "piping/ui/PipingPage.h"

#include <QFrame>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The length of the first unit row's pipe: the one length the row holds.
double firstRowLength(TForm1& form)
{
    const auto& row = form.project().Systems[std::size_t(form.selection().CurSys)].HLengths[0];
    return *std::max_element(row.begin(), row.end());
}

// Opens the panel, types the keys and ends with `end`; gives the text the panel opened with
// selected.
QString enterLength(TForm1& form, const char* keys, Qt::Key end)
{
    QLineEdit* edit = OpenFirstPipeLength(form);
    if (!edit)
        return QStringLiteral("<no panel>");
    const QString selected = edit->selectedText();
    QTest::keyClicks(edit, QString::fromLatin1(keys));
    QTest::keyClick(edit, end);
    return selected;
}

void expectTypedOverAndEscaped(TForm1& form)
{
    const QFrame& panel = *form.pipingPage()->Panel3;
    EXPECT_EQ(enterLength(form, "3", Qt::Key_Return), QStringLiteral("0"));
    ASSERT_EQ(firstRowLength(form), 3);
    EXPECT_EQ(enterLength(form, "10", Qt::Key_Return), QStringLiteral("3"));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(firstRowLength(form), 10);
    EXPECT_EQ(enterLength(form, "7", Qt::Key_Escape), QStringLiteral("10"));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(firstRowLength(form), 10);
    QLineEdit* reopened = OpenFirstPipeLength(form);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->text(), QStringLiteral("10"));
    ExpectWindowUsable(form);
}

class PlannerLengthPanel : public PlannerWindowTest {
protected:
    PlannerLengthPanel() : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28")) {}
};

TEST_F(PlannerLengthPanel, TypingReplacesTheLengthAndEscapeKeepsIt)
{
    ClickTab(form(), *form().PC2, 2);
    expectTypedOverAndEscaped(form());
}

class QuickLengthPanel : public QuickWindowTest {};

TEST_P(QuickLengthPanel, TypingReplacesTheLengthAndEscapeKeepsIt)
{
    buildSystem();
    showPage(1);
    expectTypedOverAndEscaped(form());
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickLengthPanel, ::testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
