#pragma once

#include "CatalogueQuery.h"
#include "CatalogueSource.h"
#include "CatalogueTables.h"
#include "platform/NumberFormat.h"

#include <QString>
#include <QVariantList>

#include <map>
#include <memory>
#include <typeindex>
#include <utility>

// One connection to the catalogue with its query, as each part of the program uses its own.
class CatalogueConnection {
public:
    CatalogueConnection(const CatalogueSource& source, const QString& name, const NumberFormat& numbers,
                        CatalogueQuery::Results results = CatalogueQuery::Results::Read);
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
//
// MS_QRnew, MS_QO, MS_QOt and MS_QT look up rows by key (a series' rules, a joint's reducers, a
// unit's options, an option's row, a joint's designation, a city, a room type's coefficients),
// the same keys again and again, document after document: they keep the rows of each lookup for
// the life of the catalogue object (CatalogueQuery::Results::Kept). A new catalogue object
// starts with nothing kept.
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

    // A value made from catalogue rows under a key (a series' rules, say), made by read() the
    // first time it is asked for and kept while this object lives. Values of each type have
    // keys of their own. A read that throws keeps nothing.
    template <class Value, class Read>
    const Value& Remembered(const QString& key, Read&& read)
    {
        std::shared_ptr<const void>& kept = remembered_[{std::type_index(typeid(Value)), key}];
        if (!kept)
            kept = std::make_shared<const Value>(read());
        return *static_cast<const Value*>(kept.get());
    }

private:
    CatalogueSource source_;
    NumberFormat numbers_;
    CatalogueConnection MS_CA, MS_CN, MS_CR, MS_CRnew, MS_CO, MS_COt;
    std::unique_ptr<CatalogueConnection> MS_CT;
    std::map<std::pair<std::type_index, QString>, std::shared_ptr<const void>> remembered_;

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
