/*
 * Checks CompareCatalogueText against pairs of known order. Case is ignored, Ё sits between Е and
 * Ж, and blanks come before digits, then Latin, then Cyrillic. Each pair is compared both ways, so
 * the comparison must also be antisymmetric.
 */
#include "catalogue/TextCollation.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

int sign(int value)
{
    // Reduces any comparison result to -1, 0 or 1, since only its sign is tested; for example, 7
    // gives 1 - 0 = 1.
    return (value > 0) - (value < 0);
}

TEST(TextCollation, CaseInsensitiveRussianAlphabeticalOrder)
{
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"Настенный", "НАСТЕННЫЙ", 0},
        {"QT MAX III", "qt max iii", 0},
        {"Кассетный", "настенный", -1},
        {"ель", "ёж", -1},       // Ё follows Е ...
        {"ёж", "жук", -1},       // ... and comes before Ж
        {"Ёлка", "елка", 1},
        {"яма", "Юла", 1},
        {"9", "A", -1},          // digits, then Latin, then Cyrillic
        {"Z", "а", -1},
        {" a", "a", -1},         // blanks first
        {"QT MAX", "QT MAX II", -1},
        {"", "а", -1},
    };
    for (const auto& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(sign(CompareCatalogueText(a, b)), c.order) << c.a << " / " << c.b;
        EXPECT_EQ(sign(CompareCatalogueText(b, a)), -c.order) << c.b << " / " << c.a;
    }
}

}  // namespace
