/*
 * Builds the equipment order lines from a project in a fixed sequence: outdoor unit models, then
 * indoor unit models, then accessories. A combined outdoor unit is replaced by its module models,
 * which are read from the catalogue. Accessory quantities are summed per normalised code over all
 * systems, and one catalogue query then fetches the designations of all the codes. Lines are
 * matched by linear search, so each list keeps the order of first appearance. Both catalogue
 * lookups read their rows from catalogue.MS_QOt, so each result is consumed before the next query
 * replaces it.
 */
#include "OrderItems.h"

#include "ReportUnits.h"
#include "messages.h"
#include "catalogue/Catalogue.h"
#include "platform/Errors.h"

#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <optional>

namespace {

// The module models of a combined outdoor unit, in column order.
constexpr char ModulesOfModel[] =
    "SELECT VRVoutS.Module1, VRVoutS.Module2, VRVoutS.Module3, VRVoutS.Module4 FROM VRVoutS"
    " WHERE VRVoutS.[Mod] = ? COLLATE CATALOGUE_TEXT AND VRVoutS.NumModul > 1 ORDER BY rowid";
// The designations of the listed accessory codes: one bound term per code.
constexpr char DesignationsSelect[] = "select Model,Kod from Opzii where (";
// Repeated once per code and joined with TermSeparator, so two codes give "where (Kod = ? … or Kod
// = ? …) ORDER BY rowid", with one bound value per term.
constexpr char DesignationTerm[] = "Kod = ? COLLATE CATALOGUE_TEXT";
constexpr char TermSeparator[] = " or ";
constexpr char DesignationsEnd[] = ") ORDER BY rowid";

// ModulesOfModel has four module columns, so a ModuleCount above 4 is capped here.
constexpr int MaxModules = 4;
const QChar ListSeparator = QLatin1Char(';');

// A model line: the model and how many of it.
struct ModelCount {
    QString model;
    int count = 0;
};

// An accessory line: the normalised code and its summed quantity.
struct CodeSum {
    QString code;
    long double quantity = 0;
};

// A model already listed gets its count raised, not a new line, so a model keeps its first
// position.
void countModel(std::vector<ModelCount>& lines, const QString& model)
{
    const auto listed = std::find_if(lines.begin(), lines.end(),
                                     [&model](const ModelCount& line) { return line.model == model; });
    if (listed == lines.end())
        lines.push_back({model, 1});
    else
        ++listed->count;
}

// A size family ("25" or "30" with the size in characters 3 and 4) is ordered under its code
// with "00" in place of the size.
QString normalisedCode(const QString& code)
{
    // For example, "2512AB" becomes "2500AB". Codes with other prefixes pass through unchanged.
    if (code.startsWith(u"25") || code.startsWith(u"30"))
        return code.left(2) + QStringLiteral("00") + code.mid(4);
    return code;
}

std::vector<ModelCount> outdoorModels(Catalogue& catalogue, const Project& project)
{
    std::vector<ModelCount> lines;
    for (const TSystema& system : project.Systems) {
        const QString model = system.OutdoorModel.text();
        if (model.isEmpty())
            continue;
        // A unit of one module (or a count of 0) is counted by its own model. Only combined units
        // go to the catalogue.
        if (system.ModuleCount <= 1) {
            countModel(lines, model);
            continue;
        }
        // The module fields are read from the query's current row, which is the first match in
        // rowid order.
        catalogue.ZaprosOt(QString::fromLatin1(ModulesOfModel), {model});
        const int modules = std::min(int(system.ModuleCount), MaxModules);
        for (int field = 0; field < modules; ++field)
            countModel(lines, catalogue.MS_QOt.Fields(field).AsString());
    }
    return lines;
}

std::vector<ModelCount> indoorModels(const Project& project, EditionId edition)
{
    std::vector<ModelCount> lines;
    for (const TSystema& system : project.Systems)
        for (const TBlocks* unit : IndoorUnitsOf(system, edition))
            countModel(lines, unit->Mod);
    return lines;
}

void addSystemOptions(std::vector<CodeSum>& sums, const TSystema& system, const NumberFormat& numbers)
{
    if (system.OptCodes.isEmpty())
        return;
    // Codes and quantities are parallel lists. When the quantity list is shorter, value(i) yields
    // an empty string for the missing entries.
    const QStringList codes = system.OptCodes.split(ListSeparator);
    const QStringList quantities = system.OptQuantities.split(ListSeparator);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QString code = normalisedCode(codes[i]);
        // Normalising first is harmless here, since it only rewrites codes already beginning with
        // "25" or "30".
        if (!code.startsWith(QLatin1Char('2')))
            continue;
        const QString text = quantities.value(i);
        const std::optional<long double> quantity = numbers.userToNumber(text);
        if (!quantity)
            throw UserError(DocumentMessages::badOptionQuantity(system.Name.text(), codes[i], text));
        // A quantity is validated before this test, so unreadable text throws even when the line
        // would have been skipped.
        if (*quantity <= 0)
            continue;
        const auto listed =
            std::find_if(sums.begin(), sums.end(), [&code](const CodeSum& sum) { return sum.code == code; });
        if (listed == sums.end())
            sums.push_back({code, *quantity});
        else
            listed->quantity += *quantity;
    }
}

// The designation of every code: the Model of its first row in table order; the code itself
// when the catalogue has no row for it or leaves its Model empty.
QStringList designations(Catalogue& catalogue, const std::vector<CodeSum>& sums)
{
    QStringList terms;
    QVariantList values;
    for (const CodeSum& sum : sums) {
        terms << QString::fromLatin1(DesignationTerm);
        values << sum.code;
    }
    catalogue.ZaprosOt(QLatin1String(DesignationsSelect) + terms.join(QLatin1String(TermSeparator))
                           + QLatin1String(DesignationsEnd),
                       values);
    // One slot per sum. The !found[k] test keeps the first matching row, since rows come in rowid
    // order.
    std::vector<std::optional<QString>> found(sums.size());
    for (CatalogueQuery& query = catalogue.MS_QOt; !query.Eof(); query.Next()) {
        const QString code = query.Fields(1).AsString();
        for (std::size_t k = 0; k < sums.size(); ++k)
            if (sums[k].code == code && !found[k])
                found[k] = query.Fields(0).AsString();
    }
    QStringList texts;
    for (std::size_t k = 0; k < sums.size(); ++k)
        texts << (found[k] && !found[k]->isEmpty() ? *found[k] : sums[k].code);
    return texts;
}

void appendModels(std::vector<OrderItem>& items, const std::vector<ModelCount>& lines)
{
    for (const ModelCount& line : lines)
        items.push_back({line.model, QString::number(line.count)});
}

}  // namespace

std::vector<OrderItem> OrderItemList(Catalogue& catalogue, const Project& project, EditionId edition,
                                     const NumberFormat& numbers)
{
    std::vector<OrderItem> items;
    appendModels(items, outdoorModels(catalogue, project));
    appendModels(items, indoorModels(project, edition));
    std::vector<CodeSum> sums;
    for (const TSystema& system : project.Systems)
        addSystemOptions(sums, system, numbers);
    // With no accessories, the query is skipped, because it would otherwise be built with an empty
    // "where ()" clause.
    if (sums.empty())
        return items;
    const QStringList texts = designations(catalogue, sums);
    for (std::size_t k = 0; k < sums.size(); ++k)
        items.push_back({texts[qsizetype(k)], numbers.toText(sums[k].quantity)});
    return items;
}
