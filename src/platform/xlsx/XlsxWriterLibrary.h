#pragma once

// Loads libxlsxwriter, with which workbooks are written, now rather than at the first workbook
// call. Throws UserError naming the library when it cannot be loaded.
void LoadXlsxWriterLibrary();
