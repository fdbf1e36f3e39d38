#include "TextHeightEstimate.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

constexpr double LineSpacing = 1.15;          // lines of a serif font, in ems
constexpr double LetterWidth = 0.55;          // an average letter, blank included, in ems
constexpr double BoldLetterWidth = 0.62;
constexpr double ParagraphSpacing = 3 + 3;    // before and after

}  // namespace

double LineHeight(double fontSize)
{
    return fontSize * LineSpacing;
}

int EstimatedLines(const QString& text, double width, double fontSize, bool bold)
{
    const double letter = fontSize * (bold ? BoldLetterWidth : LetterWidth);
    const int perLine = std::max(1, int(width / letter));
    int lines = 0;
    for (const QString& paragraphLine : text.split(QRegularExpression(QStringLiteral("[\r\n]")))) {
        int used = -1;  // letters on the current line; -1 before its first word
        lines += 1;
        for (const QString& word : paragraphLine.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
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
    }
    return std::max(1, lines);
}

double ParagraphHeight(const QString& text, double width, double fontSize, bool bold)
{
    return EstimatedLines(text, width, fontSize, bold) * LineHeight(fontSize) + ParagraphSpacing;
}
