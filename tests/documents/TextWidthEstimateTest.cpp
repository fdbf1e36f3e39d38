#include "documents/TextWidthEstimate.h"

#include <gtest/gtest.h>

namespace {

// Each kind of character at its width in ems, on either side of the characters whose widths are
// worked out in advance (Latin and Cyrillic) and beyond them; bold is 8 % wider.
TEST(TextWidthEstimateTest, EachKindOfCharacterHasItsWidth)
{
    const struct {
        char16_t character;
        double ems;
    } cases[] = {
        {u'a', 0.48},  {u'M', 0.92},  {u'i', 0.31},  {u'7', 0.50},   {u' ', 0.25},   {u',', 0.27},
        {u'(', 0.33},  {u'?', 0.58},  {u'é', 0.48},  {u'Ж', 0.96},   {u'Б', 0.70},   {u'ш', 0.71},
        {u'а', 0.45},  {u'п', 0.52},  {u'ӿ', 0.52},  {u'№', 0.96},   {u'€', 0.58},   {u'Ա', 0.58},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(CharacterWidth(QChar(c.character), 10), c.ems * 10) << int(c.character);
        EXPECT_DOUBLE_EQ(CharacterWidth(QChar(c.character), 10, true), c.ems * 10 * 1.08) << int(c.character);
    }
    EXPECT_DOUBLE_EQ(TextWidth(QStringLiteral("Ж 7"), 12), (0.96 + 0.25 + 0.50) * 12);
}

}  // namespace
