// All the documents of a large planner project in a program of their own, for the memory they
// take: "make" builds the project of 800 offices in 120 systems through the real window, as the
// benchmarks do (PlannerJob.h), and saves it; "run" opens it through the window in a fresh
// program, with every report ticked presses "Сгенерировать", and prints whether the documents
// were written or which message the user got, with the program's address-space and resident
// peaks. Given a number of megabytes, "run" first caps its own address space to them, as
// `ulimit -v` does (scripts/check-memory-cap runs it so).
//   document_memory_probe make <project file>
//   document_memory_probe run <project file> [address-space cap in MB]
// Exit code: 0 documents written, 2 a message shown instead, 1 the probe itself failed.
#include "DocumentMemory.h"
#include "OffscreenDesktop.h"
#include "PlannerJob.h"
#include "platform/QtWorkerThreads.h"
#include "platform/ThreadMemory.h"

#include <QApplication>
#include <QFile>

#include <cstdlib>
#include <iostream>
#include <string>

#include <sys/resource.h>

namespace {

using namespace WindowActions;

const PlannerSize& largestOffices()
{
    for (const PlannerSize& size : PlannerSizes())
        if (size.rooms == 800)
            return size;
    throw std::runtime_error("no size of 800 rooms");
}

void capAddressSpace(long megabytes)
{
    const rlimit cap{rlim_t(megabytes) << 20, rlim_t(megabytes) << 20};
    if (setrlimit(RLIMIT_AS, &cap) != 0)
        throw std::runtime_error("the address space cannot be capped");
}

int make(const QString& projectFile)
{
    PlannerJob job(largestOffices());
    QFile::remove(projectFile);
    require(QFile::copy(job.projectPath(), projectFile), "the project was not copied");
    std::cout << "project: " << job.systemCount() << " systems" << std::endl;
    return 0;
}

// The job's window with an empty project, then the project file opened through it.
class OpenedProject : public WindowJob {
public:
    explicit OpenedProject(const QString& projectFile) : WindowJob(Edition::planner(), QStringLiteral("large.ppo"))
    {
        require(QFile::copy(projectFile, projectPath()), "the project was not copied");
        open();
        require(systemCount() > 1, "the project was not opened");
    }
    TimerOwners owners() override { return {&form(), form().reportsTab()}; }
};

int run(const QString& projectFile)
{
    OpenedProject job(projectFile);
    job.showPage(*job.form().PC1, 2);
    job.tickEveryReport();
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("all.docx"));
    const auto shownBefore = job.boxes().records().size();
    job.writeDocuments(path);
    finishProcessing(job.owners());
    const bool written = QFile::exists(path);
    std::cout << "documents of " << job.form().project().Rooms.size() << " rooms in " << job.systemCount()
              << " systems: " << (written ? "written, " + std::to_string(QFile(path).size() >> 10) + " KB" : "not written")
              << std::endl;
    for (auto k = shownBefore; k < job.boxes().records().size(); ++k)
        std::cout << "message: " << job.boxes().records()[k].text.toStdString() << std::endl;
    std::cout << "address-space peak: " << StatusMegabytes("VmPeak") << " MB, resident peak: "
              << StatusMegabytes("VmHWM") << " MB" << std::endl;
    return written ? 0 : job.boxes().records().size() > shownBefore ? 2 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || (std::string(argv[1]) != "make" && std::string(argv[1]) != "run")) {
        std::cerr << "document_memory_probe make|run <project file> [address-space cap in MB]" << std::endl;
        return 1;
    }
    try {
        if (argc > 3)
            capAddressSpace(std::atol(argv[3]));
        BoundThreadMemory();
        UseOffscreenDesktop();
        QApplication application(argc, argv);
        KeepQtWorkerThreads();
        const QString projectFile = QString::fromLocal8Bit(argv[2]);
        return std::string(argv[1]) == "make" ? make(projectFile) : run(projectFile);
    } catch (const std::exception& error) {
        std::cerr << "probe failed: " << error.what() << std::endl;
        return 1;
    }
}
