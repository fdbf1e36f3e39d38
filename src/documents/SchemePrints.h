#pragma once

#include "ReportContext.h"
#include "piping/SchemeLettering.h"
#include "platform/WorkerPool.h"

#include <QImage>

#include <atomic>
#include <future>
#include <latch>
#include <vector>

// A system's scheme as the piping scheme report prints it: its picture in black and white (one
// bit a pixel, white stays white and every other colour prints black; null for a system without
// units), and whether the drawing was complete.
struct PrintedScheme {
    QImage image;
    bool complete = true;
};

// The printed scheme of one system, its joints named through the reports' query.
PrintedScheme PrintScheme(const ReportContext& context, int system);

// The printed schemes of every system of a document, drawn on a few threads of the shared worker
// pool while the document's other reports are written. The catalogue is read here, and the
// scheme's fonts loaded on the caller's thread (LoadSchemeFonts, a failure of which fails the
// document), before any lettering or drawing starts; each picture's texts are measured and lettered with the scheme's fonts on the
// lasting worker threads that keep them (WorkerPool::lasting) before the picture is drawn, and
// no picture is drawn before each of the lettering threads has its fonts. The drawing itself
// reads no catalogue and loads no font. An error of a lettering or a drawing (no memory for a
// picture among them) reaches the caller of take(). Where the system refuses the worker threads,
// the lettering and the drawing run on the caller's thread instead (WorkerPool): the document
// never waits for work that no thread takes.
class SchemePrints {
public:
    explicit SchemePrints(const ReportContext& context);
    // Stops the drawings not yet started and waits for the others.
    ~SchemePrints();

    SchemePrints(const SchemePrints&) = delete;
    SchemePrints& operator=(const SchemePrints&) = delete;

    // The printed scheme of system `system`, waiting for it to be drawn; each is taken once.
    PrintedScheme take(int system);

private:
    void letterInTurn();
    void drawInTurn();

    const Project& project_;
    EditionId edition_;
    NumberFormat numbers_;
    std::vector<std::vector<std::optional<QString>>> designations_;
    std::vector<std::promise<LetteredTexts>> letteredTexts_;
    std::vector<std::shared_future<LetteredTexts>> lettered_;
    std::vector<std::promise<PrintedScheme>> prints_;
    std::vector<std::future<PrintedScheme>> taken_;
    std::atomic<std::size_t> nextLettered_ = 0;
    std::atomic<std::size_t> next_ = 0;
    std::atomic<bool> stopping_ = false;
    // Counted down by each lettering thread once it has loaded the scheme's fonts (or failed to).
    std::latch fontsLoaded_;
    std::vector<Pending<void>> letterers_;
    std::vector<Pending<void>> drawers_;
};
