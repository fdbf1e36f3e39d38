// libxlsxwriter, loaded when an order is first written as a workbook rather than at the
// program's start, which would load it and the zip library it brings for nothing. The workbook
// code calls the library's functions by their own names; the definitions here stand in for them
// and pass each call on to the loaded library.
#include "XlsxWriterLibrary.h"

#include "platform/LazyLibrary.h"

#include <xlsxwriter.h>

namespace {

struct XlsxWriterCalls {
    decltype(&::workbook_new) workbook_new;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_close) workbook_close;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_string) worksheet_write_string;
};

void resolveAll(LazyLibrary& library, XlsxWriterCalls& calls)
{
    library.resolve("workbook_new", calls.workbook_new)
        .resolve("workbook_add_worksheet", calls.workbook_add_worksheet)
        .resolve("workbook_close", calls.workbook_close)
        .resolve("worksheet_write_number", calls.worksheet_write_number)
        .resolve("worksheet_write_string", calls.worksheet_write_string);
}

// The library, loaded by the first call that finds it (from any thread). When it cannot be
// loaded, the first call of an order, which comes before any workbook exists, fails with a
// message for the user saying why, and the next order tries again.
const XlsxWriterCalls& xlsxWriter()
{
    static OnDemandLibrary<XlsxWriterCalls> library(QStringLiteral("xlsxwriter"), 4, resolveAll);
    return library.required("libxlsxwriter");
}

}  // namespace

void LoadXlsxWriterLibrary()
{
    xlsxWriter();
}

extern "C" {

lxw_workbook* workbook_new(const char* filename) { return xlsxWriter().workbook_new(filename); }

lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* name)
{
    return xlsxWriter().workbook_add_worksheet(workbook, name);
}

lxw_error workbook_close(lxw_workbook* workbook) { return xlsxWriter().workbook_close(workbook); }

lxw_error worksheet_write_number(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, double number, lxw_format* format)
{
    return xlsxWriter().worksheet_write_number(sheet, row, column, number, format);
}

lxw_error worksheet_write_string(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const char* text, lxw_format* format)
{
    return xlsxWriter().worksheet_write_string(sheet, row, column, text, format);
}

}  // extern "C"
