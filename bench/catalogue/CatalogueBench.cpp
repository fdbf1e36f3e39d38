// Opening catalogues: the Access import of a sample database (through the import helper, as the
// programs open it), the same database exported table by table with mdb-export (the reference),
// and loading the in-memory tables from a small SQLite catalogue.
#include "TestCatalogue.h"
#include "TestPaths.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/CatalogueSource.h"

#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

const QString& nwind()
{
    static const QString path = TestPaths::fixture(QStringLiteral("mdb/nwind.mdb"));
    return path;
}

void ImportAccessCatalogue(benchmark::State& state)
{
    for (auto _ : state) {
        CatalogueSource source(nwind());
        benchmark::DoNotOptimize(&source);
    }
}
// The work is done in the helper process: what counts is the time on the clock.
BENCHMARK(ImportAccessCatalogue)->Unit(benchmark::kMillisecond)->UseRealTime();

QStringList accessTables()
{
    QProcess list;
    list.start(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), nwind()});
    list.waitForFinished();
    return QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The reference: every table written out as text by the mdbtools command-line tool.
void MdbExportEveryTable(benchmark::State& state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("mdb-export")).isEmpty()) {
        state.SkipWithError("mdb-export is not installed");
        return;
    }
    const QStringList tables = accessTables();
    for (auto _ : state) {
        for (const QString& table : tables) {
            QProcess exporter;
            exporter.setStandardOutputFile(QProcess::nullDevice());
            exporter.start(QStringLiteral("mdb-export"), {nwind(), table});
            exporter.waitForFinished();
        }
    }
}
BENCHMARK(MdbExportEveryTable)->Unit(benchmark::kMillisecond);

void LoadCatalogueTablesFromSqlite(benchmark::State& state)
{
    const TestCatalogue file({TestCatalogue::fixtureSql(QStringLiteral("catalogue/small.sql"))});
    Catalogue catalogue(file.path(), NumberFormat(QLatin1Char(',')));
    for (auto _ : state) {
        CatalogueTables tables = LoadCatalogueTables(catalogue, IndoorModelOrder::ByTypeAndIndex);
        benchmark::DoNotOptimize(tables.IndoorModels.data());
    }
}
BENCHMARK(LoadCatalogueTablesFromSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace

