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

// A text in a column of the width at the font size, and the lines it takes there.
struct MeasuredText {
    QString text;
    double width;
    double fontSize;
    int lines;
};

// Measured at the widths of their letters, the scheme report's closing lines take as many lines as
// the word processors lay them out on: the note two lines at 10 pt over the portrait text width,
// and a tab goes on to the next stop of 35,4 pt.
TEST(TextHeightEstimateTest, MeasuredParagraphsBreakBetweenWordsAtTheLettersWidths)
{
    const QString note = QStringLiteral(
        "Примечание: в случае отсутствия на местном рынке труб диаметрам 25.4, 31.8, 38.1 или 44.5 возможна их "
        "замена. Правила замены приведены в каталоге оборудования TR40-07.03.02_110923 на странице 74.");
    const MeasuredText cases[] = {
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

// The header's lines as the word processors lay them out, or one more at the most: a label of
// one word on one line of its column, however narrow (the column is widened to hold it whole); a
// customer's legal name on three lines of 14 pt bold beside the labels of a portrait page; values
// of 300 characters in 8 pt bold on five lines there (the date on four); every break character
// ends a line.
TEST(TextHeightEstimateTest, MeasuredLinesOfTheHeader)
{
    const QString legalName = QStringLiteral(
        "Общество с ограниченной ответственностью «Северо-Западная инженерно-климатическая компания»");
    const auto longText = [](const QString& words) {
        return (words + QLatin1Char(' ')).repeated(300 / int(words.size() + 1) + 1).left(300);
    };
    constexpr double ValueWidth = 515.3 - 200 - 11.52 - 3;
    const MeasuredText cases[] = {
        {QStringLiteral("Исполнитель:"), 60, 14, 1},
        {legalName, ValueWidth, 14, 3},
        {longText(QStringLiteral("Офис на Ленина")), ValueWidth, 8, 5},
        {longText(legalName), ValueWidth, 8, 5},
        {longText(QStringLiteral("ИП Иванов Иван Иванович")), ValueWidth, 8, 5},
        {longText(QStringLiteral("14 декабря 2026 г.")), ValueWidth, 8, 4},
        {QStringLiteral("а\r\nб"), 100, 12, 3},
    };
    for (const auto& c : cases) {
        const int lines = MeasuredLines(c.text, c.width, c.fontSize, true);
        EXPECT_GE(lines, c.lines) << c.text.toStdString();
        EXPECT_LE(lines, c.lines + 1) << c.text.toStdString();
    }
}

}  // namespace
