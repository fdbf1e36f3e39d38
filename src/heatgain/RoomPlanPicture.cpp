#include "RoomPlanPicture.h"

#include "RoomPlan.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace {

// Text is sized as on a 96 dots-per-inch screen, the size the letter and number positions are
// laid out for; fontCorrection keeps the text in proportion on other screens.
constexpr int DotsPerMeterAt96Dpi = 3780;

// The hatch repeats every 8 pixels, aligned to the picture's origin.
constexpr int HatchSpacing = 8;

bool isBlack(QRgb pixel)
{
    return (pixel & 0x00FFFFFF) == 0;
}

bool onHatchLine(QPoint p, bool diagonal)
{
    const int along = diagonal ? p.x() + p.y() : p.y();
    return along % HatchSpacing == 0;
}

template <std::size_t N>
std::array<TPoint, N> toPixels(const std::array<TPoint, N>& planPoints)
{
    std::array<TPoint, N> pixels = planPoints;
    MapRoomPlanPoints(pixels);
    return pixels;
}

QPolygon toPolygon(std::span<const TPoint> points)
{
    QPolygon polygon;
    for (const TPoint& p : points)
        polygon << QPoint(p.x, p.y);
    return polygon;
}

void setUpPainter(QPainter& painter, int pointSize)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font;
    font.setPointSize(std::max(1, pointSize));
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
}

void writeAt(QPainter& painter, QPoint topLeft, const QString& text)
{
    const QRect room(topLeft, QSize(RoomPlanWidth, RoomPlanHeight));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

void drawCompassAndOutlines(QImage& image, const TRoom& room, int fontCorrection, const QColor& background)
{
    QPainter painter(&image);
    setUpPainter(painter, 10 - fontCorrection);
    writeAt(painter, {135, 20}, QStringLiteral("С"));
    writeAt(painter, {15, 130}, QStringLiteral("З"));
    writeAt(painter, {260, 130}, QStringLiteral("В"));
    writeAt(painter, {135, 250}, QStringLiteral("Ю"));
    painter.setBrush(background);
    painter.drawPolygon(toPolygon(toPixels(room.Outline2)));
    painter.drawPolygon(toPolygon(toPixels(room.Outline1)));
}

// The pixels 4-connected to the seed that are not black; none when the seed is outside the
// picture or black itself. Diagonal steps are not taken, so a one-pixel diagonal line holds.
std::vector<QPoint> regionAround(const QImage& image, QPoint seed)
{
    std::vector<QPoint> region;
    std::vector<bool> taken(static_cast<std::size_t>(image.width() * image.height()), false);
    const auto take = [&](QPoint p) {
        if (!image.rect().contains(p))
            return;
        const std::size_t i = static_cast<std::size_t>(p.y() * image.width() + p.x());
        if (taken[i] || isBlack(image.pixel(p)))
            return;
        taken[i] = true;
        region.push_back(p);
    };
    take(seed);
    for (std::size_t next = 0; next < region.size(); ++next) {
        const QPoint p = region[next];
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            take(p + step);
    }
    return region;
}

// Hatches the region around the seed in black; the pixels between the hatch lines keep their
// colour. The whole region is found before any pixel changes, so the lines cannot cut it up.
void hatchAround(QImage& image, QPoint seed, bool diagonal)
{
    for (const QPoint p : regionAround(image, seed)) {
        if (onHatchLine(p, diagonal))
            image.setPixel(p, qRgb(0, 0, 0));
    }
}

void writeWallNumber(QImage& image, QPoint topLeft, int wall, int fontCorrection)
{
    QPainter painter(&image);
    setUpPainter(painter, 8 - fontCorrection);
    writeAt(painter, topLeft, QString::number(wall));
}

} // namespace

QImage DrawRoomPlan(const TRoom& room, int fontCorrection, const QColor& background)
{
    QImage image(RoomPlanWidth, RoomPlanHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    image.fill(background);
    drawCompassAndOutlines(image, room, fontCorrection, background);

    // Each corner piece of the band is hatched and then numbered, one wall after the other.
    const auto seeds = toPixels(room.PlanMarks1);
    const auto numbers = toPixels(room.PlanMarks2);
    const bool diagonal = room.PlanState == 1;
    for (std::size_t k = 0; k < 4; ++k) {
        hatchAround(image, QPoint(seeds[k].x, seeds[k].y), diagonal);
        writeWallNumber(image, QPoint(numbers[k].x, numbers[k].y), static_cast<int>(k) + 1, fontCorrection);
    }
    return image;
}
