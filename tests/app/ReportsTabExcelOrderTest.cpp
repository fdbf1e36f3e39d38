// The quick editions' "Заказ Excel" on the reports tab alone, with the build's catalogue: the
// refusals of the Word order, the file name and filter, the workbook saved and shown, an
// existing file replaced only on Yes, and a failure that writes nothing.
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "ReadWorkbook.h"
#include "catalogue/Catalogue.h"
#include "documents/ui/ReportsLinks.h"
#include "documents/ui/ReportsTab.h"
#include "platform/docx/DocumentViewer.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The main window's side as the tab sees it: the project name and the progress window.
class ProgressLinks : public ReportsLinks {
public:
    QString projectName() const override { return name; }
    QString logoPath() const override { return {}; }
    void beginReportProgress(const QString& text) override { progress << text; }
    void stepReportProgress(int position) override { progress << QString::number(position); }
    void endReportProgress() override { progress << QStringLiteral("end"); }
    void changeLogo(const QString&, const QImage&) override {}
    void showOrderMailDialog(const QString&) override {}

    QString name;
    QStringList progress;
};

// A balanced system of the build's Pelora catalogue with two units and two accessories.
TSystema balancedSystem(const QString& name)
{
    TSystema s;
    s.Name = name;
    s.OutdoorModel = QStringLiteral("PRV-224S4");
    s.ModuleCount = 1;
    s.MinUnits = 1;
    s.MaxUnits = 10;
    s.MinIndexSum = 10;
    s.MaxIndexSum = 100;
    s.IndexSum = 30;
    s.UnitCount = 2;
    TBlocks unit;
    unit.Mod = QStringLiteral("PW-15A");
    s.Blocks = {unit, unit};
    s.OptCodes = QStringLiteral("2200645;2301005");
    s.OptQuantities = QStringLiteral("1,5;1");
    return s;
}

const QString WaitNoExcel = QStringLiteral("Подождите, пожалуйста. Не пользуйтесь MS Excel.");

class ReportsTabExcelOrderTest : public ::testing::Test {
protected:
    ReportsTabExcelOrderTest()
        : folder_(Edition::peloraQuick()),
          catalogue_(folder_.path(Edition::peloraQuick().catalogueFile), NumberFormat()),
          viewer_(folder_.documents),
          tab_(page_, ReportsTabContext{project_, catalogue_, EditionId::PeloraQuick, NumberFormat(),
                                        folder_.programDir(), viewer_},
               links_)
    {
        boxes_.setDefaultAnswer(MessageAnswer::Ok);
        project_.Systems = {balancedSystem(QStringLiteral("Офис"))};
    }

    // Presses "Заказ Excel" with the dialog's answer; returns the texts of the message boxes.
    QStringList order(const std::optional<QString>& chosen)
    {
        dialogs_.queueAnswer(chosen);
        return press();
    }

    QStringList press()
    {
        const auto before = boxes_.records().size();
        tab_.ktBevelButton4->click();
        QStringList texts;
        for (auto k = before; k < boxes_.records().size(); ++k)
            texts << boxes_.records()[k].text;
        return texts;
    }

    QString target(const QString& name) const { return out_.filePath(name); }
    QStringList shown() const { return folder_.documents.opened; }

    ProgramFolder folder_;
    Catalogue catalogue_;
    DocumentViewer viewer_;
    Project project_;
    ProgressLinks links_;
    QWidget page_;
    ReportsTab tab_;
    MessageBoxRecorder boxes_;
    FileDialogRecorder dialogs_;
    QTemporaryDir out_;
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
    EXPECT_EQ(dialogs_.records()[0].initialName, QStringLiteral("Офис_zak_excel"));
    const QString path = target(QStringLiteral("order.xlsx"));
    EXPECT_EQ(shown(), QStringList{path});
    EXPECT_EQ(ReadWorkbook(path),
              (QStringList{QStringLiteral("A2\ts\tPRV-224S4"), QStringLiteral("B2\tn\t2"),
                           QStringLiteral("A3\ts\tPW-15A"), QStringLiteral("B3\tn\t4"),
                           QStringLiteral("A4\ts\tМ1 6,4х0,8"), QStringLiteral("B4\tn\t3"),
                           QStringLiteral("A5\ts\tPBJ-20"), QStringLiteral("B5\tn\t2")}));
    EXPECT_EQ(links_.progress, (QStringList{WaitNoExcel, QStringLiteral("50"), QStringLiteral("end")}));

    links_.name.clear();
    EXPECT_TRUE(order(target(QStringLiteral("order.xls"))).isEmpty());
    EXPECT_EQ(dialogs_.records().back().initialName, QString());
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
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    boxes_.queueAnswer(MessageAnswer::Cancel);
    EXPECT_EQ(order(path), QStringList{QStringLiteral("Файл с таким именем существует.\r      Перезаписать файл?")});
    EXPECT_EQ(QFile(path).size(), 3);
    boxes_.queueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(order(path).size(), 1);
    EXPECT_EQ(ReadWorkbook(path).size(), 8);
    EXPECT_EQ(shown(), QStringList{path});
    EXPECT_TRUE(links_.progress.startsWith(WaitNoExcel));
}

// An option quantity that is no number stops the order: the message, the progress window
// closed, no file written or shown.
TEST_F(ReportsTabExcelOrderTest, AFailureWritesNothing)
{
    project_.Systems[0].OptQuantities = QStringLiteral("много;1");
    EXPECT_EQ(order(target(QStringLiteral("order"))), QStringList{QStringLiteral("Ошибка при создании файла")});
    EXPECT_FALSE(QFile::exists(target(QStringLiteral("order.xlsx"))));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(links_.progress, (QStringList{WaitNoExcel, QStringLiteral("50"), QStringLiteral("end")}));
}

// The planner has no workbook order.
TEST(ReportsTabExcelOrderPlannerTest, ThePlannerHasNoWorkbookOrder)
{
    ProgramFolder folder(Edition::planner());
    Catalogue catalogue(folder.path(Edition::planner().catalogueFile), NumberFormat());
    DocumentViewer viewer(folder.documents);
    Project project;
    ProgressLinks links;
    QWidget page;
    const ReportsTab tab(page, ReportsTabContext{project, catalogue, EditionId::Planner, NumberFormat(),
                                                 folder.programDir(), viewer},
                         links);
    EXPECT_EQ(tab.ktBevelButton4, nullptr);
    EXPECT_EQ(page.findChild<QPushButton*>(QStringLiteral("ktBevelButton4")), nullptr);
}

}  // namespace
