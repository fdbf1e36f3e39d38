#pragma once

// The test base of the report tests: writes reports of the demo projects into a document and
// reads the document back.

#include "DemoProjects.h"
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "documents/ReportContext.h"
#include "platform/docx/WordApplication.h"
#include "project/Project.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class WordTable;

// Whether LibreOffice Writer can lay documents out here as they come out in Word (the tests that
// count pages skip where it cannot), and the number of pages it lays the document out on; nullopt
// when it could not convert it.
bool LibreOfficeWriterInstalled();
std::optional<int> LibreOfficePageCount(const QString& docxPath);

// The text of every page of each document as LibreOffice lays it out (read from its PDF by
// pdftotext, one line of the page a line of the text), the documents converted in one run; an
// empty list for a document it could not convert.
std::vector<QStringList> LibreOfficePageTexts(const QStringList& docxPaths);

// The heights of the words of each document that read `word`, in the order LibreOffice prints
// them (the height of a word's box, about 1,3 times its font size), the documents converted in
// one run; an empty list for a document it could not convert.
std::vector<std::vector<double>> LibreOfficeWordHeights(const QStringList& docxPaths, const QString& word);

// The pages of the documents that hold no text, as "file page n" (counted from 1).
QStringList EmptyPages(const QStringList& docxPaths, const std::vector<QStringList>& pageTexts);

// A row of expected cell texts, written as UTF-8 literals.
QStringList TextRow(std::initializer_list<const char*> texts);

// The texts of one row of a table, column by column; a merged cell's text stands in every cell
// it covers.
QStringList RowTexts(const WordTable& table, int row);

// The texts of rows `first` to `last`, each as RowTexts reads it.
std::vector<QStringList> RowRangeTexts(const WordTable& table, int first, int last);

// A report writer as the reports tab calls it: it writes into the context's document and moves
// the running table count on by the tables it adds.
using ReportWriter = void (*)(ReportContext& context, int& TableCount);

// Writes one report after those already counted in `TableCount`, checks that it added its
// header table and its own table, and returns its own (the last one).
WordTable WriteReportTable(ReportWriter report, ReportContext& context, int& TableCount);

// The same for a report whose table stands in parts, a table for each system: its tables after
// its header table, at least one.
std::vector<WordTable> WriteReportParts(ReportWriter report, ReportContext& context, int& TableCount);

// Writes reports into a fresh document on the program folder's template, with the demo
// catalogue, header values "Офис на Ленина", "ООО Ромашка", "ИП Иванов", "14 декабря 2026 г."
// and a 120 x 110 pixel logo.
class ReportTest : public ::testing::Test {
protected:
    ReportTest();

    // The context of one report run over `project` in `edition` (the project must outlive it).
    ReportContext& context(const Project& project, EditionId edition = EditionId::Planner);

    // Writes one more report into the test's document, as the frame writes them one after
    // another (each after the first opens its own section), and returns its own table.
    WordTable writeReport(ReportWriter report, ReportContext& context)
    {
        return WriteReportTable(report, context, tableCount_);
    }
    std::vector<WordTable> writeReportParts(ReportWriter report, ReportContext& context)
    {
        return WriteReportParts(report, context, tableCount_);
    }

    WordDocument& document() { return *document_; }
    // Saves the document under the test's folder and returns the path.
    QString save(const QString& name = QStringLiteral("report.docx"));

    // Runs tests/documents/<script> on the saved document with the extra arguments; the test
    // fails with the script's output when the script exits with an error.
    void expectPythonCheck(const QString& script, const QString& docxPath, const QStringList& arguments = {});

    static QImage logo();

    QTemporaryDir folder_;
    TestCatalogue testCatalogue_;
    Catalogue catalogue_;
    WordApplication application_;
    WordDocument* document_;
    std::unique_ptr<ReportContext> context_;
    int tableCount_ = 0;
};
