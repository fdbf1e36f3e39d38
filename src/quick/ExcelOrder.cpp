/*
 * Writes the order list into the first worksheet of a new workbook, each item's text in column 1
 * and its quantity as a number in column 2. The major version picks the file kind: above 11 the
 * .xlsx filter and extension, otherwise .xls. WriteExcelOrder reports progress 50 before filling
 * the sheet, then saves it to the given path.
 */
#include "ExcelOrder.h"

#include "messages.h"
#include "documents/OrderItems.h"
#include "platform/xlsx/ExcelWorkbook.h"

#include <optional>

namespace {

constexpr int FirstOrderRow = 2;
constexpr int DesignationColumn = 1;
constexpr int QuantityColumn = 2;
constexpr int ProgressBeforeOrder = 50;

bool isNewFormat(int majorVersion)
{
    return majorVersion > 11;
}

// The quantity as the spreadsheet stores the text the order writes: a number. The order's
// quantities are always written in this number format, so reading them back cannot fail.
double quantityValue(const OrderItem& item, const NumberFormat& numbers)
{
    return double(numbers.toNumber(item.quantity).value());
}

}  // namespace

QString ExcelOrderFilter(int majorVersion)
{
    return isNewFormat(majorVersion) ? QuickMessages::ExcelFilterNew : QuickMessages::ExcelFilterOld;
}

QString ExcelOrderPath(const QString& chosenPath, int majorVersion)
{
    const QString extension = isNewFormat(majorVersion) ? QStringLiteral(".xlsx") : QStringLiteral(".xls");
    // A path already ending in the extension is kept; for version 12 "plan" becomes "plan.xlsx".
    // The check is case-sensitive, so "plan.XLSX" also gets ".xlsx" appended.
    return chosenPath.endsWith(extension) ? chosenPath : chosenPath + extension;
}

void ZakazObrExcel(ExcelWorksheet& sheet, Catalogue& catalogue, const Project& project, EditionId edition,
                   const NumberFormat& numbers)
{
    // Row 1 is not written; the items follow one per row in list order.
    int row = FirstOrderRow;
    for (const OrderItem& item : OrderItemList(catalogue, project, edition, numbers)) {
        sheet.setText(row, DesignationColumn, item.text);
        sheet.setNumber(row, QuantityColumn, quantityValue(item, numbers));
        ++row;
    }
}

void WriteExcelOrder(const QString& path, Catalogue& catalogue, const Project& project, EditionId edition,
                     const NumberFormat& numbers, const std::function<void(int position)>& progress)
{
    ExcelWorkbook workbook;
    progress(ProgressBeforeOrder);
    ZakazObrExcel(workbook.FirstWorksheet(), catalogue, project, edition, numbers);
    workbook.SaveAs(path);
}
