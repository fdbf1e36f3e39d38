#pragma once

#include <QString>
#include <QStringList>

// What openpyxl reads from the first worksheet of the workbook at the path: one line per cell
// that holds a value, "<cell>\t<type>\t<value>" ("A2\ts\tQTM4-224", "B2\tn\t3.5"; "\tbold"
// appended for a bold cell), then "merged\t<range>" per merged range. The calling test fails
// when python3 cannot read the file.
QStringList ReadWorkbook(const QString& path);
