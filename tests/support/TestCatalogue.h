#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A small SQLite catalogue made for one test in a temporary folder: the catalogue's tables
// (unless told otherwise), then the given SQL texts in order. Removed with the object.
class TestCatalogue {
public:
    enum class Schema { Catalogue, None };

    explicit TestCatalogue(const QStringList& sqlTexts, Schema schema = Schema::Catalogue);

    const QString& path() const { return path_; }

    // The SQL text of a file of tests/fixtures.
    static QString fixtureSql(const QString& relativePath);

    // A copy of an SQLite catalogue at `target` whose indoor units are `count` in all: the
    // units of `source` and copies of its unit `model` under the names "PW-000001", ... (for
    // measuring lists of many rows).
    static void copyWithIndoorUnits(const QString& source, const QString& target, const QString& model, int count);

private:
    QTemporaryDir dir_;
    QString path_;
};
