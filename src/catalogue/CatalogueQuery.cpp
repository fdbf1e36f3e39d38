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

}  // namespace

QString CatalogueField::AsString() const
{
    switch (value_.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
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

CatalogueQuery::CatalogueQuery(QString catalogueFile, NumberFormat numbers)
    : catalogueFile_(std::move(catalogueFile)), numbers_(numbers)
{
}

void CatalogueQuery::Close()
{
    cells_.clear();
    rowCount_ = columnCount_ = current_ = 0;
    eof_ = true;
}

void CatalogueQuery::Open(const QString& sql, const QVariantList& values)
{
    Close();
    sql_ = sql;
    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    ok = ok && query.exec();
    if (!ok)
        throw CatalogueError(message(CatalogueMessages::QueryFailed)
                                 .arg(catalogueFile_, query.lastError().text(), sql));
    columnCount_ = query.record().count();
    while (query.next()) {
        for (int column = 0; column < columnCount_; ++column)
            cells_.push_back(query.value(column));
        ++rowCount_;
    }
    eof_ = rowCount_ == 0;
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
    if (rowCount_ == 0)
        throw CatalogueError(message(CatalogueMessages::NoCurrentRow).arg(catalogueFile_, sql_));
    if (position < 0 || position >= columnCount_)
        throw CatalogueError(message(CatalogueMessages::NoSuchField)
                                 .arg(catalogueFile_, QString::number(position), sql_));
    return CatalogueField(*this, position,
                          cells_[static_cast<size_t>(current_) * columnCount_ + position]);
}
