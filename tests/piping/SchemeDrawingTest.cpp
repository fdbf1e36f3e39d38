#include "PipingFixtures.h"
#include "piping/SchemeDrawing.h"
#include "piping/SchemeEditing.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QRgb Blue = qRgb(0, 0, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Grid = qRgb(191, 205, 219);

// Joint J-1 has a designation in the catalogue; J-2 has none and is shown by its code.
const QString Designations = QStringLiteral("UPDATE Opzii SET Model = 'BJ-22' WHERE Kod = '2301005';");

class SchemeDrawingTest : public ::testing::Test {
protected:
    SchemeDrawingTest() : db_(standardRules(), everySize(), Designations) {}

    // A planner project with one system of the given units, shaped by `shape` (its layout and
    // lengths) and computed.
    Project project(const std::vector<double>& indices, const std::function<void(TSystema&)>& shape = {})
    {
        Project p;
        TSystema s = schemeSystem(indices);
        giveRoomsAndUnits(p, s, indices);
        if (shape)
            shape(s);
        ComputePipeScheme(s, db_.catalogue(), state_);
        p.Systems.push_back(s);
        return p;
    }

    // The joints are named as the last computation named them: draw a project right after
    // computing it.
    SchemePicture screen(const Project& p, int scale = 1, const NumberFormat& numbers = NumberFormat())
    {
        return DrawPipeSchemeOnScreen(p, 0, state_.JointNames, scale, EditionId::Planner, numbers);
    }
    SchemePicture report(const Project& p, const NumberFormat& numbers = NumberFormat())
    {
        return DrawPipeSchemeToBitmap(db_.catalogue(), p, 0, EditionId::Planner, numbers);
    }

    PipingCatalogue db_;
    PipingState state_;
};

// Compares a picture with its reference in the pictures folder. When the reference is missing
// or differs, the picture is written beside it as <name>.new.png for a person to compare.
void expectReferencePicture(const QImage& picture, const QString& name)
{
    const QDir folder(QStringLiteral(VRF_SCHEME_PICTURES));
    const QString referencePath = folder.filePath(name + QStringLiteral(".png"));
    const QString newPath = folder.filePath(name + QStringLiteral(".new.png"));
    const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = picture.convertToFormat(QImage::Format_RGB32);
    if (!reference.isNull() && reference == drawn) {
        QFile::remove(newPath);
        return;
    }
    drawn.save(newPath);
    ADD_FAILURE() << (reference.isNull() ? "no reference picture " : "the picture differs from ")
                  << referencePath.toStdString() << "; the new picture is " << newPath.toStdString();
}

// The lengths of the reference systems: some entered, some still 0.
void threeUnitLengths(TSystema& s)
{
    s.VLengths[0][0] = 2;
    s.HLengths[0][1] = 3.5;
    s.HLengths[1][1] = 4.25;
    s.MainLength = 10;
}

void eightUnitLengths(TSystema& s)
{
    s.MainLength = 22.5;
    s.HLengths[0][6] = 3;
    s.HLengths[4][6] = 6;
    s.HLengths[7][6] = 12;
    s.VLengths[0][0] = 4;
    s.VLengths[5][0] = 2.5;
}

// Rows turned up into several columns: joints pointing up where two rows share a column, rising
// pipes that pass rows ending further right.
void eightUnitLayout(TSystema& s)
{
    turnUpInto(s, 2, 1);
    turnUpInto(s, 3, 1);
    turnUpInto(s, 4, 3);
    turnUpInto(s, 5, 3);
    turnUpInto(s, 7, 5);
    s.MainLength = 22.5;
    s.HLengths[0][6] = 3;
    s.HLengths[4][6] = 6;
    s.HLengths[7][6] = 12;
    s.VLengths[0][0] = 4;
}

void twentyUnitLengths(TSystema& s)
{
    for (int r = 0; r < 20; r += 3)
        s.HLengths[r][18] = 2 + r;
    for (int r = 0; r < 19; r += 4)
        s.VLengths[r][0] = 1.5;
    s.MainLength = 30;
}

// A combined outdoor unit of three modules of a series with two connecting lines.
void combinedOutdoorUnit(TSystema& s)
{
    s.SysType = QStringLiteral("Модульная");
    s.Combined = 3;
    s.ModuleCount = 3;
    s.Modules[0] = {QStringLiteral("OUT-M1"), 12.7, 28.6};
    s.Modules[1] = {QStringLiteral("OUT-M2"), 9.5, 22.2};
    s.Modules[2] = {QStringLiteral("OUT-M3"), 9.5, 19.1};
    s.OutdoorPos18 = QStringLiteral("MJ-3");
    s.OutdoorPos19 = 15.9;
    s.OutdoorPos20 = 34.9;
    s.OutdoorPos35 = 6.35;
    s.OutdoorPos37 = 9.52;
}

// Two units and three modules, some lengths entered.
void threeModules(TSystema& s)
{
    combinedOutdoorUnit(s);
    s.HLengths[0][0] = 5;
    s.HLengths[1][0] = 7.5;
    s.MainLength = 8;
}

std::vector<double> indices(int n)
{
    std::vector<double> result;
    for (int r = 0; r < n; ++r)
        result.push_back(28 + 28 * (r % 3));
    return result;
}

// Whole pictures, compared pixel for pixel with pictures a person has looked at: the screen at
// full scale for 1, 2, 3, 8 and 20 units in the default layout, 8 units in a mixed layout and a
// combined outdoor unit, the three units also at half scale and in the report, and the combined
// outdoor unit in the report; the three units on screen and the combined unit in the report also
// with a decimal point.
TEST_F(SchemeDrawingTest, ReferencePictures)
{
    struct Case {
        const char* name;
        int units;
        std::function<void(TSystema&)> shape;
    };
    const std::vector<Case> cases{
        {"screen-1-unit", 1, [](TSystema& s) { s.HLengths[0][0] = 6; s.MainLength = 12.5; }},
        {"screen-2-units", 2, [](TSystema& s) { s.HLengths[0][0] = 5; s.MainLength = 10; }},
        {"screen-3-units", 3, threeUnitLengths},
        {"screen-8-units", 8, eightUnitLengths},
        {"screen-8-units-mixed-layout", 8, eightUnitLayout},
        {"screen-20-units", 20, twentyUnitLengths},
        {"screen-combined-3-modules", 2, threeModules},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectReferencePicture(screen(project(indices(c.units), c.shape)).image, QString::fromLatin1(c.name));
    }
    const Project three = project(indices(3), threeUnitLengths);
    expectReferencePicture(screen(three, 2).image, QStringLiteral("screen-3-units-half"));
    expectReferencePicture(report(three).image, QStringLiteral("report-3-units"));
    expectReferencePicture(report(project(indices(2), threeModules)).image,
                           QStringLiteral("report-combined-3-modules"));
    // Sizes and lengths with the user's decimal point.
    const NumberFormat point(QLatin1Char('.'));
    expectReferencePicture(screen(three, 1, point).image, QStringLiteral("screen-3-units-point"));
    expectReferencePicture(report(project(indices(2), threeModules), point).image,
                           QStringLiteral("report-combined-3-modules-point"));
}

// A redraw into the previous picture's memory leaves nothing of the old scheme behind, and a
// previous picture of another size is not used.
TEST_F(SchemeDrawingTest, RedrawingIntoThePreviousPicture)
{
    const QImage smaller = screen(project(indices(2))).image;
    QImage previous = screen(project(indices(3), [](TSystema& s) { turnUpInto(s, 2, 1); })).image;
    const Project three = project(indices(3), threeUnitLengths);
    const QImage fresh = screen(three).image;
    const NumberFormat comma;
    ASSERT_EQ(previous.size(), fresh.size());
    ASSERT_NE(previous, fresh);
    const uchar* memory = previous.constBits();
    const QImage redrawn =
        DrawPipeSchemeOnScreen(three, 0, state_.JointNames, 1, EditionId::Planner, comma, std::move(previous)).image;
    EXPECT_EQ(redrawn.constBits(), memory);
    EXPECT_EQ(redrawn, fresh);
    EXPECT_EQ(DrawPipeSchemeOnScreen(three, 0, state_.JointNames, 1, EditionId::Planner, comma, smaller).image, fresh);
}

// Each pipe piece is red while its length is 0 and blue once it is entered, on screen and in
// the report. A rising pipe without a joint at its foot is part of its row's own segment.
TEST_F(SchemeDrawingTest, PipesAreRedUntilTheirLengthIsEntered)
{
    struct Case {
        const char* piece;
        std::function<void(TSystema&)> enter;
        std::function<QPoint(const SchemeLayout&)> at;
    };
    const auto between = [](int a, int b) { return (a + b) / 2; };
    const std::vector<Case> cases{
        {"row 0 to its unit", [](TSystema& s) { s.HLengths[0][1] = 3; },
         [&](const SchemeLayout& l) { return QPoint(between(l.X(0), l.unitX()), l.y(0)); }},
        {"row 1 to its unit", [](TSystema& s) { s.HLengths[1][1] = 4; },
         [&](const SchemeLayout& l) { return QPoint(between(l.X(0), l.unitX()), l.y(1)); }},
        {"rise above the joint of row 1", [](TSystema& s) { s.VLengths[0][0] = 2; },
         [&](const SchemeLayout& l) { return QPoint(l.X(0), between(l.y(0), l.y(1))); }},
        {"rise of row 2 without a joint", [](TSystema& s) { s.HLengths[2][1] = 5; },
         [&](const SchemeLayout& l) { return QPoint(l.X(0), between(l.y(1), l.y(2))); }},
        {"main line", [](TSystema& s) { s.MainLength = 10; },
         [&](const SchemeLayout& l) { return QPoint(between(l.M + l.L + 40, l.X(0) - 7), l.y(0)); }},
    };
    for (const Case& c : cases) {
        for (bool entered : {false, true}) {
            const Project p = project(indices(3), entered ? c.enter : std::function<void(TSystema&)>());
            const SchemePicture onScreen = screen(p);
            const SchemePicture inReport = report(p);
            const QRgb expected = entered ? Blue : Red;
            EXPECT_EQ(onScreen.image.pixel(c.at(onScreen.layout)), expected) << c.piece << " on screen";
            EXPECT_EQ(inReport.image.pixel(c.at(inReport.layout)), expected) << c.piece << " in the report";
        }
    }
}

// One unit: the unit's pipe and the main line, apart by a small gap.
TEST_F(SchemeDrawingTest, OneUnitPipeAndMainLineColours)
{
    for (bool entered : {false, true}) {
        const Project p = project({28}, [entered](TSystema& s) {
            s.HLengths[0][0] = entered ? 6 : 0;
            s.MainLength = entered ? 0 : 9;
        });
        for (const SchemePicture& picture : {screen(p), report(p)}) {
            const SchemeLayout& l = picture.layout;
            const int y0 = l.y(0);
            EXPECT_EQ(picture.image.pixel(l.M + l.L + l.C + 30, y0), entered ? Blue : Red);
            EXPECT_EQ(picture.image.pixel(l.M + l.L + 60, y0), entered ? Red : Blue);
        }
    }
}

// Rows all turned up into column 2 of four units: the screen keeps the empty columns with their
// branch points; the report leaves them out and has no grid.
TEST_F(SchemeDrawingTest, GridBranchPointsOnScreenNotInTheReport)
{
    const Project p = project(indices(4), [](TSystema& s) {
        for (int r = 1; r < 4; ++r)
            turnUpInto(s, r, 2);
    });
    const SchemePicture onScreen = screen(p);
    const SchemeLayout& l = onScreen.layout;
    EXPECT_EQ(onScreen.image.width(), 2 * l.M + 2 * l.L + 4 * l.C);
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r < 4; ++r)
            EXPECT_EQ(onScreen.image.pixel(l.columnX(c), l.y(r)), Grid) << "column " << c << ", row " << r;
    EXPECT_EQ(onScreen.image.pixel(l.columnX(1), l.y(0)), Red) << "row 0 has no branch point";

    const SchemePicture inReport = report(p);
    const SchemeLayout& r = inReport.layout;
    EXPECT_EQ(r.P, 1);
    EXPECT_EQ(inReport.image.width(), 2 * r.M + 2 * r.L + 2 * r.C);
    int gridPixels = 0;
    for (int y = 0; y < inReport.image.height(); ++y)
        for (int x = 0; x < inReport.image.width(); ++x)
            gridPixels += inReport.image.pixel(x, y) == Grid;
    EXPECT_EQ(gridPixels, 0);
    // The joints now stand in the one column: the rising pipe runs there.
    EXPECT_EQ(inReport.image.pixel(r.X(0), (r.y(2) + r.y(3)) / 2), Red);
}

// The sizes and joint names are left out at half scale: taking them away changes nothing there,
// while at full scale it does. Lengths are written at both scales.
TEST_F(SchemeDrawingTest, HalfScaleWritesNoSizesNorJointNames)
{
    Project withSizes = project(indices(4), [](TSystema& s) {
        turnUpInto(s, 3, 1);
        threeUnitLengths(s);
    });
    const std::vector<QString> names = state_.JointNames;
    Project bare = withSizes;
    TSystema& s = bare.Systems[0];
    for (TMatrFloat* m : {&s.HLiquidDia, &s.HGasDia, &s.VLiquidDia, &s.VGasDia})
        m->resize(m->rowCount(), m->columnCount());
    for (TPipeNode& node : s.Nodes)
        node.PortLiquidDiam = node.PortGasDiam = {};
    const auto draw = [](const Project& p, const std::vector<QString>& jointNames, int scale) {
        return DrawPipeSchemeOnScreen(p, 0, jointNames, scale, EditionId::Planner, NumberFormat()).image;
    };
    EXPECT_TRUE(draw(withSizes, names, 2) == draw(bare, {}, 2));
    EXPECT_FALSE(draw(withSizes, names, 1) == draw(bare, names, 1));
    EXPECT_FALSE(draw(withSizes, names, 1) == draw(withSizes, {}, 1));

    Project noLengths = withSizes;
    noLengths.Systems[0].VLengths[0][0] = 0;
    EXPECT_FALSE(draw(withSizes, names, 2) == draw(noLengths, names, 2));
}

// Width by the branch columns (the screen's shown ones, the report's used ones), height by the
// rows: the units, or the modules of a combined outdoor unit when there are more of them.
TEST_F(SchemeDrawingTest, PictureSizes)
{
    struct Case {
        const char* what;
        int units;
        int modules;
        bool onScreen;
        int scale;
        int columns;  // P
        int widthWithoutColumns;
        int columnSteps;  // times C
        int height;
    };
    const Case cases[] = {
        {"one unit on screen", 1, 0, true, 1, 0, 520, 0, 120},
        {"one unit at half scale", 1, 0, true, 2, 0, 520, 0, 120},
        {"one unit in the report", 1, 0, false, 1, 0, 520, 2, 120},
        {"two units on screen", 2, 0, true, 1, 1, 320, 2, 220},
        {"two units at half scale", 2, 0, true, 2, 1, 320, 2, 170},
        {"two units in the report", 2, 0, false, 1, 1, 320, 2, 220},
        {"nine units on screen", 9, 0, true, 1, 7, 320, 8, 920},
        {"nine units in the report", 9, 0, false, 1, 1, 320, 2, 920},
        {"three modules, two units", 2, 3, true, 1, 1, 320, 2, 320},
        {"three modules, two units, half scale", 2, 3, true, 2, 1, 320, 2, 220},
        {"three modules, two units, report", 2, 3, false, 1, 1, 320, 2, 320},
        {"three modules, four units", 4, 3, true, 1, 3, 320, 4, 420},
        {"one module, one unit", 1, 1, true, 1, 0, 520, 0, 120},
    };
    for (const Case& c : cases) {
        const Project p = project(indices(c.units), [&c](TSystema& s) {
            if (c.modules > 0)
                combinedOutdoorUnit(s);
            s.Combined = c.modules;
            s.ModuleCount = c.modules;
        });
        const SchemePicture picture = c.onScreen ? screen(p, c.scale) : report(p);
        const SchemeLayout& l = picture.layout;
        EXPECT_EQ(l.P, c.columns) << c.what;
        EXPECT_EQ(picture.image.size(), QSize(c.widthWithoutColumns + c.columnSteps * l.C, c.height)) << c.what;
        EXPECT_EQ(l.unitX(), l.M + l.L + (c.columns + 1) * l.C) << c.what;
    }
}

// Nine units: every row's pipe runs from its box to the seventh column, the last one shown. A
// row turned up into the hidden eighth column rises in the seventh, clear of the unit boxes.
TEST_F(SchemeDrawingTest, NineUnitsEndInTheSeventhColumn)
{
    const SchemePicture picture = screen(project(indices(9), [](TSystema& s) { turnUpInto(s, 8, 7); }));
    const SchemeLayout& l = picture.layout;
    ASSERT_EQ(l.unitX(), l.X(7));
    for (int r = 0; r < 9; ++r)
        EXPECT_EQ(picture.image.pixel((l.X(6) + l.unitX()) / 2, l.y(r)), Red) << r;
    const int betweenLastRows = (l.y(7) + l.y(8)) / 2;
    EXPECT_EQ(picture.image.pixel(l.X(6), betweenLastRows), Red);
    EXPECT_EQ(picture.image.pixel(l.unitX(), betweenLastRows), qRgb(255, 255, 255));
}

// The joint pair texts under the modules and the connecting lines left of them, by the series:
// the ordinary series write the pair under every module but the last and have two connecting
// lines; "QT MAX III" and "QT MAX IV" (in the second quick edition "PRV") have one line, the pair
// under module 1 and the four-module pair under the third module from the last.
TEST_F(SchemeDrawingTest, ModuleJointPairsAndConnectingLinesBySeries)
{
    struct Case {
        const char* type;
        EditionId edition;
        int modules;
        std::vector<bool> pairUnder;  // module 1, 2, …
        bool twoLines;
    };
    const Case cases[] = {
        {"Модульная", EditionId::Planner, 3, {true, true, false}, true},
        {"Модульная", EditionId::Planner, 2, {false, false}, true},
        {"QT MAX III", EditionId::Planner, 4, {true, true, false, false}, false},
        {"VRF QT MAX IV", EditionId::QtMaxQuick, 3, {true, false, false}, false},
        {"PRV-2", EditionId::PeloraQuick, 3, {true, false, false}, false},
        {"QT MAX III", EditionId::PeloraQuick, 3, {true, true, false}, true},
    };
    for (const Case& c : cases) {
        Project p = project(indices(2), [&c](TSystema& s) {
            threeModules(s);
            s.SysType = QString::fromUtf8(c.type);
            s.Combined = c.modules;
            s.ModuleCount = c.modules;
            s.Modules[3] = {QStringLiteral("OUT-M4"), 9.5, 19.1};
            s.OutdoorPos38 = 12.7;
            s.OutdoorPos39 = 28.6;
        });
        const SchemePicture picture = DrawPipeSchemeToBitmap(db_.catalogue(), p, 0, c.edition, NumberFormat());
        const SchemeLayout& l = picture.layout;
        const QImage& image = picture.image;
        for (int module = 1; module <= c.modules; ++module) {
            const QRect place(l.M + l.L - 45, l.top(module - 1) + l.H + 22, 70, 7);
            bool written = false;
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    written = written || image.pixel(x, y) == qRgb(0, 0, 0);
            EXPECT_EQ(written, c.pairUnder[std::size_t(module - 1)]) << c.type << ", module " << module;
        }
        const QRgb secondLine = image.pixel(l.M - 24, (l.y(0) + l.y(1)) / 2);
        EXPECT_EQ(secondLine == qRgb(0, 0, 0), c.twoLines) << c.type;
    }
}

// The module boxes of a combined outdoor unit are as many as its catalogue row's number of
// modules (CombinedModules); a single outdoor unit (0) has none, whatever its module count.
TEST_F(SchemeDrawingTest, ModuleBoxesFollowTheCombinedModules)
{
    struct Case {
        int combined;
        int moduleCount;
        int rows;  // of two units
    };
    for (const Case c : {Case{3, 1, 3}, Case{4, 4, 4}, Case{2, 3, 2}, Case{0, 3, 2}}) {
        const Project p = project(indices(2), [&c](TSystema& s) {
            combinedOutdoorUnit(s);
            s.Combined = c.combined;
            s.ModuleCount = c.moduleCount;
        });
        for (const SchemePicture& picture : {screen(p), report(p)}) {
            const SchemeLayout& l = picture.layout;
            EXPECT_EQ(picture.image.height(), 2 * l.M + c.rows * l.H + (c.rows - 1) * l.G) << c.combined;
        }
    }
}

// The quick editions name a unit by its place, but write no second line for a single unit.
TEST_F(SchemeDrawingTest, QuickEditionsWriteThePlaceName)
{
    for (int units : {1, 2}) {
        Project p = project(indices(units));
        TSystema& s = p.Systems[0];
        s.Slots.clear();
        s.RowUnit.clear();
        for (int r = 0; r < units; ++r) {
            TBlocks unit;
            unit.Mod = QStringLiteral("VI-28");
            s.Blocks.push_back(unit);
        }
        Project named = p;
        for (TBlocks& unit : named.Systems[0].Blocks)
            unit.PlaceName = QStringLiteral("Офис");
        const auto draw = [this](const Project& project) {
            return DrawPipeSchemeOnScreen(project, 0, state_.JointNames, 1, EditionId::QtMaxQuick, NumberFormat())
                .image;
        };
        EXPECT_EQ(draw(p) == draw(named), units == 1) << units;
    }
}

// A system whose matrices do not match its unit count, whose node list is short or whose module
// count is out of range is drawn from what it has; a system without units has no picture.
TEST_F(SchemeDrawingTest, InconsistentSystemsDrawWithoutFault)
{
    struct Case {
        const char* what;
        std::function<void(TSystema&)> spoil;
        int rows;  // of the picture; 0: no picture
    };
    const std::vector<Case> cases{
        {"more units than rows in the matrices", [](TSystema& s) { s.UnitCount = 5; }, 5},
        {"fewer units than rows in the matrices", [](TSystema& s) { s.UnitCount = 2; }, 2},
        {"one unit with a larger scheme", [](TSystema& s) { s.UnitCount = 1; }, 1},
        {"never computed", [](TSystema& s) {
             for (auto* m : {&s.HLengths, &s.VLengths, &s.HLiquidDia, &s.VLiquidDia, &s.Cells})
                 m->clear();
             s.Links.clear();
             s.CellNames.clear();
         }, 3},
        {"a row that turns up nowhere", [](TSystema& s) { s.Links[2][0] = 0; }, 3},
        {"short node list", [](TSystema& s) { s.Nodes.resize(1); }, 3},
        {"node count beyond the list", [](TSystema& s) { s.NodeCount = 9; }, 3},
        {"node label beyond the list", [](TSystema& s) { s.CellNames.set(1, 0, QStringLiteral("(77*)")); }, 3},
        {"rows naming no unit", [](TSystema& s) { s.RowSlot = {7, -1}; }, 3},
        {"seven modules", [](TSystema& s) { s.Combined = 7; s.ModuleCount = 7; }, 4},
        {"no units", [](TSystema& s) { s.UnitCount = 0; }, 0},
    };
    for (const Case& c : cases) {
        Project p = project(indices(3), threeUnitLengths);
        c.spoil(p.Systems[0]);
        for (const SchemePicture& picture : {screen(p), report(p)}) {
            if (c.rows == 0) {
                EXPECT_TRUE(picture.image.isNull()) << c.what;
                continue;
            }
            const SchemeLayout& l = picture.layout;
            EXPECT_EQ(picture.image.height(), 2 * l.M + c.rows * l.H + (c.rows - 1) * l.G) << c.what;
        }
    }
    const Project p = project(indices(2));
    EXPECT_TRUE(DrawPipeSchemeOnScreen(p, 1, {}, 1, EditionId::Planner, NumberFormat()).image.isNull());
    EXPECT_TRUE(DrawPipeSchemeToBitmap(db_.catalogue(), p, -1, EditionId::Planner, NumberFormat()).image.isNull());
}

}  // namespace

// A screen scheme paints any part of itself, and gives any piece of its picture, with the very
// pixels the whole picture has there: pieces across rows, columns, labels and the dotted frame
// of a combined outdoor unit, at the picture's edges and partly outside it, at both scales; and
// a press hits there what it hits on the whole picture.
TEST_F(SchemeDrawingTest, AScreenSchemeIsDrawnInPiecesAsAWhole)
{
    const Project projects[] = {project(indices(12),
                                        [](TSystema& s) {
                                            for (int r = 0; r < 12; r += 3)
                                                s.HLengths[r][10] = 2.5 + r;
                                            s.VLengths[0][0] = 1.5;
                                            s.MainLength = 30;
                                            turnUpInto(s, 5, 3);
                                            turnUpInto(s, 6, 3);
                                        }),
                                project(indices(3), combinedOutdoorUnit)};
    for (const Project& p : projects) {
        for (int scale : {1, 2}) {
            const ScreenScheme scheme(p, 0, state_.JointNames, scale, EditionId::Planner, NumberFormat());
            const QImage whole = screen(p, scale).image;
            ASSERT_EQ(scheme.size(), whole.size());
            const SchemeLayout& l = scheme.layout();
            const QRect bounds(QPoint(0, 0), whole.size());
            const QRect pieces[] = {bounds,
                                    QRect(0, 0, 120, 90),
                                    QRect(l.X(0) - 20, l.y(1) - 30, 200, 80),
                                    QRect(whole.width() - 60, whole.height() - 70, 100, 100),
                                    QRect(-30, 100, 90, 45)};
            for (const QRect& piece : pieces) {
                SCOPED_TRACE(testing::Message() << p.Systems[0].UnitCount << " units, scale " << scale << ", piece at "
                                                << piece.x() << "," << piece.y());
                const QRect part = piece.intersected(bounds);
                EXPECT_EQ(scheme.picture(piece), whole.copy(part));
                QImage painted(part.size(), QImage::Format_RGB32);
                painted.setDotsPerMeterX(3780);
                painted.setDotsPerMeterY(3780);
                QPainter painter(&painted);
                painter.translate(-part.topLeft());
                scheme.paint(painter, part);
                painter.end();
                EXPECT_EQ(painted, whole.copy(part));
            }
            for (const QPoint at : {QPoint((l.X(0) + l.X(1)) / 2, l.y(1)), QPoint(l.X(0), (l.y(0) + l.y(1)) / 2),
                                    QPoint(l.X(0) - 20, l.y(0) + 2)}) {
                const QRect near = QRect(at - QPoint(24, 24), QSize(49, 49));
                const SchemeHit onPiece =
                    HitTestScheme(p.Systems[0], l, SchemePixels{scheme.picture(near), near.topLeft()}, at);
                const SchemeHit onWhole = HitTestScheme(p.Systems[0], l, whole, at);
                EXPECT_EQ(onWhole.kind, SchemeHit::Kind::Length);
                EXPECT_EQ(onPiece.kind, onWhole.kind);
                EXPECT_EQ(onPiece.target.row, onWhole.target.row);
                EXPECT_EQ(onPiece.target.column, onWhole.target.column);
            }
        }
    }
}

// On a device of another resolution the texts keep the pixels they have at 96 dots per inch,
// so that they fit the scheme's layout.
TEST_F(SchemeDrawingTest, AScreenSchemeKeepsItsTextSizeAtAnyResolution)
{
    const Project p = project(indices(3), threeUnitLengths);
    const ScreenScheme scheme(p, 0, state_.JointNames, 1, EditionId::Planner, NumberFormat());
    QImage painted(scheme.size(), QImage::Format_RGB32);
    painted.setDotsPerMeterX(4724);  // 120 dots per inch
    painted.setDotsPerMeterY(4724);
    QPainter painter(&painted);
    scheme.paint(painter, QRect(QPoint(0, 0), scheme.size()));
    painter.end();
    painted.setDotsPerMeterX(3780);
    painted.setDotsPerMeterY(3780);
    EXPECT_EQ(painted, screen(p).image);
}
