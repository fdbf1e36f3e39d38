// What the quick editions' pages set up: the scheme page's caption, the options of a system whose
// units are its own, and every system made ready for the reports. The option and piping tests
// run on the demo catalogue of edition 3's program folder.
#include "QuickFixtures.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLoader.h"
#include "piping/PipingState.h"
#include "platform/Edition.h"
#include "quick/QuickPageSetUp.h"
#include "quick/QuickUnits.h"
#include "quick/messages.h"
#include "selection/OptionsPage.h"

#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

TEST(QuickSchemePage, TheCaptionNamesTheSystemOrWhatItLacks)
{
    Project project;
    project.Systems.push_back(SystemOf(QStringLiteral("QT MAX IV"), QStringLiteral("QTM4-224"), {56, 71}));
    project.Systems.push_back(SystemOf(QStringLiteral("QT MAX IV"), QStringLiteral("QTM4-224"), {}));
    project.Systems.push_back(SystemOf(QStringLiteral("QT MAX IV"), QString(), {56}));
    project.Systems[0].Name = QStringLiteral("Офис");
    project.Systems[1].Name = QStringLiteral("Склад");
    project.Systems[2].Name = QStringLiteral("Холл");
    struct Case {
        int system;
        QString caption;
        bool hasScheme;
    };
    const Case cases[] = {
        {-1, QStringLiteral("нет системы"), false},
        {3, QStringLiteral("нет системы"), false},
        {0, QStringLiteral("Офис"), true},
        {1, QStringLiteral("Склад   - в системе нет прикрепленных внутренних блоков"), false},
        {2, QStringLiteral("Холл   - в системе нет наружного блока"), false},
    };
    for (const Case& c : cases) {
        const SchemePageState state = SchemePageStateOf(project, c.system);
        EXPECT_EQ(state.caption, c.caption) << c.system;
        EXPECT_EQ(state.hasScheme, c.hasScheme) << c.system;
    }
}

// Two systems of edition 3's demo catalogue: QTW-56Y and QTW-71Y on a QTM4-224, and one unit
// without an outdoor unit.
class QuickPagesOnDemoCatalogue : public testing::Test {
protected:
    QuickPagesOnDemoCatalogue()
    {
        catalogue.tables = LoadCatalogueTables(catalogue, Edition::qtmaxQuick().indoorModelOrder);
        for (int s = 0; s < 2; ++s) {
            AppendQuickSystem(project, selection, QString());
            if (s == 0)
                ApplyQuickOutdoorUnit(catalogue, project, selection, QStringLiteral("QTM4-224"), QtMax());
        }
        addUnits(0, {{"QTW-56Y", 56}, {"QTW-71Y", 71}});
        addUnits(1, {{"QTW-56Y", 56}});
    }

    void addUnits(int s, std::initializer_list<std::pair<const char*, double>> units)
    {
        TSystema& system = project.Systems[std::size_t(s)];
        for (const auto& [model, ind] : units) {
            system.Blocks.push_back(UnitOf(ind, ind / 10, QString::fromUtf8(model)));
            system.IndexSum += ind;
        }
        system.UnitCount = std::int32_t(system.Blocks.size());
    }

    TSystema& system(int s) { return project.Systems[std::size_t(s)]; }

    NumberFormat numbers{QLatin1Char(',')};
    Catalogue catalogue{QDir(QStringLiteral(VRF_PROGRAM_DIR)).filePath(QStringLiteral("1.mdb")), numbers};
    Project project;
    Selection selection;
    PipingState piping;
};

// The outdoor section, then one section per unit in the system's order, each with the unit's own
// options; the common list takes in the units' common options.
TEST_F(QuickPagesOnDemoCatalogue, TheOptionsOfAQuickSystemHaveASectionPerUnit)
{
    system(0).Blocks.push_back(system(0).Blocks[0]);  // a model twice gets two sections
    system(0).UnitCount = 3;
    const std::vector<OptionRow> rows = BuildOptionRows(catalogue, project, 0, {}, {}, numbers);
    QStringList headers;
    for (const OptionRow& row : rows)
        if (row.header() && !row.name.isEmpty() && row.name != QStringLiteral("Общий раздел"))
            headers << row.name;
    EXPECT_EQ(headers, (QStringList{QStringLiteral("Внешний блок QTM4-224"), QStringLiteral("Внутренний блок QTW-56Y"),
                                    QStringLiteral("Внутренний блок QTW-71Y"),
                                    QStringLiteral("Внутренний блок QTW-56Y")}));
    int count = 0;
    EXPECT_TRUE(ObOp(catalogue, project, 0, count).contains(QStringLiteral("2102010")));
    // The section of a unit holds its own options (NeObsh).
    const auto indoor = std::find_if(rows.begin(), rows.end(), [](const OptionRow& row) {
        return row.name == QStringLiteral("Внутренний блок QTW-56Y");
    });
    ASSERT_NE(indoor, rows.end());
    ASSERT_NE(indoor + 1, rows.end());
    EXPECT_EQ((indoor + 1)->code, QStringLiteral("2101020"));
}

// Every system gets rows matching its units; the system with a scheme gets its default option
// list; the piping items end as the current system's, or empty when it has no scheme.
TEST_F(QuickPagesOnDemoCatalogue, TheReportsGetEverySystemReady)
{
    selection.CurSys = 1;
    piping.SchemeCodes = QStringLiteral("2300105");
    PrepareQuickReports(catalogue, project, selection, piping, numbers);
    EXPECT_EQ(selection.CurSys, 1);
    EXPECT_EQ(system(0).RowSlot, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(system(1).RowSlot, (std::vector<std::int32_t>{0}));
    EXPECT_GT(system(0).NodeCount, 0);
    EXPECT_FALSE(system(0).OptCodes.isEmpty());
    EXPECT_EQ(system(0).OptCodes.split(QLatin1Char(';')).size(),
              system(0).OptQuantities.split(QLatin1Char(';')).size());
    EXPECT_GT(system(0).OptTotal, 0);
    EXPECT_TRUE(system(1).OptCodes.isEmpty());  // no outdoor unit, no list
    EXPECT_TRUE(piping.SchemeCodes.isEmpty());

    // The current system with a scheme keeps its own items; a stored list is left as it is.
    selection.CurSys = 0;
    system(0).OptCodes = QStringLiteral("2102010");
    system(0).OptQuantities = QStringLiteral("3");
    system(1).RowSlot.clear();
    piping.SchemeCodes = QStringLiteral("stale");  // items shown before: computed again
    PrepareQuickReports(catalogue, project, selection, piping, numbers);
    EXPECT_EQ(system(0).OptCodes, QStringLiteral("2102010"));
    EXPECT_EQ(system(1).RowSlot, (std::vector<std::int32_t>{0}));
    EXPECT_FALSE(piping.SchemeCodes.isEmpty());
    EXPECT_NE(piping.SchemeCodes, QStringLiteral("stale"));
    EXPECT_EQ(selection.CurSys, 0);
}

// Scheme rows that name no unit of the current system (kept from a damaged file) are not used
// before the system's own turn sets them up again.
TEST_F(QuickPagesOnDemoCatalogue, RowsNamingNoUnitWaitForTheirSystemsTurn)
{
    std::swap(project.Systems[0], project.Systems[1]);
    selection.CurSys = 1;
    system(1).RowSlot = {0, 9};
    piping.SchemeCodes = QStringLiteral("2300105");
    PrepareQuickReports(catalogue, project, selection, piping, numbers);
    EXPECT_EQ(system(1).RowSlot, (std::vector<std::int32_t>{0, 1}));
    EXPECT_FALSE(system(1).OptCodes.isEmpty());
    EXPECT_FALSE(piping.SchemeCodes.isEmpty());
    EXPECT_NE(piping.SchemeCodes, QStringLiteral("2300105"));
}

}  // namespace
