// The quick editions' "Заказ Excel" on the reports tab alone, with the build's catalogue: the
// refusals of the Word order, the file name and filter, the workbook saved and shown, an
// existing file replaced only on Yes, and a failure that writes nothing.
#include "QtPrinters.h"
#include "ReadWorkbook.h"
#include "FullDisk.h"
#include "ReportsTabFixture.h"
#include "TestFiles.h"
#include "documents/messages.h"
#include "platform/SafeSave.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A balanced system of the build's Pelora catalogue with two units and two accessories.
TSystema balancedSystem(const QString& name)
{
    TSystema s = BalancedSystem(name, QStringLiteral("PRV-224S4"), 30, QStringLiteral("2200645;2301005"));
    TBlocks unit;
    unit.Mod = QStringLiteral("PW-15A");
    s.Blocks = {unit, unit};
    return s;
}

const QString WaitNoExcel = QStringLiteral("Подождите, пожалуйста. Не пользуйтесь MS Excel.");

class ReportsTabExcelOrderTest : public ReportsTabFixture {
protected:
    ReportsTabExcelOrderTest() : ReportsTabFixture(Edition::peloraQuick())
    {
        project_.Systems = {balancedSystem(QStringLiteral("Офис"))};
    }

    // Presses "Заказ Excel" with the dialog's answer; returns the texts of the message boxes.
    QStringList order(const std::optional<QString>& chosen) { return pressAnswering(tab_.ktBevelButton4, chosen); }
    QStringList press() { return ReportsTabFixture::press(tab_.ktBevelButton4); }
};

// The workbook goes under the chosen name with ".xlsx", offered as the project's name +
// "_zak_excel", and is shown; its cells are the order's, quantities as numbers.
TEST_F(ReportsTabExcelOrderTest, TheWorkbookIsSavedAndShown)
{
    ASSERT_NE(tab_.ktBevelButton4, nullptr);
    EXPECT_EQ(tab_.ktBevelButton4->text(), QStringLiteral("Заказ Excel"));
    links_.name = QStringLiteral("Офис");
    project_.Systems.push_back(balancedSystem(QStringLiteral("Склад")));
    EXPECT_TRUE(order(target(QStringLiteral("order"))).isEmpty());
    ASSERT_EQ(dialogs_.records().size(), 1);
    EXPECT_EQ(dialogs_.records()[0].filter, QStringLiteral("Книга Excel|*.xlsx"));
    EXPECT_EQ(dialogs_.records()[0].initialName, QDir(home_.documents()).filePath(QStringLiteral("Офис_zak_excel")));
    const QString path = target(QStringLiteral("order.xlsx"));
    EXPECT_EQ(shown(), QStringList{path});
    EXPECT_EQ(ReadWorkbook(path),
              (QStringList{QStringLiteral("A2\ts\tPRV-224S4"), QStringLiteral("B2\tn\t2"),
                           QStringLiteral("A3\ts\tPW-15A"), QStringLiteral("B3\tn\t4"),
                           QStringLiteral("A4\ts\tМ1 6,4х0,8"), QStringLiteral("B4\tn\t3"),
                           QStringLiteral("A5\ts\tPBJ-20"), QStringLiteral("B5\tn\t2")}));
    EXPECT_EQ(links_.shownProgress, (QStringList{WaitNoExcel, QStringLiteral("50"), QStringLiteral("end")}));

    links_.name.clear();
    EXPECT_TRUE(order(target(QStringLiteral("order.xls"))).isEmpty());
    EXPECT_EQ(dialogs_.records().back().initialName, out_.path());
    EXPECT_EQ(shown().last(), target(QStringLiteral("order.xls.xlsx")));

    EXPECT_TRUE(order(std::nullopt).isEmpty());
    EXPECT_EQ(shown().size(), 2);
}

// No system, an unbalanced system: the Word order's warnings, nothing asked. An existing file:
// Cancel keeps it, Yes replaces it.
TEST_F(ReportsTabExcelOrderTest, RefusalsAndAnExistingFile)
{
    project_.Systems.clear();
    EXPECT_EQ(press(), QStringList{QStringLiteral("Оборудование не подобрано.\r Исправьте, пожалуйста!!! ")});
    TSystema unbalanced = balancedSystem(QStringLiteral("Склад"));
    unbalanced.IndexSum = 101;
    project_.Systems = {balancedSystem(QStringLiteral("Офис")), unbalanced};
    EXPECT_EQ(press(),
              QStringList{QStringLiteral("Система: Склад подобрана с ошибками.\rПроверьте количество внутренних блоков "
                                         "и\r               сумму индексов.          \r           Исправьте, "
                                         "пожалуйста!!!     ")});
    EXPECT_TRUE(dialogs_.records().isEmpty());

    project_.Systems.pop_back();
    const QString path = target(QStringLiteral("order.xlsx"));
    expectReplacedOnlyOnYes(tab_.ktBevelButton4, path);
    EXPECT_EQ(ReadWorkbook(path).size(), 8);
    EXPECT_TRUE(links_.shownProgress.startsWith(WaitNoExcel));
}

// An option quantity that is no number stops the order: the message, the progress window
// closed, no file written or shown.
TEST_F(ReportsTabExcelOrderTest, AFailureWritesNothing)
{
    project_.Systems[0].OptQuantities = QStringLiteral("много;1");
    const QString path = target(QStringLiteral("order.xlsx"));
    EXPECT_EQ(order(target(QStringLiteral("order"))),
              QStringList{PlatformMessages::failedFile(
                  DocumentMessages::creationFailed, path,
                  DocumentMessages::badOptionQuantity(QStringLiteral("Офис"), QStringLiteral("2200645"),
                                                      QStringLiteral("много")))});
    EXPECT_FALSE(QFile::exists(target(QStringLiteral("order.xlsx"))));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(links_.shownProgress, (QStringList{WaitNoExcel, QStringLiteral("50"), QStringLiteral("end")}));
}

// A disk that refuses writes part way: the failure message, the workbook that was there kept
// whole, nothing shown and nothing left beside it.
TEST_F(ReportsTabExcelOrderTest, AFullDiskKeepsTheOldWorkbook)
{
    const QString path = target(QStringLiteral("order.xlsx"));
    ASSERT_TRUE(order(path).isEmpty());
    const QByteArray good = TestFiles::read(path);
    project_.Systems.push_back(balancedSystem(QStringLiteral("Склад")));
    links_.shownProgress.clear();
    boxes_.queueAnswer(MessageAnswer::Yes);  // replace the file
    {
        FullDisk full(out_.path());
        EXPECT_EQ(order(path), (QStringList{DocumentMessages::fileExists,
                                            PlatformMessages::failedFile(
                                                DocumentMessages::creationFailed, path,
                                                PlatformMessages::fileWriteFailed(path, QStringLiteral("на диске нет места")))}));
    }
    EXPECT_EQ(TestFiles::read(path), good);
    EXPECT_EQ(QDir(out_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("order.xlsx")});
    EXPECT_EQ(shown().size(), 1);
    EXPECT_EQ(links_.shownProgress.last(), QStringLiteral("end"));
}

// The planner has no workbook order.
class ReportsTabExcelOrderPlannerTest : public ReportsTabFixture {
protected:
    ReportsTabExcelOrderPlannerTest() : ReportsTabFixture(Edition::planner()) {}
};

TEST_F(ReportsTabExcelOrderPlannerTest, ThePlannerHasNoWorkbookOrder)
{
    EXPECT_EQ(tab_.ktBevelButton4, nullptr);
    EXPECT_EQ(page_.findChild<QPushButton*>(QStringLiteral("ktBevelButton4")), nullptr);
}

}  // namespace
