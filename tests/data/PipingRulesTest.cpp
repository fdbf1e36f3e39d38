// The piping rules of every series are complete, and every branch joint they choose takes the
// pipes that meet it: directly, with a reducer supplied with the joint, or with an adapter item.
#include "Catalogues.h"

#include <QSet>

#include <cmath>
#include <set>

namespace {

// Sizes compare as whole tenths of a millimetre.
int tenths(double size)
{
    // Rounding makes, for example, 9.52 and 9.5 both 95, so catalogue sizes stored with different
    // precision compare equal.
    return int(std::nearbyint(size * 10));
}

// Mode 1 rules match an outdoor model by key; mode 2 rules match any index up to limit. rule1 and
// rule2 are -1 where the column is null.
struct Rule {
    QString kind, key, code, name, code1, name1, code2, name2;
    int mode = 0, limit = 0, rule1 = -1, limit1 = 0, rule2 = -1;
};

std::vector<Rule> seriesRules(OpenCatalogue& open, const QString& series)
{
    std::vector<Rule> rules;
    // Column 12 is not read. Rows come ordered by code2, and byIndex and byModel return the first
    // match in that order.
    for (const Row& r : open.rows(QStringLiteral("select * from RefnetNew where (Series = ?) ORDER BY code2"), {series})) {
        Rule rule;
        rule.kind = r[1].toString();
        rule.mode = r[2].toInt();
        rule.key = r[3].toString();
        rule.limit = r[4].toInt();
        rule.code = r[5].toString();
        rule.name = r[6].toString();
        rule.rule1 = r[7].isNull() ? -1 : r[7].toInt();
        rule.limit1 = r[8].toInt();
        rule.code1 = r[9].toString();
        rule.name1 = r[10].toString();
        rule.rule2 = r[11].isNull() ? -1 : r[11].toInt();
        rule.code2 = r[13].toString();
        rule.name2 = r[14].toString();
        rules.push_back(rule);
    }
    return rules;
}

// What a rule can give: its item and, when its thresholds may be passed, their items.
std::vector<std::pair<QString, QString>> outcomes(const Rule& rule)
{
    // Gives one to three items: the base item always, the first threshold's item when rule1 is
    // set, and the second only when rule2 is 11 as well.
    std::vector<std::pair<QString, QString>> items{{rule.code, rule.name}};
    if (rule.rule1 != -1) {
        items.emplace_back(rule.code1, rule.name1);
        if (rule.rule2 == 11)
            items.emplace_back(rule.code2, rule.name2);
    }
    return items;
}

const Rule* byIndex(const std::vector<Rule>& rules, const QString& kind, int index)
{
    // This is the first mode 2 rule in code2 order whose limit covers the index, not necessarily
    // the one with the smallest limit.
    for (const Rule& rule : rules)
        if (rule.kind == kind && rule.mode == 2 && rule.limit >= index)
            return &rule;
    return nullptr;
}

const Rule* byModel(const std::vector<Rule>& rules, const QString& kind, const QString& model)
{
    for (const Rule& rule : rules)
        if (rule.kind == kind && rule.mode == 1 && rule.key == model)
            return &rule;
    return nullptr;
}

struct SeriesFacts {
    QString series;
    QStringList models;
    // The ceiling of the largest SIndMax among the series' outdoor units, so 100.5 becomes 101.
    int largestSum = 0;
};

std::vector<SeriesFacts> seriesOf(OpenCatalogue& open)
{
    std::vector<SeriesFacts> result;
    for (const QString& series : open.texts(QStringLiteral("select Series from VRVoutS group by Series"))) {
        SeriesFacts facts{series, {}, 0};
        for (const Row& u : open.rows(QStringLiteral("select Mod, SIndMax from VRVoutS where Series = ?"), {series})) {
            facts.models << u[0].toString();
            facts.largestSum = std::max(facts.largestSum, int(std::ceil(u[1].toDouble())));
        }
        result.push_back(facts);
    }
    return result;
}

// The pipe sizes that reach one side of a joint port, with where they come from.
struct PortLoad {
    std::set<int> sizes;  // tenths of a millimetre
};

// Whether group g's port takes a pipe of the given size on the given line (1 liquid, 2 gas).
bool portTakes(const CatalogueTables& t, int group, int line, int port, int size)
{
    // group, line and port are all 1-based. A size is taken in one of three ways: it is directly
    // among the port's diameters; an adapter of the group on that line has its OD at a port size
    // and its ID equal to the pipe; or a NewRefns record has that pipe diameter and its joint
    // diameter at a port size. The NewRefns records are matched without regard to line or group.
    const std::vector<double>& accepted = t.Refns[group - 1].Diameters[line - 1][port - 1];
    std::set<int> ports;
    for (double s : accepted)
        ports.insert(tenths(s));
    if (ports.count(size))
        return true;
    for (const TReducerRec& r : t.Perehs[group - 1].Adapters)
        if (r.Type == line && ports.count(tenths(r.OD)) && tenths(r.ID) == size)
            return true;
    for (const TNewReducerRec& a : t.NewRefns)
        if (tenths(a.PipeDia) == size && ports.count(tenths(a.JointDia)))
            return true;
    return false;
}

class JointCheck {
public:
    JointCheck(const CatalogueTables& tables, QStringList& faults) : tables_(tables), faults_(faults) {}

    void check(const QString& where, const QString& code, int line, int port, const std::set<int>& sizes)
    {
        // The group is the number in the third and fourth characters of the code. A code whose
        // characters there are not digits reads as 0 and is reported as having no group.
        const int group = code.mid(2, 2).toInt();
        if (group < 1 || group > int(tables_.Refns.size())) {
            faults_ << where + QStringLiteral(": joint ") + code + QStringLiteral(" has no group");
            return;
        }
        // Sizes are in tenths, so each one missing gives its own fault, printed back in
        // millimetres.
        for (int size : sizes)
            if (!portTakes(tables_, group, line, port, size))
                faults_ << QStringLiteral("%1: joint %2 port %3 takes no %4 %5")
                               .arg(where, code).arg(port).arg(line == 1 ? "liquid" : "gas").arg(size / 10.0);
    }

private:
    const CatalogueTables& tables_;
    QStringList& faults_;
};

// A null rule gives an empty set, so check has nothing to test. Sizes are parsed from each item's
// name, and a name that is not a number becomes 0.
std::set<int> sizesOf(const Rule* rule)
{
    std::set<int> sizes;
    if (rule)
        for (const auto& item : outcomes(*rule))
            sizes.insert(tenths(item.second.toDouble()));
    return sizes;
}

// Sizes of the pipes that can meet a joint's outlets, by the largest part of the node total an
// outlet can carry: a unit's own pipe, or a pipe between joints.
class OutletSizes {
public:
    // upTo_[part] collects every pipe size for any part from 0 to part. Unit pipes count only
    // where part equals an actual indoor index; pipes between joints count from twice the smallest
    // index, since such a pipe carries at least two units. indices must be sorted and non-empty.
    OutletSizes(const std::vector<Rule>& rules, const QString& kindUnit, const QString& kindBetween,
                const std::vector<int>& indices, int largestSum)
        : smallest_(indices.front()), upTo_(largestSum + 1)
    {
        std::set<int> sizes;
        for (int part = 0; part <= largestSum; ++part) {
            if (std::binary_search(indices.begin(), indices.end(), part))
                for (int s : sizesOf(byIndex(rules, kindUnit, part)))
                    sizes.insert(s);
            if (part >= 2 * smallest_)
                for (int s : sizesOf(byIndex(rules, kindBetween, part)))
                    sizes.insert(s);
            upTo_[part] = sizes;
        }
    }

    // An outlet carries at most the node total less the smallest index, because the other outlet
    // takes at least one unit. With smallest 15 and total 50 this reads upTo_[35]. Totals below
    // the smallest read entry 0. at() throws beyond largestSum.
    const std::set<int>& forTotal(int total) const { return upTo_.at(std::max(0, total - smallest_)); }

private:
    int smallest_;
    std::vector<std::set<int>> upTo_;
};

}  // namespace

TEST_P(BuiltCatalogueTest, EverySeriesHasEveryRuleKind)
{
    int largestIndex = 0;
    for (const TIndoorModel& m : open.tables().IndoorModels)
        largestIndex = std::max(largestIndex, int(m.Ind));
    for (const SeriesFacts& s : seriesOf(open)) {
        SCOPED_TRACE(s.series.toStdString());
        const std::vector<Rule> rules = seriesRules(open, s.series);
        for (const char* kind : {"DL_ind", "DG_ind"})
            EXPECT_NE(byIndex(rules, QString::fromLatin1(kind), largestIndex), nullptr) << kind;
        for (const char* kind : {"DL_m", "DG_m", "R_m"})
            EXPECT_NE(byIndex(rules, QString::fromLatin1(kind), 9999), nullptr) << kind;
        for (const QString& model : s.models)
            for (const char* kind : {"DL_f", "DG_f", "R_f"})
                EXPECT_NE(byModel(rules, QString::fromLatin1(kind), model), nullptr) << kind << " " << model.toStdString();
    }
}

TEST_P(BuiltCatalogueTest, PipeRulesNameSizesWithAChargeClass)
{
    // Sizes in tenths of a millimetre; every liquid-pipe size a rule can give must be one of
    // these.
    const std::set<int> chargeClasses{64, 95, 127, 159, 191, 222, 254, 286};
    for (const SeriesFacts& s : seriesOf(open)) {
        for (const Rule& rule : seriesRules(open, s.series)) {
            const std::string what = (s.series + QLatin1Char(' ') + rule.kind + QLatin1Char(' ') + rule.name).toStdString();
            EXPECT_TRUE(rule.mode == 1 || rule.mode == 2) << what;
            EXPECT_TRUE(QSet<int>({-1, 1, 2, 3, 11}).contains(rule.rule1)) << what;
            EXPECT_TRUE(rule.rule2 == -1 || (rule.rule2 == 11 && rule.rule1 != -1)) << what;
            if (rule.rule1 == 2) {
                EXPECT_TRUE(rule.kind.endsWith(QLatin1String("_ind"))) << what;
            }
            // Joint rules are exempt from the size and code checks below.
            if (rule.kind.startsWith(QLatin1Char('R')))
                continue;
            for (const auto& item : outcomes(rule)) {
                bool number = false;
                const double size = item.second.toDouble(&number);
                EXPECT_TRUE(number) << what;
                EXPECT_FALSE(item.first.isEmpty()) << what;
                if (rule.kind.startsWith(QLatin1String("DL"))) {
                    EXPECT_TRUE(chargeClasses.count(tenths(size))) << what << " " << size;
                }
            }
        }
    }
}

TEST_P(BuiltCatalogueTest, JointGroupsAreStoredInOrderWithTheirReducers)
{
    // The joint group count is the number of Opzii codes matching this pattern. Refns must hold
    // one entry per group.
    const int groups = open.rows(QStringLiteral("SELECT Kod FROM Opzii WHERE (Kod LIKE '23%5')")).size();
    EXPECT_EQ(int(open.tables().Refns.size()), groups);
    for (const char* sql : {"select Code, Line, Port from Refnet order by rowid",
                            "select CodeRef, Type, 1, Numb from Reducer order by rowid"}) {
        int last = 1;
        for (const Row& r : open.rows(QString::fromLatin1(sql))) {
            const int group = r[0].toString().mid(2, 2).toInt();
            // Groups must never decrease in rowid order, which keeps each group's rows together
            // and in group order.
            EXPECT_GE(group, last) << sql;
            EXPECT_LE(group, groups) << sql;
            last = group;
            EXPECT_TRUE(r[1].toInt() == 1 || r[1].toInt() == 2) << sql;
            EXPECT_TRUE(r[2].toInt() >= 1 && r[2].toInt() <= 3) << sql;
        }
    }
    for (int g = 1; g <= groups; ++g)
        for (int line = 0; line < 2; ++line)
            for (int port = 0; port < 3; ++port)
                EXPECT_FALSE(open.tables().Refns[g - 1].Diameters[line][port].empty()) << g << line << port;
    // Each reducer's number must be below its joint's reducer count, and that count must sit in
    // exactly one KolReducer row.
    for (const Row& r : open.rows(QStringLiteral("select CodeRef, Numb from Reducer"))) {
        const std::vector<Row> count =
            open.rows(QStringLiteral("select KolReduc from KolReducer where (CodeRefnet = ?)"), {r[0]});
        ASSERT_EQ(count.size(), 1u) << r[0].toString().toStdString();
        EXPECT_LT(r[1].toInt(), count.front()[0].toInt()) << r[0].toString().toStdString();
    }
    for (const QString& code : open.texts(QStringLiteral("SELECT Kod FROM Opzii WHERE (Kod LIKE '23%5')")))
        EXPECT_FALSE(open.texts(QStringLiteral("select Model from Opzii where Kod = ?"), {code}).front().isEmpty());
}

// For every node total a system of the series can have, the joint the rules choose takes the
// pipe of its inlet and of each outlet.
TEST_P(BuiltCatalogueTest, JointPortsTakeEveryPipeThatMeetsThem)
{
    std::vector<int> indices;
    for (const TIndoorModel& m : open.tables().IndoorModels)
        indices.push_back(int(m.Ind));
    // Sorted and deduplicated because OutletSizes relies on binary_search and takes the first
    // element as the smallest.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    QStringList faults;
    JointCheck joints(open.tables(), faults);
    for (const SeriesFacts& s : seriesOf(open)) {
        const std::vector<Rule> rules = seriesRules(open, s.series);
        const OutletSizes liquid(rules, QStringLiteral("DL_ind"), QStringLiteral("DL_m"), indices, s.largestSum);
        const OutletSizes gas(rules, QStringLiteral("DG_ind"), QStringLiteral("DG_m"), indices, s.largestSum);
        // Totals start at twice the smallest index, since a joint splits at least two units.
        for (int total = 2 * indices.front(); total <= s.largestSum; ++total) {
            const Rule* joint = byIndex(rules, QStringLiteral("R_m"), total);
            if (!joint)
                continue;
            const QString where = QStringLiteral("%1, joint carrying %2").arg(s.series).arg(total);
            const auto& liquidOut = liquid.forTotal(total);
            const auto& gasOut = gas.forTotal(total);
            for (const auto& item : outcomes(*joint)) {
                // Port 3 takes the joint's inlet, whose pipe comes from the main pipe rule for
                // this total. Ports 1 and 2 take the outlets, whose sizes come from OutletSizes.
                joints.check(where, item.first, 1, 3, sizesOf(byIndex(rules, QStringLiteral("DL_m"), total)));
                joints.check(where, item.first, 2, 3, sizesOf(byIndex(rules, QStringLiteral("DG_m"), total)));
                for (int port : {1, 2}) {
                    joints.check(where, item.first, 1, port, liquidOut);
                    joints.check(where, item.first, 2, port, gasOut);
                }
            }
        }
        for (const QString& model : s.models) {
            const Rule* joint = byModel(rules, QStringLiteral("R_f"), model);
            const std::vector<Row> unit = open.rows(QStringLiteral("select SIndMax from VRVoutS where Mod = ?"), {model});
            if (!joint || unit.empty())
                continue;
            // The first joint is checked as carrying the unit's full range, rounded up the same
            // way as largestSum.
            const int total = int(std::ceil(unit.front()[0].toDouble()));
            const QString where = s.series + QStringLiteral(", first joint of ") + model;
            const auto& liquidOut = liquid.forTotal(total);
            const auto& gasOut = gas.forTotal(total);
            for (const auto& item : outcomes(*joint)) {
                joints.check(where, item.first, 1, 3, sizesOf(byModel(rules, QStringLiteral("DL_f"), model)));
                joints.check(where, item.first, 2, 3, sizesOf(byModel(rules, QStringLiteral("DG_f"), model)));
                for (int port : {1, 2}) {
                    joints.check(where, item.first, 1, port, liquidOut);
                    joints.check(where, item.first, 2, port, gasOut);
                }
            }
        }
    }
    // The same fault often repeats across many totals. Only the first 20 are printed.
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.mid(0, 20).join(QLatin1Char('\n')).toStdString();
}
