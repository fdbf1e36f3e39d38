// The document of the reports tab for a project of 30 systems and 200 rooms: the cover letter
// and every report (proposal, both specifications, air exchange, heat-gain summary, a heat-load
// sheet per room and a piping scheme per system), written and saved as "Сгенерировать" does.
#include "DemoProjects.h"
#include "PipingFixtures.h"
#include "SchemeLayout.h"
#include "TestCatalogue.h"
#include "documents/ReportFrame.h"
#include "piping/PipeScheme.h"
#include "piping/PipingState.h"
#include "platform/docx/WordApplication.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Systems = 30;
constexpr int Rooms = 200;

// A system of `units` wall units of the demo, each in a room of its own, with the demo's
// options and its scheme computed (with the piping tests' rules) with every pipe length entered.
TSystema systemOfRooms(Project& project, int number, int units, Catalogue& catalogue)
{
    const Project demo = DemoPlannerProject();
    const TBlocks unit = demo.Systems[2].Slots[0].Blocks[0];
    TSystema s = schemeSystem(std::vector<double>(std::size_t(units), unit.Ind));
    s.Name = QStringLiteral("Система%1").arg(number);
    s.OutdoorPrice = 5000;
    s.SysPrice = 5000 + units * unit.Price;
    s.MinUnits = 1;
    s.MaxUnits = 13;
    s.MaxIndexSum = 400;
    QStringList codes{QStringLiteral("2200645"), QStringLiteral("2505105"), QStringLiteral("3002210"),
                      QStringLiteral("2105010"), QStringLiteral("2106010")};
    for (int r = 0; r < units; ++r) {
        s.Slots.push_back(DemoRoomSlot(project, unit));
        s.RowSlot.push_back(r);
        s.RowUnit.push_back(0);
        codes << QStringLiteral("3300001");
    }
    s.OptCodes = codes.join(QLatin1Char(';'));
    s.OptQuantities = QStringList(codes.size(), QStringLiteral("1")).join(QLatin1Char(';'));
    PipingState piping;
    ComputePipeScheme(s, catalogue, piping);
    EnterEveryPipeLength(s, 20, 4, 3);
    return s;
}

Project bigProject(Catalogue& catalogue)
{
    Project project = DemoPlannerProject();
    project.Rooms.clear();
    project.Systems.clear();
    for (int k = 0; k < Systems; ++k) {
        const int units = Rooms / Systems + (k < Rooms % Systems ? 1 : 0);
        project.Systems.push_back(systemOfRooms(project, k + 1, units, catalogue));
    }
    return project;
}

QImage logo()
{
    QImage image(129, 121, QImage::Format_RGB32);
    image.fill(QColor(20, 90, 160));
    return image;
}

void WriteEveryReportOfThirtySystems(benchmark::State& state)
{
    PipingCatalogue rules;
    const Project project = bigProject(rules.catalogue());
    const TestCatalogue sql({ReportCatalogueSql()});
    Catalogue catalogue(sql.path(), NumberFormat());
    const ReportBoxes boxes{true, true, true, true, true, true, true};
    const ReportHeaderTexts header{QStringLiteral("Офис"), QStringLiteral("ООО Ромашка"), QStringLiteral("ИП Иванов"),
                                   QStringLiteral("14 декабря 2026 г.")};
    const bool saving = state.range(0) != 0;
    QTemporaryDir folder;
    for (auto _ : state) {
        WordApplication word(QStringLiteral(VRF_DOCX_TEMPLATE));
        WordDocument& document = word.Documents().Add();
        ReportContext context{document, project, catalogue, EditionId::Planner, NumberFormat(), header, logo()};
        WriteReportDocument(context, boxes, [](int) {});
        if (saving)
            document.SaveAs(folder.filePath(QStringLiteral("report.docx")));
        benchmark::DoNotOptimize(document.body());
    }
    state.SetLabel(saving ? "written and saved" : "written in memory");
}
BENCHMARK(WriteEveryReportOfThirtySystems)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
