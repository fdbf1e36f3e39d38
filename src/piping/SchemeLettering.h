#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QPainter;

// The texts of scheme pictures, measured and lettered: for each font (told apart by its key) its
// height and ascent, and for each text its width and its letters as drawn without antialiasing
// at 96 dots per inch, the part that has ink, black on transparent, placed from the text's
// top-left corner. A lettered text laid on a picture gives the very pixels that writing it
// there would. Copies share what they hold; any number of threads may read one at once.
struct LetteredTexts {
    struct Text {
        int width = 0;
        QImage ink;     // null for a text without ink (blanks)
        QPoint offset;  // of the ink from the text's top-left corner
    };
    struct Font {
        QString key;  // QFont::key()
        int height = 0;
        int ascent = 0;
        QHash<QString, Text> texts;
    };

    // The font of that key, or nullptr.
    const Font* find(const QString& key) const;

    std::vector<Font> fonts;
};

// Measures and letters the texts of scheme pictures, with the fonts of the thread that uses it
// (which loads them there), so that a picture drawn afterwards on another thread measures and
// writes its texts from what was lettered and loads no font of its own. Qt keeps its fonts for
// each thread apart, and a thread that loads one where memory runs short fails inside the font
// configuration library, without a way back; the scheme pictures' drawing threads therefore load
// none. Used by one thread.
class SchemeTexts {
public:
    SchemeTexts();
    ~SchemeTexts();
    SchemeTexts(const SchemeTexts&) = delete;
    SchemeTexts& operator=(const SchemeTexts&) = delete;

    // Adds the font (its height and ascent) unless it is held.
    const LetteredTexts::Font& addFont(const QFont& font);
    // Adds the text in the font (added first when new) unless it is held. Throws std::bad_alloc
    // when its letters find no memory.
    const LetteredTexts::Text& addText(const QFont& font, const QString& text);

    // What is lettered so far; later additions do not change the copy.
    const LetteredTexts& lettered() const { return lettered_; }

private:
    // The index of the font's entry in lettered_.fonts, added when new.
    std::size_t fontIndex(const QFont& font);
    LetteredTexts::Text letter(std::size_t font, const QFont& qfont, const QString& text);

    LetteredTexts lettered_;
    std::vector<QFontMetrics> measures_;  // one for each of lettered_.fonts
    // The fonts asked for, each with its entry: a font equal to one of them is found without
    // working out its key, which costs more than measuring a short text.
    std::vector<std::pair<QFont, std::size_t>> known_;
    // Where texts are lettered, transparent between them, with a painter kept on it so that a
    // text costs no new picture nor painter.
    QImage scratch_;
    std::unique_ptr<QPainter> painter_;
    std::size_t painterFont_ = 0;  // the entry of the painter's font, when there is a painter
};


// Letters a sample in each font of the scheme pictures into `texts`, which loads the fonts on the
// calling thread. Throws UserError (PipingMessages::SchemeFontsNotLoaded) when a font gives no
// letters, std::bad_alloc when there is no memory for them.
void LetterSchemeFonts(SchemeTexts& texts);

// The same for a thread that will letter scheme texts, as it starts: the fonts it loads stay with
// it. A failure is left to the lettering to meet again.
void PrepareLetteringThread();

// The same on the calling thread once per program (again after a call that failed): the font
// configuration and Qt's font database find the scheme's fonts here, where a failure reaches the
// caller, so that the threads that letter scheme texts afterwards only make their own copies.
void LoadSchemeFonts();

// How a scheme picture measures and writes its texts in its current font.
class SchemeLettering {
public:
    virtual ~SchemeLettering() = default;
    virtual void setFont(const QFont& font) = 0;
    virtual int width(const QString& text) = 0;
    virtual int height() = 0;
    virtual int ascent() = 0;
    // Writes the text in the painter's pen colour with its top-left corner at `topLeft`.
    virtual void write(QPoint topLeft, const QString& text) = 0;
    // Whether the picture is painted at all: a drawing that only collects its texts is not.
    virtual bool paints() const { return true; }
};

// With the painter's fonts, loaded on the thread that draws: the screen's pictures.
class PainterLettering final : public SchemeLettering {
public:
    explicit PainterLettering(QPainter& painter) : painter_(painter) {}
    void setFont(const QFont& font) override;
    int width(const QString& text) override;
    int height() override;
    int ascent() override;
    void write(QPoint topLeft, const QString& text) override;

private:
    QPainter& painter_;
};

// Measures as the painter's fonts do and paints nothing: every font and text met is lettered
// into `texts`. A picture drawn this way first prepares the texts that drawing it again with them
// needs.
class TextCollecting final : public SchemeLettering {
public:
    explicit TextCollecting(SchemeTexts& texts) : texts_(texts) {}
    void setFont(const QFont& font) override;
    int width(const QString& text) override;
    int height() override;
    int ascent() override;
    void write(QPoint topLeft, const QString& text) override;
    bool paints() const override { return false; }

private:
    SchemeTexts& texts_;
    QFont font_;
    int height_ = 0;
    int ascent_ = 0;
};

// From texts lettered beforehand; loads no font. A font or a text that was not lettered is a
// fault of the caller: std::logic_error.
class PreparedLettering final : public SchemeLettering {
public:
    PreparedLettering(QPainter& painter, const LetteredTexts& texts) : painter_(painter), texts_(texts) {}
    void setFont(const QFont& font) override;
    int width(const QString& text) override;
    int height() override;
    int ascent() override;
    void write(QPoint topLeft, const QString& text) override;

private:
    const LetteredTexts::Text& text(const QString& text) const;

    QPainter& painter_;
    const LetteredTexts& texts_;
    const LetteredTexts::Font* font_ = nullptr;
    // The fonts set so far with their lettered fonts, found again without their keys.
    std::vector<std::pair<QFont, const LetteredTexts::Font*>> known_;
};
