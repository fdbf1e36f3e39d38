// The equipment order as a workbook: the file name and filter of the spreadsheet version, the
// demo order read back by openpyxl and by LibreOffice (designations as texts, quantities as
// numbers, row 1 empty) and a failure that keeps the old file.
#include "DemoProjects.h"
#include "QtPrinters.h"
#include "ReadWorkbook.h"
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueError.h"
#include "platform/xlsx/ExcelWorkbook.h"
#include "quick/ExcelOrder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ExcelOrderTest, FilterAndExtensionFollowTheVersion)
{
    EXPECT_EQ(ExcelOrderFilter(11), QStringLiteral("Книга Excel|*.xls"));
    EXPECT_EQ(ExcelOrderFilter(12), QStringLiteral("Книга Excel|*.xlsx"));
    const struct {
        int version;
        const char* chosen;
        const char* path;
    } cases[] = {{16, "order", "order.xlsx"},          {16, "order.xlsx", "order.xlsx"},
                 {16, "order.xls", "order.xls.xlsx"},  {16, "order.XLSX", "order.XLSX.xlsx"},
                 {11, "order", "order.xls"},           {11, "order.xls", "order.xls"},
                 {11, "order.xlsx", "order.xlsx.xls"}, {12, "/a/b.xlsx", "/a/b.xlsx"}};
    for (const auto& c : cases)
        EXPECT_EQ(ExcelOrderPath(QString::fromUtf8(c.chosen), c.version), QString::fromUtf8(c.path)) << c.chosen;
}

// The demo catalogue with a combined outdoor unit of three modules and an accessory whose
// designation is made of digits.
const QString ExtraRowsSql = QStringLiteral(
    "INSERT INTO VRVoutS (Mod, NumModul, Module1, Module2, Module3, Module4) VALUES "
    "('QTM4-680', 3, 'QTM4-224', 'QTM4-224', 'QTM4-226', 'QTM4-999');"
    "INSERT INTO Opzii (Kod, Model, NameOp, EdIzm, Grp, Kol, Price, Prim) VALUES "
    "('2700001', '0701', 'Фильтр', 'шт', '', 1, 10, '');");

// The quick demo project with the store on the combined unit, joints of one family in both
// systems ("1,5" and "2"), the digit-named filter and a code of another family.
Project orderProject()
{
    Project project = DemoQuickProject();
    TSystema& office = project.Systems[0];
    office.OptCodes += QStringLiteral(";2505105;2700001");
    office.OptQuantities += QStringLiteral(";1,5;2");
    TSystema& store = project.Systems[1];
    store.OutdoorModel = QStringLiteral("QTM4-680");
    store.ModuleCount = 3;
    store.OptCodes = QStringLiteral("2503105;3002210");
    store.OptQuantities = QStringLiteral("2;12,5");
    return project;
}

class ExcelOrderFileTest : public ::testing::Test {
protected:
    ExcelOrderFileTest()
        : testCatalogue_({ReportCatalogueSql(), ExtraRowsSql}), catalogue_(testCatalogue_.path(), NumberFormat())
    {
    }

    QString write(const Project& project, const QString& name)
    {
        const QString path = folder_.filePath(name);
        WriteExcelOrder(path, catalogue_, project, EditionId::QtMaxQuick, NumberFormat(),
                        [this](int position) { positions_.push_back(position); });
        return path;
    }

    QTemporaryDir folder_;
    TestCatalogue testCatalogue_;
    Catalogue catalogue_;
    std::vector<int> positions_;
};

// Outdoor units and modules, indoor units, accessories, one row each from row 2: the office's
// QTM4-224 and the store's two modules of that model on one row, the store's QTM4-680 not
// itself; the joints of both systems summed under their family's designation.
const QStringList OrderCells = {
    QStringLiteral("A2\ts\tQTM4-224"), QStringLiteral("B2\tn\t3"),   QStringLiteral("A3\ts\tQTM4-226"),
    QStringLiteral("B3\tn\t1"),        QStringLiteral("A4\ts\tQTD-28L"), QStringLiteral("B4\tn\t3"),
    QStringLiteral("A5\ts\tQTC-56"),   QStringLiteral("B5\tn\t1"),   QStringLiteral("A6\ts\tQCR-1"),
    QStringLiteral("B6\tn\t1"),        QStringLiteral("A7\ts\tQSN-224"), QStringLiteral("B7\tn\t1"),
    QStringLiteral("A8\ts\tQBR-224"),  QStringLiteral("B8\tn\t1"),   QStringLiteral("A9\ts\tQPM-1"),
    QStringLiteral("B9\tn\t1"),        QStringLiteral("A10\ts\tQBJ-100"), QStringLiteral("B10\tn\t3.5"),
    QStringLiteral("A11\ts\t0701"),    QStringLiteral("B11\tn\t2")};

TEST_F(ExcelOrderFileTest, TheOrderReadsBackWithQuantitiesAsNumbers)
{
    const QString path = write(orderProject(), QStringLiteral("order.xlsx"));
    EXPECT_EQ(ReadWorkbook(path), OrderCells);
    EXPECT_EQ(positions_, std::vector<int>{50});
}

// LibreOffice Calc opens the workbook with the same cells. Skipped where Calc is not installed
// (LibreOffice without it cannot load any workbook).
TEST_F(ExcelOrderFileTest, LibreOfficeReadsTheOrder)
{
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/soffice"))
        || !QFileInfo::exists(QStringLiteral("/usr/lib/libreoffice/program/libsclo.so")))
        GTEST_SKIP() << "LibreOffice Calc is not installed";
    const QString path = write(orderProject(), QStringLiteral("order.xlsx"));
    QTemporaryDir profile;
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(QStringLiteral("/usr/bin/soffice"),
               {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
                QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                QStringLiteral("--outdir"), folder_.path(), path});
    ASSERT_TRUE(calc.waitForFinished(120000)) << "soffice did not finish";
    QFile csv(folder_.filePath(QStringLiteral("order.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << calc.readAll().toStdString();
    const QStringList rows = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(rows, (QStringList{QStringLiteral(","), QStringLiteral("QTM4-224,3"), QStringLiteral("QTM4-226,1"),
                                 QStringLiteral("QTD-28L,3"), QStringLiteral("QTC-56,1"), QStringLiteral("QCR-1,1"),
                                 QStringLiteral("QSN-224,1"), QStringLiteral("QBR-224,1"), QStringLiteral("QPM-1,1"),
                                 QStringLiteral("QBJ-100,3.5"), QStringLiteral("0701,2")}));
}

// A catalogue failure while the order is written (the module table is missing) throws and
// leaves the old file as it was.
TEST_F(ExcelOrderFileTest, AFailureKeepsTheOldFile)
{
    const QString path = folder_.filePath(QStringLiteral("order.xlsx"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    TestCatalogue withoutModules({ReportCatalogueSql(), QStringLiteral("DROP TABLE VRVoutS;")});
    Catalogue broken(withoutModules.path(), NumberFormat());
    EXPECT_THROW(WriteExcelOrder(path, broken, orderProject(), EditionId::QtMaxQuick, NumberFormat(), [](int) {}),
                 CatalogueError);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{QStringLiteral("order.xlsx")});
}

}  // namespace
