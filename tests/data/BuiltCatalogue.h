#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLoader.h"

#include <ostream>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <vector>

// The catalogue files the build lays out in the program folder, and what each must offer.
struct BuiltCatalogue {
    const char* file;
    IndoorModelOrder order;
    QStringList series;           // series the unit-size and oil-trap rules name
    QStringList exactTypes;       // system types the rules compare exactly
    QStringList typeWords;        // system types with one of these and with none must both exist
    QStringList models;           // outdoor models the rules name
};

void PrintTo(const BuiltCatalogue& catalogue, std::ostream* out);

using Row = std::vector<QVariant>;

// An opened built catalogue with its tables loaded as the programs load them.
class OpenCatalogue {
public:
    explicit OpenCatalogue(const BuiltCatalogue& built);

    // Every row of a query, all columns.
    std::vector<Row> rows(const QString& sql, const QVariantList& values = {});
    // Column 0 of every row, as text.
    QStringList texts(const QString& sql, const QVariantList& values = {});

    Catalogue& catalogue() { return *catalogue_; }
    const CatalogueTables& tables() const { return catalogue_->tables; }

private:
    std::unique_ptr<Catalogue> catalogue_;
};

QString programFile(const QString& relativePath);

// Splits a ';'-joined option list; an empty text gives no codes.
QStringList codeList(const QString& list);
