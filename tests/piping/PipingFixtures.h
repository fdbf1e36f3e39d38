#pragma once

#include "SchemeLayout.h"
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLoader.h"
#include "piping/PipeScheme.h"
#include "project/Project.h"
#include "project/TSystema.h"

#include <QString>
#include <QStringList>

#include <vector>

// Gives every row of a planner system a unit "VI-<index>" of its own in a room of its own,
// added to the project and numbered on from `firstNumber` (101, 102, … in an empty project).
inline void giveRoomsAndUnits(Project& project, TSystema& s, const std::vector<double>& indices,
                              int firstNumber = 101)
{
    for (std::size_t r = 0; r < indices.size(); ++r) {
        TRoom room;
        room.Number = firstNumber + int(project.Rooms.size());
        project.Rooms.push_back(room);
        TNum slot;
        slot.Room = int(project.Rooms.size()) - 1;
        TBlocks unit;
        unit.Mod = QStringLiteral("VI-%1").arg(indices[r]);
        unit.Ind = indices[r];
        slot.Blocks.push_back(unit);
        s.Slots.push_back(slot);
        s.RowSlot.push_back(int(r));
        s.RowUnit.push_back(0);
    }
}

// One row of RefnetNew.
struct RuleRow {
    QString kind;
    int mode;
    QString key;   // "" = empty cell
    int limit;
    QString code;
    QString name;
    QString rule1 = QStringLiteral("NULL");  // rule kind, limit, code, name as SQL values
    QString limit1 = QStringLiteral("0");
    QString code1 = QStringLiteral("NULL");
    QString name1 = QStringLiteral("NULL");
};

inline QString ruleInsert(const std::vector<RuleRow>& rows, const QString& series = QStringLiteral("S"))
{
    QStringList values;
    int code2 = 0;
    for (const RuleRow& r : rows) {
        values << QStringLiteral("('%1', '%2', %3, %4, %5, '%6', '%7', %8, %9, %10, %11, NULL, 0, NULL, NULL, %12)")
                      .arg(series, r.kind)
                      .arg(r.mode)
                      .arg(r.key.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + r.key + QLatin1Char('\''))
                      .arg(r.limit)
                      .arg(r.code, r.name, r.rule1, r.limit1, r.code1, r.name1)
                      .arg(++code2);
    }
    return QStringLiteral(
               "INSERT INTO RefnetNew (Series, Kind, Mode, KeyText, IndexBound, Code, Name, Rule1, Threshold1, "
               "Code1, Name1, Rule2, Threshold2, CodeB, NameB, code2) VALUES ")
           + values.join(QStringLiteral(", ")) + QLatin1Char(';');
}

// The pipe and joint rules of series "S": unit pipes by index up to 56, 112 and 160; pipes
// between joints up to 200, 400 and beyond; the main line and the first joint of "OUT-1";
// joints J-1 (group 1) up to a sum of 200 and J-2 (group 2) beyond.
inline std::vector<RuleRow> standardRules()
{
    return {
        {"DL_ind", 2, "", 56, "3106400", "6.4"},   {"DL_ind", 2, "", 112, "3109500", "9.5"},
        {"DL_ind", 2, "", 160, "3112700", "12.7"}, {"DG_ind", 2, "", 56, "3212700", "12.7"},
        {"DG_ind", 2, "", 112, "3215900", "15.9"}, {"DG_ind", 2, "", 160, "3219100", "19.1"},
        {"DL_m", 2, "", 200, "3109500", "9.5"},    {"DL_m", 2, "", 400, "3112700", "12.7"},
        {"DL_m", 2, "", 9999, "3115900", "15.9"},  {"DG_m", 2, "", 200, "3219100", "19.1"},
        {"DG_m", 2, "", 400, "3222200", "22.2"},   {"DG_m", 2, "", 9999, "3228600", "28.6"},
        {"DL_f", 1, "OUT-1", 0, "3115900", "15.9"}, {"DG_f", 1, "OUT-1", 0, "3228600", "28.6"},
        {"R_m", 2, "", 200, "2301005", "J-1"},     {"R_m", 2, "", 9999, "2302005", "J-2"},
        {"R_f", 1, "OUT-1", 0, "2302005", "J-2"},
    };
}

// The own port sizes of both joint groups: liquid and gas sizes of ports 1, 2 and 3.
struct PortSizes {
    std::vector<std::vector<double>> liquid;
    std::vector<std::vector<double>> gas;
};

inline PortSizes everySize()
{
    const std::vector<double> l{6.4, 9.5, 12.7, 15.9};
    const std::vector<double> g{12.7, 15.9, 19.1, 22.2, 28.6};
    return {{l, l, l}, {g, g, g}};
}

inline QString jointTablesInsert(const PortSizes& sizes)
{
    QString sql = QStringLiteral(
        "INSERT INTO room_ (Num, Type) VALUES (1, 'Офис');"
        "INSERT INTO Opzii (Kod, NameOp) VALUES ('2301005', 'J-1'), ('2302005', 'J-2');"
        "INSERT INTO KolReducer (KolReduc, CodeRefnet) VALUES (2, '2301005'), (3, '2302005');");
    for (const char* code : {"2301005", "2302005"}) {
        for (int line = 1; line <= 2; ++line) {
            const auto& ports = line == 1 ? sizes.liquid : sizes.gas;
            for (int port = 1; port <= 3; ++port)
                for (double d : ports[std::size_t(port - 1)])
                    sql += QStringLiteral("INSERT INTO Refnet (Code, Line, Port, Dia) VALUES ('%1', %2, %3, %4);")
                               .arg(code).arg(line).arg(port).arg(d);
        }
    }
    return sql;
}

// A catalogue with the given rules and joint tables, opened and its tables loaded.
class PipingCatalogue {
public:
    explicit PipingCatalogue(const std::vector<RuleRow>& rules = standardRules(),
                             const PortSizes& sizes = everySize(), const QString& extraSql = {})
        : file_({ruleInsert(rules), jointTablesInsert(sizes), extraSql}),
          catalogue_(file_.path(), NumberFormat())
    {
        catalogue_.tables = LoadCatalogueTables(catalogue_, IndoorModelOrder::ByTypeAndIndex);
    }

    Catalogue& catalogue() { return catalogue_; }

private:
    TestCatalogue file_;
    Catalogue catalogue_;
};
