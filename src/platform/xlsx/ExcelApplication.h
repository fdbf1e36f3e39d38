#pragma once

#include <QString>

// The spreadsheet writer as the order sees a spreadsheet program: its version text.
class ExcelApplication {
public:
    // Always "16.0": the writer makes .xlsx workbooks, as a spreadsheet program of version 12 or
    // later does.
    static QString Version() { return QStringLiteral("16.0"); }
};
