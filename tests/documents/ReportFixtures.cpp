#include "ReportFixtures.h"

#include "platform/docx/WordDocument.h"

#include <QProcess>

ReportTest::ReportTest()
    : testCatalogue_({ReportCatalogueSql()}),
      catalogue_(testCatalogue_.path(), NumberFormat()),
      application_(QStringLiteral(VRF_DOCX_TEMPLATE)),
      document_(&application_.Documents().Add())
{
}

ReportContext& ReportTest::context(const Project& project, EditionId edition)
{
    const ReportHeaderTexts header{QStringLiteral("Офис на Ленина"), QStringLiteral("ООО Ромашка"),
                                   QStringLiteral("ИП Иванов"), QStringLiteral("14 декабря 2026 г.")};
    context_ = std::make_unique<ReportContext>(
        ReportContext{*document_, project, catalogue_, edition, NumberFormat(), header, logo()});
    return *context_;
}

QString ReportTest::save(const QString& name)
{
    const QString path = folder_.filePath(name);
    document_->SaveAs(path);
    return path;
}

void ReportTest::expectPythonCheck(const QString& script, const QString& docxPath, const QStringList& arguments)
{
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    // -B: the checks share report_checks.py, whose compiled form is not to be left in the sources.
    check.start(QStringLiteral("/usr/bin/python3"),
                QStringList{QStringLiteral("-B"), QStringLiteral(VRF_REPORT_CHECKS_DIR "/") + script, docxPath}
                    + arguments);
    ASSERT_TRUE(check.waitForFinished(60000)) << "python3 did not finish";
    EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();
}

QImage ReportTest::logo()
{
    QImage image(120, 110, QImage::Format_RGB32);
    image.fill(QColor(20, 90, 160));
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

QStringList TextRow(std::initializer_list<const char*> texts)
{
    QStringList result;
    for (const char* text : texts)
        result << QString::fromUtf8(text);
    return result;
}

QStringList RowTexts(const WordTable& table, int row)
{
    QStringList texts;
    for (int column = 1; column <= table.ColumnCount(); ++column)
        texts << table.Cell(row, column).Text();
    return texts;
}

std::vector<QStringList> RowRangeTexts(const WordTable& table, int first, int last)
{
    std::vector<QStringList> rows;
    for (int row = first; row <= last; ++row)
        rows.push_back(RowTexts(table, row));
    return rows;
}

WordTable WriteReportTable(ReportWriter report, ReportContext& context, int& TableCount)
{
    const int before = TableCount;
    report(context, TableCount);
    EXPECT_EQ(TableCount, before + 2);
    return context.document.Tables().Item(TableCount);
}
