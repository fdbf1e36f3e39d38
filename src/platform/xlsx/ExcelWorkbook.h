#pragma once

#include "platform/xlsx/ExcelWorksheet.h"

#include <QString>

// A new workbook of one worksheet, held in memory until it is saved as an .xlsx file.
class ExcelWorkbook {
public:
    ExcelWorksheet& FirstWorksheet() { return sheet_; }
    const ExcelWorksheet& FirstWorksheet() const { return sheet_; }

    // Writes the workbook to the path: built in a temporary file, then put in place only when
    // complete, so a failure leaves an existing file as it was and no half-written one. Throws
    // FileError naming the path when it cannot be written.
    void SaveAs(const QString& path) const;

private:
    ExcelWorksheet sheet_;
};
