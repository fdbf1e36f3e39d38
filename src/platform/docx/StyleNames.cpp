/*
 * Builds the style names shown in an editor's style list from the formatting a style makes: each
 * setting becomes a Russian phrase, and the phrases are joined with commas after a common prefix.
 * Font settings come first, then the paragraph's. A paragraph setting is named only where it
 * differs from what most paragraphs have, so that the same formatting always gets the same name.
 */
#include "platform/docx/StyleNames.h"

#include "platform/docx/FormattingXml.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr char Prefix[] = "Отчёт: ";
constexpr long long UsualSpacing = 60;  // 3 pt, in twentieths of a point

// Points given in twentieths, as the file holds them, written with a decimal comma and no
// trailing zeros: "12", "10,5", "0,05".
std::string points(long long twentieths)
{
    // The sign is dropped; a caller that needs it names it in its own words, as the indent does
    // with its two phrases. Each twentieth is five hundredths: 210 gives 10 and 10·5 = 50, written
    // "10,5"; 1 gives 0 and 5, written "0,05".
    const long long whole = std::llabs(twentieths) / 20;
    long long hundredths = std::llabs(twentieths) % 20 * 5;
    std::string text = std::to_string(whole);
    if (hundredths > 0) {
        text += ',';
        text += char('0' + hundredths / 10);
        if (hundredths % 10 != 0)
            text += char('0' + hundredths % 10);
    }
    return text;
}

// The font size as the file holds it, in half points.
std::string size(double fontSize)
{
    // The size is rounded to half points, and each half point is ten twentieths: 10.5 pt gives 21
    // half points, 210 twentieths, "10,5 пт".
    return points(std::llround(fontSize * 2) * 10) + " пт";
}

const char* alignment(WdAlignment value)
{
    switch (value) {
    case WdAlignment::Center: return "по центру";
    case WdAlignment::Right: return "по правому краю";
    case WdAlignment::Justify: return "по ширине";
    // Left alignment, the usual one, gets no phrase, and neither does any value the switch does
    // not list.
    case WdAlignment::Left: break;
    }
    return nullptr;
}

std::string joined(const char* what, const std::vector<std::string>& settings)
{
    std::string name = std::string(Prefix) + what;
    for (const std::string& setting : settings)
        name += ", " + setting;
    return name;
}

void addFont(std::vector<std::string>& settings, const docx::RunFormat& font)
{
    settings.push_back(size(font.size));
    if (font.bold)
        settings.emplace_back("полужирный");
    if (font.italic)
        settings.emplace_back("курсив");
}

void addParagraph(std::vector<std::string>& settings, const docx::ParagraphFormat& format)
{
    if (const char* aligned = alignment(format.alignment))
        settings.emplace_back(aligned);
    // A positive indent is named as a first-line indent and a negative one as a hanging indent,
    // each by its size alone.
    if (const long long indent = docx::Twips(format.firstLineIndent); indent != 0)
        settings.push_back((indent > 0 ? "отступ первой строки " : "выступ ") + points(indent) + " пт");
    if (const long long before = docx::Twips(format.spaceBefore); before != UsualSpacing)
        settings.push_back("интервал перед " + points(before) + " пт");
    if (const long long after = docx::Twips(format.spaceAfter); after != UsualSpacing)
        settings.push_back("интервал после " + points(after) + " пт");
    // Only an exact line height is named; zero or less adds nothing.
    if (format.exactLineHeight > 0)
        settings.push_back("строки точно " + points(docx::Twips(format.exactLineHeight)) + " пт");
}

}  // namespace

std::string ParagraphStyleName(const docx::ParagraphFormat& format, const docx::RunFormat& mark, bool inCell)
{
    std::vector<std::string> settings;
    addFont(settings, mark);
    if (mark.superscript)
        settings.emplace_back("надстрочный");
    addParagraph(settings, format);
    return joined(inCell ? "текст ячейки" : "абзац", settings);
}

std::string CharacterStyleName(bool bold, bool italic, bool superscript, bool baseline)
{
    std::vector<std::string> parts;
    // Bold and italic together give one phrase, bold alone another and italic alone a third. With
    // none of the four flags set, the name is the prefix alone.
    if (bold || italic)
        parts.emplace_back(!bold ? "курсив" : italic ? "выделение курсивом" : "выделение");
    if (superscript)
        parts.emplace_back("верхний индекс");
    if (baseline)
        parts.emplace_back("без индекса");
    std::string name = Prefix;
    for (std::size_t i = 0; i < parts.size(); ++i)
        name += (i > 0 ? ", " : "") + parts[i];
    return name;
}
