// The built catalogues hold every table and column the programs read, with values the readers
// can convert, and the units, limits and options the rules of both lines name.
#include "Catalogues.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <map>

namespace {

// Pairs a table with how the programs read it: the least column count a select * row must have,
// and a column list that must run as a select.
struct TableColumns {
    const char* table;
    int positions;        // columns read by position ("select *")
    const char* named;    // columns read by name
};

// The named lists are pasted verbatim into a select, so a column absent from the file makes that
// query throw and fails the test.
const TableColumns ReadColumns[] = {
    {"VRVinS", 35, "Mod, Tip, Ind, html"},
    {"VRVoutS", 45, "Mod, System, Series, SIndMin, NumModul, Module1, Module2, Module3, Module4, ClassIn, html"},
    {"VRVoutSs", 8, "Mod, Zag"},
    {"Opzii", 7, "Kod, Model, NameOp, EdIzm, Price, Prim"},
    {"Obsh", 2, "Block, Opzii"},
    {"NeObsh", 3, "Block, Opzii, Prim"},
    {"RefnetNew", 15, "Series, code2"},
    {"Refnet", 4, "Code"},
    {"Reducer", 5, "CodeRef, Type, OD, ID, Numb"},
    {"NewReducer", 3, "Code"},
    {"KolReducer", 2, "KolReduc, CodeRefnet"},
    {"room_", 20, "Num, Type, h, Tr, KL1, KSw, KQeq, KQl, Kgven1, Kgven2, Kgven3, Knp, KQst, KQsm, KQfl, "
                  "KQcel, KQw2, KQw3, KQpp, KQpex"},
    {"City_", 6, "Ind, CityName, lat, ent, tem, ddhp"},
    {"radiation_", 7, "lat, north, n_east_west, east_west, s_east_west, south, no_rad"},
};

// Positions read as numbers that must never be empty, per table.
struct NumberColumns {
    const char* table;
    std::vector<int> positions;
};

// Inclusive at both ends, so range(2, 5) gives 2, 3, 4, 5; when first exceeds last, the result is
// empty.
std::vector<int> range(int first, int last)
{
    std::vector<int> result;
    for (int p = first; p <= last; ++p)
        result.push_back(p);
    return result;
}

// The lambdas splice ranges: VRVinS checks 2..18 and 20..33, skipping 19, and room_ checks 0 and
// 2..19, skipping column 1, which the room test reads as a name.
const NumberColumns RequiredNumbers[] = {
    {"VRVinS", [] { auto r = range(2, 18); auto s = range(20, 33); r.insert(r.end(), s.begin(), s.end()); return r; }()},
    {"VRVoutS", {5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 21, 35, 40, 41, 42, 43, 44}},
    {"VRVoutSs", range(1, 7)},
    {"Opzii", {5, 6}},
    {"RefnetNew", {2, 8, 12}},
    {"Refnet", {1, 2, 3}},
    {"Reducer", {1, 2, 3, 4}},
    {"NewReducer", {1, 2}},
    {"KolReducer", {0}},
    {"room_", [] { auto r = range(2, 19); r.insert(r.begin(), 0); return r; }()},
    {"City_", {0, 2, 3, 4, 5}},
    {"radiation_", range(0, 6)},
};

}  // namespace

TEST_P(BuiltCatalogueTest, EveryTableHasTheColumnsTheProgramsRead)
{
    for (const TableColumns& t : ReadColumns) {
        SCOPED_TRACE(t.table);
        const QString table = QString::fromLatin1(t.table);
        // Only that the select runs matters here; its rows are discarded.
        ASSERT_NO_THROW(open.rows(QStringLiteral("select %1 from %2").arg(QLatin1String(t.named), table)));
        const std::vector<Row> rows = open.rows(QStringLiteral("select * from ") + table);
        // A table with no rows would leave its width unknown. The ASSERT ends the whole test
        // there, so tables listed later go unchecked.
        ASSERT_FALSE(rows.empty());
        // This is a lower bound, so a file may carry extra trailing columns.
        EXPECT_GE(int(rows.front().size()), t.positions);
    }
}

TEST_P(BuiltCatalogueTest, NumberColumnsAreFilledWithNumbers)
{
    for (const NumberColumns& t : RequiredNumbers) {
        const std::vector<Row> rows = open.rows(QStringLiteral("select * from ") + QLatin1String(t.table));
        for (size_t r = 0; r < rows.size(); ++r) {
            for (int p : t.positions) {
                bool number = false;
                // A value counts as a number when its text converts to double. An empty or NULL
                // field gives empty text, which does not convert, so it fails.
                rows[r].at(p).toString().toDouble(&number);
                EXPECT_TRUE(number) << t.table << " row " << r << " column " << p;
            }
        }
    }
}

// Each loader container must hold exactly one entry per source row, so a loader that skips or
// merges rows is caught.
TEST_P(BuiltCatalogueTest, TheProgramsLoadEveryRow)
{
    const CatalogueTables& tables = open.tables();
    EXPECT_EQ(tables.IndoorModels.size(), open.rows(QStringLiteral("select * from VRVinS")).size());
    EXPECT_EQ(tables.OutdoorPerfs.size(), open.rows(QStringLiteral("select * from VRVoutS")).size());
    EXPECT_EQ(tables.NewRefns.size(), open.rows(QStringLiteral("select * from NewReducer")).size());
    // Refnet rows are spread through each group's Diameters by line and port, so they are counted
    // at the innermost level. Reducer rows are the adapters of each group.
    size_t refnet = 0, reducers = 0;
    for (const TRefn& group : tables.Refns)
        for (const auto& line : group.Diameters)
            for (const auto& port : line)
                refnet += port.size();
    for (const TPereh& group : tables.Perehs)
        reducers += group.Adapters.size();
    EXPECT_EQ(refnet, open.rows(QStringLiteral("select * from Refnet")).size());
    EXPECT_EQ(reducers, open.rows(QStringLiteral("select * from Reducer")).size());
}

TEST_P(BuiltCatalogueTest, EveryOutdoorModelHasItsNineRows)
{
    const QStringList models = open.texts(QStringLiteral("select Mod from VRVoutS"));
    // Comparing set size with list size catches a model listed twice, which the per-model checks
    // below would not.
    EXPECT_EQ(QSet<QString>(models.begin(), models.end()).size(), models.size()) << "models are keys";
    for (const QString& model : models) {
        const std::vector<Row> rows =
            open.rows(QStringLiteral("select * from VRVoutSs where Mod = ? order by Zag"), {model});
        // The ASSERT skips the Zag check for a model with the wrong row count, where rows[k] could
        // run past the end.
        ASSERT_EQ(rows.size(), 9u) << model.toStdString();
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(rows[k].at(1).toInt(), k + 1) << model.toStdString();
    }
    // The total equals 9 per model only if no VRVoutSs row belongs to a model missing from
    // VRVoutS.
    EXPECT_EQ(open.rows(QStringLiteral("select * from VRVoutSs")).size(), 9u * models.size());
    for (const TOutdoorPerf& perf : open.tables().OutdoorPerfs)
        EXPECT_TRUE(models.contains(perf.Mod)) << perf.Mod.toStdString();
}

// Evaluates each of the nine loaded rows as a formula in load h and temperature t at nine sample
// points. Row 0 must be positive, and each later row must be larger than the one before it.
TEST_P(BuiltCatalogueTest, OutdoorCapacityGrowsWithPlannedLoad)
{
    for (const TOutdoorPerf& perf : open.tables().OutdoorPerfs) {
        const auto capacity = [&](int k, double h, double t) {
            const auto& c = perf.Rows[k];
            // The formula is c0·h·t + c1·t² + c2·t + c3 + c4·h + c5·h², so each row is indexed up
            // to its sixth coefficient.
            return c[0] * h * t + c[1] * t * t + c[2] * t + c[3] + c[4] * h + c[5] * h * h;
        };
        for (double t : {20.0, 35.0, 43.0}) {
            for (double h : {35.0, 47.8, 65.0}) {
                EXPECT_GT(capacity(0, h, t), 0) << perf.Mod.toStdString();
                for (int k = 1; k < 9; ++k)
                    EXPECT_GT(capacity(k, h, t), capacity(k - 1, h, t)) << perf.Mod.toStdString() << " row " << k;
            }
        }
    }
}

TEST_P(BuiltCatalogueTest, OutdoorLimitsAndModulesAreConsistent)
{
    // Columns are read by position here, so these indexes follow the column order of the built
    // file, not column names.
    for (const Row& u : open.rows(QStringLiteral("select * from VRVoutS"))) {
        const std::string model = u[0].toString().toStdString();
        SCOPED_TRACE(model);
        EXPECT_LE(u[6].toInt(), u[5].toInt());                                       // units
        EXPECT_LE(u[5].toInt(), 64);
        EXPECT_LT(u[10].toDouble(), u[9].toDouble());                                // index sums
        EXPECT_DOUBLE_EQ(u[7].toDouble(), 130);                                      // loads: rows 50..130
        EXPECT_DOUBLE_EQ(u[8].toDouble(), 50);
        EXPECT_GT(u[11].toDouble(), 0);                                              // price
        EXPECT_LE(u[44].toDouble(), u[43].toDouble());                               // length limits
        EXPECT_LE(u[43].toDouble(), u[42].toDouble());
        const int modules = u[21].toInt();
        // The module count is bounded to 1..4 before it drives the loop below, which keeps the
        // indexes 22..33 inside a row of at least 45 columns.
        ASSERT_GE(modules, 1);
        ASSERT_LE(modules, 4);
        // A combined unit holds its number of modules in column 17, the number of module boxes
        // the scheme drawings draw; a single unit holds 0.
        EXPECT_EQ(u[17].toInt(), modules > 1 ? modules : 0);
        if (modules > 1) {
            EXPECT_GT(u[19].toDouble(), 0);                                          // module joint
            EXPECT_GT(u[20].toDouble(), 0);
            EXPECT_FALSE(u[18].toString().isEmpty());
        }
        if (modules == 4) {
            EXPECT_GT(u[38].toDouble(), 0);
            EXPECT_GT(u[39].toDouble(), 0);
        }
        // Module k occupies three columns starting at 22 + 3k, so module 1 uses 22-24 and module 4
        // uses 31-33.
        for (int k = 0; k < modules; ++k) {
            EXPECT_FALSE(u[22 + 3 * k].toString().isEmpty()) << "module " << k + 1;
            EXPECT_GT(u[23 + 3 * k].toDouble(), 0) << "module " << k + 1;
            EXPECT_GT(u[24 + 3 * k].toDouble(), 0) << "module " << k + 1;
        }
    }
}

TEST_P(BuiltCatalogueTest, TheSeriesTypesAndModelsTheRulesNameExist)
{
    // Each name the parameter lists for this catalogue must appear among the VRVoutS values of the
    // matching column.
    const QStringList series = open.texts(QStringLiteral("select Series from VRVoutS"));
    for (const QString& name : GetParam().series)
        EXPECT_TRUE(series.contains(name)) << name.toStdString();
    const QStringList types = open.texts(QStringLiteral("select System from VRVoutS"));
    for (const QString& name : GetParam().exactTypes)
        EXPECT_TRUE(types.contains(name)) << name.toStdString();
    // True when a system type contains any word of typeWords; with an empty typeWords it is false
    // for every type.
    const auto hasWord = [&](const QString& type) {
        return std::any_of(GetParam().typeWords.begin(), GetParam().typeWords.end(),
                           [&](const QString& word) { return type.contains(word); });
    };
    // Together these two checks require at least one type holding a word and at least one type
    // holding none.
    EXPECT_TRUE(std::any_of(types.begin(), types.end(), hasWord));
    EXPECT_FALSE(std::all_of(types.begin(), types.end(), hasWord));
    const QStringList models = open.texts(QStringLiteral("select Mod from VRVoutS"));
    for (const QString& name : GetParam().models)
        EXPECT_TRUE(models.contains(name)) << name.toStdString();
    // Counts units by NumModul. operator[] yields 0 for an absent count, so each module count from
    // 1 to 4 must belong to at least one unit.
    std::map<int, int> modules;
    for (const Row& u : open.rows(QStringLiteral("select NumModul from VRVoutS")))
        ++modules[u[0].toInt()];
    for (int k = 1; k <= 4; ++k)
        EXPECT_GT(modules[k], 0) << k << " modules";
}

TEST_P(BuiltCatalogueTest, CitiesHaveRadiationAndAPlausibleClimate)
{
    const std::vector<Row> cities = open.rows(QStringLiteral("select Ind, CityName, lat, ent, tem, ddhp from City_"));
    // At least 20 cities are needed, and Moscow must not come first yet must appear somewhere in
    // the table.
    ASSERT_GE(cities.size(), 20u);
    EXPECT_NE(cities.front()[1].toString(), QStringLiteral("Москва"));
    // This is the highest room temperature over all room types, and each city's tem must exceed
    // it.
    const double warmestRoom = open.rows(QStringLiteral("select max(Tr) from room_")).front()[0].toDouble();
    QSet<int> keys;
    bool moscow = false;
    for (const Row& city : cities) {
        SCOPED_TRACE(city[1].toString().toStdString());
        moscow = moscow || city[1].toString() == QStringLiteral("Москва");
        EXPECT_GE(city[0].toInt(), 1);
        // Ind values must be positive and distinct; keys collects those seen so far.
        EXPECT_FALSE(keys.contains(city[0].toInt())) << "Ind is a key";
        keys.insert(city[0].toInt());
        // Every city's lat must match exactly one radiation_ row.
        EXPECT_EQ(open.rows(QStringLiteral("select * from radiation_ where lat = ?"), {city[2]}).size(), 1u);
        const double tem = city[4].toDouble();
        EXPECT_GE(tem, 22);
        EXPECT_LE(tem, 35);
        EXPECT_GT(tem, warmestRoom);
        EXPECT_GT(city[3].toDouble(), 40);  // above the room air's enthalpy at 22-24 °C, 50 %
        // The upper bound rises with temperature: at tem 30, ent must stay below 1.7·30 + 40 = 91.
        EXPECT_LT(city[3].toDouble(), 1.7 * tem + 40);
        EXPECT_GT(city[5].toDouble(), 0);
    }
    EXPECT_TRUE(moscow);
    // In every radiation_ row, columns 1 to 5 may not fall below column 6.
    for (const Row& r : open.rows(QStringLiteral("select * from radiation_")))
        for (int p = 1; p <= 5; ++p)
            EXPECT_GE(r[p].toDouble(), r[6].toDouble()) << "lat " << r[0].toInt() << " column " << p;
}

TEST_P(BuiltCatalogueTest, RoomTypesAreNumberedInTableOrderWithUsableCoefficients)
{
    // Ordering by rowid gives rows in stored order, so Num in column 0 must count 1, 2, 3… in that
    // order.
    const std::vector<Row> types = open.rows(QStringLiteral("select * from room_ order by rowid"));
    ASSERT_GE(types.size(), 8u);
    for (size_t i = 0; i < types.size(); ++i) {
        const Row& t = types[i];
        SCOPED_TRACE(t[1].toString().toStdString());
        EXPECT_EQ(t[0].toInt(), int(i) + 1);
        // Type names may not contain a double quote.
        EXPECT_FALSE(t[1].toString().contains(QLatin1Char('"')));
        const double h = t[2].toDouble(), knp = t[11].toDouble();
        EXPECT_TRUE(h >= 2 && h <= 10);
        EXPECT_TRUE(t[3].toDouble() >= 20 && t[3].toDouble() <= 28);
        EXPECT_TRUE(t[5].toDouble() > 0 && t[5].toDouble() < 1);          // KSw
        EXPECT_LE(t[6].toDouble(), 300);                                    // KQeq
        EXPECT_LE(t[7].toDouble(), 100);                                    // KQl
        EXPECT_LE(t[8].toDouble(), 5);                                      // Kgven1
        EXPECT_LE(t[9].toDouble(), 5 * h);                                  // Kgven2
        EXPECT_GT(knp, 0);
        EXPECT_GT(t[10].toDouble(), 0);                                     // Kgven3
        // Kgven3 per Knp is bounded by five times the height: with h of 3, the ratio may be at
        // most 15.
        EXPECT_LE(t[10].toDouble() / knp, 5 * h);                           // people's air ≤ 5 changes
        EXPECT_GT(t[12].toDouble(), 0);                                     // KQst
        EXPECT_TRUE(t[16].toDouble() > 0 && t[16].toDouble() <= 1);        // KQw2
        EXPECT_GT(t[17].toDouble(), 0);                                     // KQw3
        EXPECT_LE(t[19].toDouble(), t[18].toDouble());                      // KQpex ≤ KQpp
    }
}

TEST_P(BuiltCatalogueTest, EveryCodeNamedByTheOptionAndPipingTablesExists)
{
    const QStringList codes = open.texts(QStringLiteral("select Kod from Opzii"));
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), codes.size()) << "codes are keys";
    for (const QString& code : codes) {
        // Every code is seven characters long, and a code starting with 25 or 30 must have 00 in
        // characters 2-3, so 2500123 passes and 2501123 fails.
        EXPECT_EQ(code.size(), 7) << code.toStdString();
        if (code.startsWith(QLatin1String("25")) || code.startsWith(QLatin1String("30"))) {
            EXPECT_EQ(code.mid(2, 2), QStringLiteral("00")) << "family row " << code.toStdString();
        }
    }
    QStringList named;
    // Obsh and NeObsh hold ';'-joined lists, while RefnetNew names at most one code in each of
    // columns 5, 9 and 13, left empty where there is none.
    for (const char* sql : {"select Opzii from Obsh", "select Opzii from NeObsh"})
        for (const QString& list : open.texts(QString::fromLatin1(sql)))
            named << codeList(list);
    for (const Row& rule : open.rows(QStringLiteral("select * from RefnetNew")))
        for (int p : {5, 9, 13})
            if (!rule[p].toString().isEmpty())
                named << rule[p].toString();
    for (const QString& code : named)
        EXPECT_TRUE(codes.contains(code)) << code.toStdString();
    for (const TNewReducerRec& adapter : open.tables().NewRefns)
        EXPECT_TRUE(codes.contains(adapter.Code.left(2) + QStringLiteral("00") + adapter.Code.mid(4)))
            << adapter.Code.toStdString();
}

TEST_P(BuiltCatalogueTest, EveryUnitHasItsOptionLists)
{
    // Every outdoor and indoor model must have exactly one list in each of Obsh and NeObsh, found
    // by Block.
    QStringList models = open.texts(QStringLiteral("select Mod from VRVoutS"));
    models << open.texts(QStringLiteral("select Mod from VRVinS"));
    for (const QString& model : models) {
        SCOPED_TRACE(model.toStdString());
        for (const char* table : {"Obsh", "NeObsh"}) {
            const QStringList lists =
                open.texts(QStringLiteral("select Opzii from %1 where Block = ?").arg(QLatin1String(table)), {model});
            // A missing or duplicated list stops this model's checks, so front() is never taken
            // from an empty list.
            ASSERT_EQ(lists.size(), 1) << table;
            for (const QString& code : codeList(lists.front()))
                EXPECT_EQ(code.size(), 7) << table << " " << code.toStdString();
        }
    }
}

TEST_P(BuiltCatalogueTest, InformationPagesAreFilesOfTheProgramFolder)
{
    for (const char* sql : {"select Mod, html from VRVinS", "select Mod, html from VRVoutS"}) {
        for (const Row& row : open.rows(QString::fromLatin1(sql))) {
            const QString page = row[1].toString();
            // html paths are taken relative to the program folder and may not leave it through
            // "..".
            EXPECT_FALSE(page.contains(QLatin1String(".."))) << page.toStdString();
            EXPECT_TRUE(QFileInfo::exists(programFile(page))) << row[0].toString().toStdString() << ": "
                                                               << page.toStdString();
        }
    }
}

// Names each instance by its file: a name starting with 1 becomes QtMax and any other becomes
// Pelora, which keeps the two catalogues' test names distinct.
INSTANTIATE_TEST_SUITE_P(Catalogues, BuiltCatalogueTest, testing::ValuesIn(BuiltCatalogues),
                         [](const auto& info) { return std::string(info.param.file).substr(0, 1) == "1" ? "QtMax" : "Pelora"; });
