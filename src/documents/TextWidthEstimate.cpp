/*
 * Estimates each character's printed width in ems by its kind: Cyrillic letters, Latin letters
 * below U+0250, and digits, blanks, punctuation and everything else at fixed values. The widths of
 * all characters below 0x500 are worked out once into a table on first use, and characters above
 * it are classified on each call. CharacterWidth scales the ems by the font size and a bold
 * widening, and TextWidth adds those up. WidestWord reads the table directly and carries the open
 * word's width across calls through `current`.
 */
#include "TextWidthEstimate.h"

#include <algorithm>
#include <array>

namespace {

constexpr double BoldWidening = 1.08;

bool isOneOf(QChar character, const char16_t* letters)
{
    for (; *letters; ++letters)
        if (character == QChar(*letters))
            return true;
    return false;
}

// Widths in ems of the serif font's letters, by kind: the wide and the narrow letters apart,
// each kind at about its average.
double cyrillicWidth(QChar c)
{
    if (c.isUpper())
        return isOneOf(c, u"ЖМШЩЫЮ") ? 0.96 : 0.70;
    if (isOneOf(c, u"жмшщыюф"))
        return 0.71;
    return isOneOf(c, u"агеєзсть") ? 0.45 : 0.52;
}

double latinWidth(QChar c)
{
    if (c.isUpper())
        return isOneOf(c, u"MW") ? 0.92 : isOneOf(c, u"IJ") ? 0.38 : 0.69;
    return isOneOf(c, u"mw") ? 0.76 : isOneOf(c, u"fijlrt") ? 0.31 : 0.48;
}

double otherWidth(QChar c)
{
    if (c.isDigit())
        return 0.50;
    if (c.isSpace())
        return 0.25;
    if (isOneOf(c, u".,:;'!|"))
        return 0.27;
    if (isOneOf(c, u"-()/[]*\""))
        return 0.33;
    if (c == QChar(u'№'))
        return 0.96;
    return 0.58;
}

double emsOf(QChar character)
{
    // Cyrillic is tested first, so letters of that script never reach the Latin widths; any other
    // non-Latin letter, Greek for instance, falls to otherWidth's 0.58.
    if (character.script() == QChar::Script_Cyrillic)
        return cyrillicWidth(character);
    if (character.isLetter() && character.unicode() < 0x250)
        return latinWidth(character);
    return otherWidth(character);
}

// The characters up to the end of the Cyrillic block, nearly all that reports print, have their
// widths worked out once: the reports measure every character of every table cell.
constexpr char16_t TabulatedCharacters = 0x500;

struct TabulatedCharacter {
    double ems = 0;
    bool space = false;
};

const std::array<TabulatedCharacter, TabulatedCharacters>& tabulated()
{
    // A function-local static is initialised exactly once, even when the first calls come from
    // several threads at the same time.
    static const std::array<TabulatedCharacter, TabulatedCharacters> table = [] {
        std::array<TabulatedCharacter, TabulatedCharacters> characters{};
        for (char16_t code = 0; code < TabulatedCharacters; ++code)
            characters[code] = {emsOf(QChar(code)), QChar(code).isSpace()};
        return characters;
    }();
    return table;
}

double tabulatedEms(QChar character)
{
    // Characters from 0x500 up miss the table and are classified afresh, giving the same ems that
    // emsOf would have stored.
    return character.unicode() < TabulatedCharacters ? tabulated()[character.unicode()].ems : emsOf(character);
}

}  // namespace

double CharacterWidth(QChar character, double fontSize, bool bold)
{
    return tabulatedEms(character) * fontSize * (bold ? BoldWidening : 1.0);
}

double TextWidth(const QString& text, double fontSize, bool bold)
{
    double width = 0;
    for (QChar character : text)
        width += CharacterWidth(character, fontSize, bold);
    return width;
}

double WidestWord(QStringView text, double fontSize, bool bold, double& current)
{
    const std::array<TabulatedCharacter, TabulatedCharacters>& table = tabulated();
    const double boldness = bold ? BoldWidening : 1.0;
    double widest = 0;
    for (QChar character : text) {
        const char16_t code = character.unicode();
        const bool inTable = code < TabulatedCharacters;
        // A blank ends the word and adds no width. At 12 pt with current 10, "ab c" gives 15.76,
        // then 21.52, then resets and gives 5.76. The call returns 21.52 and leaves current at
        // 5.76.
        if (inTable ? table[code].space : character.isSpace()) {
            current = 0;
            continue;
        }
        current += (inTable ? table[code].ems : emsOf(character)) * fontSize * boldness;
        // Only the widths reached in this call count. A carried word that ends at the text's first
        // blank was already counted by the call that read it.
        widest = std::max(widest, current);
    }
    return widest;
}
