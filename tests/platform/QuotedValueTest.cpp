// A value quoted in a message: cut to a readable length and with its control characters visible.
#include "platform/QuotedValue.h"

#include <gtest/gtest.h>

namespace {

TEST(QuotedValue, CutsLongValuesAndShowsControlCharacters)
{
    // Forty-one characters, one past the forty kept whole, so the expected text keeps the first
    // forty and ends in an ellipsis in place of the '2'.
    const QString fortyOne = QString(40, QLatin1Char('1')) + QLatin1Char('2');
    // After 39 'x' characters its two halves take the 40th and 41st UTF-16 units, so a cut at
    // forty would split it; the expected text drops both halves.
    const QString face = QString::fromUcs4(U"\U0001F600");  // two halves
    const struct {
        const char* what;
        QString value;
        QString quoted;
    } cases[] = {
        {"as it is", QStringLiteral("12,5 м²"), QStringLiteral("12,5 м²")},
        {"empty", QString(), QString()},
        {"forty characters whole", QString(40, QLatin1Char('7')), QString(40, QLatin1Char('7'))},
        {"forty-one cut", fortyOne, QString(40, QLatin1Char('1')) + QStringLiteral("…")},
        {"line breaks and tabs", QStringLiteral("1\r2\n3\t4"), QStringLiteral("1␍2␊3␉4")},
        {"nul and delete", QStringLiteral("a") + QChar(0) + QStringLiteral("b\x7f"), QStringLiteral("a␀b␡")},
        {"line separators", QStringLiteral("a\u2028b\u2029c\u0085d"), QStringLiteral("a␤b␤c␤d")},
        {"other controls", QStringLiteral("a\u0090b"), QStringLiteral("a\uFFFDb")},
        {"a character of two halves at the cut", QString(39, QLatin1Char('x')) + face + QLatin1Char('y'),
         QString(39, QLatin1Char('x')) + QStringLiteral("…")},
    };
    // Both sides are compared as UTF-8 std::string, which gtest can print on failure, and `what`
    // names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(QuotedValue(c.value).toStdString(), c.quoted.toStdString()) << c.what;
}

}  // namespace
