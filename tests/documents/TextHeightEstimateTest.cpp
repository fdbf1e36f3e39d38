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

}  // namespace
