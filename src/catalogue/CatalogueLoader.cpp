/*
 * Fills the in-memory CatalogueTables from an open Catalogue, one table after another: each loader
 * has catalogue.ZaprosA run its statement, then reads the rows of catalogue.MS_QA by position and
 * moves on with Next. Each ZaprosA replaces the result in MS_QA, so a loader must finish reading
 * before the next statement runs. The count of branch-joint groups is read first and sizes Perehs
 * and Refns; walkGroups then hands each grouped row to element g - 1. Texts are cut to fixed
 * widths, and number cells go through AsFloat, so an empty or non-numeric number cell throws
 * CatalogueError.
 */
#include "CatalogueLoader.h"

#include "Catalogue.h"
#include "CatalogueError.h"
#include "CatalogueSql.h"
#include "messages.h"

#include <cmath>

namespace {

// Keeps at most width characters; a shorter text comes back whole.
QString cut(const QString& text, int width)
{
    return text.left(width);
}

TIndoorModel readIndoorModel(const CatalogueQuery& q)
{
    TIndoorModel model;
    model.Mod = cut(q.Fields(0).AsString(), 16);
    model.Tip = cut(q.Fields(1).AsString(), 30);
    model.Ind = q.Fields(2).AsFloat();
    for (int c = 0; c < 12; ++c)
        model.Coefs[c] = q.Fields(3 + c).AsFloat();
    model.Heating = double(q.Fields(15).AsFloat());
    model.Price = double(q.Fields(16).AsFloat());
    model.Extra1 = double(q.Fields(17).AsFloat());
    model.Extra2 = double(q.Fields(18).AsFloat());
    if (!q.Fields(19).IsNull())
        model.Text19 = cut(q.Fields(19).AsString(), 250);
    for (int c = 0; c < 12; ++c)
        model.Coefs[12 + c] = q.Fields(20 + c).AsFloat();
    model.Extra3 = double(q.Fields(32).AsFloat());
    model.Extra4 = double(q.Fields(33).AsFloat());
    model.Text34 = cut(q.Fields(34).AsString(), 15);
    return model;
}

std::vector<TIndoorModel> loadIndoorModels(Catalogue& catalogue, IndoorModelOrder order)
{
    catalogue.ZaprosA(QString::fromUtf8(order == IndoorModelOrder::ByModel
                                            ? CatalogueSql::IndoorModelsByModel
                                            : CatalogueSql::IndoorModelsByTypeAndIndex));
    CatalogueQuery& q = catalogue.MS_QA;
    std::vector<TIndoorModel> models;
    // Reading exactly RecordCount rows means an empty result gives an empty vector, and Fields,
    // which throws when there is no row, is never called.
    models.reserve(q.RecordCount());
    for (int row = 0; row < q.RecordCount(); ++row) {
        models.push_back(readIndoorModel(q));
        q.Next();
    }
    return models;
}

// Nine consecutive rows make one model; the model's name comes from the first of them. A short
// last model repeats the table's last row, as moving past the last row keeps it current.
std::vector<TOutdoorPerf> loadOutdoorPerfs(Catalogue& catalogue)
{
    catalogue.ZaprosA(QString::fromUtf8(CatalogueSql::OutdoorPerformanceRows));
    CatalogueQuery& q = catalogue.MS_QA;
    // With 23 rows, 23 / 9 = 2.56 rounds to 3 models. The third model reads rows 19 to 23, then
    // takes row 23 four more times because Next stays on the last row. With 22 rows, 2.44 rounds
    // to 2 models, and the last four rows are never read.
    const auto modelCount = static_cast<size_t>(Round(q.RecordCount() / 9.0L));
    std::vector<TOutdoorPerf> perfs(modelCount);
    for (TOutdoorPerf& perf : perfs) {
        perf.Mod = cut(q.Fields(0).AsString(), 16);
        for (auto& row : perf.Rows) {
            // Column 1 is skipped; columns 2..7 give c0..c5 of this performance row.
            for (int c = 0; c < 6; ++c)
                row[c] = q.Fields(2 + c).AsFloat();
            q.Next();
        }
    }
    return perfs;
}

// The group number of a Reducer or Refnet row: characters 3-4 of its code.
int groupNumber(const CatalogueQuery& q, const char* table)
{
    const QString code = q.Fields(0).AsString();
    bool ok = false;
    // Takes the characters at indexes 2 and 3, trimmed: a code "ab05x" gives "05" and group 5. A
    // code shorter than three characters gives an empty text, which fails toInt and throws.
    const int group = code.mid(2, 2).trimmed().toInt(&ok);
    if (!ok)
        throw CatalogueError(QString::fromUtf8(CatalogueMessages::BadGroupCode)
                                 .arg(q.catalogueFile(), code, QString::fromUtf8(table)));
    return group;
}

// Walks a grouped table in table order, handing every row of group g (1..groupCount) to
// take(g - 1) while the rows' group numbers run in ascending order.
template <typename TakeRow>
void walkGroups(CatalogueQuery& q, int groupCount, const char* table, TakeRow take)
{
    // With groups 1, 1, 2, 3 and groupCount 3, the rows go to take(0), take(0), take(1), take(2),
    // and rowsLeft reaching 0 stops the walk. With groups 1, 2, 1 the walk stops after the second
    // row, because no later g equals 1. A group of 0, or one above groupCount, ends the walk in
    // the same way and leaves the later rows unread.
    bool done = q.RecordCount() == 0 || groupCount == 0;
    int group = done ? 0 : groupNumber(q, table);
    int rowsLeft = q.RecordCount();
    for (int g = 1; g <= groupCount && !done; ++g) {
        while (!done && group == g) {
            take(g - 1);
            if (--rowsLeft == 0) {
                done = true;
            } else {
                q.Next();
                // The next row's code is parsed before the walk knows whether that row will be
                // taken, so a bad code on the row that would end the walk still throws.
                group = groupNumber(q, table);
            }
        }
    }
}

void loadAdapters(Catalogue& catalogue, std::vector<TPereh>& perehs)
{
    catalogue.ZaprosA(QString::fromUtf8(CatalogueSql::ReducerRows));
    CatalogueQuery& q = catalogue.MS_QA;
    walkGroups(q, int(perehs.size()), "Reducer", [&](int index) {
        TReducerRec adapter;
        // AsInteger rounds the cell and only its low byte is kept: 257 gives Type 1.
        adapter.Type = static_cast<std::uint8_t>(q.Fields(1).AsInteger() & 0xFF);
        adapter.OD = double(q.Fields(2).AsFloat());
        adapter.ID = double(q.Fields(3).AsFloat());
        adapter.Numb = q.Fields(4).AsInteger();
        perehs[index].Adapters.push_back(adapter);
    });
}

void loadPortSizes(Catalogue& catalogue, std::vector<TRefn>& refns)
{
    catalogue.ZaprosA(QString::fromUtf8(CatalogueSql::RefnetRows));
    CatalogueQuery& q = catalogue.MS_QA;
    walkGroups(q, int(refns.size()), "Refnet", [&](int index) {
        const int line = q.Fields(1).AsInteger();
        const int port = q.Fields(2).AsInteger();
        if (line < 1 || line > 2 || port < 1 || port > 3)
            throw CatalogueError(QString::fromUtf8(CatalogueMessages::BadDiameterSlot)
                                     .arg(q.catalogueFile(), q.Fields(0).AsString())
                                     .arg(line)
                                     .arg(port));
        // The line and port were checked above to be 1..2 and 1..3, so both indexes are in range;
        // each cell appends to its list in table order.
        refns[index].Diameters[line - 1][port - 1].push_back(double(q.Fields(3).AsFloat()));
    });
}

TNewRefn loadJointSizeAdapters(Catalogue& catalogue)
{
    catalogue.ZaprosA(QString::fromUtf8(CatalogueSql::NewReducerRows));
    CatalogueQuery& q = catalogue.MS_QA;
    // One record per result row; each row is read and then Next moves to the following one.
    TNewRefn adapters(q.RecordCount());
    for (TNewReducerRec& adapter : adapters) {
        adapter.Code = cut(q.Fields(0).AsString(), 7);
        adapter.PipeDia = double(q.Fields(1).AsFloat());
        adapter.JointDia = double(q.Fields(2).AsFloat());
        q.Next();
    }
    return adapters;
}

}  // namespace

CatalogueTables LoadCatalogueTables(Catalogue& catalogue, IndoorModelOrder order)
{
    CatalogueTables tables;
    tables.IndoorModels = loadIndoorModels(catalogue, order);
    tables.OutdoorPerfs = loadOutdoorPerfs(catalogue);
    catalogue.ZaprosA(QString::fromUtf8(CatalogueSql::BranchJointGroupCodes));
    // Only the number of matching Opzii rows is used. Both grouped vectors are sized to it before
    // the walks, since walkGroups indexes them with g - 1 for g up to this count.
    const int groupCount = catalogue.MS_QA.RecordCount();
    tables.Perehs.resize(groupCount);
    tables.Refns.resize(groupCount);
    loadAdapters(catalogue, tables.Perehs);
    loadPortSizes(catalogue, tables.Refns);
    tables.NewRefns = loadJointSizeAdapters(catalogue);
    return tables;
}
