/*
 * Shared fixtures for the report tests. ReportTest builds a catalogue from the report SQL, a Word
 * application on the template and one fresh document; context() joins these with a project into
 * the ReportContext that the report writers fill. The row helpers read cells back as texts, and
 * WriteReportTable/WriteReportParts check how far a writer moved the running table count. The
 * LibreOffice helpers convert saved documents to PDF in a temporary folder, then read the PDF's
 * pages, word boxes or page objects. They return empty results, or nullopt, when a tool is absent
 * or the conversion does not finish.
 */
#include "ReportFixtures.h"

#include "platform/docx/WordDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <initializer_list>

// Members are built in declaration order, so folder_ and testCatalogue_ exist before catalogue_
// opens testCatalogue_.path(), and application_ exists before document_ is added to it.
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
    // Each call destroys the previous context, so a reference returned earlier is valid only until
    // the next call.
    context_ = std::make_unique<ReportContext>(
        ReportContext{*document_, project, catalogue_, edition, NumberFormat(), header, logo()});
    return *context_;
}

QString ReportTest::save(const QString& name)
{
    const QString path = folder_.filePath(name);
    // The file lives in folder_, so it is removed with the fixture.
    document_->SaveAs(path);
    return path;
}

void ReportTest::expectPythonCheck(const QString& script, const QString& docxPath, const QStringList& arguments)
{
    QProcess check;
    // With the channels merged, the failure message from readAll() carries both the script's
    // output and its errors.
    check.setProcessChannelMode(QProcess::MergedChannels);
    // -B: the checks share report_checks.py, whose compiled form is not to be left in the sources.
    check.start(QStringLiteral("/usr/bin/python3"),
                QStringList{QStringLiteral("-B"), QStringLiteral(VRF_REPORT_CHECKS_DIR "/") + script, docxPath}
                    + arguments);
    // ASSERT ends the test on a 60-second timeout, because the exit code means nothing if the
    // script has not finished.
    ASSERT_TRUE(check.waitForFinished(60000)) << "python3 did not finish";
    EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();
}

QImage ReportTest::logo()
{
    QImage image(120, 110, QImage::Format_RGB32);
    image.fill(QColor(20, 90, 160));
    // 3780 dots per metre is 3780 × 0.0254 ≈ 96 dots per inch, so 120 pixels span 1,25 inches.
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
    // Exactly two new tables are expected: the report's header table and its own table. With
    // before = 3 the count becomes 5, and table 5, the last one, is returned.
    EXPECT_EQ(TableCount, before + 2);
    return context.document.Tables().Item(TableCount);
}

std::vector<WordTable> WriteReportParts(ReportWriter report, ReportContext& context, int& TableCount)
{
    const int before = TableCount;
    report(context, TableCount);
    EXPECT_GE(TableCount, before + 2);
    std::vector<WordTable> parts;
    // The first new table, before + 1, is the header and is skipped. With before = 0 and a count
    // of 4, the parts are tables 2, 3 and 4.
    for (int table = before + 2; table <= TableCount; ++table)
        parts.push_back(context.document.Tables().Item(table));
    return parts;
}

// Writer, and the fonts that stand in for Times New Roman and Arial at their widths: with other
// fonts the pages hold less and their count says nothing of the documents.
bool LibreOfficeWriterInstalled()
{
    const auto anyExists = [](std::initializer_list<const char*> paths) {
        return std::any_of(paths.begin(), paths.end(), [](const char* path) { return QFileInfo::exists(path); });
    };
    // Both paths cover the Liberation fonts' two install folders.
    return QFileInfo::exists(QStringLiteral("/usr/bin/soffice"))
           && QFileInfo::exists(QStringLiteral("/usr/lib/libreoffice/program/libswlo.so"))
           && anyExists({"/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
                         "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"});
}

namespace {

// The documents go to PDF through LibreOffice with a profile of its own, so that tests running
// at the same time do not share one. False when it did not finish.
bool convertToPdf(const QTemporaryDir& work, const QStringList& docxPaths)
{
    QProcess writer;
    writer.setProcessChannelMode(QProcess::MergedChannels);
    // All documents are converted in one soffice run, and each PDF is named after its document in
    // the work folder.
    writer.start(QStringLiteral("/usr/bin/soffice"),
                 QStringList{QStringLiteral("-env:UserInstallation=file://") + work.filePath(QStringLiteral("profile")),
                             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                             QStringLiteral("--outdir"), work.path()}
                     + docxPaths);
    // Ten minutes. Only whether soffice finished is returned; a failed conversion shows up later
    // as a missing PDF.
    return writer.waitForFinished(600000);
}

QString pdfPath(const QTemporaryDir& work, const QString& docxPath)
{
    // completeBaseName keeps inner dots, so "a.b.docx" becomes "a.b.pdf".
    return QDir(work.path()).filePath(QFileInfo(docxPath).completeBaseName() + QStringLiteral(".pdf"));
}

// The pages' texts of a PDF; pdftotext ends every page with a form feed.
QStringList pdfPageTexts(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
    // The form feed after the last page leaves an empty piece: "p1\fp2\f" splits into "p1", "p2"
    // and "", and the last is dropped.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The heights of the words of a PDF that read `word`, from the boxes pdftotext gives them.
std::vector<double> pdfWordHeights(const QString& path, const QString& word)
{
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return {};
    // The word is escaped so that it is matched literally, and only a box whose whole text is that
    // word matches. The first capture is yMin and the second is yMax.
    const QRegularExpression box(QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\" xMax=\"[^\"]*\" yMax=\"([^\"]*)\">")
                                 + QRegularExpression::escape(word) + QStringLiteral("</word>"));
    std::vector<double> heights;
    for (auto match = box.globalMatch(QString::fromUtf8(reader.readAllStandardOutput())); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // Height is yMax − yMin of the box.
        heights.push_back(found.captured(2).toDouble() - found.captured(1).toDouble());
    }
    return heights;
}

}  // namespace

std::vector<std::vector<double>> LibreOfficeWordHeights(const QStringList& docxPaths, const QString& word)
{
    QTemporaryDir work;
    // The result is sized to the inputs, so entry i always belongs to docxPaths[i], even when
    // nothing was converted.
    std::vector<std::vector<double>> heights(std::size_t(docxPaths.size()));
    if (!LibreOfficeWriterInstalled() || !QFileInfo::exists(QStringLiteral("/usr/bin/pdftotext"))
        || !convertToPdf(work, docxPaths))
        return heights;
    for (qsizetype i = 0; i < docxPaths.size(); ++i)
        heights[std::size_t(i)] = pdfWordHeights(pdfPath(work, docxPaths[i]), word);
    return heights;
}

std::vector<QStringList> LibreOfficePageTexts(const QStringList& docxPaths)
{
    QTemporaryDir work;
    std::vector<QStringList> texts(std::size_t(docxPaths.size()));
    if (!LibreOfficeWriterInstalled() || !QFileInfo::exists(QStringLiteral("/usr/bin/pdftotext"))
        || !convertToPdf(work, docxPaths))
        return texts;
    for (qsizetype i = 0; i < docxPaths.size(); ++i)
        texts[std::size_t(i)] = pdfPageTexts(pdfPath(work, docxPaths[i]));
    return texts;
}

QStringList EmptyPages(const QStringList& docxPaths, const std::vector<QStringList>& pageTexts)
{
    QStringList empty;
    for (std::size_t d = 0; d < pageTexts.size(); ++d) {
        // A document with no pages at all is reported once as not converted rather than page by
        // page.
        if (pageTexts[d].isEmpty())
            empty << QFileInfo(docxPaths[qsizetype(d)]).fileName() + QStringLiteral(" not converted");
        for (qsizetype page = 0; page < pageTexts[d].size(); ++page)
            if (pageTexts[d][page].trimmed().isEmpty())
                empty << QStringLiteral("%1 page %2").arg(QFileInfo(docxPaths[qsizetype(d)]).fileName()).arg(page + 1);
    }
    return empty;
}

// The pages are the PDF's page objects.
std::optional<int> LibreOfficePageCount(const QString& docxPath)
{
    if (!LibreOfficeWriterInstalled())
        return std::nullopt;
    QTemporaryDir work;
    if (!convertToPdf(work, {docxPath}))
        return std::nullopt;
    QFile pdf(pdfPath(work, docxPath));
    if (!pdf.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Latin-1 maps each byte to one character, so binary streams cannot break the decoding of the
    // PDF's markers.
    const QString text = QString::fromLatin1(pdf.readAll());
    // The lookahead keeps "/Type /Pages" tree nodes out of the count, so only the leaf page
    // objects are counted.
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}
