/*
 * Runs the Python reader script on the path and splits its output into non-empty lines. A run
 * longer than 60 seconds, or a nonzero exit, adds a test failure and returns an empty list.
 */
#include "ReadWorkbook.h"

#include <QProcess>

#include <gtest/gtest.h>

QStringList ReadWorkbook(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VRF_XLSX_READ_SCRIPT), path});
    if (!reader.waitForFinished(60000)) {
        ADD_FAILURE() << "python3 did not finish";
        return {};
    }
    if (reader.exitCode() != 0) {
        ADD_FAILURE() << reader.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
