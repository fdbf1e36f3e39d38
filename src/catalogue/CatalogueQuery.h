#pragma once

#include "platform/NumberFormat.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

class CatalogueQuery;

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
class CatalogueQuery {
public:
    CatalogueQuery(QString catalogueFile, NumberFormat numbers);

    // Binds the query to an open connection; the query runs nothing until Open.
    void setConnection(QSqlDatabase connection) { connection_ = std::move(connection); }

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

private:
    QString catalogueFile_;
    NumberFormat numbers_;
    QSqlDatabase connection_;
    QString sql_;
    std::vector<QVariant> cells_;  // row after row
    int rowCount_ = 0;
    int columnCount_ = 0;
    int current_ = 0;
    bool eof_ = true;
};
