#pragma once

#include "platform/docx/DocumentModel.h"
#include "platform/docx/XmlStreamWriter.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

// What the template's style part holds that the document's own styles must fit in with.
struct TemplateStyles {
    std::set<std::string> taken;        // the ids and names of its styles
    std::string defaultParagraphStyle;  // the id of the style paragraphs without one take; may be empty
};

// The formatting a document repeats, kept as named styles so that each paragraph and run refers
// to its style instead of repeating the settings: one paragraph style for each set of paragraph
// settings and font, one character style for each way a run is bolder, more italic or raised
// than its paragraph. Bold and italic toggle between a paragraph style and a character style, so
// a character style only switches them on; a run that is not bold (or italic) in a bold (or
// italic) paragraph switches it off itself. What only places a paragraph on the pages (keeping
// it with the next) and a size or space made smaller to fit a room are written on the paragraph or
// run itself, so that a style stands for a look and a dealer who changes it changes every text of
// that look.
class NamedStyles {
public:
    explicit NamedStyles(TemplateStyles templateStyles, docx::ParagraphStyleNamer names = nullptr)
        : template_(std::move(templateStyles)), names_(names)
    {
    }

    // Styles of one part of a document written apart from the others: each new style is
    // referred to by a stand-in (ProvisionalId) until adopt() gives it its id in the document.
    struct Provisional {};
    explicit NamedStyles(Provisional) : provisional_(true) {}

    // Refers the paragraph to the style of its settings and font, a style of the paragraphs of
    // table cells when it stands in one, and keeps it with the next paragraph when it is to be
    // kept or `keptWithNext`; its mark's font where it differs from the style's: written into
    // the paragraph's w:pPr, which `out` is writing. Returns the font of the style, which the
    // paragraph's runs are written against.
    docx::RunFormat writeParagraphStyle(XmlDirect& out, const docx::Paragraph& paragraph, bool inCell,
                                        bool keptWithNext = false);
    // Writes the run's w:rPr where its font differs from its paragraph style's font, into the
    // w:r that `out` is writing; the run takes the font of its paragraph's style where it does not.
    void writeRunStyle(XmlDirect& out, const docx::RunFormat& format, const docx::RunFormat& paragraphFont);

    // The font of the paragraph's style: that of its text where all of it is in one font bolder or
    // more italic than its mark (a title typed in a font of its own), else its mark's, at the size
    // it had before it was set smaller to fit.
    static docx::RunFormat StyleFont(const docx::Paragraph& paragraph);

    // The style part's w:style elements for every style referred to, as a w:styles document.
    std::string definitions() const;

    // Takes over the styles of a part written after every part taken over before, in the order
    // the part first referred to them, as if its paragraphs had been written here; the ids of the
    // part's stand-ins, by their numbers.
    std::vector<std::string> adopt(const NamedStyles& part);
    // A stand-in for a number that a part of a document cannot know before the parts before it
    // are numbered: a character XML text never holds, the kind ('S' a style of the part, 'D' a
    // drawing, 'R' a picture relationship), the part's own number n and another such character.
    static std::string ProvisionalId(char kind, std::size_t n);
    static constexpr char ProvisionalStart = '\x01';
    static constexpr char ProvisionalEnd = '\x02';

private:
    struct ParagraphStyle {
        docx::ParagraphFormat format;
        docx::RunFormat mark;
        bool inCell = false;
        std::string id;
    };
    // A run font relative to its paragraph's: what the character style switches on.
    struct CharacterStyle {
        bool bold = false;
        bool italic = false;
        bool superscript = false;
        bool baseline = false;  // undoes a superscript paragraph font
        std::string id;

        bool sameAs(const CharacterStyle& other) const
        {
            return bold == other.bold && italic == other.italic && superscript == other.superscript
                   && baseline == other.baseline;
        }
    };

    std::string freeId(char kind);
    const std::string& paragraphStyleId(const docx::ParagraphFormat& format, const docx::RunFormat& mark, bool inCell);
    const std::string& characterStyleId(const CharacterStyle& font);
    XmlElement startStyle(XmlElement styles, const char* type, const std::string& id, std::string name) const;
    void writeParagraphDefinition(XmlElement styles, const ParagraphStyle& style) const;
    void writeCharacterDefinition(XmlElement styles, const CharacterStyle& style) const;

    TemplateStyles template_;
    docx::ParagraphStyleNamer names_ = nullptr;
    std::vector<ParagraphStyle> paragraphStyles_;
    std::vector<CharacterStyle> characterStyles_;
    std::size_t lastParagraphStyle_ = 0;  // consecutive paragraphs mostly share a style
    std::size_t lastNumber_ = 0;
    bool provisional_ = false;
    // Each style made, in order: a paragraph style (true) or a character style, and its index.
    std::vector<std::pair<bool, std::size_t>> made_;
};
