#pragma once

#include "platform/NumberFormat.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <QHash>

#include <memory>
#include <vector>

class CatalogueQuery;
class QSqlQuery;

// One cell of a query's current row, read the way the callers ask for it.
class CatalogueField {
public:
    CatalogueField(const CatalogueQuery& query, int position, QVariant value)
        : query_(query), position_(position), value_(std::move(value)) {}

    bool IsNull() const { return value_.isNull(); }
    const QVariant& Value() const { return value_; }

    // An empty cell gives ""; numbers come in the general format of the catalogue's numbers.
    QString AsString() const;
    // An empty cell, or a text that is no number, cannot be read as a number: CatalogueError.
    long double AsFloat() const;
    // As AsFloat, rounded to the nearest integer (halves to even).
    int AsInteger() const;

private:
    const CatalogueQuery& query_;
    int position_;
    QVariant value_;
};

// A query on one catalogue connection. Each Open replaces the previous result: the whole
// result is read at once, its first row becomes current, and fields are read by position.
//
// Preparing a statement costs more than running it, and the program runs the same few texts
// over and over: each statement is prepared once and kept for later runs. A query made to keep
// its results also keeps the rows of every statement it ran with its values and answers the
// same statement with the same values from memory; that is sound because every catalogue
// connection is read-only.
class CatalogueQuery {
public:
    enum class Results { Read, Kept };

    CatalogueQuery(QString catalogueFile, NumberFormat numbers, Results results = Results::Read);
    ~CatalogueQuery();

    CatalogueQuery(const CatalogueQuery&) = delete;
    CatalogueQuery& operator=(const CatalogueQuery&) = delete;

    // Binds the query to an open connection; the query runs nothing until Open. The statements
    // prepared on the previous connection (and the rows kept from it) are dropped.
    void setConnection(QSqlDatabase connection);

    // Runs one statement with the values bound to its '?' places in order. A statement the
    // catalogue refuses (a missing table or column, a syntax error) throws CatalogueError and
    // leaves the query empty.
    void Open(const QString& sql, const QVariantList& values = {});
    void Close();

    int RecordCount() const { return rowCount_; }
    int FieldCount() const { return columnCount_; }
    // True when there is no current row any more: an empty result, or Next past the last row.
    bool Eof() const { return eof_; }
    // Moves to the next row; past the last row the last row stays current and Eof is set.
    void Next();
    void First();

    // A cell of the current row; throws CatalogueError when there is no row or no such column.
    CatalogueField Fields(int position) const;

    const QString& catalogueFile() const { return catalogueFile_; }
    const QString& sql() const { return sql_; }
    const NumberFormat& numbers() const { return numbers_; }

    // Statements prepared and kept at most; past this (texts made up from varying parts) the
    // kept ones are dropped and preparing starts afresh.
    static constexpr int MaxKeptStatements = 64;

private:
    struct Statement;
    struct Rows {
        std::vector<QVariant> cells;
        int rowCount = 0;
        int columnCount = 0;
    };

    void run(const QString& sql, const QVariantList& values);
    Statement& statement(const QString& sql, qsizetype valueCount);
    [[noreturn]] void refuse(const QString& reason) const;

    QString catalogueFile_;
    NumberFormat numbers_;
    Results results_;
    QSqlDatabase connection_;
    QHash<QString, std::shared_ptr<Statement>> statements_;
    QHash<QString, Rows> keptRows_;  // by statement and values
    QString sql_;
    std::vector<QVariant> cells_;  // row after row
    int rowCount_ = 0;
    int columnCount_ = 0;
    int current_ = 0;
    bool eof_ = true;
};
