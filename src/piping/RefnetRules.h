#pragma once

#include "TRefnetRule.h"
#include "project/TSystema.h"

#include <QString>

#include <cstdint>
#include <optional>

class Catalogue;

// Reads the rules of one series through the piping query (ZaprosRnew), in code2 order. An
// empty cell in a column that must hold a value (series, kind, match mode, name, the two
// limits) raises PipingError naming the series; an empty rule kind reads as -1, any other
// empty cell as 0 or "". Catalogue faults raise CatalogueError.
TRefnetRules LoadRefnetRules(Catalogue& catalogue, const QString& series);

// The values the threshold rules compare with, read from one system and kept until the
// system's lengths change (invalidate), as one computation asks for them many times.
class RuleValues {
public:
    explicit RuleValues(const TSystema& system) : system_(system) {}

    double longestPath();           // LongestPipePath
    double totalLength();           // TotalPipeLength
    double indexSum() const { return system_.IndexSum; }
    // The unit pipe of a row; empty for a row that is no unit's (the rule then does not apply).
    std::optional<double> unitPipe(int row) const;
    void invalidate();

private:
    const TSystema& system_;
    std::optional<double> longest_;
    std::optional<double> total_;
};

// An item of the loaded rules named by its place: 3k + 1 is rule k's own item, 3k + 2 and
// 3k + 3 its first and second threshold items; 0 is no item ("0000000" with an empty name).
// A computation keeps these small numbers per pipe section instead of the codes' texts.
using RefnetItemId = std::int32_t;
inline constexpr RefnetItemId NoRefnetItem = 0;

struct RefnetItem {
    QString code = QStringLiteral("0000000");
    QString name;
    bool found = false;  // a rule row matched
    RefnetItemId id = NoRefnetItem;
};

// The item of a kind: the first rule with that kind and match mode whose key equals the key
// (mode 1) or whose index limit covers capIndex (mode 2), with its threshold rules applied.
// No matching rule gives "0000000" with an empty name. row is the scheme row of the unit whose
// own pipe is chosen, -1 for any other item.
RefnetItem PickRefnetItem(const TRefnetRules& rules, RuleValues& values, int row, const QString& kind,
                          const QString& key, int mode, int capIndex);

// The code and the name of an item by its id; an id outside the rules is no item.
const QString& RefnetItemCode(const TRefnetRules& rules, RefnetItemId id);
const QString& RefnetItemName(const TRefnetRules& rules, RefnetItemId id);
