// The document of the reports tab for a project of 30 systems: the cover letter, the proposal
// and both specifications, written and saved as a user's "Сгенерировать" does.
#include "DemoProjects.h"
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "documents/ReportFrame.h"
#include "platform/docx/WordApplication.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The demo's three systems ten times over, each copy with rooms of its own.
Project thirtySystems()
{
    const Project demo = DemoPlannerProject();
    Project project;
    for (int copy = 0; copy < 10; ++copy) {
        const int firstRoom = int(project.Rooms.size());
        for (TRoom room : demo.Rooms) {
            room.Number += 100 * copy;
            project.Rooms.push_back(room);
        }
        for (TSystema system : demo.Systems) {
            system.Name = system.Name.text() + QStringLiteral("-%1").arg(copy + 1);
            for (TNum& slot : system.Slots)
                slot.Room += firstRoom;
            project.Systems.push_back(system);
        }
    }
    return project;
}

QImage logo()
{
    QImage image(129, 121, QImage::Format_RGB32);
    image.fill(QColor(20, 90, 160));
    return image;
}

void WriteReportsOfThirtySystems(benchmark::State& state)
{
    const TestCatalogue sql({ReportCatalogueSql()});
    Catalogue catalogue(sql.path(), NumberFormat());
    const Project project = thirtySystems();
    const ReportBoxes boxes{true, true, true, false, false, false, false};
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
BENCHMARK(WriteReportsOfThirtySystems)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
