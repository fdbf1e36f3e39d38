#pragma once

#include "CatalogueQuery.h"
#include "CatalogueSource.h"
#include "CatalogueTables.h"
#include "platform/NumberFormat.h"

#include <QString>
#include <QVariantList>

#include <memory>

// One connection to the catalogue with its query, as each part of the program uses its own.
class CatalogueConnection {
public:
    CatalogueConnection(const CatalogueSource& source, const QString& name, const NumberFormat& numbers);
    ~CatalogueConnection();

    CatalogueConnection(const CatalogueConnection&) = delete;
    CatalogueConnection& operator=(const CatalogueConnection&) = delete;

    CatalogueQuery& query() { return query_; }

private:
    QString connectionName_;
    CatalogueQuery query_;
};

// The catalogue of the edition: the file, its six connection/query pairs and the tables held
// in memory. Each query helper replaces the previous result of its own query, so a caller
// reads what it needs before it (or anything it calls) runs the same helper again.
//
//   MS_QA  start-up loads and option prices       MS_QN  outdoor-unit lists
//   MS_QR  the chosen outdoor unit                MS_QRnew  piping rules and items
//   MS_QO  the options tab                        MS_QOt  reports, orders, information pages
//   MS_QT  the heat-gain tab's own query (planner only, made on first use)
class Catalogue {
public:
    // Opens the file and the six pairs in their order; each runs the opening check on room_.
    // Throws CatalogueError, naming the file, when any of this fails.
    Catalogue(const QString& path, const NumberFormat& numbers);
    ~Catalogue();

    const QString& path() const { return source_.path(); }

    // Each helper runs one statement on its query and stands on the first row; values are bound
    // to the statement's '?' places in order. Errors are not caught: CatalogueError.
    void ZaprosA(const QString& sql, const QVariantList& values = {}) { MS_QA.Open(sql, values); }
    void ZaprosN(const QString& sql, const QVariantList& values = {}) { MS_QN.Open(sql, values); }
    void ZaprosR(const QString& sql, const QVariantList& values = {}) { MS_QR.Open(sql, values); }
    void ZaprosRnew(const QString& sql, const QVariantList& values = {}) { MS_QRnew.Open(sql, values); }
    void ZaprosO(const QString& sql, const QVariantList& values = {}) { MS_QO.Open(sql, values); }
    void ZaprosOt(const QString& sql, const QVariantList& values = {}) { MS_QOt.Open(sql, values); }
    // The heat-gain tab's query, with a connection of its own made on first use.
    void Zapros(const QString& sql, const QVariantList& values = {});
    CatalogueQuery& MS_QT();

private:
    CatalogueSource source_;
    NumberFormat numbers_;
    CatalogueConnection MS_CA, MS_CN, MS_CR, MS_CRnew, MS_CO, MS_COt;
    std::unique_ptr<CatalogueConnection> MS_CT;

public:
    CatalogueQuery& MS_QA;
    CatalogueQuery& MS_QN;
    CatalogueQuery& MS_QR;
    CatalogueQuery& MS_QRnew;
    CatalogueQuery& MS_QO;
    CatalogueQuery& MS_QOt;

    // Filled once at start-up (LoadCatalogueTables) and only read afterwards.
    CatalogueTables tables;
};
