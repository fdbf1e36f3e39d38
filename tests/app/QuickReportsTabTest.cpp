// The reports tab of both quick editions in their windows: its five boxes with their labels and
// its buttons, the boxes' clicks, and the document "Сгенерировать" writes for a system of two
// units, read back with python-docx: the letter's attachments for the ticked boxes only, the
// edition's own texts and the 8-column systems specification.
#include "QuickWindow.h"
#include "TemporaryHome.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "documents/ui/ReportsTab.h"
#include "platform/ui/FileDialogs.h"
#include "quick/ui/QuickSelectionTab.h"

#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int ReportsPage = 3;

struct BoxLabel {
    int box;
    const char* label;
    const char* text;
};

const BoxLabel BoxLabels[] = {
    {1, "Label53", "Все"},
    {2, "Label54", "Технико-комерческое предложение"},
    {3, "Label55", "Спецификация систем кондиционирования"},
    {4, "Label60", "Спецификация оборудования и комплектующих"},
    {5, "Label61", "Схемы трубопроводов"},
};

const QString ProposalItem = QStringLiteral("Технико-коммерческое предложение.");
const QString SystemsItem = QStringLiteral("Спецификация систем кондиционирования.");
const QString OptionsItem = QStringLiteral("Спецификация оборудования и комплектующих.");
const QString SchemesItem = QStringLiteral("Схемы трубопроводов.");

// "Приложение n: text" for the texts in their order.
QStringList attachments(const QStringList& texts)
{
    QStringList items;
    for (const QString& text : texts)
        items << QStringLiteral("Приложение %1: %2").arg(items.size() + 1).arg(text);
    return items;
}

class QuickReportsTabTest : public QuickWindowTest {
protected:
    ReportsTab& tab() { return *form().reportsTab(); }
    QWidget& reportsPage() { return *form().reportsPage; }
    QCheckBox* box(int number) { return reportsPage().findChild<QCheckBox*>(QStringLiteral("CB%1").arg(number)); }
    QLabel* label(const char* name) { return reportsPage().findChild<QLabel*>(QString::fromLatin1(name)); }

    QList<bool> ticks()
    {
        QList<bool> ticked;
        for (int number = 1; number <= 5; ++number)
            ticked << box(number)->isChecked();
        return ticked;
    }

    // "Сгенерировать" with the dialog answering `name` in the test's folder; the path written.
    QString generate(const QString& name)
    {
        dialogs_.queueAnswer(out_.filePath(name));
        const auto before = boxes_.records().size();
        tab().Button2->click();
        EXPECT_EQ(MessageTexts(boxes_, before), QStringList());
        return out_.filePath(name + QStringLiteral(".docx"));
    }

    // Runs check_quick_report.py on the document; the test fails with its output on a mismatch.
    void expectDocument(const QString& path, const QString& unitRow, const QStringList& items)
    {
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(QStringLiteral("/usr/bin/python3"),
                    QStringList{QStringLiteral(VRF_APP_CHECKS_DIR "/check_quick_report.py"), path,
                                QString::fromLatin1(GetParam().name), unitRow}
                        + items);
        ASSERT_TRUE(check.waitForFinished(60000)) << "python3 did not finish";
        EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();
    }

    QTemporaryDir out_;
    FileDialogRecorder dialogs_;
};

// Five boxes under "Отчеты", none of the planner's, each with its label; the four buttons; the
// last box is the piping schemes.
TEST_P(QuickReportsTabTest, TheTabHasTheFiveBoxesAndItsButtons)
{
    EXPECT_EQ(form().PC2->tabText(form().PC2->indexOf(&reportsPage())), QStringLiteral("Отчеты"));
    EXPECT_EQ(tab().boxesByNumber.size(), 5u);
    for (const BoxLabel& b : BoxLabels) {
        SCOPED_TRACE(b.label);
        ASSERT_NE(box(b.box), nullptr);
        ASSERT_NE(label(b.label), nullptr);
        EXPECT_EQ(label(b.label)->text(), QString::fromUtf8(b.text));
        EXPECT_EQ(tab().labels.at(box(b.box)), label(b.label));
        EXPECT_FALSE(box(b.box)->isChecked());
    }
    for (int number = 6; number <= 9; ++number)
        EXPECT_EQ(box(number), nullptr) << number;
    for (const char* name : {"Label56", "Label57", "Label58"})
        EXPECT_EQ(label(name), nullptr) << name;

    QStringList buttons;
    for (const QPushButton* button : reportsPage().findChildren<QPushButton*>())
        buttons << button->text();
    for (const char* text : {"Сгенерировать", "Заказ оборудования", "Отправить заказ", "Заказ Excel"})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(text))) << text;

    box(5)->click();
    const ReportBoxes chosen = tab().boxes();
    EXPECT_TRUE(chosen.pipingSchemes);
    EXPECT_FALSE(chosen.proposal || chosen.systemsSpecification || chosen.optionsSpecification || chosen.airExchange
                 || chosen.heatGainSummary || chosen.roomSheets);
}

// "Все" sets and clears the four boxes; another box leaves "Все" as it is; a click on a label
// toggles its box, on "Все" all of them.
TEST_P(QuickReportsTabTest, TheBoxesAndTheirLabels)
{
    const QList<bool> all(5, true), none(5, false);
    box(1)->click();
    EXPECT_EQ(ticks(), all);
    box(3)->click();
    EXPECT_EQ(ticks(), (QList<bool>{true, true, false, true, true}));
    box(3)->click();
    box(1)->click();
    EXPECT_EQ(ticks(), none);
    box(4)->click();
    EXPECT_EQ(ticks(), (QList<bool>{false, false, false, true, false}));
    box(4)->click();

    QTest::mouseClick(label("Label53"), Qt::LeftButton);
    EXPECT_EQ(ticks(), all);
    QTest::mouseClick(label("Label53"), Qt::LeftButton);
    EXPECT_EQ(ticks(), none);
    for (const BoxLabel& b : BoxLabels) {
        if (b.box == 1)
            continue;
        QList<bool> expected = none;
        expected[b.box - 1] = true;
        QTest::mouseClick(label(b.label), Qt::LeftButton);
        EXPECT_EQ(ticks(), expected) << b.label;
        QTest::mouseClick(label(b.label), Qt::LeftButton);
        EXPECT_EQ(ticks(), none) << b.label;
    }
}

// The document of a system of two units: the letter lists the ticked reports only, numbered
// from 1, with the edition's brand and program; the systems specification has the quick
// editions' 8 columns, the units numbered with their places and types as the edition shows
// them; the options specification names the edition's manufacturer.
TEST_P(QuickReportsTabTest, TheDocumentHoldsTheTickedReportsOfTheEdition)
{
    const TemporaryHome home;
    buildSystem();
    showPage(ReportsPage);
    const bool pelora = GetParam().edition().id == EditionId::PeloraQuick;
    const QString unitRow = QStringLiteral("Система1|1|пом. 1|%1|%2")
                                .arg(pelora ? QStringLiteral("Настенный") : QStringLiteral("Настенный (HWAY)"),
                                     QString::fromUtf8(GetParam().unit1));

    box(3)->click();
    box(5)->click();
    const QString two = generate(QStringLiteral("two"));
    ASSERT_EQ(dialogs_.records().size(), 1);
    EXPECT_EQ(dialogs_.records()[0].filter, QStringLiteral("Документ Word|*.docx"));
    EXPECT_EQ(dialogs_.records()[0].initialName, home.documents());  // the project has no file yet
    EXPECT_EQ(folder_.documents.opened, QStringList{two});
    expectDocument(two, unitRow, attachments({SystemsItem, SchemesItem}));

    box(1)->click();
    const QString all = generate(QStringLiteral("all"));
    expectDocument(all, unitRow, attachments({ProposalItem, SystemsItem, OptionsItem, SchemesItem}));

    box(1)->click();
    box(2)->click();
    const QString proposal = generate(QStringLiteral("proposal"));
    expectDocument(proposal, QString(), attachments({ProposalItem}));
    EXPECT_EQ(folder_.documents.opened, (QStringList{two, all, proposal}));
}

// A document the desktop's own opener cannot open is named with its folder, as when there is no
// opener.
TEST_P(QuickReportsTabTest, ADocumentTheDesktopsOpenerCannotOpenIsNamedWithItsFolder)
{
    StartupEnvironment desktop = environment();
    desktop.documentOpener = nullptr;
    restarted_.emplace(CreateProgramWindows(GetParam().edition(), desktop));
    ShowMainWindow(form());
    buildSystem();
    showPage(ReportsPage);
    ExpectAFailingDesktopOpenerNamed(form());
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickReportsTabTest, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
