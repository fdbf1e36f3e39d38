/*
 * Checks the scheme drawing's geometry: how many matrix columns a unit count shows, where columns,
 * rows and unit boxes fall for given field values, what on-screen and report layouts fill in at
 * each scale, and which fonts the scheme uses. Text widths are measured against a fixed 96
 * dots-per-inch image, so the expected column widths do not depend on the screen the test runs on.
 */
#include "piping/SchemeLayout.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// A text's width as a 96 dots-per-inch picture measures it.
int widthAt96Dpi(const QFont& font, const QString& text)
{
    // A one-pixel image serves only as the paint device whose resolution QFontMetrics takes; 3780
    // dots per meter is about 96 dots per inch.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    return QFontMetrics(font, &device).horizontalAdvance(text);
}

TEST(SchemeLayoutTest, ShownColumnsByUnitCount)
{
    struct Case {
        int units;
        int columns;
    };
    // The column count follows units minus one up to 7. It stays at 7 from 8 through 32 units and
    // becomes 10 from 33 units on; a single unit shows none.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{8, 7}, Case{9, 7}, Case{32, 7}, Case{33, 10}, Case{60, 10}})
        EXPECT_EQ(ShownColumns(c.units), c.columns) << c.units;
}

TEST(SchemeLayoutTest, PositionsOfColumnsRowsAndUnitBoxes)
{
    SchemeLayout layout;
    layout.C = 100;
    layout.P = 3;
    layout.n = 4;
    struct Case {
        const char* what;
        int value;
        int expected;
    };
    // Traced with C = 100, screen column k sits at 160 + 100k and matrix column i is screen column
    // i + 1. The unit boxes take screen column P + 1, at 560. Rows lie 100 apart, each top 20
    // above its mid-line.
    const Case cases[] = {
        {"screen column 1", layout.columnX(1), 260},  {"screen column 3", layout.columnX(3), 460},
        {"matrix column 0", layout.X(0), 260},        {"matrix column 2", layout.X(2), 460},
        {"unit boxes", layout.unitX(), 560},          {"X(P) is the unit boxes", layout.X(layout.P), 560},
        {"mid-line of row 0", layout.y(0), 60},       {"mid-line of row 2", layout.y(2), 260},
        {"top of row 0", layout.top(0), 40},          {"top of row 3", layout.top(3), 340},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.what;

    layout.G = 10;  // half scale: rows 50 pixels apart
    EXPECT_EQ(layout.y(2), 160);
    EXPECT_EQ(layout.top(1), 90);
}

TEST(SchemeLayoutTest, OnScreenLayoutByScale)
{
    const int twelveMs = widthAt96Dpi(SchemeFont(), QStringLiteral(" MMMMMMMMMMMM"));
    const int eightMs = widthAt96Dpi(SchemeFont(), QStringLiteral(" MMMMMMMM"));
    // These guard that the font was measured at all and that the two widths differ, so C alone can
    // tell the two scales apart.
    ASSERT_GT(eightMs, 40);
    ASSERT_GT(twelveMs, eightMs);

    struct Case {
        int units;
        int scale;
        int C;
        int G;
        int P;
    };
    // Scale 1 gives twelve-M columns and G = 60, while scale 2 gives eight-M columns and G = 10. P
    // follows ShownColumns, so 40 units show 10 columns.
    for (const Case c : {Case{1, 1, twelveMs, 60, 0}, Case{3, 1, twelveMs, 60, 2}, Case{3, 2, eightMs, 10, 2},
                         Case{9, 2, eightMs, 10, 7}, Case{40, 1, twelveMs, 60, 10}}) {
        const SchemeLayout layout = OnScreenLayout(c.units, c.scale);
        EXPECT_EQ(layout.C, c.C) << c.units << " at " << c.scale;
        EXPECT_EQ(layout.G, c.G) << c.units << " at " << c.scale;
        EXPECT_EQ(layout.P, c.P) << c.units << " at " << c.scale;
        EXPECT_EQ(layout.n, c.units);
        EXPECT_EQ(layout.M, 40);
        EXPECT_EQ(layout.L, 120);
        EXPECT_EQ(layout.H, 40);
    }
}

// The report is always drawn at full scale, with as many columns as it uses.
TEST(SchemeLayoutTest, ReportLayoutIsFullScaleWithItsUsedColumns)
{
    // An on-screen layout at scale 2 is made first, so any of its values left behind would show up
    // in the report layout below.
    OnScreenLayout(5, 2);
    const SchemeLayout layout = ReportLayout(5, 2);
    EXPECT_EQ(layout.C, OnScreenLayout(5, 1).C);
    EXPECT_EQ(layout.G, 60);
    EXPECT_EQ(layout.P, 2);
    EXPECT_EQ(layout.n, 5);
    // With P = 2 the unit boxes follow the margins and three column widths, just as 4 widths put
    // them at 560 with P = 3 above.
    EXPECT_EQ(layout.unitX(), layout.M + layout.L + 3 * layout.C);
}

// Both fonts are DejaVu faces drawn without antialiasing; the labels stay readable.
TEST(SchemeLayoutTest, FontsAreDejaVuWithoutAntialiasing)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    for (const QFont& font : {SchemeFont(), SchemeLabelFont()}) {
        EXPECT_TRUE(QFontInfo(font).family().startsWith(QStringLiteral("DejaVu Sans"))) << font.family().toStdString();
        EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);
    }
    const int labelHeight = QFontMetrics(SchemeLabelFont(), &device).height();
    // Labels must be at least 9 pixels high at this resolution and no taller than the main scheme
    // font.
    EXPECT_GE(labelHeight, 9);
    EXPECT_LE(labelHeight, QFontMetrics(SchemeFont(), &device).height());
}

}  // namespace
