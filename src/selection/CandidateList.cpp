/*
 * Builds the candidate list for a room slot: the catalogue's indoor models are narrowed by type,
 * each is rated with CzvKond for the slot, and those the suitability filter keeps become grid rows
 * with their capacities. Every rating runs before any row is built, so ModelStatus holds a status
 * for each typed model even when the suitable-only filter hides it. An exception derived from
 * std::exception marks the listing failed instead of leaving ListCandidates.
 */
#include "CandidateList.h"

#include "ShownCapacity.h"

#include <exception>

namespace {

// Must equal the default type of CandidateFilter, so an untouched filter passes every model.
const QString AllTypes = QStringLiteral("все");

bool passesType(const TIndoorModel& model, const CandidateFilter& filter)
{
    return filter.type == AllTypes || model.Tip == filter.type;
}

bool isListed(std::int32_t status, const CandidateFilter& filter)
{
    // Status 5 marks an unsuitable unit; it is dropped only when suitableOnly is set.
    return !filter.suitableOnly || status != 5;
}

// The catalogue rows that pass the type filter, in catalogue order.
std::vector<std::size_t> typedModels(const CatalogueTables& tables, const CandidateFilter& filter)
{
    std::vector<std::size_t> models;
    for (std::size_t i = 0; i < tables.IndoorModels.size(); ++i)
        if (passesType(tables.IndoorModels[i], filter))
            models.push_back(i);
    return models;
}

// Where the candidates are listed and how they are rated.
struct ListingPlace {
    const Project& project;
    const CatalogueTables& tables;
    std::int32_t system;
    std::int32_t slot;
    const NumberFormat& numbers;
};

// The total and sensible capacity of the candidate with the slot's units, scaled by its
// factor, in whole watts joined by "/".
QString capacityText(const ListingPlace& at, const TCoefs& set, double factor)
{
    const std::int32_t room =
        at.project.Systems.at(static_cast<std::size_t>(at.system)).Slots.at(static_cast<std::size_t>(at.slot)).Room;
    // Both capacities are read at the air-on enthalpy with the candidate added to the slot's
    // units. Qshc gives kW and Qtc W, hence the extra 1000: with factor 0.9, a total of 3000 W and
    // a sensible 2.2 kW give 2700 and 1980.
    const double h = Ir_Fi100(at.project, set, at.system, at.slot);
    const Extended total = Qtc(at.project, set, at.system, at.slot, h);
    const Extended sensible = Qshc(at.project, set, room, h);
    return CapacityPairText(Round(total * factor), Round(sensible * factor * 1000));
}

CandidateRow candidateRow(const ListingPlace& at, std::size_t model, const CandidateRating& rating)
{
    const TIndoorModel& m = at.tables.IndoorModels[model];
    CandidateRow row;
    row.model = model;
    row.status = rating.status;
    row.cells = {QStringLiteral("i"),
                 m.Tip,
                 m.Mod,
                 at.numbers.toText(m.Ind),
                 capacityText(at, m.Coefs, rating.factor),
                 at.numbers.toText(m.Price),
                 QString::number(rating.status)};
    return row;
}

}  // namespace

CandidateListing ListCandidates(const Project& project, const CatalogueTables& tables, std::int32_t system,
                                std::int32_t slot, std::int32_t unit, const CandidateFilter& filter,
                                const RatingConditions& conditions, const NumberFormat& numbers)
{
    const ListingPlace at{project, tables, system, slot, numbers};
    const std::vector<std::size_t> models = typedModels(tables, filter);
    CandidateListing listing;
    // ModelStatus is indexed by position among the typed models, not by catalogue row; entries not
    // reached before a failure stay 0.
    listing.ModelStatus.assign(models.size(), 0);
    std::vector<CandidateRating> ratings(models.size());
    try {
        for (std::size_t i = 0; i < models.size(); ++i) {
            const TIndoorModel& m = tables.IndoorModels[models[i]];
            ratings[i] = CzvKond(project, tables, m.Coefs, system, slot, unit, static_cast<double>(m.Ind), conditions);
            listing.ModelStatus[i] = ratings[i].status;
        }
        // A failure in the rating loop leaves rows empty; a failure while building rows keeps the
        // rows already built.
        for (std::size_t i = 0; i < models.size(); ++i)
            if (isListed(ratings[i].status, filter))
                listing.rows.push_back(candidateRow(at, models[i], ratings[i]));
    } catch (const std::exception&) {
        listing.failed = true;
    }
    return listing;
}
