#include "OptionsSpecification.h"

#include "ListFromEnd.h"
#include "ReportHeader.h"
#include "ReportUnits.h"
#include "TableParts.h"
#include "catalogue/Catalogue.h"
#include "platform/docx/WordDocument.h"
#include "selection/OptionLists.h"

#include <QHash>
#include <QStringList>

#include <cmath>
#include <optional>

namespace {

const QString Title = QStringLiteral("Спецификация дополнительного оборудования и комплектующих");
const QString Headings[] = {QStringLiteral("Наименование"), QStringLiteral("Модель"), QStringLiteral("Проиизв."),
                            QStringLiteral("Ед.изм."), QStringLiteral("Кол-во"), QStringLiteral("Примечание")};
const QString CommonSection = QStringLiteral("Общий раздел");
const QString OutdoorUnitRow = QStringLiteral("Наружный блок ");
const QString IndoorUnitRow = QStringLiteral("Внутренний блок ");
const QString RefnetNoteStart = QStringLiteral("К рефнету ");
const QString RefnetNoteEnd = QStringLiteral("* (см. схему)");

constexpr double TableFontSize = 12;
constexpr int ColumnCount = 6;
// Each column's width against the width the table gave every column when it was added; the
// changes add up to nothing, so the table keeps its width.
constexpr double WidthChanges[ColumnCount] = {80, -20, -60, -80, -80, 160};

// The own options of a unit model, and an option's catalogue row; the first row counts.
constexpr char OwnOptionsOfModel[] =
    "select Opzii from NeObsh where Block = ? COLLATE CATALOGUE_TEXT ORDER BY rowid";
constexpr char OptionRowOfCode[] =
    "select NameOp, Model, EdIzm, Prim from Opzii where Kod = ? COLLATE CATALOGUE_TEXT ORDER BY rowid";

QString manufacturerOf(EditionId edition)
{
    return edition == EditionId::PeloraQuick ? QStringLiteral("Pelora") : QStringLiteral("Sorami");
}

// A quantity that cannot be read as a number (or is empty) counts as none.
bool isAboveZero(const QString& quantity, const NumberFormat& numbers)
{
    const std::optional<long double> value = numbers.userToNumber(quantity);
    return value && *value > 0;
}

// Every quantity above 0 gives an option its row.
int optionRowCount(const QString& quantities, const NumberFormat& numbers)
{
    int count = 0;
    for (const QString& quantity : quantities.split(QLatin1Char(';')))
        count += isAboveZero(quantity, numbers) ? 1 : 0;
    return count;
}

// The system's name, "Общий раздел", the outdoor unit, every indoor unit and every option.
int blockRowCount(const TSystema& system, const ReportContext& context)
{
    return 2 + (system.OutdoorModel.isEmpty() ? 0 : 1) + int(IndoorUnitsOf(system, context.edition).size())
           + optionRowCount(system.OptQuantities, context.numbers);
}

// Branch joints and pipes come in size families ("25" and "30" codes with the size in
// characters 3 and 4): the catalogue describes a family once, under size "00".
bool isSizeFamily(const QString& code)
{
    return code.startsWith(QLatin1String("25")) || code.startsWith(QLatin1String("30"));
}

QString familyCode(const QString& code)
{
    return code.left(2) + QLatin1String("00") + code.mid(4);
}

QString refnetNote(const QString& code)
{
    QString size = code.mid(2, 2);
    if (size.size() > 1 && size.startsWith(QLatin1Char('0')))
        size.remove(0, 1);
    return RefnetNoteStart + size + RefnetNoteEnd;
}

// The number of own options of each unit model, read from the catalogue once per report.
class OwnOptionCounts {
public:
    explicit OwnOptionCounts(Catalogue& catalogue) : catalogue_(catalogue) {}

    int of(const QString& model)
    {
        if (model.isEmpty())
            return 0;
        const auto known = counts_.constFind(model);
        if (known != counts_.constEnd())
            return *known;
        return counts_[model] = read(model);
    }

private:
    // Counted as the options page counts the codes it adds to a system's list.
    int read(const QString& model)
    {
        catalogue_.ZaprosOt(QString::fromUtf8(OwnOptionsOfModel), {model});
        if (catalogue_.MS_QOt.Eof())
            return 0;
        const QString list = catalogue_.MS_QOt.Fields(0).AsString();
        int count = 0;
        for (int k = 1; k <= CountCodeItems(list); ++k)
            count += ListItem(list, k).isEmpty() ? 0 : 1;
        return count;
    }

    Catalogue& catalogue_;
    QHash<QString, int> counts_;
};

// One system's rows of the table, from firstRow to lastRow.
class SystemBlock {
public:
    SystemBlock(ReportContext& context, WordTable& table, OwnOptionCounts& ownOptions, const TSystema& system,
                int firstRow, int lastRow)
        : context_(context), table_(table), ownOptions_(ownOptions), system_(system), firstRow_(firstRow),
          row_(lastRow), codes_(system.OptCodes), quantities_(system.OptQuantities)
    {
    }

    // The list holds the common options, then the outdoor unit's own, then each indoor unit's
    // own in unit order: taken from its end, the units' options come first, and the rows fill
    // from the bottom up. Every row written below the two top rows uses up a quantity above 0
    // or is a unit's row, so the rows counted for the block are enough.
    void write()
    {
        writeTopRows();
        const std::vector<const TBlocks*> units = IndoorUnitsOf(system_, context_.edition);
        for (auto unit = units.rbegin(); unit != units.rend(); ++unit)
            writeUnit(IndoorUnitRow, (*unit)->Mod);
        if (!system_.OutdoorModel.isEmpty())
            writeUnit(OutdoorUnitRow, system_.OutdoorModel);
        while (!codes_.isEmpty())
            takeOption(true);
    }

private:
    void writeTopRows()
    {
        const WordCell name = table_.Cell(firstRow_, 1);
        name.SetText(system_.Name);
        name.Range().Font().SetBold(true);
        const WordCell common = table_.Cell(firstRow_ + 1, 1);
        common.SetText(CommonSection);
        common.Range().Font().SetItalic(true);
    }

    // The unit's own options, then its row above them, kept on the page of its first option.
    void writeUnit(const QString& label, const QString& model)
    {
        const int below = row_;
        if (!codes_.isEmpty())
            for (int k = ownOptions_.of(model); k > 0; --k)
                takeOption(false);
        const WordCell cell = table_.Cell(row_--, 1);
        cell.SetText(label + model);
        cell.Range().Font().SetItalic(true);
        cell.Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
        if (row_ + 1 < below)
            table_.Row(row_ + 1).Range().ParagraphFormat().SetKeepWithNext(true);
    }

    // A code without a quantity above 0 (or a quantity without a code) is used up without a row.
    void takeOption(bool common)
    {
        const QString code = codes_.takeLast();
        const QString quantity = quantities_.takeLast();
        if (!code.isEmpty() && isAboveZero(quantity, context_.numbers))
            writeOption(row_--, code, quantity, common);
    }

    // An option the catalogue does not know, or knows without a name, shows its code instead.
    void writeOption(int row, const QString& code, const QString& quantity, bool common)
    {
        const bool family = common && isSizeFamily(code);
        context_.catalogue.ZaprosOt(QString::fromUtf8(OptionRowOfCode), {family ? familyCode(code) : code});
        const CatalogueQuery& found = context_.catalogue.MS_QOt;
        const auto field = [&](int position) { return found.Eof() ? QString() : found.Fields(position).AsString(); };
        const QString name = field(0);
        table_.Cell(row, 1).SetText(name.isEmpty() ? code : name);
        table_.Cell(row, 2).SetText(field(1));
        if (code.startsWith(QLatin1Char('2')))
            table_.Cell(row, 3).SetText(manufacturerOf(context_.edition));
        table_.Cell(row, 4).SetText(field(2));
        table_.Cell(row, 5).SetText(quantity);
        table_.Cell(row, 6).SetText(family ? refnetNote(code) : field(3));
    }

    ReportContext& context_;
    WordTable& table_;
    OwnOptionCounts& ownOptions_;
    const TSystema& system_;
    int firstRow_;
    int row_;  // the next row to fill, moving up
    ListFromEnd codes_;
    ListFromEnd quantities_;
};

void openReport(ReportContext& context, int& TableCount)
{
    ReportHeaderBlock(context, TableCount, WdOrientation::Landscape, Title);
    WordSelection& selection = context.document.Selection();
    FinishReportTitle(selection);
    NewParagraph(selection);
    selection.Font().SetSize(TableFontSize);
}

// A table of the headings and `rows` rows more: the first at the selection, its columns widened
// and narrowed from the width the table gave every column; each further one a part right under
// the one before, with its columns.
WordTable addTable(ReportContext& context, int& TableCount, const std::optional<WordTable>& above, int rows)
{
    if (above)
        return AddTablePart(context, TableCount, *above, rows + 1);
    context.document.Tables().Add(context.document.Selection(), rows + 1, ColumnCount);
    ++TableCount;
    WordTable table = context.document.Tables().Item(TableCount);
    const double w = std::round(table.Columns(1).Width());
    for (int column = 1; column <= ColumnCount; ++column)
        table.Columns(column).SetWidth(w + WidthChanges[column - 1]);
    return table;
}

// The headings in row 1, bold and centred; columns 2 to 5 of the other rows centred. A system's
// part repeats its headings and the system's name (row 2) at the top of every page it runs onto.
void formatTable(WordTable& table, int headingRows)
{
    for (int column = 1; column <= ColumnCount; ++column)
        table.Cell(1, column).SetText(Headings[column - 1]);
    const WordCell heading = table.Row(1);
    heading.Range().Font().SetBold(true);
    heading.Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
    RepeatHeadingRows(table, headingRows);
    if (table.RowCount() > 1)
        table.Cells(2, 2, table.RowCount(), 5).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
}

}  // namespace

// Each system stands in a part of the table of its own, its name under the headings; a project
// without systems gets the headings alone.
void OtOpzii(ReportContext& context, int& TableCount)
{
    openReport(context, TableCount);
    OwnOptionCounts ownOptions(context.catalogue);
    std::optional<WordTable> part;
    for (const TSystema& system : context.project.Systems) {
        const int rows = blockRowCount(system, context);
        part = addTable(context, TableCount, part, rows);
        formatTable(*part, 2);
        SystemBlock(context, *part, ownOptions, system, 2, rows + 1).write();
    }
    if (!part) {
        WordTable headings = addTable(context, TableCount, part, 0);
        formatTable(headings, 1);
    }
}
