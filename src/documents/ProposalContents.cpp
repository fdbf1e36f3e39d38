#include "ProposalContents.h"

#include "ReportUnits.h"
#include "messages.h"
#include "catalogue/Catalogue.h"
#include "platform/Errors.h"

#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <optional>

namespace {

// The option rows of the listed codes, in table order. One term per code: an equality for an
// ordinary code, a pattern over all sizes for a sized family; every code is bound, never pasted.
constexpr char OptionRowsSelect[] = "select NameOp,Model,Price,Kod from Opzii where (";
constexpr char OptionCodeTerm[] = "Kod = ? COLLATE CATALOGUE_TEXT";
constexpr char OptionFamilyTerm[] = "Kod LIKE ?";
constexpr char OptionTermSeparator[] = " or ";
constexpr char OptionRowsEnd[] = ") ORDER BY rowid";

const QChar ListSeparator = QLatin1Char(';');

struct OptionItem {
    QString code;
    double quantity = 0;
};

using SystemOptionItems = std::vector<std::vector<OptionItem>>;

// Options whose codes begin "25" or "30" come in sizes, written in characters 3-4. All sizes of
// one family are listed once, under the code with "00" in place of the size.
bool isSizedOption(const QString& code)
{
    return code.startsWith(u"25") || code.startsWith(u"30");
}

QString listedCode(const QString& code)
{
    return isSizedOption(code) ? code.left(2) + QStringLiteral("00") + code.mid(4) : code;
}

QString familyPattern(const QString& code)
{
    return code.left(2) + QLatin1Char('%') + code.mid(4, 3);
}

// The system's (code, quantity) pairs in list order. The options page keeps quantities as they
// were typed, so either decimal separator is read.
std::vector<OptionItem> optionItemsOf(const TSystema& system, const NumberFormat& numbers)
{
    std::vector<OptionItem> items;
    if (system.OptCodes.isEmpty())
        return items;
    const QStringList codes = system.OptCodes.split(ListSeparator);
    const QStringList quantities = system.OptQuantities.split(ListSeparator);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QString text = quantities.value(i);
        const std::optional<long double> quantity = numbers.userToNumber(text);
        if (!quantity)
            throw UserError(DocumentMessages::badOptionQuantity(system.Name.text(), codes[i], text));
        items.push_back({codes[i], static_cast<double>(*quantity)});
    }
    return items;
}

// A model already listed counts one unit more, its sum priced with this unit.
void addModel(std::vector<ProposalModelRow>& rows, const QString& kind, const QString& model, double price)
{
    const auto listed =
        std::find_if(rows.begin(), rows.end(), [&model](const ProposalModelRow& row) { return row.model == model; });
    if (listed == rows.end()) {
        rows.push_back({kind, model, price, 1, price});
        return;
    }
    ++listed->count;
    listed->sum = listed->count * price;
}

// Every outdoor model of the project before every indoor model.
std::vector<ProposalModelRow> modelRowsOf(const Project& project, EditionId edition)
{
    std::vector<ProposalModelRow> rows;
    for (const TSystema& system : project.Systems)
        if (!system.OutdoorModel.isEmpty())
            addModel(rows, QStringLiteral("Наружный блок"), system.OutdoorModel, system.OutdoorPrice);
    for (const TSystema& system : project.Systems)
        for (const TBlocks* unit : IndoorUnitsOf(system, edition))
            addModel(rows, UnitTypeText(unit->Tip, edition), unit->Mod, unit->Price);
    return rows;
}

// The distinct codes with a positive quantity, in the order first met.
QStringList listedOptionsOf(const SystemOptionItems& systems)
{
    QStringList listed;
    for (const std::vector<OptionItem>& items : systems)
        for (const OptionItem& item : items)
            if (item.quantity > 0 && !listed.contains(listedCode(item.code)))
                listed << listedCode(item.code);
    return listed;
}

ProposalOptionRow currentOptionRow(const CatalogueQuery& query)
{
    const QString code = query.Fields(3).AsString();
    if (query.Fields(0).IsNull())
        throw UserError(DocumentMessages::optionWithoutName(code));
    if (query.Fields(2).IsNull())
        throw UserError(DocumentMessages::optionWithoutPrice(code));
    ProposalOptionRow row;
    row.name = query.Fields(0).AsString();
    row.model = query.Fields(1).AsString();
    row.price = static_cast<double>(query.Fields(2).AsFloat());
    row.code = code;
    return row;
}

std::vector<ProposalOptionRow> readOptionRows(Catalogue& catalogue, const QStringList& listed)
{
    std::vector<ProposalOptionRow> rows;
    if (listed.isEmpty())
        return rows;
    QStringList terms;
    QVariantList values;
    for (const QString& code : listed) {
        terms << QString::fromLatin1(isSizedOption(code) ? OptionFamilyTerm : OptionCodeTerm);
        values << (isSizedOption(code) ? familyPattern(code) : code);
    }
    catalogue.ZaprosOt(QLatin1String(OptionRowsSelect) + terms.join(QLatin1String(OptionTermSeparator))
                           + QLatin1String(OptionRowsEnd),
                       values);
    for (CatalogueQuery& query = catalogue.MS_QOt; !query.Eof(); query.Next())
        rows.push_back(currentOptionRow(query));
    return rows;
}

// Adds every positive quantity to the rows whose code is the item's listed code.
void countQuantities(std::vector<ProposalOptionRow>& rows, const SystemOptionItems& systems)
{
    for (const std::vector<OptionItem>& items : systems)
        for (const OptionItem& item : items) {
            if (item.quantity <= 0)
                continue;
            for (ProposalOptionRow& row : rows)
                if (row.code == listedCode(item.code)) {
                    row.quantity += item.quantity;
                    row.counted = true;
                }
        }
}

}  // namespace

ProposalContents CollectProposalContents(ReportContext& context)
{
    ProposalContents contents;
    SystemOptionItems optionItems;
    for (const TSystema& system : context.project.Systems) {
        contents.SumMain += system.SysPrice;
        contents.SumOptions += system.OptTotal;
        optionItems.push_back(optionItemsOf(system, context.numbers));
    }
    contents.models = modelRowsOf(context.project, context.edition);
    const QStringList listed = listedOptionsOf(optionItems);
    contents.OptionCount = int(listed.size());
    contents.options = readOptionRows(context.catalogue, listed);
    countQuantities(contents.options, optionItems);
    return contents;
}
