// The options specification: system by system the common options, the outdoor unit with its
// own options and every indoor unit with its own, taken from the end of the system's lists.
#include "ReportFixtures.h"
#include "documents/ListFromEnd.h"
#include "documents/OptionsSpecification.h"
#include "platform/docx/WordDocument.h"

#include <cmath>
#include <vector>

namespace {

using OptionsSpecificationTest = ReportTest;

using Rows = std::vector<QStringList>;

// Column 1 and the quantity of each row from the first, as "name|quantity".
QStringList namesAndQuantities(const WordTable& table, int first)
{
    QStringList rows;
    for (int row = first; row <= table.RowCount(); ++row)
        rows << table.Cell(row, 1).Text() + QLatin1Char('|') + table.Cell(row, 5).Text();
    return rows;
}

// The rows of a system's part below its headings, its name first.
Rows systemRows(const WordTable& part)
{
    return RowRangeTexts(part, 2, part.RowCount());
}

QStringList row(const char* name, const char* model = "", const char* maker = "", const char* unit = "",
                const char* quantity = "", const char* note = "")
{
    return {QString::fromUtf8(name), QString::fromUtf8(model), QString::fromUtf8(maker),
            QString::fromUtf8(unit), QString::fromUtf8(quantity), QString::fromUtf8(note)};
}

// The demo planner project, cell by cell, a part of the table for each system: common options
// with the size families looked up under "00" and noted as joints, the outdoor unit's bracket of
// quantity 0 without a row, every indoor unit followed by its own options, and a system without
// options.
TEST_F(OptionsSpecificationTest, PlannerDemoCellByCell)
{
    const Project project = DemoPlannerProject();
    const std::vector<WordTable> parts = writeReportParts(OtOpzii, context(project));
    ASSERT_EQ(parts.size(), 3u);
    const WordTable& table = parts.front();
    ASSERT_EQ(table.ColumnCount(), 6);

    for (const WordTable& part : parts) {
        EXPECT_EQ(RowRangeTexts(part, 1, 1),
                  Rows({row("Наименование", "Модель", "Проиизв.", "Ед.изм.", "Кол-во", "Примечание")}));
    }
    EXPECT_EQ(systemRows(parts[0]),
              Rows({row("Система1"), row("Общий раздел"),
                    row("Пульт управления проводной", "QCR-1", "Sorami", "шт", "1", "Для всех блоков"),
                    row("Разветвитель", "QBJ-100", "Sorami", "шт", "2", "К рефнету 5* (см. схему)"),
                    row("Медная труба", "", "", "м", "12,5", "К рефнету 2* (см. схему)"),
                    row("Наружный блок QTM4-224"),
                    row("Снегозащитный козырек", "QSN-224", "Sorami", "шт", "1", "Для наружного блока"),
                    row("Внутренний блок QTD-28L"), row("Монтажный комплект", "", "", "компл", "2"),
                    row("Внутренний блок QTD-28L"), row("Монтажный комплект", "", "", "компл", "2"),
                    row("Внутренний блок QTC-56"),
                    row("Дренажный насос", "QPM-1", "Sorami", "шт", "1", "Для кассетных блоков")}));
    EXPECT_EQ(systemRows(parts[1]),
              Rows({row("Система2"), row("Общий раздел"),
                    row("Пульт управления проводной", "QCR-1", "Sorami", "шт", "1", "Для всех блоков"),
                    row("Разветвитель", "QBJ-100", "Sorami", "шт", "1", "К рефнету 3* (см. схему)"),
                    row("Наружный блок QTM4-224"),
                    row("Снегозащитный козырек", "QSN-224", "Sorami", "шт", "1", "Для наружного блока"),
                    row("Кронштейн", "QBR-224", "Sorami", "шт", "1"), row("Внутренний блок QTD-28L"),
                    row("Монтажный комплект", "", "", "компл", "1")}));
    EXPECT_EQ(systemRows(parts[2]), Rows({row("Система3"), row("Общий раздел"), row("Наружный блок QTMC-120"),
                                             row("Внутренний блок QTD-28L")}));

    // Widths against the width the table gave each column, together the text width.
    const double w = std::round(document().cursorSection().page.textWidth() / 6);
    const double widths[] = {w + 80, w - 20, w - 60, w - 80, w - 80, w + 160};
    for (const WordTable& part : parts)
        for (int column = 1; column <= 6; ++column)
            EXPECT_EQ(part.Columns(column).Width(), widths[column - 1]) << column;

    expectPythonCheck(QStringLiteral("check_options_specification.py"), save(),
                      {QStringLiteral("Система1"), QStringLiteral("Система2"), QStringLiteral("Система3")});
}

// The quick editions take the units from the system itself; Pelora Quick names its own maker.
TEST_F(OptionsSpecificationTest, QuickEditionsAndTheirMaker)
{
    const struct {
        EditionId edition;
        const char* maker;
    } cases[] = {{EditionId::QtMaxQuick, "Sorami"}, {EditionId::PeloraQuick, "Pelora"}};
    for (const auto& c : cases) {
        const Project project = DemoQuickProject();
        const std::vector<WordTable> parts = writeReportParts(OtOpzii, context(project, c.edition));
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(systemRows(parts[0]),
                  Rows({row("Офис"), row("Общий раздел"),
                        row("Пульт управления проводной", "QCR-1", c.maker, "шт", "1", "Для всех блоков"),
                        row("Наружный блок QTM4-224"),
                        row("Снегозащитный козырек", "QSN-224", c.maker, "шт", "1", "Для наружного блока"),
                        row("Кронштейн", "QBR-224", c.maker, "шт", "1"), row("Внутренний блок QTD-28L"),
                        row("Монтажный комплект", "", "", "компл", "1"), row("Внутренний блок QTD-28L"),
                        row("Монтажный комплект", "", "", "компл", "1"), row("Внутренний блок QTC-56"),
                        row("Дренажный насос", "QPM-1", c.maker, "шт", "1", "Для кассетных блоков")}))
            << c.maker;
        EXPECT_EQ(systemRows(parts[1]), Rows({row("Склад"), row("Общий раздел"), row("Наружный блок QTMC-120"),
                                              row("Внутренний блок QTD-28L")}))
            << c.maker;
    }
    expectPythonCheck(QStringLiteral("check_options_specification.py"), save(),
                      {QStringLiteral("Офис"), QStringLiteral("Склад")});
}

// Without an outdoor model there is no outdoor row, and the outdoor unit's options left in the
// list count as common ones.
TEST_F(OptionsSpecificationTest, SystemWithoutOutdoorModel)
{
    Project project = DemoPlannerProject();
    project.Systems[0].OutdoorModel = QString();
    project.Systems[2].OutdoorModel = QString();
    const std::vector<WordTable> parts = writeReportParts(OtOpzii, context(project));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(namesAndQuantities(parts[0], 2),
              QStringList({"Система1|", "Общий раздел|", "Пульт управления проводной|1", "Разветвитель|2",
                           "Медная труба|12,5", "Снегозащитный козырек|1", "Внутренний блок QTD-28L|",
                           "Монтажный комплект|2", "Внутренний блок QTD-28L|", "Монтажный комплект|2",
                           "Внутренний блок QTC-56|", "Дренажный насос|1"}));
    EXPECT_EQ(namesAndQuantities(parts[2], 2),
              QStringList({"Система3|", "Общий раздел|", "Внутренний блок QTD-28L|"}));
}

// Lists that do not match what the catalogue asks for fill the block from the bottom as far as
// their items go; the rows counted for quantities that found no code stay empty.
TEST_F(OptionsSpecificationTest, ListsThatDoNotMatchTheCatalogue)
{
    const struct {
        const char* codes;
        const char* quantities;
        QStringList block;  // Система1's rows below its name
    } cases[] = {
        {"2105010;2106010;3300001;3300001;2401001", "1;1;1;1;1",
         {"Общий раздел|", "Наружный блок QTM4-224|", "Снегозащитный козырек|1", "Кронштейн|1",
          "Внутренний блок QTD-28L|", "Монтажный комплект|1", "Внутренний блок QTD-28L|", "Монтажный комплект|1",
          "Внутренний блок QTC-56|", "Дренажный насос|1"}},
        {"2401001", "1",
         {"Общий раздел|", "Наружный блок QTM4-224|", "Внутренний блок QTD-28L|", "Внутренний блок QTD-28L|",
          "Внутренний блок QTC-56|", "Дренажный насос|1"}},
        {"2401001", "5;1;1",
         {"Общий раздел|", "|", "|", "Наружный блок QTM4-224|", "Внутренний блок QTD-28L|",
          "Внутренний блок QTD-28L|", "Внутренний блок QTC-56|", "Дренажный насос|1"}},
        {"2200645;2105010;2401001", "1",
         {"Общий раздел|", "Наружный блок QTM4-224|", "Внутренний блок QTD-28L|", "Внутренний блок QTD-28L|",
          "Внутренний блок QTC-56|", "Дренажный насос|1"}},
        {"2200645;2105010", "abc;1",
         {"Общий раздел|", "Наружный блок QTM4-224|", "Внутренний блок QTD-28L|", "Внутренний блок QTD-28L|",
          "Внутренний блок QTC-56|", "Снегозащитный козырек|1"}},
        {"", "",
         {"Общий раздел|", "Наружный блок QTM4-224|", "Внутренний блок QTD-28L|", "Внутренний блок QTD-28L|",
          "Внутренний блок QTC-56|"}},
    };
    for (const auto& c : cases) {
        Project project = DemoPlannerProject();
        project.Systems.resize(1);
        project.Systems[0].OptCodes = QString::fromUtf8(c.codes);
        project.Systems[0].OptQuantities = QString::fromUtf8(c.quantities);
        const WordTable table = writeReport(OtOpzii, context(project));
        EXPECT_EQ(namesAndQuantities(table, 3), c.block) << c.codes << " / " << c.quantities;
    }
}

// Options the catalogue does not know, or knows without a name, show their code; a unit's own
// option of a size family keeps its catalogue note; quantities stand as stored; a quote in a
// code is only a character.
TEST_F(OptionsSpecificationTest, OptionsTheCatalogueKnowsPoorly)
{
    TestCatalogue gaps({ReportCatalogueSql(),
                        QStringLiteral("INSERT INTO Opzii (Kod, Model, NameOp, EdIzm, Grp, Kol, Price, Prim) VALUES "
                                       "('2700001', 'QX-1', '', 'шт', '', 1, 10, 'без имени'),"
                                       "('2700002', 'QX-2', 'Фильтр', '', '', 1, 10, NULL),"
                                       "('2700003', NULL, NULL, NULL, '', 1, 10, NULL),"
                                       "('2501105', 'QBJ-50', 'Разветвитель малый', 'шт', '', 1, 30, 'Свой');"
                                       "INSERT INTO NeObsh (Block, Opzii, Prim) VALUES ('qtmc-120', '2501105', '');")});
    Catalogue catalogue(gaps.path(), NumberFormat());
    Project project = DemoPlannerProject();
    project.Systems = {project.Systems[2]};
    project.Systems[0].OptCodes = QStringLiteral("2999999;2700001;2700002;2700003;3005999;22\"0645;2501105;3300001");
    project.Systems[0].OptQuantities = QStringLiteral("1;1;1;1;1;1;1.5;2");
    ReportContext gapsContext{document(), project, catalogue, EditionId::Planner, NumberFormat(), {}, {}};

    const WordTable table = writeReport(OtOpzii, gapsContext);
    ASSERT_EQ(table.RowCount(), 13);
    EXPECT_EQ(RowRangeTexts(table, 2, 13),
              Rows({row("Система3"), row("Общий раздел"), row("2999999", "", "Sorami", "", "1"),
                    row("2700001", "QX-1", "Sorami", "шт", "1", "без имени"),
                    row("Фильтр", "QX-2", "Sorami", "", "1"), row("2700003", "", "Sorami", "", "1"),
                    row("3005999", "", "", "", "1", "К рефнету 5* (см. схему)"),
                    row("22\"0645", "", "Sorami", "", "1"), row("Наружный блок QTMC-120"),
                    row("Разветвитель малый", "QBJ-50", "Sorami", "шт", "1.5", "Свой"),
                    row("Внутренний блок QTD-28L"), row("Монтажный комплект", "", "", "компл", "2")}));
}

TEST(ListFromEnd, TakesItemsFromTheEnd)
{
    const struct {
        const char* list;
        QStringList items;  // taken until the list is empty
    } cases[] = {
        {"", {}},
        {"2200645", {"2200645"}},
        {"1;12,5;0", {"0", "12,5", "1"}},
        {"a;;b", {"b", "", "a"}},
        {"a;", {"", "a"}},
        {";a", {"a"}},
    };
    for (const auto& c : cases) {
        ListFromEnd list{QString::fromUtf8(c.list)};
        QStringList taken;
        while (!list.isEmpty())
            taken << list.takeLast();
        EXPECT_EQ(taken, c.items) << c.list;
        EXPECT_EQ(list.takeLast(), QString()) << c.list;
    }
}

}  // namespace
