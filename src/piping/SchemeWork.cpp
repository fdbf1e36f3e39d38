/*
 * Carries one piping computation: the buffers' system and matrices by reference, the rules, the
 * catalogue and caches shared by the steps. pipe() picks a rule's item by row, kind, key, mode and
 * rounded capacity index, then turns the item's name into a diameter, cached by item id.
 * reducerCount asks the catalogue once per joint code and caches the answer. Either path raises
 * PipingError naming the series.
 */
#include "SchemeWork.h"

#include "PipingError.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueSql.h"
#include "messages.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// NaN marks a diameter slot that has not been read yet; std::isnan tests for it.
constexpr double NotRead = std::numeric_limits<double>::quiet_NaN();

}  // namespace

SchemeWork::SchemeWork(SchemeBuffers& buffers, const TRefnetRules& rules_, Catalogue& catalogue_)
    : sys(buffers.system),
      n(buffers.system.UnitCount),
      rules(rules_),
      catalogue(catalogue_),
      values(buffers.system),
      turnUp(buffers.turnUp),
      nodeAt(buffers.nodeAt),
      nodeRow(buffers.nodeRow),
      nodeColumn(buffers.nodeColumn),
      hLiquidItems(buffers.hLiquidItems),
      hGasItems(buffers.hGasItems),
      vLiquidItems(buffers.vLiquidItems),
      vGasItems(buffers.vGasItems),
      inletLiquidItems(buffers.inletLiquidItems),
      inletGasItems(buffers.inletGasItems),
      diameters_(3 * rules_.size() + 1, NotRead)
{
}

SchemeWork::PipeSize SchemeWork::pipe(int row, const QString& kind, const QString& key, int mode, double index)
{
    // The index is rounded once and used both for matching and for the error text.
    const int capIndex = int(Round(index));
    const RefnetItem item = PickRefnetItem(rules, values, row, kind, key, mode, capIndex);
    if (!item.found) {
        const QString series = sys.Series.text();
        // Mode 1 matches by outdoor model, so its message names the key; every other mode names
        // the index.
        if (mode == 1)
            throw PipingError(QString::fromUtf8(PipingMessages::PipeRuleMissingForModel).arg(series, kind, key));
        throw PipingError(QString::fromUtf8(PipingMessages::PipeRuleMissingForIndex).arg(series, kind).arg(capIndex));
    }
    return {pipeDiameter(item, kind), item.id};
}

// A pipe rule's name holds the pipe's outside diameter; each name is read once per computation.
double SchemeWork::pipeDiameter(const RefnetItem& item, const QString& kind)
{
    // A reference into the cache, so the first read is stored in place.
    double& known = diameters_[std::size_t(item.id)];
    if (std::isnan(known)) {
        const std::optional<long double> diameter = NumberFormat().userToNumber(item.name.trimmed());
        if (!diameter)
            throw PipingError(
                QString::fromUtf8(PipingMessages::PipeSizeNotNumber).arg(sys.Series.text(), kind, item.name));
        known = double(*diameter);
    }
    return known;
}

int SchemeWork::reducerCount(const QString& jointCode)
{
    const auto known = reducerCounts.constFind(jointCode);
    if (known != reducerCounts.constEnd())
        return *known;
    catalogue.ZaprosRnew(QString::fromLatin1(CatalogueSql::ReducerCountOfJoint), {jointCode});
    // No row gives 0, and a negative count is raised to 0.
    const int count = catalogue.MS_QRnew.Eof() ? 0 : std::max(0, catalogue.MS_QRnew.Fields(0).AsInteger());
    // Zero is cached too, so a joint without reducers is not queried again.
    reducerCounts.insert(jointCode, count);
    return count;
}
