// The technical and commercial proposal: the prices of the project's models and options with
// their subtotals, in two tables that read as one, the second closed by the totals and the
// signature lines.
#include "ReportFixtures.h"
#include "documents/Proposal.h"
#include "documents/ReportFrame.h"
#include "platform/Errors.h"
#include "platform/docx/WordDocument.h"

#include <cmath>

namespace {

using ProposalTest = ReportTest;

const QStringList Headings = TextRow({"№", "Наименование", "Модель", "Цена", "Кол-во", "Сумма"});
const QStringList EmptyRow = TextRow({"", "", "", "", "", ""});

// The proposal's two price tables: section I, and section II with the totals and signatures.
struct PriceTables {
    WordTable main;
    WordTable options;
};

// The tables as they read, one under the other: one text per cell, a merged row as the one text
// of its cell.
std::vector<QStringList> tableRows(const PriceTables& tables)
{
    std::vector<QStringList> rows;
    for (const WordTable& table : {tables.main, tables.options}) {
        for (int r = 1; r <= table.RowCount(); ++r) {
            QStringList texts;
            for (int column = 1; column <= table.ColumnCount(); ++column) {
                const WordCell cell = table.Cell(r, column);
                if (cell.firstColumn() + 1 == column)
                    texts << cell.Text();
            }
            rows.push_back(texts);
        }
    }
    return rows;
}

// Writes the proposal as the only or the next report and returns its price tables: it adds its
// header table and the two, and counts all three, so that the report after it finds its own.
PriceTables writeProposal(ReportContext& context, int& TableCount)
{
    const int before = TableCount;
    OtTechKom(context, TableCount);
    EXPECT_EQ(TableCount, before + 3);
    EXPECT_EQ(context.document.Tables().Count(), TableCount);
    return {context.document.Tables().Item(TableCount - 1), context.document.Tables().Item(TableCount)};
}

std::vector<QStringList> plannerModelRows()
{
    return {TextRow({"1", "Наружный блок", "QTM4-224", "5000", "2", "10000"}),
            TextRow({"2", "Наружный блок", "QTMC-120", "2100", "1", "2100"}),
            TextRow({"3", "Настенный", "QTD-28L", "500", "4", "2000"}),
            TextRow({"4", "Кассетный", "QTC-56", "800", "1", "800"})};
}

// The model rows of the quick demo project, with its indoor types as the edition shows them.
std::vector<QStringList> quickModelRows(const char* wallType, const char* cassetteType)
{
    return {TextRow({"1", "Наружный блок", "QTM4-224", "5000", "1", "5000"}),
            TextRow({"2", "Наружный блок", "QTMC-120", "2100", "1", "2100"}),
            TextRow({"3", wallType, "QTD-28L", "500", "3", "1500"}),
            TextRow({"4", cassetteType, "QTC-56", "800", "1", "800"})};
}

std::vector<QStringList> plannerOptionRows()
{
    return {TextRow({"1", "Пульт управления проводной", "QCR-1", "120", "2", "240"}),
            TextRow({"2", "Разветвитель", "QBJ-100", "45", "3", "135"}),
            TextRow({"3", "Медная труба", "", "7,5", "12,5", "93,75"}),
            TextRow({"4", "Монтажный комплект", "", "20", "5", "100"}),
            TextRow({"5", "Снегозащитный козырек", "QSN-224", "300", "2", "600"}),
            TextRow({"6", "Кронштейн", "QBR-224", "150", "1", "150"}),
            TextRow({"7", "Дренажный насос", "QPM-1", "90", "1", "90"})};
}

// The whole table from its model rows, option rows and the three amounts.
std::vector<QStringList> proposalTable(const std::vector<QStringList>& models, const std::vector<QStringList>& options,
                                       const char* sumMain, const char* sumOptions, const char* total)
{
    std::vector<QStringList> rows = {TextRow({"I. Основное оборудование"}), Headings};
    rows.insert(rows.end(), models.begin(), models.end());
    rows.push_back({QStringLiteral("Итого стоимость основного оборудования (включая НДС 18%)      ")
                    + QString::fromUtf8(sumMain) + QStringLiteral(" у.е.")});
    rows.push_back(TextRow({"II. Дополнительное оборудование"}));
    rows.push_back(Headings);
    rows.insert(rows.end(), options.begin(), options.end());
    rows.push_back({QStringLiteral("Итого стоимость дополнительного оборудования (включая НДС 18%)      ")
                    + QString::fromUtf8(sumOptions) + QStringLiteral(" у.е.")});
    rows.push_back({QStringLiteral("Всего по оборудованию:      ") + QString::fromUtf8(total) + QStringLiteral(" у.е.")});
    rows.push_back(TextRow({"Монтаж, пуск и наладка:"}));
    rows.push_back(TextRow({""}));
    rows.push_back(TextRow({"Всего по объекту:"}));
    rows.push_back({QStringLiteral("\r\r\r\rС уважением,\rМенеджер _____________________ ,\r"
                                   "Технический специалист _____________________ .")});
    return rows;
}

// The planner demo: outdoor models before indoor ones, QTM4-224 of two systems on one row, the
// four QTD-28L of three systems on one; the "25??105" family of two systems on one row with
// 2 + 1; the bracket listed by Система2 although Система1 holds it with 0; the subtotals are
// the systems' stored sums, not the rows' (1408,75).
TEST_F(ProposalTest, DemoPlannerTable)
{
    const Project project = DemoPlannerProject();
    int TableCount = 0;
    const PriceTables tables = writeProposal(context(project), TableCount);
    EXPECT_EQ(tableRows(tables), proposalTable(plannerModelRows(), plannerOptionRows(), "14900", "1728,75", "16628,75"));
    EXPECT_EQ(tables.main.RowCount(), 4 + 3);

    const double textWidth = std::round(document().body().sections.back()->page.textWidth());
    const std::vector<double> widths = {20, textWidth - 320, 120, 60, 60, 60};
    EXPECT_EQ(tables.main.data().columnWidths, widths);
    EXPECT_EQ(tables.options.data().columnWidths, widths);
    expectPythonCheck(QStringLiteral("check_proposal.py"), save(), {QStringLiteral("4"), QStringLiteral("7")});
}

// Indoor types stored in lower case: shown capitalised in the planner and QT MAX Quick, as stored
// in Pelora Quick (whose catalogue stores them capitalised).
TEST_F(ProposalTest, IndoorTypesOfEachEdition)
{
    const Project planner = DemoPlannerProject();
    const Project quick = DemoQuickProject();
    const struct {
        EditionId edition;
        const Project* project;
        std::vector<QStringList> models;
    } cases[] = {
        {EditionId::Planner, &planner, plannerModelRows()},
        {EditionId::QtMaxQuick, &quick, quickModelRows("Настенный", "Кассетный")},
        {EditionId::PeloraQuick, &quick, quickModelRows("настенный", "кассетный")},
    };
    int TableCount = 0;
    for (const auto& k : cases) {
        const std::vector<QStringList> rows = tableRows(writeProposal(context(*k.project, k.edition), TableCount));
        EXPECT_EQ(std::vector<QStringList>(rows.begin() + 2, rows.begin() + 6), k.models) << int(k.edition);
    }
}

// No option with a positive quantity: section II has no rows, its subtotal shows the stored
// options totals.
TEST_F(ProposalTest, NoOptionWithAPositiveQuantity)
{
    Project project = DemoPlannerProject();
    project.Systems[0].OptQuantities = QStringLiteral("0;0;0;0;0;0;0;-1");
    project.Systems[1].OptQuantities = QStringLiteral("0;0;0;0;0");
    project.Systems[0].OptTotal = 0;
    project.Systems[1].OptTotal = 0;
    int TableCount = 0;
    EXPECT_EQ(tableRows(writeProposal(context(project), TableCount)),
              proposalTable(plannerModelRows(), {}, "14900", "0", "14900"));
}

// Codes the catalogue does not return keep their reserved rows empty; codes with quotes and SQL
// words are looked up as codes, so they find nothing either.
TEST_F(ProposalTest, CodesTheCatalogueDoesNotReturn)
{
    Project project = DemoPlannerProject();
    project.Systems[2].OptCodes = QStringLiteral("4400001;\" or Kod<>\";' or 1=1 or Kod='");
    project.Systems[2].OptQuantities = QStringLiteral("1;1;1");
    int TableCount = 0;
    const PriceTables tables = writeProposal(context(project), TableCount);
    std::vector<QStringList> options = plannerOptionRows();
    options.insert(options.end(), 3, EmptyRow);
    EXPECT_EQ(tableRows(tables), proposalTable(plannerModelRows(), options, "14900", "1728,75", "16628,75"));
}

// A family pattern that matches two catalogue rows: each gets a row of its own, the listed
// quantity goes to the family's "00" row, and the subtotals stay in place.
TEST_F(ProposalTest, FamilyPatternMatchingTwoCatalogueRows)
{
    TestCatalogue source({ReportCatalogueSql(),
                          QStringLiteral("INSERT INTO Opzii (Kod, Model, NameOp, EdIzm, Grp, Kol, Price, Prim) VALUES "
                                         "('2506105', 'QBJ-160', 'Разветвитель большой', 'шт', '', 1, 60, '');")});
    Catalogue catalogue(source.path(), NumberFormat());
    const Project project = DemoPlannerProject();
    ReportContext c{document(), project, catalogue, EditionId::Planner, NumberFormat(), {}, {}};
    int TableCount = 0;
    const PriceTables tables = writeProposal(c, TableCount);
    std::vector<QStringList> options = plannerOptionRows();
    options.push_back(TextRow({"8", "Разветвитель большой", "QBJ-160", "60", "", ""}));
    EXPECT_EQ(tableRows(tables), proposalTable(plannerModelRows(), options, "14900", "1728,75", "16628,75"));
}

// Quantities as the options page keeps them (either decimal separator); anything else that is
// not a number, and a returned option without a name or a price, end the report with an error.
TEST_F(ProposalTest, QuantityTextsAndCatalogueFaults)
{
    const struct {
        const char* copperPipeQuantity;
        const char* catalogueChange;
        const char* shown;  // the pipe's quantity cell, or nullptr when the report fails
    } cases[] = {
        {"12.5", "", "12,5"},
        {" 3 ", "", "3"},
        {"x", "", nullptr},
        {"", "", nullptr},
        {"12,5", "UPDATE Opzii SET Price = NULL WHERE Kod = '2105010';", nullptr},
        {"12,5", "UPDATE Opzii SET NameOp = NULL WHERE Kod = '2200645';", nullptr},
    };
    for (const auto& k : cases) {
        TestCatalogue source({ReportCatalogueSql(), QString::fromUtf8(k.catalogueChange)});
        Catalogue catalogue(source.path(), NumberFormat());
        Project project = DemoPlannerProject();
        project.Systems[0].OptQuantities =
            QStringLiteral("1;2;%1;1;0;2;2;1").arg(QString::fromUtf8(k.copperPipeQuantity));
        WordApplication application(QStringLiteral(VRF_DOCX_TEMPLATE));
        ReportContext c{application.Documents().Add(), project, catalogue, EditionId::Planner, NumberFormat(), {}, {}};
        int TableCount = 0;
        if (!k.shown) {
            EXPECT_THROW(OtTechKom(c, TableCount), UserError) << k.copperPipeQuantity << k.catalogueChange;
            continue;
        }
        const PriceTables tables = writeProposal(c, TableCount);
        EXPECT_EQ(tables.options.Cell(5, 5).Text(), QString::fromUtf8(k.shown)) << k.copperPipeQuantity;
    }
}

// The error for a quantity names the system, the text and the code.
TEST_F(ProposalTest, QuantityErrorMessage)
{
    Project project = DemoPlannerProject();
    project.Systems[1].OptQuantities = QStringLiteral("1;1;один;1;1");
    int TableCount = 0;
    try {
        OtTechKom(context(project), TableCount);
        FAIL() << "no error";
    } catch (const UserError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Система \"Система2\": количество \"один\" опции 2105010 не является "
                                                  "числом."));
    }
}

// The document of the reports tab with the cover letter and the proposal: the letter lists the
// proposal, which starts on the next page with its table and signature lines.
TEST_F(ProposalTest, DocumentWithTheCoverLetter)
{
    const Project project = DemoPlannerProject();
    ReportBoxes boxes;
    boxes.proposal = true;
    WriteReportDocument(context(project), boxes, [](int) {});
    const QString path = save();
    expectPythonCheck(QStringLiteral("check_cover_letter.py"), path,
                      {QStringLiteral("Приложение 1: Технико-коммерческое предложение.")});
    expectPythonCheck(QStringLiteral("check_proposal.py"), path,
                      {QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("fitted")});
}

}  // namespace
