#include "SchemeWork.h"

#include "PipingError.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueSql.h"
#include "messages.h"

#include <algorithm>

namespace {

int columnsOf(int n) { return n == 1 ? 1 : n - 1; }

}  // namespace

SchemeWork::SchemeWork(TSystema& system, const TRefnetRules& rules_, Catalogue& catalogue_)
    : sys(system),
      n(system.UnitCount),
      rules(rules_),
      catalogue(catalogue_),
      values(system),
      turnUp(static_cast<std::size_t>(n), -1),
      nodeAt(n, n),
      hLiquidCodes(n, columnsOf(n)),
      hGasCodes(n, columnsOf(n)),
      vLiquidCodes(n - 1, n - 1),
      vGasCodes(n - 1, n - 1)
{
    for (int r = 1; r < n; ++r) {
        const auto links = sys.Links[r];
        turnUp[static_cast<std::size_t>(r)] = int(std::find(links.begin(), links.end(), 1) - links.begin());
    }
}

SchemeWork::PipeSize SchemeWork::pipe(int row, const QString& kind, const QString& key, int mode, double index)
{
    const int capIndex = int(Round(index));
    const RefnetItem item = PickRefnetItem(rules, values, row, kind, key, mode, capIndex);
    const QString series = sys.Series.text();
    if (!item.found) {
        if (mode == 1)
            throw PipingError(QString::fromUtf8(PipingMessages::PipeRuleMissingForModel).arg(series, kind, key));
        throw PipingError(QString::fromUtf8(PipingMessages::PipeRuleMissingForIndex).arg(series, kind).arg(capIndex));
    }
    const std::optional<long double> diameter = NumberFormat().userToNumber(item.name.trimmed());
    if (!diameter)
        throw PipingError(QString::fromUtf8(PipingMessages::PipeSizeNotNumber).arg(series, kind, item.name));
    return {double(*diameter), item.code};
}

int SchemeWork::reducerCount(const QString& jointCode)
{
    const auto known = reducerCounts.constFind(jointCode);
    if (known != reducerCounts.constEnd())
        return *known;
    catalogue.ZaprosRnew(QString::fromLatin1(CatalogueSql::ReducerCountOfJoint), {jointCode});
    const int count = catalogue.MS_QRnew.Eof() ? 0 : std::max(0, catalogue.MS_QRnew.Fields(0).AsInteger());
    reducerCounts.insert(jointCode, count);
    return count;
}
