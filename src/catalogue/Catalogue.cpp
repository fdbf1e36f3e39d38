/*
 * Gives each part of the catalogue its own named connection and query. A connection takes a named
 * link from the source, hands it to its query and runs the opening check on it. If that check
 * fails, the link is let go and closed before the error passes on. The catalogue builds its six
 * connections when it is made, and builds the heat-gain connection on first use.
 */
#include "Catalogue.h"

#include "CatalogueSql.h"

CatalogueConnection::CatalogueConnection(const CatalogueSource& source, const QString& name,
                                         const NumberFormat& numbers, CatalogueQuery::Results results)
    : query_(source.path(), numbers, results)
{
    QSqlDatabase db = source.connect(name);
    connectionName_ = db.connectionName();
    query_.setConnection(db);
    try {
        query_.Open(QString::fromUtf8(CatalogueSql::OpenCheck));
    } catch (...) {
        // Both handles to the link are dropped before it is closed by name.
        query_.setConnection(QSqlDatabase());
        db = QSqlDatabase();
        CloseCatalogueConnection(connectionName_);
        throw;
    }
}

CatalogueConnection::~CatalogueConnection()
{
    // This follows the same order as the failure path: the query is closed and detached before the
    // named link is closed.
    query_.Close();
    query_.setConnection(QSqlDatabase());
    CloseCatalogueConnection(connectionName_);
}

// Members are built in their declared order, so source_ and numbers_ exist before the connections,
// and each query reference binds to a connection that is already built.
Catalogue::Catalogue(const QString& path, const NumberFormat& numbers)
    : source_(path),
      numbers_(numbers),
      MS_CA(source_, QStringLiteral("MS_CA"), numbers),
      MS_CN(source_, QStringLiteral("MS_CN"), numbers),
      MS_CR(source_, QStringLiteral("MS_CR"), numbers),
      MS_CRnew(source_, QStringLiteral("MS_CRnew"), numbers, CatalogueQuery::Results::Kept),
      MS_CO(source_, QStringLiteral("MS_CO"), numbers, CatalogueQuery::Results::Kept),
      MS_COt(source_, QStringLiteral("MS_COt"), numbers, CatalogueQuery::Results::Kept),
      MS_QA(MS_CA.query()),
      MS_QN(MS_CN.query()),
      MS_QR(MS_CR.query()),
      MS_QRnew(MS_CRnew.query()),
      MS_QO(MS_CO.query()),
      MS_QOt(MS_COt.query())
{
}

Catalogue::~Catalogue() = default;

CatalogueQuery& Catalogue::MS_QT()
{
    // If the constructor throws, MS_CT stays empty, and the next call tries again.
    if (!MS_CT)
        MS_CT = std::make_unique<CatalogueConnection>(source_, QStringLiteral("MS_CT"), numbers_,
                                                     CatalogueQuery::Results::Kept);
    return MS_CT->query();
}

void Catalogue::Zapros(const QString& sql, const QVariantList& values)
{
    MS_QT().Open(sql, values);
}
