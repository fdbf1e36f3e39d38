/*
 * Tests the input rules for the condition fields: temperature, humidity, required capacity and
 * place name. ReadConditionText first normalises typed text; it drops a leading zero and keeps at
 * most four characters. Each field's entry function then parses the normalised text against its
 * limits. The key handlers return a verdict to pass, drop or replace a key, along with whether
 * that key starts the timer.
 */
#include "quick/ConditionEntry.h"

#include <gtest/gtest.h>

namespace {

const NumberFormat comma{QLatin1Char(',')};

struct TemperatureCase {
    const char* typed;
    double lowest, highest;
    double stored;  // what the field holds afterwards (it held 26 before)
    TemperatureEntry entry;
    const char* shown;  // what the edit shows after reading, when the leading zero was dropped
};

TEST(ConditionEntry, TemperaturesAreReadFromFourCharactersWithoutLeadingZero)
{
    // 24,55 stores 24.5. 05 becomes 5, which is below 20, and is refused, while 028 becomes 28 and
    // is stored. 43 equals the top and is accepted but 43,1 is not, so the upper limit is
    // inclusive. Empty, zero and non-numeric texts are refused.
    const TemperatureCase cases[] = {
        {"24,5", 20, 28, 24.5, TemperatureEntry::Stored, nullptr},
        {"24,55", 20, 28, 24.5, TemperatureEntry::Stored, nullptr},
        {"05", 20, 28, 26, TemperatureEntry::Refused, "5"},
        {"0", 20, 28, 26, TemperatureEntry::Refused, ""},
        {"", 20, 28, 26, TemperatureEntry::Refused, nullptr},
        {"00", 20, 43, 26, TemperatureEntry::Refused, "0"},
        {"028", 20, 43, 28, TemperatureEntry::Stored, "28"},
        {"43", 20, 43, 43, TemperatureEntry::Stored, nullptr},
        {"43,1", 20, 43, 26, TemperatureEntry::Refused, nullptr},
        {"19,9", 20, 28, 26, TemperatureEntry::Refused, nullptr},
        {"2x", 20, 28, 26, TemperatureEntry::Refused, nullptr},
    };
    for (const TemperatureCase& c : cases) {
        const ConditionText read = ReadConditionText(QString::fromUtf8(c.typed), true);
        // rewritten is set only when a leading zero was dropped, and then text holds what the edit
        // must show.
        EXPECT_EQ(read.rewritten, c.shown != nullptr) << c.typed;
        if (c.shown) {
            EXPECT_EQ(read.text, QString::fromUtf8(c.shown));
        }
        // The field starts at 26, so a refused entry shows up as the field left unchanged.
        double field = 26;
        EXPECT_EQ(EnterTemperature(field, read.text, c.lowest, c.highest, comma), c.entry) << c.typed;
        EXPECT_EQ(field, c.stored) << c.typed;
    }
}

TEST(ConditionEntry, TemperatureKeysTakeOneSeparator)
{
    // A point typed where the format uses a comma is swapped for the separator. A second separator
    // and a minus sign are dropped, and backspace passes.
    EXPECT_EQ(TemperatureKey(QLatin1Char('7'), "2", QLatin1Char(',')).verdict, KeyVerdict::Pass);
    EXPECT_EQ(TemperatureKey(QLatin1Char('.'), "24", QLatin1Char(',')).verdict, KeyVerdict::InsertSeparator);
    EXPECT_EQ(TemperatureKey(QLatin1Char(','), "24,5", QLatin1Char(',')).verdict, KeyVerdict::Drop);
    EXPECT_EQ(TemperatureKey(QLatin1Char('-'), "", QLatin1Char(',')).verdict, KeyVerdict::Drop);
    EXPECT_EQ(TemperatureKey(QLatin1Char('\b'), "24", QLatin1Char(',')).verdict, KeyVerdict::Pass);
}

TEST(ConditionEntry, HumidityTakesTwoDigitsAndBackspaceAlways)
{
    // Two digits fill the field, after which further digits are dropped. Backspace passes even
    // then, and both keys start the timer.
    EXPECT_EQ(HumidityKey(QLatin1Char('5'), "4").verdict, KeyVerdict::Pass);
    EXPECT_TRUE(HumidityKey(QLatin1Char('5'), "4").startsTimer);
    EXPECT_EQ(HumidityKey(QLatin1Char('5'), "45").verdict, KeyVerdict::Drop);
    EXPECT_EQ(HumidityKey(QLatin1Char('\b'), "45").verdict, KeyVerdict::Pass);
    EXPECT_TRUE(HumidityKey(QLatin1Char('\b'), "45").startsTimer);
    EXPECT_EQ(HumidityKey(QLatin1Char(','), "4").verdict, KeyVerdict::Drop);
    EXPECT_EQ(HumidityFromText("55"), 55);
    // Empty text reads as 0 humidity.
    EXPECT_EQ(HumidityFromText(""), 0);
}

TEST(ConditionEntry, RequiredCapacityIsWholeWattsOfFourCharacters)
{
    // 12500 is cut to 1250 and 0250 loses its zero. 25,5 gives the whole 25, while empty text
    // gives no value rather than zero.
    EXPECT_EQ(RequiredCapFromText(ReadConditionText("12500", false).text), 1250);
    EXPECT_EQ(RequiredCapFromText(ReadConditionText("0250", false).text), 250);
    EXPECT_EQ(RequiredCapFromText("25,5"), 25);
    EXPECT_EQ(RequiredCapFromText(""), std::nullopt);
    // A point after 25 starts the timer. In 2,5 a separator is already there, so another one is
    // dropped, as is a letter.
    EXPECT_TRUE(RequiredCapKey(QLatin1Char('.'), "25", QLatin1Char(',')).startsTimer);
    EXPECT_EQ(RequiredCapKey(QLatin1Char('.'), "2,5", QLatin1Char(',')).verdict, KeyVerdict::Drop);
    EXPECT_EQ(RequiredCapKey(QLatin1Char('a'), "2", QLatin1Char(',')).verdict, KeyVerdict::Drop);
}

TEST(ConditionEntry, APlaceNameTakesKeysUntilItIsFull)
{
    // A place name takes keys only while enabled and not yet full. Кабинет 1234 has 12 characters
    // and takes no more, and a disabled field takes none even when empty.
    EXPECT_TRUE(PlaceNameTakesKeys(true, "Кабинет"));
    EXPECT_FALSE(PlaceNameTakesKeys(true, "Кабинет 1234"));
    EXPECT_FALSE(PlaceNameTakesKeys(false, ""));
}

}  // namespace
