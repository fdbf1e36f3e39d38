#pragma once

#include "platform/Edition.h"
#include "platform/NumberFormat.h"
#include "project/Project.h"

#include <QString>

#include <functional>

class Catalogue;
class ExcelWorksheet;

// The equipment order as a workbook of the quick editions.

// The save dialog's filter for a spreadsheet program of that major version: .xlsx above 11,
// else .xls.
QString ExcelOrderFilter(int majorVersion);

// The chosen path with the version's extension (".xlsx" above 11, else ".xls") appended, unless
// it already ends with it.
QString ExcelOrderPath(const QString& chosenPath, int majorVersion);

// Writes the order into the worksheet (ZakazObrExcel): row 1 stays empty; from row 2 on one row
// per line of the order (the outdoor units and modules, the indoor units, the accessories, as
// the Word order lists them), the designation as a text in column 1 and the quantity as a
// number in column 2. Catalogue errors (CatalogueError) and an option quantity that is not a
// number (UserError) reach the caller; the sheet may then hold part of the order.
void ZakazObrExcel(ExcelWorksheet& sheet, Catalogue& catalogue, const Project& project, EditionId edition,
                   const NumberFormat& numbers);

// The whole order workbook saved under the path: the progress bar's position (50) before the
// order is written, then the workbook written only when complete. Throws what ZakazObrExcel
// throws and FileError when the file cannot be written; an existing file at the path is then
// left as it was.
void WriteExcelOrder(const QString& path, Catalogue& catalogue, const Project& project, EditionId edition,
                     const NumberFormat& numbers, const std::function<void(int position)>& progress);
