/*
 * Runs catalogue statements through Qt's SQL classes and serves their results by row and column.
 * Open first clears the previous result. It then either runs the statement or, for a query made
 * with Results::Kept, copies the rows already read for the same text and values. run takes a
 * prepared statement from statement(), binds the values and copies every row into cells_. Fields
 * wraps one cell of the current row in a CatalogueField, which reads it as text or a number with
 * the query's NumberFormat.
 */
#include "CatalogueQuery.h"

#include "CatalogueError.h"
#include "messages.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace {

QString message(const char* text)
{
    return QString::fromUtf8(text);
}

// The statement with its values as one text: a value is told apart by its type as well, as the
// catalogue may compare the number 1 and the text "1" differently.
QString rowsKey(const QString& sql, const QVariantList& values)
{
    QString key = sql;
    for (const QVariant& value : values) {
        // QChar(0) separates the values. A null value adds only its type prefix. The number 1 and
        // the text "1" give the same digits but different type ids, so their keys differ.
        key += QChar(0) + QString::number(value.typeId()) + QLatin1Char(':');
        if (!value.isNull())
            key += value.toString();
    }
    return key;
}

}  // namespace

QString CatalogueField::AsString() const
{
    switch (value_.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Floating cells are written through the catalogue's NumberFormat, not through QVariant's
        // own conversion.
        return query_.numbers().toText(value_.toDouble());
    default:
        return value_.toString();
    }
}

long double CatalogueField::AsFloat() const
{
    const QString field = QString::number(position_);
    if (value_.isNull())
        throw CatalogueError(message(CatalogueMessages::EmptyNumber)
                                 .arg(query_.catalogueFile(), field, query_.sql()));
    switch (value_.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return value_.toDouble();
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return static_cast<long double>(value_.toLongLong());
    default:
        break;
    }
    // Any other type, text included, is parsed with the catalogue's NumberFormat; a text it cannot
    // parse throws NotANumber, naming the field's position.
    const QString text = value_.toString();
    if (const auto number = query_.numbers().toNumber(text))
        return *number;
    throw CatalogueError(message(CatalogueMessages::NotANumber)
                             .arg(query_.catalogueFile(), text, field, query_.sql()));
}

int CatalogueField::AsInteger() const
{
    return static_cast<int>(Round(AsFloat()));
}

// A prepared statement with the number of values its first run bound: a run with another
// number is prepared afresh, so that a wrong count is refused as on a fresh statement instead
// of running with values left from before.
struct CatalogueQuery::Statement {
    // Forward-only, since run reads each row once, in order.
    explicit Statement(const QSqlDatabase& connection) : query(connection) { query.setForwardOnly(true); }

    QSqlQuery query;
    qsizetype valueCount = -1;
};

CatalogueQuery::CatalogueQuery(QString catalogueFile, NumberFormat numbers, Results results)
    : catalogueFile_(std::move(catalogueFile)), numbers_(numbers), results_(results)
{
}

CatalogueQuery::~CatalogueQuery() = default;

void CatalogueQuery::setConnection(QSqlDatabase connection)
{
    // The kept statements and rows belong to the old connection, so both are dropped before the
    // new one is stored.
    statements_.clear();
    keptRows_.clear();
    connection_ = std::move(connection);
}

void CatalogueQuery::Close()
{
    cells_.clear();
    rowCount_ = columnCount_ = current_ = 0;
    eof_ = true;
}

void CatalogueQuery::Open(const QString& sql, const QVariantList& values)
{
    // Clearing first means a statement that throws leaves no rows from the previous result; sql_
    // is set before running so that error messages name this statement.
    Close();
    sql_ = sql;
    if (results_ == Results::Read) {
        run(sql, values);
        return;
    }
    const QString key = rowsKey(sql, values);
    if (const auto kept = keptRows_.constFind(key); kept != keptRows_.constEnd()) {
        cells_ = kept->cells;
        rowCount_ = kept->rowCount;
        columnCount_ = kept->columnCount;
    } else {
        run(sql, values);
        // Stored only after run returns, so a refused statement is never kept and runs again on
        // the next Open.
        keptRows_.insert(key, Rows{cells_, rowCount_, columnCount_});
    }
    eof_ = rowCount_ == 0;
}

void CatalogueQuery::run(const QString& sql, const QVariantList& values)
{
    Statement& prepared = statement(sql, values.size());
    QSqlQuery& query = prepared.query;
    for (qsizetype k = 0; k < values.size(); ++k)
        query.bindValue(int(k), values[k]);
    if (!query.exec()) {
        const QString reason = query.lastError().text();
        // Dropping the statement makes the next run of this text prepare it afresh; refuse then
        // throws and cells_ stays empty.
        statements_.remove(sql);
        refuse(reason);
    }
    // Recorded only after a successful run, so statement() reuses this statement only for the same
    // value count.
    prepared.valueCount = values.size();
    columnCount_ = query.record().count();
    while (query.next()) {
        for (int column = 0; column < columnCount_; ++column)
            cells_.push_back(query.value(column));
        ++rowCount_;
    }
    query.finish();
    eof_ = rowCount_ == 0;
}

CatalogueQuery::Statement& CatalogueQuery::statement(const QString& sql, qsizetype valueCount)
{
    // A statement kept for this text but with another value count is prepared again, and insert
    // then replaces the old entry.
    if (const auto kept = statements_.constFind(sql); kept != statements_.constEnd() && (*kept)->valueCount == valueCount)
        return **kept;
    // Once 64 statements are kept, all of them are dropped at once.
    if (statements_.size() >= MaxKeptStatements)
        statements_.clear();
    auto made = std::make_shared<Statement>(connection_);
    // A failed prepare throws before insert, so the new statement is not kept.
    if (!made->query.prepare(sql))
        refuse(made->query.lastError().text());
    statements_.insert(sql, made);
    return *made;
}

void CatalogueQuery::refuse(const QString& reason) const
{
    throw CatalogueError(message(CatalogueMessages::QueryFailed).arg(catalogueFile_, reason, sql_));
}

void CatalogueQuery::Next()
{
    if (current_ + 1 < rowCount_)
        ++current_;
    else
        eof_ = true;
}

void CatalogueQuery::First()
{
    current_ = 0;
    eof_ = rowCount_ == 0;
}

CatalogueField CatalogueQuery::Fields(int position) const
{
    // Next past the end keeps the last row current, so only an empty result has no row to read.
    if (rowCount_ == 0)
        throw CatalogueError(message(CatalogueMessages::NoCurrentRow).arg(catalogueFile_, sql_));
    if (position < 0 || position >= columnCount_)
        throw CatalogueError(message(CatalogueMessages::NoSuchField)
                                 .arg(catalogueFile_, QString::number(position), sql_));
    // Cells are stored row after row: with 3 columns, field 1 of current row 2 sits at 2 · 3 + 1 =
    // 7.
    return CatalogueField(*this, position,
                          cells_[static_cast<size_t>(current_) * columnCount_ + position]);
}
