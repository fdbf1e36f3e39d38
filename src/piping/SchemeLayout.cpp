#include "SchemeLayout.h"

#include <QFontMetrics>
#include <QImage>

namespace {

// Texts are measured as on a 96 dots-per-inch picture, the resolution the scheme pictures are
// drawn at, so that a point size gives the same pixels on every machine.
constexpr int DotsPerMeterAt96Dpi = 3780;

constexpr int FullScale = 1;
constexpr int HalfScale = 2;

int textWidth(const QFont& font, const QString& text)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    device.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    return QFontMetrics(font, &device).horizontalAdvance(text);
}

// The column step: a blank and twelve Ms at full scale, a blank and eight at half scale.
int columnStep(int scale)
{
    static const int full = textWidth(SchemeFont(), QStringLiteral(" MMMMMMMMMMMM"));
    static const int half = textWidth(SchemeFont(), QStringLiteral(" MMMMMMMM"));
    return scale == HalfScale ? half : full;
}

QFont noAntialiasFont(const QString& family, int pointSize, int stretch)
{
    QFont font(family);
    font.setPointSize(pointSize);
    font.setStretch(stretch);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

int ShownColumns(int n)
{
    if (n <= 1)
        return 0;
    if (n <= 8)
        return n - 1;
    if (n <= 32)
        return 7;
    return 10;
}

QFont SchemeFont()
{
    return noAntialiasFont(QStringLiteral("DejaVu Sans"), 8, QFont::Unstretched);
}

QFont SchemeLabelFont()
{
    return noAntialiasFont(QStringLiteral("DejaVu Sans Condensed"), 8, QFont::SemiCondensed);
}

SchemeLayout OnScreenLayout(int n, int scale)
{
    SchemeLayout layout;
    layout.n = n;
    layout.P = ShownColumns(n);
    layout.C = columnStep(scale);
    layout.G = scale == HalfScale ? 10 : 60;
    return layout;
}

SchemeLayout ReportLayout(int n, int usedColumns)
{
    SchemeLayout layout;
    layout.n = n;
    layout.P = usedColumns;
    layout.C = columnStep(FullScale);
    return layout;
}
