#include "platform/xlsx/ExcelWorkbook.h"

#include "platform/Errors.h"
#include "platform/SafeSave.h"
#include "platform/xlsx/messages.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace {

lxw_error writeCell(lxw_worksheet* sheet, const std::pair<int, int>& address, const ExcelValue& value)
{
    const auto row = lxw_row_t(address.first - 1);
    const auto column = lxw_col_t(address.second - 1);
    if (const auto* text = std::get_if<QString>(&value))
        return worksheet_write_string(sheet, row, column, text->toUtf8().constData(), nullptr);
    if (const auto* number = std::get_if<double>(&value))
        return worksheet_write_number(sheet, row, column, *number, nullptr);
    return LXW_NO_ERROR;
}

// Writes the sheet as a workbook file at the path; false when the library reports a failure.
bool writeWorkbookFile(const ExcelWorksheet& sheet, const QString& path)
{
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    if (!workbook)
        return false;
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, nullptr);
    bool written = worksheet != nullptr;
    for (const auto& [address, value] : sheet.cells()) {
        if (!written)
            break;
        written = writeCell(worksheet, address, value) == LXW_NO_ERROR;
    }
    // Closing writes the file and frees the workbook in every case.
    return workbook_close(workbook) == LXW_NO_ERROR && written;
}

// The whole file; empty when it cannot be read to its end.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    return file.error() == QFileDevice::NoError && bytes.size() == file.size() ? bytes : QByteArray();
}

}  // namespace

void ExcelWorkbook::SaveAs(const QString& path) const
{
    const QTemporaryDir scratch;
    const QString built = scratch.filePath(QStringLiteral("book.xlsx"));
    if (!scratch.isValid() || !writeWorkbookFile(sheet_, built))
        throw FileError(XlsxMessages::writeFailed(path));
    // Built apart and put in place whole: the library writes its file without a way to replace
    // an existing one only when complete.
    const QByteArray bytes = readAll(built);
    WriteFailure failure;
    if (bytes.isEmpty() || !SaveFileSafely(path, bytes, &failure))
        throw FileError(WriteFailedMessage(path, failure));
}
