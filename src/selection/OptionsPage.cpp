#include "OptionsPage.h"

#include "OptionLists.h"
#include "SelectionError.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueSql.h"
#include "messages.h"
#include "platform/NumberKeys.h"
#include "platform/QuotedValue.h"
#include "platform/messages.h"

#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace {

const QChar ListSeparator = QLatin1Char(';');
const QString CommonSection = QStringLiteral("Общий раздел");
const QString OutdoorSection = QStringLiteral("Внешний блок ");
const QString IndoorSection = QStringLiteral("Внутренний блок ");
const QString DeliveryKit = QStringLiteral("Комплект поставки: ");

// An option's catalogue row (Opzii), read by position.
struct OptionData {
    QString code;
    QString designation;
    QString name;
    QString unit;
    long double price = 0;
    std::optional<long double> defaultQuantity;  // none when the catalogue holds no number
};

const TSystema* systemAt(const Project& project, int system)
{
    if (system < 0 || static_cast<std::size_t>(system) >= project.Systems.size())
        return nullptr;
    return &project.Systems[static_cast<std::size_t>(system)];
}

std::optional<long double> numberIn(const CatalogueField& field)
{
    if (field.IsNull())
        return std::nullopt;
    try {
        return field.AsFloat();
    } catch (const CatalogueError&) {
        return std::nullopt;  // a text that is no number
    }
}

OptionData queryOption(Catalogue& catalogue, const QString& code)
{
    catalogue.ZaprosO(QString::fromUtf8(CatalogueSql::OptionByCode), {code});
    const CatalogueQuery& row = catalogue.MS_QO;
    if (row.Eof())
        throw SelectionError(SelectionMessages::OptionMissing.arg(code));
    const std::optional<long double> price = numberIn(row.Fields(6));
    if (!price)
        throw SelectionError(SelectionMessages::OptionPriceNotANumber.arg(code));
    return {row.Fields(0).AsString(), row.Fields(1).AsString(), row.Fields(2).AsString(),
            row.Fields(3).AsString(), *price, numberIn(row.Fields(5))};
}

// An option's row as read from the catalogue, kept with the catalogue object: the lists of every
// system name the same few options again and again. A code that raises SelectionError is read
// (and raises) again each time.
const OptionData& readOption(Catalogue& catalogue, const QString& code)
{
    return catalogue.Remembered<OptionData>(code, [&] { return queryOption(catalogue, code); });
}

long double defaultQuantity(const OptionData& option)
{
    if (!option.defaultQuantity)
        throw SelectionError(SelectionMessages::OptionQuantityNotANumber.arg(option.code));
    return *option.defaultQuantity;
}

// The first text column of the first row a query on a model gives; empty when there is none.
QString firstText(Catalogue& catalogue, const char* sql, const QString& key)
{
    catalogue.ZaprosO(QString::fromUtf8(sql), {key});
    return catalogue.MS_QO.Eof() ? QString() : catalogue.MS_QO.Fields(0).AsString();
}

// The first `count` items of a list as ListItem numbers them (items past the end are empty),
// without empty ones; the list is cut into items once.
QStringList codeItems(const QString& list, int count)
{
    const QStringList items = list.split(ListSeparator);
    QStringList codes;
    for (qsizetype k = 0; k < count && k < items.size(); ++k)
        if (!items[k].isEmpty())
            codes << items[k];
    return codes;
}

QStringList codeItems(const QString& list)
{
    return codeItems(list, CountCodeItems(list));
}

// The common option list (Obsh) and the own options (NeObsh) of a unit model, kept with the
// catalogue object as the option rows are.
struct CommonOptionsText {
    QString list;
};
struct OwnOptionCodes {
    QStringList codes;
};

const QString& commonOptions(Catalogue& catalogue, const QString& model)
{
    return catalogue
        .Remembered<CommonOptionsText>(
            model, [&] { return CommonOptionsText{firstText(catalogue, CatalogueSql::CommonOptionsOfModel, model)}; })
        .list;
}

const QStringList& ownOptions(Catalogue& catalogue, const QString& model)
{
    return catalogue
        .Remembered<OwnOptionCodes>(
            model, [&] { return OwnOptionCodes{codeItems(firstText(catalogue, CatalogueSql::OwnOptionsOfModel, model))}; })
        .codes;
}

// The models of a system's indoor units: a quick edition's own units in their order, or the
// planner's slot by slot and unit by unit.
std::vector<QString> indoorModels(const TSystema& system)
{
    std::vector<QString> models;
    for (const TBlocks& unit : system.Blocks)
        models.push_back(unit.Mod);
    for (const TNum& slot : system.Slots)
        for (const TBlocks& unit : slot.Blocks)
            models.push_back(unit.Mod);
    return models;
}

bool hasUnits(const TSystema& system)
{
    if (!system.Blocks.empty())
        return true;
    for (const TNum& slot : system.Slots)
        if (!slot.Blocks.empty())
            return true;
    return false;
}

// The items the piping computation chose for a system, each list cut into items once, when first
// asked: a kit's quantity, and a family's members in byte order.
class PipingItems {
public:
    PipingItems(const QString& codes, const QString& quantities) : codes_(codes), quantities_(quantities) {}

    // The quantity chosen for kit `code`, when the code is among the items: item Round(p / 8 + 1)
    // of the quantities (as ListItem numbers them), p being the code's place (from 0) in the codes
    // text.
    std::optional<QString> kitQuantity(const QString& code)
    {
        const qsizetype at = codes_.indexOf(code);
        if (code.isEmpty() || at < 0)
            return std::nullopt;
        if (!quantitiesCut_) {
            quantityItems_ = quantities_.split(ListSeparator);
            quantitiesCut_ = true;
        }
        return quantityItems_.value(Round(static_cast<long double>(at) / 8 + 1) - 1);
    }

    // The members of family `family` among the items, in byte order, with their quantities.
    std::vector<std::pair<QString, QString>> familyMembers(const QString& family)
    {
        sort();
        std::vector<std::pair<QString, QString>> members;
        for (int k = 0; k < count_; ++k) {
            const QString code = sortedCodes_.value(k);
            if (BelongsToFamily(code, family))
                members.emplace_back(code, sortedQuantities_.value(k));
        }
        return members;
    }

private:
    void sort()
    {
        if (sorted_)
            return;
        QString codes = codes_;
        QString quantities = quantities_;
        SortCodesWithQuantities(codes, quantities);
        count_ = CountCodeItems(codes);
        // Item k of each list as ListItem gives it.
        sortedCodes_ = codes.split(ListSeparator);
        sortedQuantities_ = quantities.split(ListSeparator);
        sorted_ = true;
    }

    const QString& codes_;
    const QString& quantities_;
    bool quantitiesCut_ = false;
    QStringList quantityItems_;
    bool sorted_ = false;
    int count_ = 0;
    QStringList sortedCodes_;
    QStringList sortedQuantities_;
};

// The name of a family row: the member's size (leading zeros dropped) before the family's name.
QString familyRowName(const QString& member, const QString& familyName)
{
    const int size = FamilySize(member);
    const QString sizeText = size >= 0 ? QString::number(size) : member.mid(2, 2);
    return sizeText + QStringLiteral("* ") + familyName;
}

// Builds the rows of the page one after the other. In stored mode a place p walks through the
// system's stored list: a row whose code is the stored code at p takes the stored quantity and
// moves p on; any other row takes its default quantity. With the kits taken from the piping
// (`kitsFromPiping`), the stored kit rows are passed over and the piping's items take their place.
class OptionRowsBuilder {
public:
    OptionRowsBuilder(Catalogue& catalogue, const TSystema& system, const QString& schemeCodes,
                      const QString& schemeQuantities, const NumberFormat& numbers, bool kitsFromPiping = false)
        : catalogue_(catalogue), system_(system), numbers_(numbers), stored_(!system.OptCodes.isEmpty()),
          kitsFromPiping_(kitsFromPiping || !stored_), pipingItems_(schemeCodes, schemeQuantities)
    {
    }

    std::vector<OptionRow> build(const QString& commonList, int count)
    {
        rows_.push_back(count > 0 ? header(CommonSection) : OptionRow{});
        for (const QString& code : codeItems(commonList, count))
            commonItem(code);
        section(OutdoorSection, system_.OutdoorModel);
        for (const QString& model : indoorModels(system_))
            section(IndoorSection, model);
        return std::move(rows_);
    }

private:
    static OptionRow header(const QString& title)
    {
        OptionRow row;
        row.name = title;
        return row;
    }

    QString storedCode() const { return ListItem(system_.OptCodes, p_); }

    // The stored quantity when the stored code at p is `code` (p moves on), else none.
    std::optional<QString> takeStored(const QString& code)
    {
        if (!stored_ || storedCode() != code)
            return std::nullopt;
        return ListItem(system_.OptQuantities, p_++);
    }

    void add(const OptionData& option, const QString& quantity)
    {
        OptionRow row{option.name, option.designation, option.unit,
                      numbers_.toText(RoundTo(option.price, 1)), quantity, {},
                      option.code};
        row.sum = OptionRowSum(row.price, row.quantity, numbers_);
        rows_.push_back(std::move(row));
    }

    void addWithStoredOrDefault(const OptionData& option, const QString& code)
    {
        if (const std::optional<QString> quantity = takeStored(code))
            add(option, *quantity);
        else
            add(option, numbers_.toText(defaultQuantity(option)));
    }

    void addFamilyRow(const OptionData& family, const QString& member, const QString& quantity)
    {
        OptionData row = family;
        row.name = familyRowName(member, family.name);
        row.code = member;
        add(row, quantity);
    }

    void commonItem(const QString& code)
    {
        if (!IsKitCode(code)) {
            addWithStoredOrDefault(readOption(catalogue_, code), code);
            return;
        }
        kitCode_ = code;
        kitOption_.reset();
        std::optional<QString> kitQuantity = takeStored(code);
        if (kitsFromPiping_)
            kitQuantity = pipingItems_.kitQuantity(code);
        if (kitQuantity)
            add(kitOption(), *kitQuantity);
        if (IsFamilyCode(code))
            familyRows(code);
    }

    // The catalogue row of the kit at hand, read when a row first needs it: a kit that gives no
    // row is not looked up.
    const OptionData& kitOption()
    {
        if (!kitOption_)
            kitOption_ = readOption(catalogue_, kitCode_);
        return *kitOption_;
    }

    void familyRows(const QString& family)
    {
        while (stored_ && BelongsToFamily(storedCode(), family)) {
            const QString member = storedCode();
            const QString quantity = *takeStored(member);
            if (!kitsFromPiping_)
                addFamilyRow(kitOption(), member, quantity);
        }
        if (!kitsFromPiping_)
            return;
        for (const auto& [member, quantity] : pipingItems_.familyMembers(family))
            addFamilyRow(kitOption(), member, quantity);
    }

    void section(const QString& title, const QString& model)
    {
        rows_.push_back(header(title + model));
        for (const QString& code : ownOptions(catalogue_, model))
            addWithStoredOrDefault(readOption(catalogue_, code), code);
    }

    Catalogue& catalogue_;
    const TSystema& system_;
    const NumberFormat& numbers_;
    const bool stored_;
    const bool kitsFromPiping_;
    int p_ = 1;
    QString kitCode_;
    std::optional<OptionData> kitOption_;
    PipingItems pipingItems_;
    std::vector<OptionRow> rows_;
};

// The default list of a system as AvtoSaveOp makes it: codes, quantities and the running total.
class DefaultOptionList {
public:
    DefaultOptionList(Catalogue& catalogue, const NumberFormat& numbers) : catalogue_(catalogue), numbers_(numbers) {}

    void addDefault(const QString& code)
    {
        const OptionData option = readOption(catalogue_, code);
        const long double quantity = defaultQuantity(option);
        add(option.code, numbers_.toText(quantity), quantity, option.price);
    }

    void addChosen(const QString& code, const QString& quantity, long double price)
    {
        add(code, quantity, numbers_.userToNumber(quantity).value_or(0), price);
    }

    void storeIn(TSystema& system) const
    {
        system.OptCodes = codes_.join(ListSeparator);
        system.OptQuantities = quantities_.join(ListSeparator);
        system.OptTotal = static_cast<double>(RoundTo(total_, 1));
    }

private:
    void add(const QString& code, const QString& quantityText, long double quantity, long double price)
    {
        codes_ << code;
        quantities_ << quantityText;
        total_ += RoundTo(quantity * price, 1);
    }

    Catalogue& catalogue_;
    const NumberFormat& numbers_;
    QStringList codes_;
    QStringList quantities_;
    long double total_ = 0;
};

// One item of the common list in the default list: a plain option with its default quantity, a
// kit with the quantity the piping computation chose, or else a family's members.
void addCommonDefault(DefaultOptionList& list, Catalogue& catalogue, const QString& code,
                      PipingItems& pipingItems)
{
    if (!IsKitCode(code)) {
        list.addDefault(code);
        return;
    }
    if (const std::optional<QString> quantity = pipingItems.kitQuantity(code)) {
        const OptionData option = readOption(catalogue, code);
        list.addChosen(option.code, *quantity, option.price);
        return;
    }
    if (!IsFamilyCode(code))
        return;
    const std::vector<std::pair<QString, QString>> members = pipingItems.familyMembers(code);
    if (members.empty())
        return;
    const long double price = readOption(catalogue, code).price;
    for (const auto& [member, quantity] : members)
        list.addChosen(member, quantity, price);
}

std::optional<long double> quantityValue(const QString& quantity, const NumberFormat& numbers)
{
    if (quantity.trimmed().isEmpty())
        return 0;
    return numbers.userToNumber(quantity);
}

}  // namespace

QString ObOp(Catalogue& catalogue, const Project& project, int system, int& count)
{
    count = 0;
    const TSystema* s = systemAt(project, system);
    if (s == nullptr)
        return {};
    QString list;
    if (!s->OutdoorModel.isEmpty()) {
        list = commonOptions(catalogue, s->OutdoorModel);
        count = CountCodeItems(list);
    }
    for (const QString& model : indoorModels(*s)) {
        for (const QString& code : codeItems(commonOptions(catalogue, model))) {
            if (list.contains(code))
                continue;
            InsertCodeSorted(list, code);
            ++count;
        }
    }
    return list;
}

std::vector<OptionRow> BuildOptionRows(Catalogue& catalogue, const Project& project, int system,
                                       const QString& schemeCodes, const QString& schemeQuantities,
                                       const NumberFormat& numbers)
{
    const TSystema* s = systemAt(project, system);
    if (s == nullptr || !hasUnits(*s) || s->OutdoorModel.isEmpty())
        return {};
    int count = 0;
    const QString common = ObOp(catalogue, project, system, count);
    return OptionRowsBuilder(catalogue, *s, schemeCodes, schemeQuantities, numbers).build(common, count);
}

void RefreshPipingItems(Catalogue& catalogue, Project& project, int system, const QString& schemeCodes,
                        const QString& schemeQuantities, const NumberFormat& numbers)
{
    const TSystema* s = systemAt(project, system);
    if (s == nullptr || !s->OptItemsStale)
        return;
    TSystema& stale = project.Systems[static_cast<std::size_t>(system)];
    if (!s->OptCodes.isEmpty() && hasUnits(*s) && !s->OutdoorModel.isEmpty()) {
        int count = 0;
        const QString common = ObOp(catalogue, project, system, count);
        const std::vector<OptionRow> rows =
            OptionRowsBuilder(catalogue, *s, schemeCodes, schemeQuantities, numbers, true).build(common, count);
        SaveOptionRows(stale, rows, OptionsTotal(rows, numbers), numbers);
    }
    stale.OptItemsStale = false;
}

QString OptionRowSum(const QString& price, const QString& quantity, const NumberFormat& numbers)
{
    const std::optional<long double> p = numbers.userToNumber(price);
    const std::optional<long double> q = quantityValue(quantity, numbers);
    if (!p || !q)
        return {};
    return numbers.toText(RoundTo(*p * *q, 1));
}

QString OptionsTotal(const std::vector<OptionRow>& rows, const NumberFormat& numbers)
{
    long double total = 0;
    for (const OptionRow& row : rows) {
        if (row.header())
            continue;
        if (const std::optional<long double> sum = numbers.userToNumber(row.sum))
            total += *sum;
    }
    return numbers.toText(RoundTo(total, 1));
}

QuantityText CheckQuantityText(QString& text, bool pieces, QChar separator)
{
    int separators = 0;
    int digits[2] = {0, 0};  // before and after the separator
    for (QChar& c : text) {
        if (IsDecimalSeparatorKey(c)) {
            c = separator;
            ++separators;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++digits[std::min(separators, 1)];
        } else {
            return QuantityText::Refused;
        }
    }
    if (separators > (pieces ? 0 : 1) || digits[0] > QuantityWholeDigits || digits[1] > QuantityDecimals)
        return QuantityText::Refused;
    return separators == 1 && text.size() == 1 ? QuantityText::Partial : QuantityText::Complete;
}

QString QuantityPasteRefusal(const QString& value, bool pieces, QChar separator)
{
    QString asTyped = value;
    if (pieces && CheckQuantityText(asTyped, false, separator) != QuantityText::Refused)
        return SelectionMessages::WholePieces;
    return PlatformMessages::pasteRefused(QuotedValue(value), pieces, QuantityWholeDigits, QuantityDecimals);
}

bool OptionsStoredOnLeaving(const Project& project, const Selection& selection, bool quickEdition)
{
    const TSystema* system = systemAt(project, selection.CurSys);
    if (system == nullptr || system->UnitCount <= 0)
        return false;
    return quickEdition ? !system->OutdoorModel.isEmpty() : selection.SysSelected;
}

bool SaveOptionRows(TSystema& system, const std::vector<OptionRow>& rows, const QString& totalText,
                    const NumberFormat& numbers)
{
    if (!hasUnits(system) || system.OutdoorModel.isEmpty())
        return false;
    const std::optional<long double> total = numbers.userToNumber(totalText);
    if (!total)
        return false;
    QStringList codes, quantities;
    for (const OptionRow& row : rows) {
        if (row.header())
            continue;
        codes << row.code;
        // An emptied quantity counts as 0 on the page; it is kept so, readable by every reader.
        quantities << (row.quantity.trimmed().isEmpty() ? QStringLiteral("0") : row.quantity);
    }
    system.OptCodes = codes.join(ListSeparator);
    system.OptQuantities = quantities.join(ListSeparator);
    system.OptTotal = static_cast<double>(*total);
    return true;
}

void AvtoSaveOp(Catalogue& catalogue, Project& project, int system, const QString& schemeCodes,
                const QString& schemeQuantities, const NumberFormat& numbers)
{
    const TSystema* s = systemAt(project, system);
    if (s == nullptr)
        return;
    DefaultOptionList list(catalogue, numbers);
    int count = 0;
    const QString common = ObOp(catalogue, project, system, count);
    PipingItems pipingItems(schemeCodes, schemeQuantities);
    for (const QString& code : codeItems(common, count))
        addCommonDefault(list, catalogue, code, pipingItems);
    std::vector<QString> models = indoorModels(*s);
    if (!s->OutdoorModel.isEmpty())
        models.insert(models.begin(), s->OutdoorModel);
    for (const QString& model : models)
        for (const QString& code : ownOptions(catalogue, model))
            list.addDefault(code);
    list.storeIn(project.Systems[static_cast<std::size_t>(system)]);
}

QString OptionHint(Catalogue& catalogue, const QString& code)
{
    return firstText(catalogue, CatalogueSql::OptionNoteByCode, code);
}

QString DeliveryKitHint(Catalogue& catalogue, const QString& model)
{
    catalogue.ZaprosO(QString::fromUtf8(CatalogueSql::DeliveryKitOfModel), {model});
    if (catalogue.MS_QO.Eof() || catalogue.MS_QO.Fields(0).IsNull())
        return {};
    return DeliveryKit + catalogue.MS_QO.Fields(0).AsString();
}
