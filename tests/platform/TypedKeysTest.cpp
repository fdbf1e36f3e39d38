// The shared key filters of the fields a user types into: number fields and the fields whose
// texts go into the project file.
#include "platform/NumberKeys.h"
#include "platform/SavedText.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(NumberKeys, TheSeparatorKeysOfBothLayoutsPutTheSeparatorOnce)
{
    struct Case {
        char16_t key;
        const char16_t* text;
        bool whole;
        std::optional<char16_t> put;
    };
    const Case cases[] = {
        {u'ю', u"12", false, u','}, {u'Ю', u"12", false, u','}, {u'б', u"12", false, u','},
        {u'Б', u"12", false, u','}, {u'.', u"12", false, u','}, {u',', u"", false, u','},
        {u'ю', u"1,2", false, {}},  {u'б', u"1.2", false, {}},  {u'ю', u"12", true, {}},
        {u'Б', u"", true, {}},      {u'ж', u"1", false, {}},    {u'э', u"1", false, {}},
        {u'7', u"1,2", true, u'7'}, {u'\b', u"1", true, u'\b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(QChar(c.key)).toStdString() + " in " + QString::fromUtf16(c.text).toStdString());
        const std::optional<QChar> put = NumberFieldKey(QChar(c.key), QStringView(c.text), c.whole, QLatin1Char(','));
        EXPECT_EQ(put.has_value(), c.put.has_value());
        if (put && c.put) {
            EXPECT_EQ(*put, QChar(*c.put));
        }
    }
}

// A refused text names its first refused character, an emoji whole (not half of it).
TEST(SavedText, OnlyWhatTheCodePageHoldsIsTakenAndLineBreaksBecomeBlanks)
{
    struct Case {
        const char* text;
        std::optional<const char*> entry;
        std::optional<char32_t> refused;
    };
    const Case cases[] = {
        {"Офис № 5, ёлка «€»", "Офис № 5, ёлка «€»", {}},
        {"Зал\r\n2\nэтаж\r3", "Зал 2 этаж 3", {}},
        {"\n", " ", {}},
        {"", "", {}},
        {"Зал \xF0\x9F\x98\x80", {}, 0x1F600},  // an emoji
        {"Caf\xC3\xA9 \xF0\x9F\x98\x80", {}, 0xE9},  // é, which the code page has no byte for
        {"a\tb", {}, 0x09},
        {"a\x1A", {}, 0x1A},                  // the code page's mark for a character it lacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QString> entry = SavedTextEntry(QString::fromUtf8(c.text));
        EXPECT_EQ(entry, c.entry ? std::optional(QString::fromUtf8(*c.entry)) : std::nullopt);
        EXPECT_EQ(CharacterNotSaved(QString::fromUtf8(c.text)), c.refused);
    }
}

}  // namespace
