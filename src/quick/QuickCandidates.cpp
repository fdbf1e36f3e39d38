/*
 * Walks the catalogue's indoor models in order and keeps those of the filter's type. Each one is
 * rated with CzvKond against the system, and its status is recorded. Those inside the size range
 * become display rows whose capacities are scaled by the rating's ratio.
 */
#include "QuickCandidates.h"

#include "QuickEditionRules.h"
#include "selection/ShownCapacity.h"

namespace {

// "все" lets any type through; any other filter text must equal the model's Tip exactly.
bool passesType(const TIndoorModel& model, const QString& type)
{
    return type == QStringLiteral("все") || model.Tip == type;
}

TCoefs coefsOf(const TIndoorModel& model)
{
    TCoefs set{};
    // The set starts zero-initialised, so positions the model's coefficients do not reach stay
    // zero.
    std::copy(model.Coefs.begin(), model.Coefs.end(), set.begin());
    return set;
}

CandidateRow rowOf(std::size_t index, const TIndoorModel& model, const TSystema& system, double ratio,
                   std::int32_t status, const NumberFormat& numbers)
{
    CandidateRow row;
    row.model = index;
    row.status = status;
    const TCoefs set = coefsOf(model);
    // Qtc gives watts and Qshc kilowatts, so the sensible value is multiplied by 1000; for
    // example, Qshc 2.5 with ratio 0.8 shows 2000.
    const long long total = Round(Qtc(set, system) * ratio);
    const long long sensible = Round(Qshc(set, system) * ratio * 1000);
    row.cells = {QStringLiteral("i"),
                 model.Tip,
                 model.Mod,
                 numbers.toText(model.Ind),
                 CapacityPairText(total, sensible),
                 numbers.toText(model.Price),
                 QString::number(status)};
    return row;
}

}  // namespace

CandidateListing ListQuickCandidates(const TSystema& system, const CatalogueTables& tables, std::int32_t unit,
                                     const QuickCandidateFilter& filter, const PlannedLoad& planned,
                                     std::optional<std::int32_t> required, const NumberFormat& numbers)
{
    CandidateListing listing;
    for (std::size_t i = 0; i < tables.IndoorModels.size(); ++i) {
        const TIndoorModel& model = tables.IndoorModels[i];
        if (!passesType(model, filter.type))
            continue;
        const double capIndex = static_cast<double>(model.Ind);
        const auto rating = CzvKond(system, tables, coefsOf(model), capIndex, unit, planned, required);
        // An unrateable model stops the whole listing; rows already added stay in it.
        if (!rating) {
            listing.failed = true;
            return listing;
        }
        // Statuses are kept for every model that passes the type filter, before the size filter,
        // so ModelStatus can be longer than rows; row.model keeps the catalogue index i.
        listing.ModelStatus.push_back(rating->status);
        if (PassesSizeFilter(filter.sizeItem, capIndex))
            listing.rows.push_back(rowOf(i, model, system, rating->ratio, rating->status, numbers));
    }
    return listing;
}
