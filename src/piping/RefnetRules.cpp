/*
 * Loads a series' rule rows from the catalogue into TRefnetRules and picks, for a pipe section,
 * the item of the first matching rule, possibly switched to one of its two threshold items.
 * RuleRowReader wraps the query's current row so each column is read as required text, required
 * integer or an optional value, and readRule maps the fifteen columns in a fixed order.
 * PickRefnetItem encodes the chosen rule index k and threshold choice c as one id 3k + 1 + c,
 * which RefnetItemCode and RefnetItemName decode through ruleOf. RuleValues caches the longest
 * path and the total length until invalidate is called.
 */
#include "RefnetRules.h"

#include "PipePathMeasures.h"
#include "PipingError.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueSql.h"
#include "messages.h"

namespace {

// Holds references to the query and the series name, so it must not outlive either; the row number
// serves only the error message.
class RuleRowReader {
public:
    RuleRowReader(CatalogueQuery& q, const QString& series, int rowNumber)
        : q_(q), series_(series), rowNumber_(rowNumber) {}

    QString text(int column) const { return q_.Fields(column).AsString(); }
    QString requiredText(int column) const
    {
        requireValue(column);
        return text(column);
    }
    // An empty cell reads as 0 here, while ruleKind reads it as -1 so that an absent threshold
    // rule can be told apart.
    int integer(int column) const { return q_.Fields(column).IsNull() ? 0 : q_.Fields(column).AsInteger(); }
    int requiredInteger(int column) const
    {
        requireValue(column);
        return q_.Fields(column).AsInteger();
    }
    int ruleKind(int column) const { return q_.Fields(column).IsNull() ? -1 : q_.Fields(column).AsInteger(); }

private:
    // Throws PipingError carrying the series, the 1-based row number and the column index, before
    // any value is read.
    void requireValue(int column) const
    {
        if (q_.Fields(column).IsNull())
            throw PipingError(QString::fromUtf8(PipingMessages::RuleCellEmpty)
                                  .arg(series_).arg(rowNumber_).arg(column));
    }

    CatalogueQuery& q_;
    const QString& series_;
    int rowNumber_;
};

// Columns 0, 1, 2, 6, 8 and 12 must hold a value; a null in any of them throws, and the other
// columns fall back to 0, -1 or empty text.
TRefnetRule readRule(const RuleRowReader& in)
{
    TRefnetRule rule;
    rule.Series = in.requiredText(0);
    rule.Kind = in.requiredText(1);
    rule.MatchMode = in.requiredInteger(2);
    rule.Key = in.text(3);
    rule.IndexLimit = in.integer(4);
    rule.ItemCode = in.text(5);
    rule.ItemName = in.requiredText(6);
    rule.Rule1Kind = in.ruleKind(7);
    rule.Rule1Limit = in.requiredInteger(8);
    rule.Rule1Code = in.text(9);
    rule.Rule1Name = in.text(10);
    rule.Rule2Kind = in.ruleKind(11);
    rule.Rule2Limit = in.requiredInteger(12);
    rule.Rule2Code = in.text(13);
    rule.Rule2Name = in.text(14);
    return rule;
}

// The kind must match first. Mode 1 needs an exact key and ignores IndexLimit; any other mode
// needs the same match mode and an IndexLimit of at least capIndex, e.g. capIndex 63 matches a
// limit of 80 but not 50.
bool matches(const TRefnetRule& rule, const QString& kind, const QString& key, int mode, int capIndex)
{
    if (rule.Kind.text() != kind)
        return false;
    if (mode == 1)
        return rule.MatchMode == 1 && rule.Key.text() == key;
    return rule.MatchMode == mode && rule.IndexLimit >= capIndex;
}

// The value of the first threshold rule; empty when the kind has no value.
std::optional<double> firstRuleValue(const TRefnetRule& rule, RuleValues& values, int row)
{
    switch (rule.Rule1Kind) {
    case 1: return values.longestPath();
    case 2: return values.unitPipe(row);
    case 3: return values.totalLength();
    case 11: return values.indexSum();
    default: return std::nullopt;
    }
}

// Which of the rule's items applies: 0 its own, 1 or 2 the item of a threshold rule exceeded.
int thresholdItem(const TRefnetRule& rule, RuleValues& values, int row)
{
    // A rule with no first threshold kind keeps its own item and never consults the second
    // threshold.
    if (rule.Rule1Kind == -1)
        return 0;
    int choice = 0;
    const std::optional<double> value = firstRuleValue(rule, values, row);
    // An unknown kind, or a unit pipe for a row outside the scheme, gives no value and skips the
    // first threshold. The test is strict: a value equal to the limit keeps the own item.
    if (value && *value > rule.Rule1Limit)
        choice = 1;
    // Only kind 11 (the index sum) is checked for the second threshold; being checked last, it
    // wins when both are exceeded, giving 2.
    if (rule.Rule2Kind == 11 && values.indexSum() > rule.Rule2Limit)
        choice = 2;
    return choice;
}

const TRefnetRule* ruleOf(const TRefnetRules& rules, RefnetItemId id)
{
    // Ids at or below NoRefnetItem, or past the last rule's three slots, give null; with 2 rules
    // ids 1 to 6 are valid, and id 7 gives (7 − 1) / 3 = 2, out of range.
    if (id <= NoRefnetItem || std::size_t(id - 1) / 3 >= rules.size())
        return nullptr;
    return &rules[std::size_t(id - 1) / 3];
}

}  // namespace

TRefnetRules LoadRefnetRules(Catalogue& catalogue, const QString& series)
{
    // The result set lands in the catalogue's MS_QRnew, which the loop then walks row by row.
    catalogue.ZaprosRnew(QString::fromLatin1(CatalogueSql::PipingRulesOfSeries), {series});
    CatalogueQuery& q = catalogue.MS_QRnew;
    TRefnetRules rules;
    rules.reserve(static_cast<std::size_t>(q.RecordCount()));
    // k counts from 0, so an error names row k + 1.
    for (int k = 0; !q.Eof(); ++k, q.Next())
        rules.push_back(readRule(RuleRowReader(q, series, k + 1)));
    return rules;
}

double RuleValues::longestPath()
{
    // Computed on the first call and reused until invalidate, so a caller that changes the
    // system's lengths must invalidate first.
    if (!longest_)
        longest_ = LongestPipePath(system_);
    return *longest_;
}

double RuleValues::totalLength()
{
    if (!total_)
        total_ = TotalPipeLength(system_);
    return *total_;
}

std::optional<double> RuleValues::unitPipe(int row) const
{
    const int n = system_.HLengths.rowCount();
    // With exactly one unit any row, including -1, is accepted; otherwise a row outside 0 … n − 1
    // gives no value.
    if (n != 1 && (row < 0 || row >= n))
        return std::nullopt;
    return PipeSegmentLength(system_, row);
}

void RuleValues::invalidate()
{
    longest_.reset();
    total_.reset();
}

RefnetItem PickRefnetItem(const TRefnetRules& rules, RuleValues& values, int row, const QString& kind,
                          const QString& key, int mode, int capIndex)
{
    // An unmatched pick keeps the defaults: code "0000000", empty name, found false and id
    // NoRefnetItem.
    RefnetItem item;
    for (std::size_t k = 0; k < rules.size(); ++k) {
        if (!matches(rules[k], kind, key, mode, capIndex))
            continue;
        // Only the first matching rule counts. Rule k = 2 with choice 1 gives id 3·2 + 1 + 1 = 8;
        // code and name are then read back through that id.
        item.id = RefnetItemId(3 * k + 1) + thresholdItem(rules[k], values, row);
        item.code = RefnetItemCode(rules, item.id);
        item.name = RefnetItemName(rules, item.id);
        item.found = true;
        break;
    }
    return item;
}

const QString& RefnetItemCode(const TRefnetRules& rules, RefnetItemId id)
{
    // Static because it is returned by reference; an unknown id gives the same code as a default
    // RefnetItem.
    static const QString none = QStringLiteral("0000000");
    const TRefnetRule* rule = ruleOf(rules, id);
    if (!rule)
        return none;
    // (id − 1) % 3 selects the own item (0), the first threshold item (1) or the second (2); id 8
    // gives 7 % 3 = 1.
    const int choice = (id - 1) % 3;
    return choice == 0 ? rule->ItemCode.text() : choice == 1 ? rule->Rule1Code.text() : rule->Rule2Code.text();
}

const QString& RefnetItemName(const TRefnetRules& rules, RefnetItemId id)
{
    // Static for the same reason; an unknown id gives an empty name.
    static const QString none;
    const TRefnetRule* rule = ruleOf(rules, id);
    if (!rule)
        return none;
    const int choice = (id - 1) % 3;
    return choice == 0 ? rule->ItemName.text() : choice == 1 ? rule->Rule1Name.text() : rule->Rule2Name.text();
}
