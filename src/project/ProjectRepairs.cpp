/*
 * Repairs the option lists and option totals of a project after it is read. Codes and quantities
 * are kept as ';'-joined lists whose items pair up by position. InsertAdapterCodes merges the
 * size-dependent codes of a recomputed piping scheme into both lists at the same index, and
 * DobPereh drives it for each system that has options. ProvPrice totals each system's options
 * through OptionPrices, which caches one catalogue query per key. It writes every total back only
 * after all systems have been computed.
 */
#include "ProjectRepairs.h"

#include "ProjectFileError.h"
#include "messages.h"
#include "catalogue/Catalogue.h"

#include <map>
#include <vector>

namespace {

const QChar listSeparator(u';');

QStringList items(const QString& list)
{
    // An empty text gives an empty list rather than one empty item, so that an empty code list and
    // an empty quantity list stay aligned.
    return list.isEmpty() ? QStringList() : list.split(listSeparator);
}

// The place of code in the list: see InsertAdapterCodes.
qsizetype insertionPlace(const QStringList& codes, const QString& code)
{
    // The list's first code is compared only against code itself. The run check starts at index 1.
    // For example, with codes {"1000001", "2510002"} and code "2520001", the family key "2500001"
    // is below "2500002", so the result is place 1.
    if (codes.isEmpty() || codes.first() > code)
        return 0;
    const QString family = FamilyKey(code);
    qsizetype place = 1;
    while (place < codes.size() && FamilyKey(codes[place]) <= family && codes[place] <= code)
        ++place;
    return place;
}

// The catalogue's prices of option codes, each code read once however many systems list it:
// nothing when the catalogue holds no price for the code.
class OptionPrices {
public:
    explicit OptionPrices(Catalogue& catalogue) : catalogue_(catalogue) {}

    std::optional<long double> of(const QString& code)
    {
        // Size-dependent codes share a price by family key, so "2520001" and "2530001" both look
        // up "2500001" and cause a single query between them.
        const QString key = IsSizeDependentCode(code) ? FamilyKey(code) : code;
        const auto known = prices_.find(key);
        if (known != prices_.end())
            return known->second;
        // A missing price is cached as nothing as well, so an unpriced code is also queried only
        // once.
        return prices_.emplace(key, read(key)).first->second;
    }

private:
    std::optional<long double> read(const QString& key)
    {
        catalogue_.ZaprosA(QStringLiteral("select Opzii.Price FROM Opzii WHERE (((Opzii.Kod)=?))"), {key});
        // No row, or a null price, counts as no price for the code.
        if (catalogue_.MS_QA.Eof() || catalogue_.MS_QA.Fields(0).IsNull())
            return std::nullopt;
        return catalogue_.MS_QA.Fields(0).AsFloat();
    }

    Catalogue& catalogue_;
    std::map<QString, std::optional<long double>> prices_;
};

long double toTenths(long double value)
{
    // Rounds to one decimal place, used for each price, each line's sum and the final total.
    return RoundTo(value, 1);
}

// The total of a system's options as the options page totals them, so that a project opened
// and saved again keeps the total the page showed: each price to a tenth, each line's sum and
// the whole total to a tenth. Nothing when the catalogue has no price for some of them, whose
// codes then go into `unpriced`.
std::optional<double> optionsTotal(OptionPrices& prices, const TSystema& system, const NumberFormat& numbers,
                                   QStringList& unpriced)
{
    const QStringList codes = items(system.OptCodes);
    const QStringList quantities = items(system.OptQuantities);
    long double total = 0;
    // Codes and quantities pair up by position only up to the shorter list; the extra items of the
    // longer list are ignored.
    for (qsizetype k = 0; k < codes.size() && k < quantities.size(); ++k) {
        if (quantities[k].isEmpty())
            continue;
        const auto quantity = numbers.toNumber(quantities[k]);
        if (!quantity)
            throw FileFormatError(ProjectMessages::notANumber(quantities[k]));
        // Zero and negative quantities add nothing, and their codes are never priced.
        if (*quantity <= 0)
            continue;
        // The first seven characters form the code, matching the width of scheme codes.
        const QString code = codes[k].left(7);
        if (const std::optional<long double> price = prices.of(code))
            total += toTenths(toTenths(*price) * *quantity);
        else if (!unpriced.contains(code))
            unpriced << code;
    }
    // The loop has gone through every item first, so unpriced holds all missing codes before the
    // total is given up.
    if (!unpriced.isEmpty())
        return std::nullopt;
    return double(toTenths(total));
}

}  // namespace

bool IsSizeDependentCode(const QString& code)
{
    return code.startsWith(QLatin1String("25")) || code.startsWith(QLatin1String("30"));
}

QString FamilyKey(const QString& code)
{
    QString key = code;
    // Codes shorter than four characters are kept unchanged. For example, "2520001" becomes
    // "2500001".
    if (key.size() >= 4)
        key.replace(2, 2, QStringLiteral("00"));
    return key;
}

void InsertAdapterCodes(TSystema& system, const SchemeItemTexts& scheme)
{
    const QStringList schemeCodes = items(scheme.codes);
    const QStringList schemeQuantities = items(scheme.quantities);
    QStringList codes = items(system.OptCodes);
    QStringList quantities = items(system.OptQuantities);
    // Later insertions see the codes inserted before them, so scheme codes sharing a run land in
    // sorted order.
    for (qsizetype k = 0; k < schemeCodes.size(); ++k) {
        const QString code = schemeCodes[k].left(7);
        if (!IsSizeDependentCode(code))
            continue;
        const qsizetype place = insertionPlace(codes, code);
        codes.insert(place, code);
        // The quantity list is padded with empty items when it is shorter than the code list at
        // place, so the new quantity lands at the same index as its code.
        if (quantities.size() < place)
            quantities.resize(place);
        quantities.insert(place, k < schemeQuantities.size() ? schemeQuantities[k] : QString());
    }
    system.OptCodes = codes.join(listSeparator);
    system.OptQuantities = quantities.join(listSeparator);
}

void DobPereh(Project& project, const PipingRecomputation& recompute)
{
    for (int i = 0; i < int(project.Systems.size()); ++i) {
        // A system without options is skipped, and recompute is not called for it.
        if (project.Systems[i].OptCodes.isEmpty())
            continue;
        if (const std::optional<SchemeItemTexts> scheme = recompute(project, i))
            InsertAdapterCodes(project.Systems[i], *scheme);
    }
}

std::vector<UnpricedOptions> ProvPrice(Project& project, Catalogue& catalogue, const NumberFormat& numbers)
{
    std::vector<double> totals;
    std::vector<UnpricedOptions> unpriced;
    OptionPrices prices(catalogue);
    for (const TSystema& system : project.Systems) {
        QStringList codes;
        const std::optional<double> total =
            system.OptCodes.isEmpty() ? system.OptTotal : optionsTotal(prices, system, numbers, codes);
        // Without a computed total, the total read from the file is kept.
        totals.push_back(total.value_or(system.OptTotal));
        if (!codes.isEmpty())
            unpriced.push_back({system.Name.text(), codes});
    }
    // Totals are written only after every system has been computed, so an exception thrown midway
    // leaves all of them untouched.
    for (std::size_t i = 0; i < totals.size(); ++i)
        project.Systems[i].OptTotal = totals[i];
    return unpriced;
}

void ClearOverloadedMiniCalc(TSystema& system)
{
    // Only a system of this series, with the box set and more than one unit, is examined.
    if (!system.CalcEnabled || system.Series.text() != QLatin1String("mini QT MAX III") || system.UnitCount <= 1)
        return;
    int large = 0;
    for (const TNum& slot : system.Slots)
        for (const TBlocks& unit : slot.Blocks)
            large += unit.Ind > 71;
    if (large > 1)
        system.CalcEnabled = 0;
}
