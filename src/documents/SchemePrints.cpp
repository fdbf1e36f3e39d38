#include "SchemePrints.h"

#include "piping/SchemeDrawing.h"
#include "platform/AddressSpace.h"

#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

// Threads drawing at once: each holds a full-colour picture while it draws.
constexpr unsigned MostDrawers = 4;

// The address space that the lettering threads with their fonts (a copy of each font file for each
// thread among them) and the first pictures need at least.
constexpr std::size_t LetteringRoom = std::size_t(64) << 20;

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

constexpr QRgb ColourBits = 0xffffff;

// The byte of up to eight pixels, the first in the highest bit: 1 where a pixel is not white.
uchar packedPixels(const QRgb* pixels, int count)
{
    uint byte = 0;
    for (int k = 0; k < count; ++k)
        byte |= uint((pixels[k] & ColourBits) != (White & ColourBits)) << (7 - k);
    return uchar(byte);
}

// One bit per pixel: white stays white, every other colour (the blue and the red pipes among
// them) prints black. Each line is packed in place, eight pixels to a byte; most of a scheme is
// white, so eight white pixels are told at once.
QImage blackAndWhite(const QImage& picture)
{
    const QImage colours = picture.convertToFormat(QImage::Format_RGB32);
    QImage result(colours.size(), QImage::Format_Mono);
    if (colours.isNull() || result.isNull())
        throw std::bad_alloc();  // Qt gives null pictures when it finds no memory for them
    result.setColorTable({White, Black});
    result.fill(0);  // the bytes past the last pixel of each line too
    const int width = colours.width();
    for (int y = 0; y < colours.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(colours.constScanLine(y));
        uchar* bits = result.scanLine(y);
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            QRgb common = White;
            for (int k = 0; k < 8; ++k)
                common &= line[x + k];
            if ((common & ColourBits) != (White & ColourBits))
                bits[x >> 3] = packedPixels(line + x, 8);
        }
        if (x < width)
            bits[x >> 3] = packedPixels(line + x, width - x);
    }
    return result;
}

PrintedScheme printed(const SchemePicture& picture)
{
    return {picture.image.isNull() ? QImage() : blackAndWhite(picture.image), picture.complete};
}

}  // namespace

PrintedScheme PrintScheme(const ReportContext& context, int system)
{
    return printed(
        DrawPipeSchemeToBitmap(context.catalogue, context.project, system, context.edition, context.numbers));
}

namespace {

// Threads lettering at once for a document of `systems` systems.
std::size_t letterersFor(std::size_t systems)
{
    return std::min<std::size_t>(WorkerPool::lasting(PrepareLetteringThread).size(), systems);
}

// The same, once the scheme's fonts are loaded on this thread, before the lettering threads are
// made (at the first document) and load their own. The font configuration library crashes where
// memory runs out: a document that starts without room for them is refused instead.
std::size_t letterersAfterFonts(std::size_t systems)
{
    if (!HasAddressSpace(LetteringRoom))
        throw std::bad_alloc();
    LoadSchemeFonts();
    return letterersFor(systems);
}

}  // namespace

SchemePrints::SchemePrints(const ReportContext& context)
    : project_(context.project), edition_(context.edition), numbers_(context.numbers),
      letteredTexts_(context.project.Systems.size()), prints_(context.project.Systems.size()),
      fontsLoaded_(std::ptrdiff_t(letterersAfterFonts(context.project.Systems.size())))
{
    const int systems = int(context.project.Systems.size());
    for (int system = 0; system < systems; ++system) {
        designations_.push_back(ReadJointDesignations(context.catalogue, context.project, system));
        lettered_.push_back(letteredTexts_[std::size_t(system)].get_future().share());
        taken_.push_back(prints_[std::size_t(system)].get_future());
    }
    for (std::size_t k = 0; k < letterersFor(prints_.size()); ++k)
        letterers_.push_back(WorkerPool::lasting(PrepareLetteringThread).run([this] { letterInTurn(); }));
    WorkerPool& workers = WorkerPool::shared();
    const unsigned drawers = std::min(workers.size(), MostDrawers);
    for (unsigned k = 0; k < drawers && k < unsigned(systems); ++k)
        drawers_.push_back(workers.run([this] { drawInTurn(); }));
}

// The drawers stop taking systems, the lettering stops, and both are waited for.
SchemePrints::~SchemePrints()
{
    nextLettered_ = prints_.size();
    next_ = prints_.size();
    stopping_ = true;
    drawers_.clear();
    letterers_.clear();
}

// Each lettering thread first loads the scheme's fonts of its own (a lasting thread for its first
// document only), then takes the next system not yet taken by another and hands over its texts
// as soon as they are lettered; none of the drawing threads ever loads a font. A system the
// document no longer waits for gets an error instead, and so do all the systems left when the
// fonts cannot be loaded.
void SchemePrints::letterInTurn()
{
    SchemeTexts texts;
    std::exception_ptr noFonts;
    try {
        LetterSchemeFonts(texts);
    } catch (...) {
        noFonts = std::current_exception();
    }
    fontsLoaded_.count_down();
    for (std::size_t system = nextLettered_++; system < letteredTexts_.size(); system = nextLettered_++) {
        try {
            if (noFonts)
                std::rethrow_exception(noFonts);
            if (stopping_)
                throw std::runtime_error("the document was given up");
            PrepareSchemeTexts(texts, designations_[system], project_, int(system), edition_, numbers_);
            letteredTexts_[system].set_value(texts.lettered());
        } catch (...) {
            letteredTexts_[system].set_exception(std::current_exception());
        }
    }
}

// Each drawer, once every lettering thread has its fonts, takes the next system not yet taken by
// another, so that the pictures come in the order the report asks for them, and draws it once
// its texts are lettered.
void SchemePrints::drawInTurn()
{
    fontsLoaded_.wait();
    for (std::size_t system = next_++; system < prints_.size(); system = next_++) {
        try {
            const LetteredTexts& texts = lettered_[system].get();
            prints_[system].set_value(printed(
                DrawPipeSchemeToBitmap(designations_[system], texts, project_, int(system), edition_, numbers_)));
        } catch (...) {
            prints_[system].set_exception(std::current_exception());
        }
    }
}

PrintedScheme SchemePrints::take(int system)
{
    return taken_.at(std::size_t(system)).get();
}
