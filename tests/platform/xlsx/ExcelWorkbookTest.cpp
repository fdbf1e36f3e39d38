// The workbook writer: cells keep their kind (a text that looks like a number stays a text),
// the file is replaced only when complete, and cells outside the sheet or numbers a workbook
// cannot hold are refused.
#include "QtPrinters.h"
#include "ReadWorkbook.h"
#include "TestFiles.h"
#include "platform/Errors.h"
#include "platform/xlsx/ExcelApplication.h"
#include "platform/xlsx/ExcelWorkbook.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

TEST(ExcelWorkbookTest, VersionTakesTheNewFormat)
{
    EXPECT_EQ(ExcelApplication::Version(), QStringLiteral("16.0"));
}

// Texts in Cyrillic and texts made of digits come back as texts, numbers as numbers; an
// overwritten cell holds its last value; nothing is bold or merged.
TEST(ExcelWorkbookTest, CellsReadBackWithTheirKind)
{
    ExcelWorkbook workbook;
    ExcelWorksheet& sheet = workbook.FirstWorksheet();
    sheet.setText(2, 1, QStringLiteral("Кондиционер QTD-28L"));
    sheet.setNumber(2, 2, 3);
    sheet.setText(3, 1, QStringLiteral("0701"));
    sheet.setNumber(3, 2, 3.5);
    sheet.setText(4, 1, QStringLiteral("1E5"));
    sheet.setNumber(4, 2, 1.5e-5);
    sheet.setNumber(5, 3, 7);
    sheet.setText(5, 3, QStringLiteral("семь"));
    EXPECT_EQ(sheet.Cells(3, 1), ExcelValue(QStringLiteral("0701")));
    EXPECT_EQ(sheet.Cells(3, 2), ExcelValue(3.5));
    EXPECT_EQ(sheet.Cells(1, 1), ExcelValue());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("book.xlsx"));
    workbook.SaveAs(path);
    EXPECT_EQ(ReadWorkbook(path), (QStringList{QStringLiteral("A2\ts\tКондиционер QTD-28L"), QStringLiteral("B2\tn\t3"),
                                               QStringLiteral("A3\ts\t0701"), QStringLiteral("B3\tn\t3.5"),
                                               QStringLiteral("A4\ts\t1E5"), QStringLiteral("B4\tn\t1.5e-05"),
                                               QStringLiteral("C5\ts\tсемь")}));
}

// Saving over a file replaces it with the complete workbook; a workbook that cannot be written
// (a text longer than a cell holds, a missing folder) throws FileError and leaves the old file
// as it was, with nothing beside it.
TEST(ExcelWorkbookTest, AFileIsReplacedOnlyByACompleteWorkbook)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("book.xlsx"));
    TestFiles::write(path, "old");
    ExcelWorkbook workbook;
    workbook.FirstWorksheet().setText(2, 1, QStringLiteral("QTM4-224"));
    workbook.SaveAs(path);
    EXPECT_EQ(ReadWorkbook(path), QStringList{QStringLiteral("A2\ts\tQTM4-224")});

    const QByteArray complete = TestFiles::read(path);
    ExcelWorkbook tooLong;
    tooLong.FirstWorksheet().setText(2, 1, QString(40000, QLatin1Char('x')));
    EXPECT_THROW(tooLong.SaveAs(path), FileError);
    EXPECT_EQ(TestFiles::read(path), complete);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("book.xlsx")});

    EXPECT_THROW(workbook.SaveAs(folder.filePath(QStringLiteral("missing/book.xlsx"))), FileError);
}

TEST(ExcelWorkbookTest, CellsOutsideTheSheetAndNumbersItCannotHoldAreRefused)
{
    ExcelWorksheet sheet;
    EXPECT_THROW(sheet.setText(0, 1, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(sheet.setText(1, 0, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(sheet.setNumber(1048577, 1, 1), std::out_of_range);
    EXPECT_THROW(sheet.setNumber(1, 16385, 1), std::out_of_range);
    EXPECT_NO_THROW(sheet.setNumber(1048576, 16384, 1));
    EXPECT_THROW(sheet.setNumber(1, 1, std::numeric_limits<double>::quiet_NaN()), std::domain_error);
    EXPECT_THROW(sheet.setNumber(1, 1, std::numeric_limits<double>::infinity()), std::domain_error);
    EXPECT_EQ(sheet.Cells(1, 1), ExcelValue());
}

}  // namespace
