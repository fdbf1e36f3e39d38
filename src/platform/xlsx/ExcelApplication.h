#pragma once

#include <QString>

// The spreadsheet writer as the order sees a spreadsheet program: its version text.
class ExcelApplication {
public:
    // Always "16.0": the writer makes .xlsx workbooks, as a spreadsheet program of version 12 or
    // later does. Reading it loads the library the workbooks are written with, as asking a
    // spreadsheet program for its version starts it: throws UserError naming the library when it
    // cannot be loaded.
    static QString Version();
};
