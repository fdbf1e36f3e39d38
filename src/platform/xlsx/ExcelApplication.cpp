/*
 * Reports a fixed version after loading the workbook-writing library.
 */
#include "ExcelApplication.h"

#include "XlsxWriterLibrary.h"

QString ExcelApplication::Version()
{
    LoadXlsxWriterLibrary();
    return QStringLiteral("16.0");
}
