// The documents laid out as a customer sees them: every room sheet on one page, the scheme of a
// large system printed large enough to read, no empty page, no word broken in a narrow column,
// the order's headings on every page it takes and the proposal's closing lines kept together.
// The page checks convert the documents with LibreOffice and skip where it is not installed.
#include "PipingFixtures.h"
#include "ReportFixtures.h"
#include "SchemeLayout.h"
#include "documents/EquipmentOrder.h"
#include "documents/ReportFrame.h"
#include "piping/PipeScheme.h"
#include "piping/PipingState.h"
#include "platform/docx/WordDocument.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

namespace {

constexpr const char* NoLibreOffice = "LibreOffice Writer with the Liberation fonts is not installed";

// The catalogue's longest type name and a model as long as its longest, and ten more options
// than the demo's, so that the proposal numbers its option rows past 9.
const QString LongType = QStringLiteral("канальный высоконапорный");
const QString LongModel = QStringLiteral("QTD-280H-RU");

QString moreOptionsSql()
{
    QStringList rows;
    for (int k = 0; k < 10; ++k)
        rows << QStringLiteral("('22007%1', 'QDP-%1-RU', 'Декоративная панель однопоточного блока', 'шт', '', 1, 75, '')")
                    .arg(k + 10);
    return QStringLiteral("INSERT INTO Opzii (Kod, Model, NameOp, EdIzm, Grp, Kol, Price, Prim) VALUES ")
           + rows.join(QLatin1Char(',')) + QLatin1Char(';');
}

// An option of the big project's system k alone.
QString ownOptionCode(int k)
{
    return QStringLiteral("23%1").arg(k, 5, 10, QLatin1Char('0'));
}

// The big projects' systems number at most this many.
constexpr int BigSystems = 101;

// The indoor model of the big project's system k alone.
QString ownModel(int k)
{
    return QStringLiteral("QTB-%1H-RU").arg(201 + k);
}

// System k's option is the own option of its indoor model.
QString ownOptionsSql()
{
    QStringList rows;
    QStringList ownOfModel;
    for (int k = 0; k < BigSystems; ++k) {
        rows << QStringLiteral("('%1', 'QMK-%2-RU', 'Комплект крепления наружного блока', 'шт', '', 1, 40, '')")
                    .arg(ownOptionCode(k))
                    .arg(k + 100);
        ownOfModel << QStringLiteral("('%1', '%2', '')").arg(ownModel(k), ownOptionCode(k));
    }
    return QStringLiteral("INSERT INTO Opzii (Kod, Model, NameOp, EdIzm, Grp, Kol, Price, Prim) VALUES ")
           + rows.join(QLatin1Char(',')) + QStringLiteral("; INSERT INTO NeObsh (Block, Opzii, Prim) VALUES ")
           + ownOfModel.join(QLatin1Char(',')) + QLatin1Char(';');
}

QStringList optionCodes()
{
    QStringList codes{QStringLiteral("2200645"), QStringLiteral("2505105"), QStringLiteral("3002210")};
    for (int k = 0; k < 10; ++k)
        codes << QStringLiteral("22007%1").arg(k + 10);
    return codes;
}

class DocumentLayoutTest : public ReportTest {
protected:
    DocumentLayoutTest()
        : layoutFile_({ReportCatalogueSql(), moreOptionsSql(), ownOptionsSql()}),
          layoutCatalogue_(layoutFile_.path(), NumberFormat())
    {
    }

    // A system of `units` units of the longest names, each with a place (quick editions) or in a
    // room of its own (planner, the demo's rooms over again), with every option of the catalogue
    // and its scheme computed with every pipe length entered.
    TSystema system(Project& project, int number, int units, EditionId edition)
    {
        const Project demo = DemoPlannerProject();
        TBlocks unit = demo.Systems[2].Slots[0].Blocks[0];
        unit.Mod = LongModel;
        unit.Tip = LongType;
        TSystema s = schemeSystem(std::vector<double>(std::size_t(units), unit.Ind));
        s.Name = QStringLiteral("Система%1").arg(number);
        s.OutdoorPrice = 5000;
        s.UnitCount = units;
        s.SysPrice = 5000 + units * unit.Price;
        s.MinUnits = 1;
        s.MaxUnits = 64;
        s.MaxIndexSum = 2000;
        for (int r = 0; r < units; ++r) {
            if (edition == EditionId::Planner) {
                s.Slots.push_back(DemoRoomSlot(project, unit));
            } else {
                unit.PlaceName = QStringLiteral("К%1").arg(r + 1);
                s.Blocks.push_back(unit);
            }
            s.RowSlot.push_back(r);
            s.RowUnit.push_back(0);
        }
        const QStringList codes = optionCodes();
        s.OptCodes = codes.join(QLatin1Char(';'));
        s.OptQuantities = QStringList(codes.size(), QStringLiteral("1")).join(QLatin1Char(';'));
        ComputePipeScheme(s, piping_.catalogue(), state_);
        EnterEveryPipeLength(s, 20, 4, 3);
        return s;
    }

    Project project(const std::vector<int>& units, EditionId edition)
    {
        Project p;
        p.City = DemoPlannerProject().City;
        for (std::size_t k = 0; k < units.size(); ++k)
            p.Systems.push_back(system(p, int(k) + 1, units[k], edition));
        return p;
    }

    // A project of one system whose order lists `items` items: its outdoor unit, indoor units of
    // a model each and the twelve accessories of its options.
    Project orderOfItems(int items, EditionId edition)
    {
        Project p = project({items - 13}, edition);
        TSystema& s = p.Systems[0];
        int model = 10;
        const auto ownModel = [&model](TBlocks& unit) { unit.Mod = QStringLiteral("QTD-%1H-RU").arg(model++); };
        for (TNum& slot : s.Slots)
            for (TBlocks& unit : slot.Blocks)
                ownModel(unit);
        for (TBlocks& unit : s.Blocks)
            ownModel(unit);
        return p;
    }

    // The big project of each program: the planner's 664 rooms in 100 systems of six and a 64-unit
    // system second, the quick editions' 100 systems of four units; each system with an indoor
    // model of its own, whose own option (one for every unit) follows every unit in the options
    // list, so that both sections of the proposal run over pages.
    Project bigProject(EditionId edition)
    {
        std::vector<int> units(100, edition == EditionId::Planner ? 6 : 4);
        if (edition == EditionId::Planner)
            units.insert(units.begin() + 1, 64);
        Project p = project(units, edition);
        for (int k = 0; k < int(p.Systems.size()); ++k) {
            TSystema& s = p.Systems[std::size_t(k)];
            const auto own = [&s, k](TBlocks& unit) {
                unit.Mod = ownModel(k);
                s.OptCodes += QLatin1Char(';') + ownOptionCode(k);
                s.OptQuantities += QStringLiteral(";1");
            };
            for (TNum& slot : s.Slots)
                for (TBlocks& unit : slot.Blocks)
                    own(unit);
            for (TBlocks& unit : s.Blocks)
                own(unit);
        }
        return p;
    }

    // The reports document of the project with the boxes ticked, saved under the name.
    QString writeReports(const Project& project, EditionId edition, const ReportBoxes& boxes, const QString& name)
    {
        return writeDocument(project, edition, header(), name, [&boxes](ReportContext& c) {
            WriteReportDocument(c, boxes, [](int) {});
        });
    }

    // The Word order of the project, saved under the name.
    QString writeOrder(const Project& project, EditionId edition, const QString& name)
    {
        WordApplication word(QStringLiteral(VRF_DOCX_TEMPLATE));
        QImage picture(230, 80, QImage::Format_RGB32);
        picture.fill(Qt::white);
        OrderContext order{word.Documents().Add(), project, layoutCatalogue_, edition, NumberFormat(), picture, {}};
        WriteOrderDocument(order, [](int) {});
        const QString path = folder_.filePath(name);
        order.document.SaveAs(path);
        return path;
    }

    // A fresh document written by `write` with the header values, saved under the name.
    QString writeDocument(const Project& project, EditionId edition, const ReportHeaderTexts& header,
                          const QString& name, const std::function<void(ReportContext&)>& write)
    {
        WordApplication word(QStringLiteral(VRF_DOCX_TEMPLATE));
        ReportContext report{word.Documents().Add(), project, layoutCatalogue_, edition, NumberFormat(), header, logo()};
        write(report);
        const QString path = folder_.filePath(name);
        report.document.SaveAs(path);
        return path;
    }

    ReportHeaderTexts header() const { return context_ ? context_->header : ReportHeaderTexts{}; }

    TestCatalogue layoutFile_;
    Catalogue layoutCatalogue_;
    PipingCatalogue piping_;
    PipingState state_;
};

const EditionId Editions[] = {EditionId::Planner, EditionId::PeloraQuick, EditionId::QtMaxQuick};

QString editionName(EditionId edition)
{
    return edition == EditionId::Planner ? QStringLiteral("planner")
           : edition == EditionId::PeloraQuick ? QStringLiteral("pelora") : QStringLiteral("qtmax");
}

ReportBoxes everyReport()
{
    return ReportBoxes{true, true, true, true, true, true, true};
}

// The proposal alone of a quick editions' project of one unit and the first `options` options.
Project withOptions(Project project, int options)
{
    project.Systems[0].OptCodes = optionCodes().mid(0, options).join(QLatin1Char(';'));
    project.Systems[0].OptQuantities = QStringList(options, QStringLiteral("1")).join(QLatin1Char(';'));
    return project;
}

ReportBoxes proposalOnly()
{
    ReportBoxes boxes;
    boxes.proposal = true;
    return boxes;
}

// How often the text holds the pattern.
qsizetype occurrences(const QString& text, const QString& pattern)
{
    qsizetype count = 0;
    for (auto match = QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text);
         match.hasNext(); match.next())
        ++count;
    return count;
}

const QString LegalName = QStringLiteral(
    "Общество с ограниченной ответственностью «Северо-Западная инженерно-климатическая компания»");

// A text of 300 characters: the words repeated.
QString longText(const QString& words)
{
    return (words + QLatin1Char(' ')).repeated(300 / int(words.size() + 1) + 1).left(300);
}

// All four header values 300 characters long, as the fields take them.
const ReportHeaderTexts& longestHeader()
{
    static const ReportHeaderTexts longest{longText(QStringLiteral("Офис на Ленина")), longText(LegalName),
                                           longText(QStringLiteral("ИП Иванов Иван Иванович")),
                                           longText(QStringLiteral("14 декабря 2026 г."))};
    return longest;
}

// A report's title and the headings a page that goes on with its table starts with (its first
// two lines as the page's text reads them); none for a report that keeps to its page. A report
// whose table stands in parts, each with headings of its own, has the headings of each part: a
// page goes on with the part that was last started before it, or starts the next one.
// An equipment list holds rows system by system: each of its pages is to name the systems whose
// rows it holds.
struct ContinuedReport {
    const char* title;
    std::vector<const char*> parts;
    bool listsSystems = false;
};

const ContinuedReport ContinuedReports[] = {
    {"Технико-коммерческое предложение",
     {"^ *I\\. Основное оборудование\\n *№ +Наименование +Модель +Цена +Кол-во +Сумма",
      "^ *II\\. Дополнительное оборудование\\n *№ +Наименование +Модель +Цена +Кол-во +Сумма"}},
    {"Спецификация систем кондиционирования", {"^ *Система +№"}, true},
    {"Спецификация дополнительного оборудования", {"^ *Наименование +Модель"}, true},
    {"Таблица воздухообменов", {"^ *№ +Наименование"}},
    {"Сводная таблица расчета", {"^ *№ +Наименование"}},
    {"Расчет тепловой нагрузки помещения", {}},
    {"Схема трубопровода", {"^ *Система:"}},
};
const ContinuedReport* const ProposalPages = &ContinuedReports[0];
const ContinuedReport* const SystemsSpecificationPages = &ContinuedReports[1];
const ContinuedReport* const OptionsSpecificationPages = &ContinuedReports[2];

// The lines that close a report, which never fill a page by themselves.
const QRegularExpression ClosingLine(QStringLiteral(
    "^ *(С уважением,|Менеджер _|Технический специалист|Всего по объекту:|Монтаж, пуск и наладка:|Всего по "
    "оборудованию:|Расчет дозаправки|Примечание:|замена\\. Правила)"));

// The report whose header block and title the page holds; none for a page that goes on with one.
const ContinuedReport* reportStartedOn(const QString& page)
{
    if (!page.contains(QStringLiteral("Проект:")))
        return nullptr;
    for (const ContinuedReport& report : ContinuedReports)
        if (page.contains(QString::fromUtf8(report.title)))
            return &report;
    return nullptr;
}

// How the pages of one document read: those that go on with a table without its headings, or
// hold only closing lines, as "page n: its first line"; and the first line of every page that
// goes on with a table.
// Besides, as "page n": the pages of an equipment list that do not name every system whose rows
// they hold; the pages at whose foot a row is cut; those of the options list that end
// with a label whose first item is on the next page; and those of the proposal where a section's
// title stands without a row of its section.
struct PageReading {
    QStringList bad;
    QStringList continued;
    QStringList unnamed;
    QStringList cut;
    QStringList lonelyLabels;
    QStringList lonelyTitles;
};

QRegularExpression wordPattern(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::UseUnicodePropertiesOption
                                           | QRegularExpression::MultilineOption);
}

qsizetype wordCount(const QString& text, const char* pattern)
{
    qsizetype count = 0;
    for (auto match = wordPattern(QString::fromUtf8(pattern)).globalMatch(text); match.hasNext(); match.next())
        ++count;
    return count;
}

// The words that open and close a cell of the big projects' tables wrapped over two lines (a
// unit's type, an option's name): a page holds as many of the one as of the other unless a row
// is cut at its foot. (The systems list's headings hold "блока" too and its rows no
// option.)
bool cutsARow(const QString& page, bool systemsSpecification)
{
    const std::pair<const char*, const char*> wrappedCells[] = {
        {"\\bканальный\\b", "\\bвысоконапорный\\b"}, {"\\b(Декоративная|Комплект)\\b", "\\bблока\\b"}};
    return std::any_of(std::begin(wrappedCells), std::end(wrappedCells) - (systemsSpecification ? 1 : 0),
                       [&page](const auto& cell) { return wordCount(page, cell.first) != wordCount(page, cell.second); });
}

// The numbers n that the matches of the pattern's first group give, less the offset.
std::set<int> numbersIn(const QString& text, const char* pattern, int offset)
{
    std::set<int> numbers;
    for (auto match = wordPattern(QString::fromUtf8(pattern)).globalMatch(text); match.hasNext();)
        numbers.insert(match.next().captured(1).toInt() - offset);
    return numbers;
}

// Whether the page of an equipment list names every system whose rows it holds, and one at least:
// the big project's system n has the indoor model QTB-(200 + n)H-RU and its option QMK-(99 + n)-RU.
bool namesItsSystems(const QString& page)
{
    const std::set<int> named = numbersIn(page, "Система(\\d+)(?!\\d)", 0);
    std::set<int> rows = numbersIn(page, "QTB-(\\d+)H-RU", 200);
    rows.merge(numbersIn(page, "QMK-(\\d+)-RU", 99));
    return !named.empty() && std::includes(named.begin(), named.end(), rows.begin(), rows.end());
}

// The labels of the options list: a system's name, its common section and its units.
const QRegularExpression Label(QStringLiteral("^ *(Система\\d+|Общий раздел|Наружный блок \\S+|Внутренний блок \\S+) *$"));
const QRegularExpression UnitLabel(QStringLiteral("^ *(Наружный|Внутренний) блок \\S+ *$"));

// The first line of a page of the options list under its headings and system's name.
QString firstItemLine(const QStringList& lines)
{
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].contains(QRegularExpression(QStringLiteral("^ *Система\\d+ *$"))))
            return lines[i];
    return QString();
}

// Whether a section's title of the proposal stands on the page without an item row or the
// subtotal of its section under it.
bool sectionTitleAlone(const QString& page)
{
    const QString titles[] = {QStringLiteral("I. Основное оборудование"), QStringLiteral("II. Дополнительное оборудование")};
    const QString subtotals[] = {QStringLiteral("Итого стоимость основного"), QStringLiteral("Итого стоимость дополнительного")};
    for (int section = 0; section < 2; ++section) {
        const qsizetype title = page.indexOf(titles[section]);
        if (title < 0)
            continue;
        QString rows = page.mid(title + titles[section].size());
        if (section == 0)
            rows = rows.section(titles[1], 0, 0);
        if (!rows.contains(QRegularExpression(QStringLiteral("^ *\\d+ +\\S"), QRegularExpression::MultilineOption))
            && !rows.contains(subtotals[section]))
            return true;
    }
    return false;
}

// The text of a page without its empty lines.
QString pageLines(const QString& page)
{
    QStringList lines = page.split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return lines.join(QLatin1Char('\n'));
}

bool startsWith(const QString& text, const char* heading)
{
    return QRegularExpression(QString::fromUtf8(heading)).match(text).hasMatch();
}

// The last part of the report's table that starts on the page, from the part `from` on.
std::size_t lastPartStartedOn(const QString& text, const ContinuedReport& report, std::size_t from)
{
    for (std::size_t part = report.parts.size(); part-- > from + 1;)
        if (QRegularExpression(QString::fromUtf8(report.parts[part]), QRegularExpression::MultilineOption)
                .match(text)
                .hasMatch())
            return part;
    return from;
}

// What the page shows of its rows and labels (see PageReading); `report` is the report the page
// belongs to and `after` the text of the page after it.
void readRowsAndLabels(PageReading& reading, const QString& text, const QString& after,
                       const ContinuedReport* report, const QString& where)
{
    if (cutsARow(text, report == SystemsSpecificationPages))
        reading.cut << where;
    if (!report)
        return;
    if (report->listsSystems && !namesItsSystems(text))
        reading.unnamed << where;
    if (report == ProposalPages && sectionTitleAlone(text))
        reading.lonelyTitles << where;
    if (report != OptionsSpecificationPages)
        return;
    const QString last = text.section(QLatin1Char('\n'), -1);
    const bool unitLabel = UnitLabel.match(last).hasMatch();
    if (Label.match(last).hasMatch()
        && (!unitLabel || !Label.match(firstItemLine(after.split(QLatin1Char('\n')))).hasMatch()))
        reading.lonelyLabels << where + QStringLiteral(": ") + last.simplified();
}

PageReading readPages(const QStringList& pages)
{
    PageReading reading;
    const ContinuedReport* report = nullptr;
    std::size_t part = 0;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        const QString text = pageLines(pages[page]);
        if (text.isEmpty() || text.contains(QStringLiteral("Уважаемые господа!")))
            continue;
        const QString first = text.section(QLatin1Char('\n'), 0, 0);
        const QString where = QStringLiteral("page %1: %2").arg(page + 1).arg(first.simplified());
        const QStringList lines = text.split(QLatin1Char('\n'));
        if (std::all_of(lines.begin(), lines.end(), [](const QString& line) { return ClosingLine.match(line).hasMatch(); }))
            reading.bad << where + QStringLiteral(" (closing lines only)");
        const ContinuedReport* started = reportStartedOn(text);
        readRowsAndLabels(reading, text, page + 1 < pages.size() ? pageLines(pages[page + 1]) : QString(),
                          started ? started : report, QStringLiteral("page %1").arg(page + 1));
        if (started) {
            report = started;
            part = lastPartStartedOn(text, *report, 0);
            continue;
        }
        reading.continued << first.simplified();
        const bool goesOn = report && part < report->parts.size() && startsWith(text, report->parts[part]);
        const bool startsNext = report && part + 1 < report->parts.size() && startsWith(text, report->parts[part + 1]);
        if (!goesOn && !startsNext)
            reading.bad << where;
        if (report)
            part = lastPartStartedOn(text, *report, part);
    }
    return reading;
}

// Whether a page that goes on with a section of the proposal shows an empty row under the
// section's title and headings it repeats (the rest of a row cut at the foot of the page before):
// the printed text has a blank line right under them.
bool emptyRowUnderRepeatedHeadings(const QString& page)
{
    const QStringList lines = page.split(QLatin1Char('\n'));
    return lines.size() > 2 && lines[0].contains(QRegularExpression(QStringLiteral("^ *I+\\. ")))
           && lines[1].contains(QStringLiteral("Наименование")) && lines[2].trimmed().isEmpty();
}

// The proposal's section I closes on the page where section II starts: its subtotal never ends a
// page without section II's title under it.
bool mainSubtotalStaysWithSectionTwo(const QString& page)
{
    return !page.contains(QStringLiteral("Итого стоимость основного оборудования"))
           || page.contains(QStringLiteral("II. Дополнительное оборудование"));
}

// Every room's sheet keeps to one page whatever the height of the header: with a customer's
// legal name over two lines and with all four header values 300 characters long, through the
// heat-gain tab's report and in the reports document after the cover letter's page.
TEST_F(DocumentLayoutTest, RoomSheetsKeepToOnePageWhateverTheHeader)
{
    if (!LibreOfficeWriterInstalled())
        GTEST_SKIP() << NoLibreOffice;
    const Project project = DemoPlannerProject();
    const int rooms = int(project.Rooms.size());
    const ReportHeaderTexts base = context(project).header;
    ReportHeaderTexts legal = base;
    legal.customer = LegalName;
    const ReportHeaderTexts& longest = longestHeader();
    QStringList paths;
    for (const auto& [name, values] : {std::pair{QStringLiteral("legal"), legal}, std::pair{QStringLiteral("longest"), longest}}) {
        paths << writeDocument(project, EditionId::Planner, values, name + QStringLiteral("-sheets.docx"),
                               [](ReportContext& c) { WriteRoomSheetsDocument(c, [](int) {}); });
        paths << writeDocument(project, EditionId::Planner, values, name + QStringLiteral("-reports.docx"),
                               [](ReportContext& c) {
                                   ReportBoxes boxes;
                                   boxes.roomSheets = true;
                                   WriteReportDocument(c, boxes, [](int) {});
                               });
    }
    const std::vector<QStringList> pages = LibreOfficePageTexts(paths);
    for (qsizetype d = 0; d < paths.size(); ++d) {
        const int expected = rooms + (paths[d].endsWith(QStringLiteral("-reports.docx")) ? 1 : 0);
        EXPECT_EQ(pages[std::size_t(d)].size(), expected) << paths[d].toStdString();
    }
}

// No document has an empty page: the documents with every report and the orders of the smallest
// and of large projects of each edition, and the proposal and the quick editions' report of the
// systems' equipment for projects around the size that fills its last page to its last line.
TEST_F(DocumentLayoutTest, NoDocumentHasAnEmptyPage)
{
    if (!LibreOfficeWriterInstalled())
        GTEST_SKIP() << NoLibreOffice;
    context(Project());
    QStringList paths;
    for (EditionId edition : Editions) {
        const QString name = editionName(edition);
        const Project smallest = project({1}, edition);
        paths << writeReports(smallest, edition, everyReport(), name + QStringLiteral("-smallest.docx"));
        paths << writeOrder(smallest, edition, name + QStringLiteral("-smallest-order.docx"));
        const Project large = project({12, 64}, edition);
        paths << writeReports(large, edition, everyReport(), name + QStringLiteral("-large.docx"));
        paths << writeOrder(large, edition, name + QStringLiteral("-large-order.docx"));
    }
    for (int options = 6; options <= 8; ++options)
        paths << writeReports(withOptions(project({1}, EditionId::PeloraQuick), options), EditionId::PeloraQuick,
                              proposalOnly(), QStringLiteral("proposal-%1.docx").arg(options));
    ReportBoxes systemsSpecification;
    systemsSpecification.systemsSpecification = true;
    for (int units = 35; units <= 37; ++units)
        paths << writeReports(project({units}, EditionId::QtMaxQuick), EditionId::QtMaxQuick, systemsSpecification,
                              QStringLiteral("systems-report-%1.docx").arg(units));
    const QStringList empty = EmptyPages(paths, LibreOfficePageTexts(paths));
    EXPECT_TRUE(empty.isEmpty()) << empty.join(QStringLiteral(", ")).toStdString();
}

// No word or number of a table is broken over two lines, in the documents of a project with the
// catalogue's longest type name, a long model name, thirteen option rows and fifteen rooms: each
// word of the narrow columns stands whole as often as its first letters stand at all, and the
// row numbers from 10 on stand whole in the "№" columns of the proposal and the air-exchange
// table.
TEST_F(DocumentLayoutTest, NoWordIsBrokenInTheTables)
{
    if (!LibreOfficeWriterInstalled())
        GTEST_SKIP() << NoLibreOffice;
    context(Project());
    QStringList paths;
    for (EditionId edition : Editions) {
        const Project large = project({12, 3}, edition);
        paths << writeReports(large, edition, everyReport(), editionName(edition) + QStringLiteral(".docx"));
        paths << writeOrder(large, edition, editionName(edition) + QStringLiteral("-order.docx"));
    }
    const std::vector<QStringList> pages = LibreOfficePageTexts(paths);
    // The first letters of each word and the rest that follows them where the word stands whole.
    const std::pair<const char*, const char*> words[] = {
        {"Исполни", "тель:"}, {"Канал", "ьный"}, {"высоконап", "орный"}, {"QTD-", "280H-RU"}, {"Наимен", "ование"},
        {"Примеч", "ание"}, {"Освещ", "(\\.|ение)"}, {"Явн", "ые"}, {"Расх", "од"}, {"Меся", "ц"}, {"Чис", "ло"}};
    for (std::size_t d = 0; d < pages.size(); ++d) {
        SCOPED_TRACE(paths[qsizetype(d)].toStdString());
        const QString text = pages[d].join(QLatin1Char('\n'));
        ASSERT_FALSE(text.isEmpty());
        for (const auto& [start, rest] : words) {
            EXPECT_EQ(occurrences(text, QString::fromUtf8(start) + QStringLiteral("(?!") + QString::fromUtf8(rest)
                                            + QLatin1Char(')')),
                      0)
                << start;
        }
        if (d % 2 == 0) {
            EXPECT_EQ(occurrences(text, QStringLiteral("^ *1[0-3] +Декоративная")), 4);
        }
    }
    EXPECT_EQ(occurrences(pages[0].join(QLatin1Char('\n')), QStringLiteral("^ *1[0-5] +Кабинет")), 6);
}

// The Word order of many lines repeats the items table's headings at the top of every page it
// runs onto.
TEST_F(DocumentLayoutTest, OrderRepeatsItsHeadingsOnEveryPage)
{
    Project large = project({1}, EditionId::QtMaxQuick);
    TSystema& s = large.Systems[0];
    s.Blocks.resize(64, s.Blocks.front());
    for (std::size_t u = 0; u < s.Blocks.size(); ++u)
        s.Blocks[u].Mod = QStringLiteral("QTD-%1H-RU").arg(u + 10);
    s.UnitCount = int(s.Blocks.size());
    const QString path = writeOrder(large, EditionId::QtMaxQuick, QStringLiteral("order.docx"));
    expectPythonCheck(QStringLiteral("check_layout_marks.py"), path, {QStringLiteral("order-headings")});

    if (!LibreOfficeWriterInstalled())
        GTEST_SKIP() << NoLibreOffice;
    const QStringList pages = LibreOfficePageTexts({path}).front();
    ASSERT_GE(pages.size(), 2);
    for (qsizetype page = 0; page < pages.size(); ++page)
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Номер по каталогу"))) << "page " << page + 1;
}

// The proposal's closing lines stay together and on the page of the table's closing rows: "С
// уважением," and "Менеджер …" are kept with the line after them, whatever the length of the table
// above and of the header values, so that the page with "Технический специалист …" also holds "С
// уважением," and "Всего по объекту:"; no page ends with the second section's title, no page
// shows a section's title without a row of its section or an empty row under the headings it
// repeats, and the first section's subtotal stays on the page where the second starts.
TEST_F(DocumentLayoutTest, ProposalClosingLinesStayTogether)
{
    context(Project());
    QStringList paths;
    for (int options = 0; options <= 13; ++options) {
        const Project project = withOptions(this->project({1}, EditionId::PeloraQuick), options);
        paths << writeReports(project, EditionId::PeloraQuick, proposalOnly(),
                              QStringLiteral("proposal-%1.docx").arg(options));
        paths << writeDocument(project, EditionId::PeloraQuick, longestHeader(),
                               QStringLiteral("proposal-long-%1.docx").arg(options), [](ReportContext& c) {
                                   WriteReportDocument(c, proposalOnly(), [](int) {});
                               });
    }
    expectPythonCheck(QStringLiteral("check_layout_marks.py"), paths.front(), {QStringLiteral("closing-kept")});

    if (!LibreOfficeWriterInstalled())
        GTEST_SKIP() << NoLibreOffice;
    const std::vector<QStringList> pages = LibreOfficePageTexts(paths);
    for (std::size_t d = 0; d < pages.size(); ++d) {
        for (const QString& page : pages[d]) {
            if (page.contains(QStringLiteral("Технический специалист"))) {
                EXPECT_TRUE(page.contains(QStringLiteral("С уважением,"))) << paths[qsizetype(d)].toStdString();
                EXPECT_TRUE(page.contains(QStringLiteral("Всего по объекту:"))) << paths[qsizetype(d)].toStdString();
            }
            EXPECT_FALSE(page.trimmed().endsWith(QStringLiteral("II. Дополнительное оборудование")))
                << paths[qsizetype(d)].toStdString();
            EXPECT_FALSE(sectionTitleAlone(pageLines(page))) << paths[qsizetype(d)].toStdString();
            EXPECT_FALSE(emptyRowUnderRepeatedHeadings(page)) << paths[qsizetype(d)].toStdString();
            EXPECT_TRUE(mainSubtotalStaysWithSectionTwo(page)) << paths[qsizetype(d)].toStdString();
        }
    }
}

// The body paragraphs of a section, in order.
std::vector<const docx::Paragraph*> bodyParagraphs(const docx::Section& section)
{
    std::vector<const docx::Paragraph*> paragraphs;
    for (const docx::Block& block : section.blocks)
        if (block.paragraph)
            paragraphs.push_back(block.paragraph.get());
    return paragraphs;
}

bool holdsPicture(const docx::Paragraph& paragraph)
{
    return std::any_of(paragraph.runs.begin(), paragraph.runs.end(), [](const docx::Run& run) { return run.picture; });
}

// The scheme sections of a document as written: no picture part lower than a fifth of the page;
// on the page of a system's last picture part, the system's name, the picture and the lines down
// to the charge line are each kept with the next paragraph, so that the charge line and the note
// never go to a page without them; the name that closes the header's page of a picture gone on to
// the next page whole stands alone; long header values set smaller than 14 pt.
void expectSchemeSectionsKeptTogether(const WordDocument& document, bool longHeader)
{
    for (std::size_t s = 1; s < document.body().sections.size(); ++s) {
        const docx::Section& section = *document.body().sections[s];
        const std::vector<const docx::Paragraph*> paragraphs = bodyParagraphs(section);
        const auto heading = std::find_if(paragraphs.begin(), paragraphs.end(), [](const docx::Paragraph* p) {
            return p->text().startsWith(QStringLiteral("Система:   "));
        });
        ASSERT_NE(heading, paragraphs.end()) << "section " << s;
        for (const docx::Paragraph* paragraph : paragraphs) {
            for (const docx::Run& run : paragraph->runs) {
                if (run.picture) {
                    EXPECT_GE(run.picture->height, section.page.textHeight() / 5) << "section " << s;
                }
            }
        }
        if (paragraphs.back()->text().startsWith(QStringLiteral("Примечание:"))) {
            for (auto p = heading; p + 1 != paragraphs.end(); ++p)
                EXPECT_TRUE((*p)->format.keepWithNext) << "section " << s << ": " << (*p)->text().toStdString();
            EXPECT_FALSE(paragraphs.back()->format.keepWithNext) << "section " << s;
        } else if (*heading == paragraphs.back()) {
            EXPECT_FALSE((*heading)->format.keepWithNext) << "section " << s;
        } else {
            EXPECT_TRUE((*heading)->format.keepWithNext && holdsPicture(**(heading + 1))) << "section " << s;
        }
        if (longHeader && section.blocks.front().table) {
            EXPECT_LT(section.blocks.front().table->cell(0, 2).paragraphs.front()->markFormat.size, 14)
                << "section " << s;
        }
    }
}

// Each document, as LibreOffice sets it, has a page for each of its sections, and every page after
// the cover letter names its system.
void expectAPagePerSectionNamingItsSystem(const QStringList& paths, const std::vector<std::size_t>& sections)
{
    const std::vector<QStringList> pages = LibreOfficePageTexts(paths);
    for (std::size_t d = 0; d < pages.size(); ++d) {
        SCOPED_TRACE(paths[qsizetype(d)].toStdString());
        EXPECT_EQ(std::size_t(pages[d].size()), sections[d]);
        for (qsizetype page = 1; page < pages[d].size(); ++page)
            EXPECT_TRUE(pages[d][page].contains(QStringLiteral("Система:"))) << "page " << page + 1;
    }
}

// The piping schemes of a realistic project (systems of 7, 8, 17 and 30 units) in every edition,
// with the usual header, with the customer's legal name over three lines and with four header
// values of 300 characters: each section of a scheme keeps to one page, so the charge line and
// the note stand on the page of the system's last picture part, and every page after the cover
// letter holds the system's name. The scheme of 7 units, which fits its page with the closing
// lines under the usual header, stays whole on one page. (Pages counted by LibreOffice where it is
// installed.)
TEST_F(DocumentLayoutTest, SchemesKeepTheirClosingLinesAndNamesOnEveryPage)
{
    ReportHeaderTexts legal = context(Project()).header;
    legal.customer = LegalName;
    const std::pair<QString, ReportHeaderTexts> headers[] = {
        {QStringLiteral("usual"), header()}, {QStringLiteral("legal"), legal}, {QStringLiteral("longest"), longestHeader()}};
    ReportBoxes schemes;
    schemes.pipingSchemes = true;
    QStringList paths;
    std::vector<std::size_t> sections;
    for (EditionId edition : Editions) {
        const Project realistic = project({7, 8, 17, 30}, edition);
        for (const auto& [name, values] : headers) {
            SCOPED_TRACE((editionName(edition) + name).toStdString());
            const bool longHeader = name == QStringLiteral("longest");
            paths << writeDocument(realistic, edition, values, editionName(edition) + name + QStringLiteral(".docx"),
                                   [&](ReportContext& c) {
                                       WriteReportDocument(c, schemes, [](int) {});
                                       expectSchemeSectionsKeptTogether(c.document, longHeader);
                                       if (name == QStringLiteral("usual")) {
                                           EXPECT_TRUE(bodyParagraphs(*c.document.body().sections[1])
                                                           .back()
                                                           ->text()
                                                           .startsWith(QStringLiteral("Примечание:")));
                                       }
                                       sections.push_back(c.document.body().sections.size());
                                   });
        }
    }

    if (!LibreOfficeWriterInstalled())
        GTEST_SKIP() << NoLibreOffice;
    expectAPagePerSectionNamingItsSystem(paths, sections);
}

// The pictures of a system's scheme: one for a whole picture, one for each part of a cut one.
std::vector<std::size_t> picturesBySystem(const WordDocument& document)
{
    std::vector<std::size_t> pictures;
    for (const auto& section : document.body().sections) {
        for (const docx::Paragraph* paragraph : bodyParagraphs(*section)) {
            if (paragraph->text() == QStringLiteral("Схема трубопровода"))
                pictures.push_back(0);
            if (holdsPicture(*paragraph) && !pictures.empty())
                ++pictures.back();
        }
    }
    return pictures;
}

// A scheme whose whole picture and closing lines fit under the header block, or on a page of
// their own, is not cut: with header values of 300 characters and with the usual ones, in every
// edition, the schemes of 2 to 9 units each stand whole on one page (the 5 units' under the
// header block) and only one of 30 units goes on over pages; every page names its system and
// each section keeps to its page. (Pages counted by LibreOffice where it is installed.)
TEST_F(DocumentLayoutTest, SchemesThatFitAPageAreNotCut)
{
    ReportBoxes schemes;
    schemes.pipingSchemes = true;
    const std::vector<int> units = {2, 5, 7, 9, 30};
    QStringList paths;
    std::vector<std::size_t> sections;
    for (EditionId edition : Editions) {
        const Project p = project(units, edition);
        for (const auto& [name, values] : {std::pair{QStringLiteral("usual"), context(Project()).header},
                                           std::pair{QStringLiteral("longest"), longestHeader()}}) {
            SCOPED_TRACE((editionName(edition) + name).toStdString());
            paths << writeDocument(p, edition, values, editionName(edition) + name + QStringLiteral(".docx"),
                                   [&sections, &schemes](ReportContext& c) {
                                       WriteReportDocument(c, schemes, [](int) {});
                                       const std::vector<std::size_t> pictures = picturesBySystem(c.document);
                                       EXPECT_EQ(std::vector<std::size_t>(pictures.begin(), pictures.end() - 1),
                                                 std::vector<std::size_t>(4, 1));
                                       EXPECT_GT(pictures.back(), 1u);
                                       EXPECT_TRUE(holdsPicture(*bodyParagraphs(*c.document.body().sections[2])[5]))
                                           << "the 5 units' picture under its header block";
                                       sections.push_back(c.document.body().sections.size());
                                   });
        }
    }

    if (!LibreOfficeWriterInstalled())
        GTEST_SKIP() << NoLibreOffice;
    expectAPagePerSectionNamingItsSystem(paths, sections);
}

// Orders of 15 to 23 item rows in every edition keep the signature table's two rows on one page,
// with the last item row under the repeated headings when they run onto the next page, and end
// without an empty page. (Pages read by LibreOffice where it is installed.)
TEST_F(DocumentLayoutTest, OrdersKeepTheirSignatureRowsTogetherAndEndWithoutAnEmptyPage)
{
    context(Project());
    QStringList paths;
    for (EditionId edition : Editions)
        for (int items = 15; items <= 23; ++items)
            paths << writeOrder(orderOfItems(items, edition), edition,
                                editionName(edition) + QStringLiteral("-%1.docx").arg(items));
    expectPythonCheck(QStringLiteral("check_layout_marks.py"), paths.front(), {QStringLiteral("signature-kept")});

    if (!LibreOfficeWriterInstalled())
        GTEST_SKIP() << NoLibreOffice;
    const std::vector<QStringList> pages = LibreOfficePageTexts(paths);
    const QStringList empty = EmptyPages(paths, pages);
    EXPECT_TRUE(empty.isEmpty()) << empty.join(QStringLiteral(", ")).toStdString();
    const QRegularExpression signature(QStringLiteral("Дополнения:[\\s\\S]*Подпись"));
    for (std::size_t d = 0; d < pages.size(); ++d) {
        const QStringList signed_ = pages[d].filter(QStringLiteral("Дополнения:"));
        ASSERT_EQ(signed_.size(), 1) << paths[qsizetype(d)].toStdString();
        EXPECT_TRUE(signature.match(signed_.front()).hasMatch()) << paths[qsizetype(d)].toStdString();
    }
}

// The reports of a big project in each program, with header values of 300 characters, read on
// every page: every page that goes on with a table starts with its headings (a page that goes on
// with the proposal's section I with "I. Основное оборудование" and the column headings, one that
// goes on with section II with "II. Дополнительное оборудование" and the column headings, and both
// sections do run over pages); no page holds only closing lines; every page of both
// equipment lists names the systems whose rows it holds; no row of a table is cut at the foot of a
// page (none may be split) and none of the proposal's shows an empty row under its repeated
// headings; no page of the options list ends with a system's name, its common section
// or a unit whose first item is on the next page; no section's title of the proposal stands on a
// page without a row of its section; every style is named short and alike in the documents of
// all three programs, and no text is smaller than 8 pt. (Pages read by LibreOffice where it is
// installed.)
TEST_F(DocumentLayoutTest, BigProjectsReadOnEveryPage)
{
    context(Project());
    QStringList paths;
    for (EditionId edition : Editions) {
        const Project big = bigProject(edition);
        paths << writeDocument(big, edition, longestHeader(), editionName(edition) + QStringLiteral("-big.docx"),
                               [](ReportContext& c) { WriteReportDocument(c, everyReport(), [](int) {}); });
    }
    expectPythonCheck(QStringLiteral("check_style_names.py"), paths.front(), paths.mid(1));
    expectPythonCheck(QStringLiteral("check_text_sizes.py"), paths.front(), paths.mid(1));
    expectPythonCheck(QStringLiteral("check_layout_marks.py"), paths.front(),
                      QStringList{QStringLiteral("rows-whole")} + paths.mid(1));

    if (!LibreOfficeWriterInstalled())
        GTEST_SKIP() << NoLibreOffice;
    const std::vector<QStringList> pages = LibreOfficePageTexts(paths);
    QStringList continued;
    for (std::size_t d = 0; d < pages.size(); ++d) {
        SCOPED_TRACE(paths[qsizetype(d)].toStdString());
        EXPECT_GT(pages[d].size(), 1);
        const PageReading reading = readPages(pages[d]);
        EXPECT_TRUE(reading.bad.isEmpty()) << reading.bad.mid(0, 20).join(QLatin1Char('\n')).toStdString();
        const std::pair<const char*, const QStringList&> faults[] = {
            {"pages that do not name the systems of their rows", reading.unnamed},
            {"pages at whose foot a row is cut", reading.cut},
            {"pages that end with a label without its first item", reading.lonelyLabels},
            {"pages with a section's title without a row of it", reading.lonelyTitles}};
        for (const auto& [what, where] : faults)
            EXPECT_TRUE(where.isEmpty()) << where.size() << " " << what << ": "
                                         << where.mid(0, 10).join(QStringLiteral(", ")).toStdString();
        continued << reading.continued;
        for (const QString& page : pages[d]) {
            EXPECT_TRUE(mainSubtotalStaysWithSectionTwo(page)) << page.toStdString();
            EXPECT_FALSE(emptyRowUnderRepeatedHeadings(page)) << page.toStdString();
        }
    }
    for (const char* section : {"I. Основное оборудование", "II. Дополнительное оборудование"})
        EXPECT_TRUE(continued.contains(QString::fromUtf8(section))) << section;
}

// Every report of a document sets the header values in one size, the size its tightest header
// needs: with the customer's legal name over three lines and with four header values of 300
// characters, in the reports documents of every edition and in the heat-gain tab's report.
// (Sizes read from the pages LibreOffice prints, where it is installed.)
TEST_F(DocumentLayoutTest, EveryReportOfADocumentSetsItsHeaderValuesInOneSize)
{
    if (!LibreOfficeWriterInstalled())
        GTEST_SKIP() << NoLibreOffice;
    ReportHeaderTexts legal = context(Project()).header;
    legal.customer = LegalName;
    const std::pair<QString, ReportHeaderTexts> headers[] = {{QStringLiteral("legal"), legal},
                                                             {QStringLiteral("longest"), longestHeader()}};
    QStringList paths;
    for (EditionId edition : Editions) {
        const Project p = project({2, 3}, edition);
        for (const auto& [name, values] : headers)
            paths << writeDocument(p, edition, values, editionName(edition) + name + QStringLiteral(".docx"),
                                   [](ReportContext& c) { WriteReportDocument(c, everyReport(), [](int) {}); });
    }
    for (const auto& [name, values] : headers)
        paths << writeDocument(project({2, 3}, EditionId::Planner), EditionId::Planner, values,
                               name + QStringLiteral("-heat-gain.docx"),
                               [](ReportContext& c) { WriteRoomSheetsDocument(c, [](int) {}); });

    const std::vector<std::vector<double>> heights = LibreOfficeWordHeights(paths, QStringLiteral("Общество"));
    for (std::size_t d = 0; d < heights.size(); ++d) {
        SCOPED_TRACE(paths[qsizetype(d)].toStdString());
        ASSERT_FALSE(heights[d].empty());
        const auto [low, high] = std::minmax_element(heights[d].begin(), heights[d].end());
        EXPECT_LT(*high - *low, 0.05) << *low << " to " << *high;
    }
}

// Every document the three programs write names its styles alike: one name, one formatting, in
// the reports documents of each edition, the heat-gain tab's report and the order of each edition,
// each name short and none saying otherwise than its style's formatting.
TEST_F(DocumentLayoutTest, EveryDocumentGivesAStyleNameTheSameFormatting)
{
    context(Project());
    QStringList paths;
    for (EditionId edition : Editions) {
        const Project p = project({2, 3}, edition);
        paths << writeReports(p, edition, everyReport(), editionName(edition) + QStringLiteral(".docx"));
        paths << writeOrder(p, edition, editionName(edition) + QStringLiteral("-order.docx"));
        if (edition == EditionId::Planner)
            paths << writeDocument(p, edition, header(), QStringLiteral("heat-gain.docx"),
                                   [](ReportContext& c) { WriteRoomSheetsDocument(c, [](int) {}); });
    }
    expectPythonCheck(QStringLiteral("check_style_names.py"), paths.front(), paths.mid(1));
}

}  // namespace
