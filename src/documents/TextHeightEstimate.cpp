#include "TextHeightEstimate.h"

#include "TextWidthEstimate.h"

#include <QStringView>

#include <algorithm>
#include <cmath>

namespace {

constexpr double LineSpacing = 1.15;          // lines of a serif font, in ems
constexpr double LetterWidth = 0.55;          // an average letter, blank included, in ems
constexpr double BoldLetterWidth = 0.62;
constexpr double ParagraphSpacing = 3 + 3;    // before and after
constexpr double TabStop = 35.4;              // the word processors' default, 1,25 cm

}  // namespace

double LineHeight(double fontSize)
{
    return fontSize * LineSpacing;
}

namespace {

// The lines one line of the text takes when it is broken at blanks, perLine letters to a line.
int wrappedLines(QStringView line, int perLine)
{
    int lines = 1;
    int used = -1;  // letters on the current line; -1 before its first word
    for (QStringView word : line.tokenize(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int length = int(word.size());
        if (used >= 0 && used + 1 + length > perLine) {
            lines += 1;
            used = -1;
        }
        used = used < 0 ? length : used + 1 + length;
        while (used > perLine) {  // a word longer than the line breaks where the line ends
            lines += 1;
            used -= perLine;
        }
    }
    return lines;
}

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The lines of all the text's lines, each counted by `lines`. Every break character ends a line
// (so "\r\n" leaves an empty one between): the estimates err on the side of more lines.
template <typename Lines>
int overLines(const QString& text, Lines lines)
{
    int total = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isLineBreak(text[i])) {
            total += lines(QStringView(text).sliced(start, i - start));
            start = i + 1;
        }
    }
    return total;
}

}  // namespace

int EstimatedLines(const QString& text, double width, double fontSize, bool bold)
{
    const double letter = fontSize * (bold ? BoldLetterWidth : LetterWidth);
    const int perLine = std::max(1, int(width / letter));
    return std::max(1, overLines(text, [perLine](QStringView line) { return wrappedLines(line, perLine); }));
}

double ParagraphHeight(const QString& text, double width, double fontSize, bool bold)
{
    return EstimatedLines(text, width, fontSize, bold) * LineHeight(fontSize) + ParagraphSpacing;
}

namespace {

// The lines one line of the text takes: each word goes on the line when it fits, else starts the
// next; a blank takes its width, a tab the room to the next stop.
int measuredLines(QStringView line, double width, double fontSize, bool bold)
{
    int lines = 1;
    double used = 0;  // on the current line, before the word being read
    double word = 0;
    const auto place = [&] {
        if (used > 0 && used + word > width) {
            lines += 1;
            used = 0;
        }
        used += word;
        word = 0;
    };
    for (const QChar c : line) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            place();
            used = c == QLatin1Char(' ') ? used + CharacterWidth(c, fontSize, bold)
                                         : (std::floor(used / TabStop) + 1) * TabStop;
        } else {
            word += CharacterWidth(c, fontSize, bold);
        }
    }
    place();
    return lines;
}

}  // namespace

int MeasuredLines(const QString& text, double width, double fontSize, bool bold)
{
    return overLines(text, [&](QStringView line) { return measuredLines(line, width, fontSize, bold); });
}

double MeasuredParagraphHeight(const QString& text, double width, double fontSize)
{
    return MeasuredLines(text, width, fontSize) * LineHeight(fontSize) + ParagraphSpacing;
}
