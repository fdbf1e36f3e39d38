// The reports tab's equipment order: "Заказ оборудования" from the refusals to the document
// shown, and "Отправить заказ" up to the e-mail dialog, on the tab alone with the build's
// catalogue.
#include "ReportsTabFixture.h"
#include "documents/messages.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A balanced system of the build's catalogue: a combined outdoor unit of two modules and two
// indoor units, with a joint and a remote control.
TSystema balancedSystem(const QString& name)
{
    TSystema s = BalancedSystem(name, QStringLiteral("QTM4-560"), 56, QStringLiteral("2200645;2505105"));
    s.ModuleCount = 2;
    TNum slot;
    TBlocks unit;
    unit.Mod = QStringLiteral("QTD-28L");
    slot.Blocks = {unit, unit};
    s.Slots = {slot};
    return s;
}

class ReportsTabOrderTest : public ReportsTabFixture {
protected:
    explicit ReportsTabOrderTest(const Edition& edition = Edition::planner())
        : ReportsTabFixture(edition, {QStringLiteral("111"), QStringLiteral("222")})
    {
        project_.Systems = {balancedSystem(QStringLiteral("Офис"))};
    }

    QStringList order(const std::optional<QString>& chosen) { return pressAnswering(tab_.ktBevelButton2, chosen); }
};

const QString Unbalanced = QStringLiteral(
    "Система: Склад подобрана с ошибками.\rПроверьте количество внутренних блоков и\r               сумму "
    "индексов.          \r           Исправьте, пожалуйста!!!     ");

// Both buttons refuse a project without systems and name its first unbalanced system, asking
// for nothing.
TEST_F(ReportsTabOrderTest, RefusalsOfBothButtons)
{
    TSystema unbalanced = balancedSystem(QStringLiteral("Склад"));
    unbalanced.UnitCount = 11;
    TSystema third = balancedSystem(QStringLiteral("Третья"));
    third.OutdoorModel = QString();
    const struct {
        std::vector<TSystema> systems;
        QString message;
    } cases[] = {{{}, QStringLiteral("Оборудование не подобрано.\r Исправьте, пожалуйста!!! ")},
                 {{balancedSystem(QStringLiteral("Офис")), unbalanced, third}, Unbalanced}};
    for (const auto& c : cases) {
        project_.Systems = c.systems;
        for (QPushButton* button : {tab_.ktBevelButton2, tab_.ktBevelButton3})
            EXPECT_EQ(press(button), QStringList{c.message}) << button->objectName().toStdString();
    }
    EXPECT_TRUE(dialogs_.records().isEmpty());
    EXPECT_TRUE(links_.shownProgress.isEmpty());
    EXPECT_TRUE(links_.mailDocuments.isEmpty());
}

// The order goes under the chosen name with ".docx" and is shown. The planner's dialog keeps the
// filter of the last report run ("*.doc" before any); the preset is the project's name + "_zak",
// in the documents folder before any document was written, then where the last one went.
TEST_F(ReportsTabOrderTest, TheOrderIsSavedAndShown)
{
    links_.name = QStringLiteral("Офис");
    EXPECT_TRUE(order(target(QStringLiteral("order"))).isEmpty());
    ASSERT_EQ(dialogs_.records().size(), 1);
    EXPECT_EQ(dialogs_.records()[0].filter, QStringLiteral("Документ Word|*.doc"));
    EXPECT_EQ(dialogs_.records()[0].initialName, QDir(home_.documents()).filePath(QStringLiteral("Офис_zak")));
    EXPECT_EQ(shown(), QStringList{target(QStringLiteral("order.docx"))});
    EXPECT_GT(QFile(target(QStringLiteral("order.docx"))).size(), 0);
    EXPECT_EQ(links_.shownProgress, (QStringList{QStringLiteral("Подождите, пожалуйста. Не пользуйтесь MS Word."),
                                            QStringLiteral("50"), QStringLiteral("end")}));

    dialogs_.queueAnswer(std::nullopt);
    tab_.Button2->click();
    links_.name.clear();
    EXPECT_TRUE(order(target(QStringLiteral("order.doc"))).isEmpty());
    EXPECT_EQ(dialogs_.records().back().filter, QStringLiteral("Документ Word|*.docx"));
    EXPECT_EQ(dialogs_.records().back().initialName, out_.path());
    EXPECT_EQ(shown().last(), target(QStringLiteral("order.doc.docx")));

    EXPECT_TRUE(order(std::nullopt).isEmpty());
    EXPECT_EQ(shown().size(), 2);
}

// An existing file: Cancel keeps it; Yes replaces it with the complete order.
TEST_F(ReportsTabOrderTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    const QString path = target(QStringLiteral("order.docx"));
    expectReplacedOnlyOnYes(tab_.ktBevelButton2, path);
    EXPECT_GT(QFile(path).size(), 3);
}

// A missing template, a missing order form picture: the message, the progress window closed,
// nothing written or shown.
TEST_F(ReportsTabOrderTest, FailuresLeaveNoDocument)
{
    const QString path = target(QStringLiteral("order.docx"));
    QFile::rename(folder_.path("1.docx"), folder_.path("1.docx.away"));
    EXPECT_EQ(order(path), QStringList{QStringLiteral("Файл ") + path + QStringLiteral(" не открыт!")});
    QFile::rename(folder_.path("1.docx.away"), folder_.path("1.docx"));
    QFile::remove(folder_.path("Bmp/vormak_z.bmp"));
    const QString noPicture = DocumentMessages::logoUnreadable(folder_.path("Bmp/vormak_z.bmp"));
    EXPECT_EQ(order(path), QStringList{PlatformMessages::failedFile(DocumentMessages::creationFailed, path, noPicture)});
    const QStringList mailed = press(tab_.ktBevelButton3);
    ASSERT_EQ(mailed.size(), 1);
    EXPECT_TRUE(mailed[0].startsWith(DocumentMessages::creationFailed) && mailed[0].endsWith(noPicture))
        << mailed[0].toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(links_.mailDocuments.isEmpty());
    EXPECT_EQ(links_.shownProgress.count(QStringLiteral("end")), 3);
}

// "Отправить заказ" writes "tek_zak.docx" into a temporary folder, not the program folder,
// without asking, replaces it on the next press and hands it to the e-mail dialog; nothing is
// shown in the word processor.
TEST_F(ReportsTabOrderTest, SendingWritesTheOrderForTheMailDialog)
{
    EXPECT_TRUE(press(tab_.ktBevelButton3).isEmpty());
    ASSERT_EQ(links_.mailDocuments.size(), 1);
    const QFileInfo document(links_.mailDocuments[0]);
    EXPECT_EQ(document.fileName(), QStringLiteral("tek_zak.docx"));
    EXPECT_NE(document.absolutePath(), QDir(folder_.programDir()).absolutePath());
    EXPECT_GT(document.size(), 0);
    EXPECT_TRUE(dialogs_.records().isEmpty());
    EXPECT_TRUE(shown().isEmpty());

    QFile::resize(links_.mailDocuments[0], 0);
    EXPECT_TRUE(press(tab_.ktBevelButton3).isEmpty());
    EXPECT_EQ(links_.mailDocuments, (QStringList{document.filePath(), document.filePath()}));
    EXPECT_GT(QFileInfo(document.filePath()).size(), 0);
}

// The quick editions set the version's filter before asking.
class QuickReportsTabOrderTest : public ReportsTabOrderTest {
protected:
    QuickReportsTabOrderTest() : ReportsTabOrderTest(Edition::peloraQuick())
    {
        TSystema& system = project_.Systems[0];
        system.OutdoorModel = QStringLiteral("PRV-224S4");
        system.ModuleCount = 1;
        TBlocks unit;
        unit.Mod = QStringLiteral("PW-15A");
        system.Slots.clear();
        system.Blocks = {unit};
    }
};

TEST_F(QuickReportsTabOrderTest, TheDialogAsksForTheNewFormat)
{
    EXPECT_TRUE(order(target(QStringLiteral("order"))).isEmpty());
    ASSERT_EQ(dialogs_.records().size(), 1);
    EXPECT_EQ(dialogs_.records()[0].filter, QStringLiteral("Документ Word|*.docx"));
    EXPECT_EQ(shown(), QStringList{target(QStringLiteral("order.docx"))});
}

}  // namespace
