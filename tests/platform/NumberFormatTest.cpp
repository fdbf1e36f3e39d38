#include "platform/NumberFormat.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

const NumberFormat comma;
const NumberFormat point(QLatin1Char('.'));

TEST(NumberFormatTest, WritesGeneralFormatWith15Digits)
{
    struct Case {
        long double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0L, "0"},
        {1, "1"},
        {-1234.5L, "-1234,5"},
        {100, "100"},
        // fixed from 0,00001 up to 15 digits before the separator
        {0.0001L, "0,0001"},
        {0.00012345L, "0,00012345"},
        {0.00001L, "0,00001"},
        {-0.000015L, "-0,000015"},
        {-0.0000556L, "-0,0000556"},
        {0.0000099999999999999999L, "0,00001"},  // rounds up to 0,00001
        {0.0000015L, "1,5E-6"},
        {-0.0000099L, "-9,9E-6"},
        {999999999999999.0L, "999999999999999"},
        {999999999999999.5L, "1E15"},  // rounds up into the next exponent
        {1e15L, "1E15"},
        {1e20L, "1E20"},
        {-2.5e16L, "-2,5E16"},
        {123456789012345678.0L, "1,23456789012346E17"},
        {1e-300L, "1E-300"},
        {1e4000L, "1E4000"},
        // rounding to 15 significant digits
        {0.1 + 0.2, "0,3"},
        {1.0L / 3, "0,333333333333333"},
        {2.0L / 3, "0,666666666666667"},
        {-2.0L / 3 * 1000, "-666,666666666667"},
        {1.0000000000000004L, "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(comma.toText(c.value), QString::fromLatin1(c.text)) << c.text;
    EXPECT_EQ(point.toText(-1.5e-6L), QStringLiteral("-1.5E-6"));
    EXPECT_EQ(point.toText(0.25L), QStringLiteral("0.25"));
}

// A value written exactly reads back as the same double: 15 digits when they are enough (the
// text is then the general one), more when the double needs them.
TEST(NumberFormatTest, ExactTextReadsBackAsTheSameDouble)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12.5, "12,5"},
        {0.00107349, "0,00107349"},
        {0.000107349, "0,000107349"},
        {0.1 + 0.2, "0,30000000000000004"},
        {45.30126377544085, "45,30126377544085"},
        {-1.0 / 3, "-0,3333333333333333"},
        {1e20, "1E20"},
        {1.5e-6, "1,5E-6"},
        {123456789012345.67, "123456789012345,67"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(comma.toExactText(c.value), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(comma.toDouble(comma.toExactText(c.value)), c.value) << c.text;
        EXPECT_EQ(point.toDouble(point.toExactText(c.value)), c.value) << c.text;
    }
    // Values of 15 digits or fewer are written as the general format writes them.
    for (double value : {0.00107349, 2819.63274533579, -0.0000556, 1e-300})
        EXPECT_EQ(comma.toExactText(value), comma.toText(value));
    EXPECT_EQ(comma.toDouble(u"1E400"), std::nullopt);
    EXPECT_EQ(comma.toDouble(u"2.5"), std::nullopt);
}

// Every text the strict reading takes gives the double the C library reads from it: signs, a
// separator at either end, halfway cases, the smallest and largest doubles, an underflow to zero.
TEST(NumberFormatTest, DoubleReadsAsTheCLibraryReads)
{
    const char* const texts[] = {
        "+1,5", "-0", "+0", "5,", ",5", " 7 ", "9007199254740993", "9007199254740995", "0,1", "-2,5E-3",
        "1,7976931348623157E308", "2,2250738585072014E-308", "4,9406564584124654E-324", "2,4703282292062328E-324",
        "1E-400", "-1E-400", "123456789012345678901234567890", "0,30000000000000004441", "1e+5", "1E-05"};
    for (const char* text : texts) {
        std::string c = text;
        std::replace(c.begin(), c.end(), ',', '.');
        const std::optional<double> read = comma.toDouble(QString::fromLatin1(text));
        ASSERT_TRUE(read.has_value()) << text;
        const double expected = std::strtod(c.c_str(), nullptr);
        EXPECT_EQ(std::memcmp(&*read, &expected, sizeof expected), 0) << text;  // the sign of zero too
    }
    EXPECT_EQ(comma.toDouble(u"-1E400"), std::nullopt);
    EXPECT_EQ(comma.toDouble(u"+"), std::nullopt);
}

// The general text of a value as the C library's printf rounds it to 15 digits, laid out by
// hand: the independent account the fast writer is held to.
std::string printfText(long double value)
{
    if (value == 0)
        return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14Le", value);
    const char* e = std::strchr(buffer, 'e');
    std::string digits;
    for (const char* c = buffer; c != e; ++c)
        if (*c >= '0' && *c <= '9')
            digits += *c;
    digits.erase(digits.find_last_not_of('0') + 1);
    const int exponent = std::atoi(e + 1);
    const int count = static_cast<int>(digits.size());
    const std::string sign = value < 0 ? "-" : "";
    if (exponent < -5 || exponent >= 15)
        return sign + digits[0] + (count > 1 ? "," + digits.substr(1) : "") + "E" + std::to_string(exponent);
    if (exponent < 0)
        return sign + "0," + std::string(-exponent - 1, '0') + digits;
    if (exponent + 1 >= count)
        return sign + digits + std::string(exponent + 1 - count, '0');
    return sign + digits.substr(0, exponent + 1) + "," + digits.substr(exponent + 1);
}

// Values around every way the 15-digit text can go wrong: whole numbers, halves, ties and near
// ties at the 15th digit, carries into the next power of ten, the ends of the double and long
// double ranges, subnormals, and random bit patterns (fixed seed).
std::vector<long double> valuesToWrite()
{
    std::vector<long double> values = {0.0L, -0.0L, 0.5L, -0.5L, 999999999999999.5L, 999999999999999.4L,
                                       100000000000000.5L, 100000000000001.5L, 9007199254740993.0L,
                                       0.1L, 0.1 + 0.2, 1.0L / 3, std::numeric_limits<double>::max(),
                                       std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                                       std::numeric_limits<long double>::max(), std::numeric_limits<long double>::min(),
                                       std::numeric_limits<long double>::denorm_min()};
    for (int k = -2000; k <= 2000; ++k)
        values.insert(values.end(), {static_cast<long double>(k), k + 0.5L, k / 8.0L, k / 100.0, k * 1e-5, k * 1e13});
    for (int k = -1076; k <= 1024; ++k)
        values.insert(values.end(), {std::ldexp(1.0L, k), std::ldexp(1.0, k), -std::ldexp(3.0, k),
                                     std::nextafter(std::ldexp(1.0, k), 0.0), 3 * std::ldexp(1.0L, 16 * k)});
    for (int e = -330; e <= 310; ++e) {
        const double power = std::pow(10.0, e);
        values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, 2 * power),
                                     std::pow(10.0L, e), 9.99999999999999e0 * power, 9.999999999999995 * power});
    }
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<long long> fifteenDigits(100000000000000, 999999999999999);
    std::uniform_int_distribution<int> exponents(-40, 40);
    for (int i = 0; i < 20000; ++i) {
        // 15 digits and a half in the 16th: a tie for the exact decimal, a near tie for the binary value
        const double tie = (fifteenDigits(random) + 0.5) * std::pow(10.0, exponents(random));
        values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 2 * tie)});
        double bits;
        const std::uint64_t pattern = random();
        std::memcpy(&bits, &pattern, sizeof bits);
        if (std::isfinite(bits))
            values.push_back(bits);
        values.push_back(std::ldexp(static_cast<long double>(random() | 1ULL << 63) * 0x1p-64L,
                                    exponents(random) * 100));
    }
    std::erase_if(values, [](long double value) { return !std::isfinite(value); });  // beyond a range
    return values;
}

TEST(NumberFormatTest, WritesEveryValueAsPrintfRoundsIt)
{
    for (long double value : valuesToWrite()) {
        const std::string expected = printfText(value);
        ASSERT_EQ(comma.toText(value).toStdString(), expected) << static_cast<double>(value);
        const double d = static_cast<double>(value);
        if (std::isfinite(d)) {
            ASSERT_EQ(comma.toDouble(comma.toExactText(d)), d) << d;
        }
    }
    EXPECT_EQ(point.toText(-0.000012345L), QStringLiteral("-0.000012345"));
}

TEST(NumberFormatTest, WritesNonFiniteValuesAsWords)
{
    EXPECT_EQ(comma.toText(std::numeric_limits<long double>::quiet_NaN()), QStringLiteral("NAN"));
    EXPECT_EQ(comma.toText(-std::numeric_limits<long double>::infinity()), QStringLiteral("-INF"));
}

TEST(NumberFormatTest, ReadsOnlyWellFormedNumbers)
{
    struct Case {
        const NumberFormat& format;
        const char* text;
        std::optional<long double> value;
    };
    const std::nullopt_t fails = std::nullopt;
    const Case cases[] = {
        {comma, "12,5", 12.5L},
        {comma, "  -1,5E+3 ", -1500.0L},
        {comma, "+7", 7.0L},
        {comma, "5,", 5.0L},
        {comma, ",5", 0.5L},
        {comma, "0,1", 0.1L},
        {comma, "2e-2", 0.02L},
        {comma, "1E-5000", 0.0L},  // too small for long double: zero
        {point, "12.5", 12.5L},
        {comma, "12.5", fails},
        {point, "12,5", fails},
        {comma, "", fails},
        {comma, "   ", fails},
        {comma, ",", fails},
        {comma, "-", fails},
        {comma, "1,2,3", fails},
        {comma, "1 000", fails},
        {comma, "1E", fails},
        {comma, "1E+", fails},
        {comma, "E5", fails},
        {comma, "--1", fails},
        {comma, "1,5x", fails},
        {comma, "0x10", fails},
        {comma, "inf", fails},
        {comma, "1E5000", fails},  // beyond long double
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format.toNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumberFormatTest, UserInputTakesCommaAndPoint)
{
    for (const NumberFormat& format : {comma, point}) {
        EXPECT_EQ(format.userToNumber(u"12.5"), 12.5L);
        EXPECT_EQ(format.userToNumber(u"12,5"), 12.5L);
        EXPECT_EQ(format.userToNumber(u"1.2,5"), std::nullopt);
        EXPECT_EQ(format.userToNumber(u""), std::nullopt);
    }
}

TEST(NumberFormatTest, RoundsHalvesToEvenAndTruncatesTowardZero)
{
    struct Case {
        long double value;
        long long rounded;
        long long truncated;
    };
    const long long max = std::numeric_limits<long long>::max();
    const long long min = std::numeric_limits<long long>::min();
    const Case cases[] = {
        {2.5L, 2, 2},
        {3.5L, 4, 3},
        {-2.5L, -2, -2},
        {-3.5L, -4, -3},
        {0.5L, 0, 0},
        {2.6L, 3, 2},
        {-2.6L, -3, -2},
        {2.4999999999L, 2, 2},
        {-0.5L, 0, 0},
        {0.49999999999999994L, 0, 0},                               // the largest double below 0.5
        {4503599627370495.5L, 4503599627370496, 4503599627370495},  // the last double with a half
        {4503599627370497.5L, 4503599627370498, 4503599627370497},  // beyond double precision
        {1e30L, max, max},
        {-1e30L, min, min},
        {std::numeric_limits<long double>::quiet_NaN(), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Round(c.value), c.rounded) << static_cast<double>(c.value);
        EXPECT_EQ(Trunc(c.value), c.truncated) << static_cast<double>(c.value);
    }
}

// Quarters and tenths (sizes in mm times ten, capacity indices) round as the processor's own
// round-to-nearest-even does.
TEST(NumberFormatTest, RoundsEveryQuarterAndTenthToTheNearestEven)
{
    for (int k = -4000; k <= 4000; ++k) {
        for (double value : {k * 0.25, k * 0.1, k * 0.1 * 10})
            ASSERT_EQ(Round(value), std::llrint(value)) << value;
    }
}

TEST(NumberFormatTest, WritesRoundedToDecimals)
{
    struct Case {
        long double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {1234.56L, 1, "1234,6"},
        {0.25L, 1, "0,2"},
        {0.75L, 1, "0,8"},
        {2.5L, 0, "2"},
        {-0.04L, 1, "0"},
        {12.0L, 1, "12"},
        {1250.0L, -2, "1200"},
        {1e4000L, 1, "1E4000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(comma.toTextRounded(c.value, c.decimals), QString::fromLatin1(c.text)) << c.text;
}

// Rounding to decimals as a number is Round(value × 10^decimals) / 10^decimals where Round can
// hold the scaled value, and goes on beyond the range of a 64-bit integer, where Round stops.
TEST(NumberFormatTest, RoundsToDecimalsWhateverTheSize)
{
    const struct {
        long double value;
        int decimals;
        long double rounded;
    } cases[] = {
        {0.25L, 1, 0.2L},        {0.75L, 1, 0.8L},        {-0.25L, 1, -0.2L},
        {1250.0L, -2, 1200.0L},  {2.5L, 0, 2.0L},         {1e30L, 1, 1e30L},
        {-1e30L, 1, -1e30L},     {1e4000L, 1, 1e4000L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundTo(c.value, c.decimals), c.rounded) << static_cast<double>(c.value);
}

}  // namespace
