/*
 * Opens a built catalogue from the program folder and runs SQL through its query for the data
 * tests. The constructor loads the tables with the catalogue's own indoor-model order. rows walks
 * the query record by record, copying every field. texts keeps only column 0 of those rows.
 */
#include "BuiltCatalogue.h"

#include <QDir>

#include <ostream>

void PrintTo(const BuiltCatalogue& catalogue, std::ostream* out)
{
    *out << catalogue.file;
}

QString programFile(const QString& relativePath)
{
    return QDir(QStringLiteral(VRF_PROGRAM_DIR)).filePath(relativePath);
}

OpenCatalogue::OpenCatalogue(const BuiltCatalogue& built)
    : catalogue_(std::make_unique<Catalogue>(programFile(QString::fromLatin1(built.file)), NumberFormat()))
{
    catalogue_->tables = LoadCatalogueTables(*catalogue_, built.order);
}

std::vector<Row> OpenCatalogue::rows(const QString& sql, const QVariantList& values)
{
    // Every call reopens the catalogue's one MS_QA query, so a later call replaces whatever an
    // earlier one left there.
    CatalogueQuery& query = catalogue_->MS_QA;
    query.Open(sql, values);
    std::vector<Row> result;
    // Each record is copied before Next advances the query, so exactly RecordCount records are
    // read.
    for (int r = 0; r < query.RecordCount(); ++r) {
        Row row;
        for (int c = 0; c < query.FieldCount(); ++c)
            row.push_back(query.Fields(c).Value());
        result.push_back(std::move(row));
        query.Next();
    }
    return result;
}

QStringList OpenCatalogue::texts(const QString& sql, const QVariantList& values)
{
    QStringList result;
    for (const Row& row : rows(sql, values))
        result << row.at(0).toString();
    return result;
}

QStringList codeList(const QString& list)
{
    // Splitting an empty string would give one empty code, so empty text is special-cased to give
    // none; "a;b" gives two codes.
    return list.isEmpty() ? QStringList() : list.split(QLatin1Char(';'));
}
