#include "documents/TextHeightEstimate.h"

#include <gtest/gtest.h>

namespace {

// At 10 pt a column 55 pt wide holds 10 letters, 8 bold ones.
TEST(TextHeightEstimateTest, CountsWrappedLinesAndEveryLineBreak)
{
    struct Case {
        const char* text;
        bool bold;
        int lines;
    };
    const Case cases[] = {
        {"", false, 1},
        {"abc", false, 1},
        {"aaaa bbbbb", false, 1},    // exactly full
        {"aaaa bbbbbb", false, 2},   // one letter over
        {"  a   b  ", false, 1},     // runs of blanks count as one
        {"abcdefghijklmnopqrstu", false, 3},  // a long word breaks where the line ends
        {"aaaaaaaaaa b", false, 2},
        {"aaaa bbbb", true, 2},
        {"a\nb", false, 2},
        {"a\rb", false, 2},
        {"a\r\nb", false, 3},  // each break character ends a line
        {"\n", false, 2},
        {"aaaa bbbbbb\ncc", false, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EstimatedLines(QString::fromLatin1(c.text), 55, 10, c.bold), c.lines) << c.text;
}

// Measured at the widths of their letters, the scheme report's closing lines take as many lines as
// the word processors lay them out on: the note two lines at 10 pt over the portrait text width,
// and a tab goes on to the next stop of 35,4 pt.
TEST(TextHeightEstimateTest, MeasuredParagraphsBreakBetweenWordsAtTheLettersWidths)
{
    const QString note = QStringLiteral(
        "Примечание: в случае отсутствия на местном рынке труб диаметрам 25.4, 31.8, 38.1 или 44.5 возможна их "
        "замена. Правила замены приведены в каталоге оборудования TR40-07.03.02_110923 на странице 74.");
    const struct {
        QString text;
        double width;
        double fontSize;
        int lines;
    } cases[] = {
        {QString(), 100, 12, 1},
        {note, 515.3, 10, 2},
        {QStringLiteral("ab\tcd"), 36, 10, 2},  // past the first stop the second word does not fit
        {QStringLiteral("ab\tcd"), 50, 10, 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MeasuredParagraphHeight(c.text, c.width, c.fontSize),
                         c.lines * LineHeight(c.fontSize) + 6)
            << c.text.toStdString();
}

}  // namespace
