// Draws the pictures of the program folder's Bmp/ and saves them as BMP files:
//   make_pictures <output folder>
// The default logo, the order-form header, the four status lights, the system picture and
// the two plan-turn glyphs. Every file is written under a temporary name and renamed when
// complete.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

// The colours shared by the logo, the header, the system picture and the glyphs.
const QColor Navy(0, 51, 102);
const QColor Sky(0, 122, 204);
const QColor Frost(220, 238, 250);

QImage blank(int width, int height)
{
    // An RGB32 image has no alpha, and the white fill gives each BMP an opaque white background.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A six-armed snowflake centred at c with arms of length r.
void drawFlake(QPainter& p, QPointF c, double r, const QColor& colour, double width)
{
    // Saving and restoring the painter keeps the pen and the translation and rotation from
    // reaching what the caller draws next, such as the logo's text.
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.translate(c);
    // Six turns of 60° come back to the start, so the arms are evenly spaced. Each arm has two
    // side twigs starting at 0.6 r and ending at 0.85 r, 0.25 r to either side.
    for (int arm = 0; arm < 6; ++arm) {
        p.drawLine(QPointF(0, 0), QPointF(0, -r));
        p.drawLine(QPointF(0, -r * 0.6), QPointF(-r * 0.25, -r * 0.85));
        p.drawLine(QPointF(0, -r * 0.6), QPointF(r * 0.25, -r * 0.85));
        p.rotate(60);
    }
    p.restore();
}

QImage logo()
{
    QImage image = blank(125, 120);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Sky);
    // The rectangle spans x 6…119 and y 4…84, so its centre (62.5, 44) is where the flake is
    // centred. The flake's 30-unit arms stay inside it.
    p.drawRoundedRect(QRectF(6, 4, 113, 80), 14, 14);
    drawFlake(p, QPointF(62.5, 44), 30, Qt::white, 4);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(21);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Navy);
    // The name goes in the band below the rectangle, y 86…116.
    p.drawText(QRectF(0, 86, 125, 30), Qt::AlignCenter, QStringLiteral("VORMAK"));
    return image;
}

QImage orderHeader()
{
    QImage image = blank(230, 80);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Sky);
    // The circle spans 6…74 on both axes, so its centre (40, 40) matches the flake's centre.
    p.drawEllipse(QRectF(6, 6, 68, 68));
    drawFlake(p, QPointF(40, 40), 24, Qt::white, 3.5);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Navy);
    p.drawText(QRectF(82, 10, 146, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VORMAK"));
    // The same font, made smaller and not bold, is reused for the line under the name.
    font.setPixelSize(11);
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRectF(82, 44, 146, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("климатическая техника"));
    return image;
}

// A traffic light with three lamps; `lit` is 0 for none, 1 red, 2 yellow, 3 green.
QImage statusLight(int lit)
{
    QImage image = blank(32, 84);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(60, 60, 60));
    // The lamps sit at y 6, 31 and 56, each 18 tall, so the last ends at 74, inside the body's
    // 1.5…82.5.
    p.drawRoundedRect(QRectF(3.5, 1.5, 25, 81), 6, 6);
    const QColor on[3] = {QColor(230, 20, 20), QColor(250, 200, 0), QColor(20, 190, 40)};
    for (int lamp = 0; lamp < 3; ++lamp) {
        // A lit of 0, or any value outside 1…3, matches no lamp, so every lamp is drawn grey.
        const bool shining = lit == lamp + 1;
        p.setBrush(shining ? on[lamp] : QColor(110, 110, 110));
        p.setPen(QPen(shining ? on[lamp].lighter(150) : QColor(90, 90, 90), 1.5));
        p.drawEllipse(QRectF(7, 6 + lamp * 25, 18, 18));
    }
    return image;
}

// An outdoor unit feeding three indoor units through a branched pipe.
QImage systemPicture()
{
    QImage image = blank(160, 120);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Navy, 2));
    p.setBrush(Frost);
    // The outdoor unit's box ends at x 54, where the trunk starts.
    p.drawRect(QRectF(10, 30, 44, 60));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(16, 44, 32, 32));
    p.drawLine(QPointF(32, 46), QPointF(32, 74));
    p.drawLine(QPointF(18, 60), QPointF(46, 60));
    p.setPen(QPen(Sky, 3));
    p.drawLine(QPointF(54, 60), QPointF(90, 60));
    // The vertical header runs from y 20 to 100, so it reaches all three branches at y 20, 60 and
    // 100.
    p.drawLine(QPointF(90, 20), QPointF(90, 100));
    for (int unit = 0; unit < 3; ++unit) {
        const double y = 20 + unit * 40;
        p.setPen(QPen(Sky, 3));
        p.drawLine(QPointF(90, y), QPointF(110, y));
        p.setPen(QPen(Navy, 2));
        p.setBrush(Frost);
        p.drawRoundedRect(QRectF(110, y - 9, 42, 18), 4, 4);
    }
    return image;
}

// A curved arrow around the centre: counter-clockwise for undo, clockwise for redo.
QImage turnGlyph(bool clockwise)
{
    QImage image = blank(18, 18);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn clockwise; the counter-clockwise glyph is its mirror image.
    if (!clockwise) {
        // Translating by 18 and then scaling x by −1 maps x to 18 − x, which mirrors the glyph
        // about its vertical centre line.
        p.translate(18, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(Navy, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt takes angles in sixteenths of a degree. The arc starts at the top of the ellipse, point
    // (9, 4), and sweeps 240° counter-clockwise. The arrowhead below sits at that start.
    p.drawArc(QRectF(3, 4, 12, 11), 90 * 16, 240 * 16);
    QPainterPath head;
    head.moveTo(9, 0.5);
    head.lineTo(13.5, 4.5);
    head.lineTo(8.5, 7.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Navy);
    p.drawPath(head);
    return image;
}

bool save(const QDir& folder, const QString& name, const QImage& image)
{
    const QString path = folder.filePath(name);
    const QString part = path + QStringLiteral(".part");
    // Removing a leftover part file from an earlier failed run means the rename below works only
    // on this run's image.
    QFile::remove(part);
    if (!image.save(part, "BMP")) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(part));
        return false;
    }
    // The old file is removed first because QFile::rename does not overwrite an existing
    // destination.
    QFile::remove(path);
    if (!QFile::rename(part, path)) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // The application object is made before any drawing, because QPainter's text drawing with
    // QFont needs a QGuiApplication.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") makes the folder and any missing parents, and also succeeds if they already
    // exist.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_pictures: cannot make %s\n", argv[1]);
        return 1;
    }
    // Each file name is paired with the function that draws it. The lambdas fix the argument for
    // the light and glyph variants.
    const std::pair<const char*, std::function<QImage()>> pictures[] = {
        {"VORMAK.bmp", logo},
        {"vormak_z.bmp", orderHeader},
        {"svetof_.bmp", [] { return statusLight(0); }},
        {"svetof_k.bmp", [] { return statusLight(1); }},
        {"svetof_zhl.bmp", [] { return statusLight(2); }},
        {"svetof_z.bmp", [] { return statusLight(3); }},
        {"syst.bmp", systemPicture},
        {"undo_.bmp", [] { return turnGlyph(false); }},
        {"redo_.bmp", [] { return turnGlyph(true); }},
    };
    // The first failure ends the run with code 1, and files already written stay in place.
    for (const auto& [name, draw] : pictures) {
        if (!save(folder, QString::fromLatin1(name), draw()))
            return 1;
    }
    return 0;
}
