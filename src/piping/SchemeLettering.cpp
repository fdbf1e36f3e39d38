/*
 * Measures and letters scheme texts once, on a thread that loads the fonts, so that pictures drawn
 * later replay them without loading any font. SchemeTexts measures each font on a 96-dpi device
 * and draws each text into a reusable scratch picture, keeping only its ink and caching it by font
 * key and text. A drawing is first run through TextCollecting, which feeds every font and text it
 * meets into SchemeTexts. It is then drawn again through PreparedLettering over the lettered()
 * copy, which lays the cached ink on the painter and tints it for pens other than black.
 * PainterLettering simply uses the painter's own fonts. LoadSchemeFonts and PrepareLetteringThread
 * letter a sample in each font so that the fonts get loaded.
 */
#include "SchemeLettering.h"

#include "SchemeLayout.h"
#include "messages.h"
#include "platform/Errors.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <mutex>
#include <new>
#include <stdexcept>

namespace {

// Texts are measured and lettered as on the 96 dots-per-inch pictures they go into.
constexpr int DotsPerMeterAt96Dpi = 3780;

// 3780 dots per metre is 96 dots per inch (96 / 0.0254 ≈ 3779.5).
QImage at96Dpi(QImage image)
{
    image.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    return image;
}

// Whether a line has ink between two pixels (both included).
bool hasInk(const QRgb* line, int first, int last)
{
    // The OR stays zero only when every pixel is 0, the fully transparent value the scratch
    // picture is filled with.
    QRgb any = 0;
    for (int x = first; x <= last; ++x)
        any |= line[x];
    return any != 0;
}

// The smallest rectangle of the area that holds every pixel with ink; empty when there is none.
QRect inkBounds(const QImage& image, const QRect& area)
{
    // Each start value lies outside the area, so the first line with ink sets all four; right
    // stays -1 when no line has ink.
    int left = area.right() + 1, right = -1, top = area.bottom() + 1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!hasInk(line, area.left(), area.right()))
            continue;
        int first = area.left();
        // hasInk has found a nonzero pixel in the range, so both scans stop inside the area.
        while (line[first] == 0)
            ++first;
        int last = area.right();
        while (line[last] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        // Lines are visited top to bottom, so the last line with ink is the bottom.
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

// ---- LetteredTexts / SchemeTexts --------------------------------------------------------------

const LetteredTexts::Font* LetteredTexts::find(const QString& key) const
{
    const auto found = std::find_if(fonts.begin(), fonts.end(), [&](const Font& f) { return f.key == key; });
    return found == fonts.end() ? nullptr : &*found;
}

SchemeTexts::SchemeTexts() = default;
SchemeTexts::~SchemeTexts() = default;

std::size_t SchemeTexts::fontIndex(const QFont& font)
{
    for (const auto& [known, index] : known_)
        if (known == font)
            return index;
    // Two fonts that are not equal but share a key share one entry.
    const QString key = font.key();
    const auto held = std::find_if(lettered_.fonts.begin(), lettered_.fonts.end(),
                                   [&key](const LetteredTexts::Font& f) { return f.key == key; });
    std::size_t index = std::size_t(held - lettered_.fonts.begin());
    if (held == lettered_.fonts.end()) {
        // The metrics are bound to a 96-dpi device so that sizes match the pictures; measures_
        // stays parallel to lettered_.fonts.
        const QImage device = at96Dpi(QImage(1, 1, QImage::Format_RGB32));
        const QFontMetrics metrics(font, &device);
        measures_.push_back(metrics);
        lettered_.fonts.push_back(LetteredTexts::Font{key, metrics.height(), metrics.ascent(), {}});
        index = lettered_.fonts.size() - 1;
    }
    // Recorded even when the key was already held, so the same font is found next time by equality
    // alone.
    known_.emplace_back(font, index);
    return index;
}

const LetteredTexts::Font& SchemeTexts::addFont(const QFont& font)
{
    // The reference points into lettered_.fonts, which a later new font may move, so callers copy
    // out what they need at once, as TextCollecting::setFont does.
    return lettered_.fonts[fontIndex(font)];
}

const LetteredTexts::Text& SchemeTexts::addText(const QFont& font, const QString& text)
{
    const std::size_t index = fontIndex(font);
    LetteredTexts::Font& entry = lettered_.fonts[index];
    if (const auto held = entry.texts.constFind(text); held != entry.texts.constEnd())
        return *held;
    // An empty text is stored as width 0 with null ink, and nothing is drawn.
    LetteredTexts::Text lettered = text.isEmpty() ? LetteredTexts::Text{} : letter(index, font, text);
    return *lettered_.fonts[index].texts.insert(text, std::move(lettered));
}

// The text written black on transparent as a scheme picture writes it, with room around it for
// letters that reach beyond their box, cut to its ink.
LetteredTexts::Text SchemeTexts::letter(std::size_t font, const QFont& qfont, const QString& text)
{
    const LetteredTexts::Font& entry = lettered_.fonts[font];
    const int width = measures_[font].horizontalAdvance(text);
    // The margin is one line height on each side; with height 13 and width 50 the area is 76 by
    // 39, and the text's top-left corner falls at (13, 13).
    const int margin = entry.height;
    const QRect area(0, 0, width + 2 * margin, entry.height + 2 * margin);
    // The width at least doubles on growth, so a run of ever-wider texts reallocates rarely. The
    // height grows only as far as needed.
    if (scratch_.width() < area.width() || scratch_.height() < area.height()) {
        // The painter is ended before the picture it paints on is replaced; a new one is made
        // below.
        painter_.reset();
        scratch_ = at96Dpi(QImage(std::max(area.width(), 2 * scratch_.width()),
                                  std::max(area.height(), scratch_.height()), QImage::Format_ARGB32_Premultiplied));
        if (scratch_.isNull())
            throw std::bad_alloc();
        // The rule kept between texts: the whole scratch picture is transparent.
        scratch_.fill(Qt::transparent);
    }
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&scratch_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        painter_->setPen(Qt::black);
        painter_->setFont(qfont);
        painterFont_ = font;
    }
    // The painter's font is changed only when the entry differs, tracked by its index.
    if (painterFont_ != font) {
        painter_->setFont(qfont);
        painterFont_ = font;
    }
    painter_->drawText(QPoint(margin, margin + entry.ascent), text);
    LetteredTexts::Text result{width, QImage(), QPoint()};
    if (const QRect ink = inkBounds(scratch_, area); !ink.isEmpty()) {
        result.ink = scratch_.copy(ink);
        if (result.ink.isNull())
            throw std::bad_alloc();
        // With margin 13 and ink starting at (14, 16), the offset is (1, 3).
        result.offset = ink.topLeft() - QPoint(margin, margin);
        // Clearing the ink rectangle alone restores the transparent scratch, since inkBounds found
        // every nonzero pixel of the area inside it.
        uchar* bits = scratch_.bits();  // the painter holds the picture: its own pixels, not a copy
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(bits + y * scratch_.bytesPerLine()) + ink.left(), ink.width(), QRgb(0));
    }
    return result;
}

// ---- LoadSchemeFonts --------------------------------------------------------------------------

void LetterSchemeFonts(SchemeTexts& texts)
{
    // Latin, Cyrillic and figures, as the schemes' texts have them.
    const QString sample = QStringLiteral("Mм0");
    // Each font is a copy, so setBold changes only the loop's copy. Four fonts are lettered: two
    // families, each regular and bold.
    for (QFont font : {SchemeFont(), SchemeLabelFont()})
        for (const bool bold : {false, true}) {
            font.setBold(bold);
            // Null ink for a sample that has letters means the font drew nothing.
            if (texts.addText(font, sample).ink.isNull())
                throw UserError(QString::fromUtf8(PipingMessages::SchemeFontsNotLoaded));
        }
}

void PrepareLetteringThread()
{
    // The lettered texts are thrown away; the effect kept is that the fonts are now loaded on this
    // thread.
    SchemeTexts texts;
    LetterSchemeFonts(texts);
}

void LoadSchemeFonts()
{
    // loaded is set only after success, so a call that threw leaves it false and the next call
    // tries again.
    static std::mutex loading;
    static bool loaded = false;
    const std::lock_guard lock(loading);
    if (loaded)
        return;
    SchemeTexts texts;
    LetterSchemeFonts(texts);
    loaded = true;
}

// ---- PainterLettering ------------------------------------------------------------------------

void PainterLettering::setFont(const QFont& font)
{
    painter_.setFont(font);
}

int PainterLettering::width(const QString& text)
{
    return painter_.fontMetrics().horizontalAdvance(text);
}

int PainterLettering::height()
{
    return painter_.fontMetrics().height();
}

int PainterLettering::ascent()
{
    return painter_.fontMetrics().ascent();
}

void PainterLettering::write(QPoint topLeft, const QString& text)
{
    // drawText places the baseline, so the ascent is added to turn the top-left corner into it.
    painter_.drawText(topLeft + QPoint(0, ascent()), text);
}

// ---- TextCollecting --------------------------------------------------------------------------

void TextCollecting::setFont(const QFont& font)
{
    const LetteredTexts::Font& added = texts_.addFont(font);
    font_ = font;
    height_ = added.height;
    ascent_ = added.ascent;
}

int TextCollecting::width(const QString& text)
{
    // Measuring also letters the text, so texts that are only measured get prepared too.
    return texts_.addText(font_, text).width;
}

int TextCollecting::height()
{
    return height_;
}

int TextCollecting::ascent()
{
    return ascent_;
}

// The position is ignored; the call only makes sure the text is lettered.
void TextCollecting::write(QPoint, const QString& text)
{
    texts_.addText(font_, text);
}

// ---- PreparedLettering -----------------------------------------------------------------------

void PreparedLettering::setFont(const QFont& font)
{
    for (const auto& [known, lettered] : known_) {
        if (known == font) {
            font_ = lettered;
            return;
        }
    }
    // setFont must come first: text(), height() and ascent() read font_ without a null check.
    font_ = texts_.find(font.key());
    if (!font_)
        throw std::logic_error("PreparedLettering: a font not prepared");
    known_.emplace_back(font, font_);
}

const LetteredTexts::Text& PreparedLettering::text(const QString& text) const
{
    const auto found = font_->texts.constFind(text);
    if (found == font_->texts.constEnd())
        throw std::logic_error("PreparedLettering: a text not prepared");
    return *found;
}

int PreparedLettering::width(const QString& text)
{
    return this->text(text).width;
}

int PreparedLettering::height()
{
    return font_->height;
}

int PreparedLettering::ascent()
{
    return font_->ascent;
}

// The letters are black; another pen colour tints a copy of them.
void PreparedLettering::write(QPoint topLeft, const QString& text)
{
    const LetteredTexts::Text& lettered = this->text(text);
    // Texts without ink, such as blanks, draw nothing.
    if (lettered.ink.isNull())
        return;
    const QColor colour = painter_.pen().color();
    if (colour == QColor(Qt::black)) {
        painter_.drawImage(topLeft + lettered.offset, lettered.ink);
        return;
    }
    // SourceIn keeps the ink's alpha and takes the pen colour for every inked pixel.
    QImage tinted = lettered.ink.copy();
    {
        // Scoped so that the tint painter ends before the copy is drawn.
        QPainter tint(&tinted);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(tinted.rect(), colour);
    }
    painter_.drawImage(topLeft + lettered.offset, tinted);
}
