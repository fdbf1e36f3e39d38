/*
 * Tests for the piping scheme editor. They cover finding what a press on the drawn scheme hits,
 * resetting and rebuilding joint nodes when rows turn up or move, naming each row's unit, and
 * reading, typing and storing pipe lengths against the outdoor unit's limits. Helpers build a
 * quick-edition system whose rows name their units, a layout with fixed pixel sizes, and a white
 * picture on which pipes and grid lines are drawn pixel by pixel. Most tests run ComputePipeScheme
 * through the fixture to fill the joint cells, then edit the system and compare its matrices, hits
 * or returned messages case by case.
 */
#include "PipingFixtures.h"
#include "piping/SchemeEditing.h"
#include "piping/messages.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Pure blue and pure red mark pipes for HitTestScheme. A colour with one channel off by one, the
// grid colour and black are no pipes, as OnlyPureBlueAndRedArePipes checks.
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
// Grid lines show where branch columns and rows could run; a press on them finds nothing unless a
// pipe is drawn there.
const QColor Grid(185, 209, 234);

// Branch columns at x = 160 + 100c, row mid-lines at y = 60 + 100r, row tops at 40 + 100r,
// unit boxes from 160 + 100(P + 1), 120 wide and 40 high.
SchemeLayout testLayout(int n, int shownColumns)
{
    // With these sizes, matrix column j (branch column c = j + 1) lies at x = 260 + 100j, so
    // matrix column 2 is at 460. With 3 shown columns the unit boxes span x 560 to 680, and row
    // r's box spans y 40 + 100r to 80 + 100r.
    SchemeLayout layout;
    layout.M = 40;
    layout.L = 120;
    layout.H = 40;
    layout.C = 100;
    layout.G = 60;
    layout.n = n;
    layout.P = shownColumns;
    return layout;
}

// A white picture of the layout's size on which the tests draw pipes and grid lines.
class Picture {
public:
    // Traced for n = 4 and P = 3: width 80 + 240 + 400 = 720 and height 80 + 160 + 180 = 420, so
    // every point the four-unit tests press lies inside the image.
    explicit Picture(const SchemeLayout& l)
        : image_(2 * l.M + 2 * l.L + (l.P + 1) * l.C, 2 * l.M + l.n * l.H + (l.n - 1) * l.G, QImage::Format_RGB32)
    {
        image_.fill(Qt::white);
    }

    // Both ends are inclusive, and each call returns the picture so that rows and columns can be
    // chained.
    Picture& row(int y, int x1, int x2, QColor colour = Blue)
    {
        for (int x = x1; x <= x2; ++x)
            image_.setPixelColor(x, y, colour);
        return *this;
    }

    Picture& column(int x, int y1, int y2, QColor colour = Blue)
    {
        for (int y = y1; y <= y2; ++y)
            image_.setPixelColor(x, y, colour);
        return *this;
    }

    const QImage& image() const { return image_; }

private:
    QImage image_;
};

// A quick-edition system whose rows name its units in order, so that the nodes can be reset.
TSystema unitsSystem(const std::vector<double>& indices)
{
    // Adds one block per index, named IN-i and carrying that index, and sets RowSlot to i so that
    // row i names block i; ResetSchemeNodes and UnitChoices read the rows through this list.
    TSystema s = schemeSystem(indices);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        TBlocks unit;
        unit.Mod = QStringLiteral("IN-%1").arg(i);
        unit.Ind = indices[i];
        s.Blocks.push_back(unit);
        s.RowSlot.push_back(std::int32_t(i));
    }
    return s;
}

// After a reset, the last matrix column holds each row's unit index; this collects it top to
// bottom for comparison.
std::vector<double> lastColumn(const TSystema& s)
{
    std::vector<double> column;
    for (int r = 0; r < s.Cells.rowCount(); ++r)
        column.push_back(s.Cells[r][s.Cells.columnCount() - 1]);
    return column;
}

// True when every cell left of the last column is zero, that is, when no joint node is left in the
// matrix.
bool onlyLastColumnSet(const TSystema& s)
{
    for (int r = 0; r < s.Cells.rowCount(); ++r)
        for (int j = 0; j + 1 < s.Cells.columnCount(); ++j)
            if (s.Cells[r][j] != 0)
                return false;
    return true;
}

class SchemeEditingTest : public ::testing::Test {
protected:
    // Fills the joint cells and NodeCount from the catalogue, using the state shared by the
    // fixture's tests.
    void compute(TSystema& s) { ComputePipeScheme(s, db_.catalogue(), state_); }

    PipingCatalogue db_;
    PipingState state_;
};

// ---- Hit-test ----

using Kind = SchemeHit::Kind;

struct HitCase {
    const char* what;
    QPoint at;
    Kind kind;
    // row and column are compared only for BranchPoint and UnitBox hits, so a UnitBox case keeps
    // column at -1. target and verticalPiece are compared only for Length hits.
    int row = -1;     // BranchPoint, UnitBox
    int column = -1;  // BranchPoint
    LengthTarget target{};
    bool verticalPiece = false;  // pressed on a vertical piece
};

// Each case runs under its own trace. A case expecting None checks only the kind, since a miss
// carries no target.
void expectHits(const TSystema& s, const SchemeLayout& layout, const QImage& picture, const std::vector<HitCase>& cases)
{
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SchemeHit hit = HitTestScheme(s, layout, picture, c.at);
        EXPECT_EQ(hit.kind, c.kind);
        if (hit.kind == Kind::BranchPoint || hit.kind == Kind::UnitBox) {
            EXPECT_EQ(hit.row, c.row);
            EXPECT_EQ(hit.column, c.column);
        }
        if (hit.kind == Kind::Length) {
            EXPECT_EQ(hit.target.cell, c.target.cell);
            EXPECT_EQ(hit.target.row, c.target.row);
            EXPECT_EQ(hit.target.column, c.target.column);
            EXPECT_EQ(hit.verticalPiece, c.verticalPiece);
        }
    }
}

// The main line has a single length, so its target always carries row 0 and column 0.
constexpr LengthTarget horizontal(int row, int column) { return {LengthCell::Horizontal, row, column}; }
constexpr LengthTarget vertical(int row, int column) { return {LengthCell::Vertical, row, column}; }
constexpr LengthTarget mainLine() { return {LengthCell::Main, 0, 0}; }

// Four units, every row turned up into matrix column 2: the first joint stands at (0, 2), so
// row 0 runs from the outdoor unit through the empty columns 0 and 1 as the main line.
TEST_F(SchemeEditingTest, PressesOnASchemeWhoseFirstJointIsNotInTheFirstColumn)
{
    // With the first joint at (0, 2), the presses left of x = 460 on row 0 must all open the main
    // line rather than any row-0 segment.
    TSystema s = unitsSystem({28, 36, 45, 56});
    for (int r = 1; r < 4; ++r)
        turnUpInto(s, r, 2);
    compute(s);
    ASSERT_NE(s.Cells[0][2], 0);
    ASSERT_EQ(s.Cells[3][2], 0);  // row 3 turns up without a joint

    // Rows lie at y 60, 160, 260 and 360, matrix columns 0 to 2 at x 260, 360 and 460, and the
    // unit boxes at x 560 to 680.
    const SchemeLayout layout = testLayout(4, 3);
    Picture picture(layout);
    for (int r = 1; r < 4; ++r)
        picture.row(60 + 100 * r, 260, 460, Grid);
    picture.column(260, 60, 360, Grid).column(360, 60, 360, Grid);
    // Row 0 is drawn red from the main-line stub at x = 200 to the boxes, and row 2's unit pipe is
    // also red. This shows red counts as a pipe just like blue. The only vertical pipe is at
    // matrix column 2.
    picture.row(60, 200, 560, Red).column(460, 60, 360, Blue);
    for (int r = 1; r < 4; ++r)
        picture.row(60 + 100 * r, 460, 560, r == 2 ? Red : Blue);

    // Branch points are found up to 4 pixels off, as in {263, 163} and {464, 356}, and missed 5
    // pixels off. Row 2's box covers y 240 to 280, so y = 285 falls between boxes, and the box
    // edges x = 560 and 680 miss.
    expectHits(s, layout, picture.image(),
               {
                   {"branch point", {263, 163}, Kind::BranchPoint, 1, 0},
                   {"branch point, last row and column", {464, 356}, Kind::BranchPoint, 3, 2},
                   {"5 pixels right of a branch point", {365, 260}, Kind::None},
                   {"5 pixels above a branch point", {360, 255}, Kind::None},
                   {"row 0 has no branch points", {260, 60}, Kind::None},
                   {"grid row that is no pipe", {310, 160}, Kind::None},
                   {"grid column that is no pipe", {360, 110}, Kind::None},
                   {"main line stub", {230, 62}, Kind::Length, -1, -1, mainLine()},
                   {"main line stub, 5 pixels below", {230, 65}, Kind::None},
                   {"row 0 left of the first joint, column 0", {300, 58}, Kind::Length, -1, -1, mainLine()},
                   {"row 0 left of the first joint, column 1", {410, 60}, Kind::Length, -1, -1, mainLine()},
                   {"row 0 right of the first joint", {510, 61}, Kind::Length, -1, -1, horizontal(0, 2)},
                   {"unit pipe", {510, 160}, Kind::Length, -1, -1, horizontal(1, 2)},
                   {"vertical above a joint", {461, 110}, Kind::Length, -1, -1, vertical(0, 2), true},
                   {"vertical of a row turning up without a joint", {460, 310}, Kind::Length, -1, -1,
                    horizontal(3, 2), true},
                   {"unit box", {600, 250}, Kind::UnitBox, 2},
                   {"left edge of a unit box", {560, 250}, Kind::None},
                   {"right edge of a unit box", {680, 250}, Kind::None},
                   {"between two unit boxes", {600, 285}, Kind::None},
               });
}

// Four units: rows 1 and 2 turn up into column 0, row 3 into column 1, which makes the joints
// (2, 1), (1, 0) and (0, 0). A piece opens the segment that ends at the next joint or unit.
TEST_F(SchemeEditingTest, APieceOpensTheSegmentItBelongsTo)
{
    // Only row 3 is turned here; Cells[3][1] staying zero shows that row 3 turns up without a
    // joint of its own.
    TSystema s = unitsSystem({28, 36, 45, 56});
    turnUpInto(s, 3, 1);
    compute(s);
    ASSERT_NE(s.Cells[2][1], 0);
    ASSERT_EQ(s.Cells[3][1], 0);

    const SchemeLayout layout = testLayout(4, 3);
    Picture picture(layout);
    // The drawing has row 0 from the stub, rows 1 and 2 from column 0, and row 3 from column 1.
    // Verticals run at column 0 down to row 2 and at column 1 from row 2 to row 3.
    picture.row(60, 200, 560).row(160, 260, 560).row(260, 260, 560).row(360, 360, 560);
    picture.column(260, 60, 260).column(360, 260, 360);

    // In these cases a horizontal segment is named by the column just left of where it ends, with
    // the unit counted as column 3. Row 2's piece from column 0 to joint (2, 1) is horizontal(2,
    // 0), and the piece on to its unit is horizontal(2, 2). A vertical under which no joint stands
    // belongs to the segment of the row below it.
    expectHits(s, layout, picture.image(),
               {
                   {"row 0 right of the first joint", {310, 60}, Kind::Length, -1, -1, horizontal(0, 2)},
                   {"row 0, unit pipe", {510, 60}, Kind::Length, -1, -1, horizontal(0, 2)},
                   {"piece ending at a joint", {310, 260}, Kind::Length, -1, -1, horizontal(2, 0)},
                   {"piece right of a joint", {410, 260}, Kind::Length, -1, -1, horizontal(2, 2)},
                   {"vertical above a joint", {260, 110}, Kind::Length, -1, -1, vertical(0, 0), true},
                   {"vertical of a row turning up without a joint into a joint's pipe", {260, 210}, Kind::Length,
                    -1, -1, horizontal(2, 0), true},
                   {"vertical of the row turning up without a joint", {362, 310}, Kind::Length, -1, -1,
                    horizontal(3, 2), true},
                   {"horizontal of the same row", {410, 360}, Kind::Length, -1, -1, horizontal(3, 2)},
                   {"column 1 where no pipe runs", {260, 310}, Kind::None},
               });
}

TEST(SchemeHitTest, OnlyPureBlueAndRedArePipes)
{
    // The single joint at (0, 0) gives row 1 a pipe, so the point (310, 160) on the drawn piece
    // can only differ by colour.
    TSystema s = schemeSystem({28, 36});
    s.Cells[0][0] = 64;
    const SchemeLayout layout = testLayout(2, 1);
    const struct {
        QColor colour;
        bool pipe;
    } cases[] = {{Blue, true}, {Red, true}, {QColor(0, 0, 254), false}, {QColor(255, 0, 1), false},
                 {Grid, false}, {Qt::black, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour.name().toStdString());
        Picture picture(layout);
        picture.row(160, 260, 360, c.colour);
        const SchemeHit hit = HitTestScheme(s, layout, picture.image(), {310, 160});
        EXPECT_EQ(hit.kind, c.pipe ? Kind::Length : Kind::None);
    }
}

// Nine units show seven branch columns; the eighth would stand on the unit boxes' left edge.
TEST(SchemeHitTest, ColumnsBeyondTheShownOnesHaveNoBranchPoints)
{
    // With 9 units and 7 shown columns, matrix column 6 lies at x = 860 and the boxes start at 160
    // + 100 × 8 = 960. A press at 960 is the box's left edge and misses, while 962 is inside.
    const TSystema s = schemeSystem({28, 28, 28, 28, 28, 28, 28, 28, 28});
    const SchemeLayout layout = testLayout(9, 7);
    const Picture picture(layout);
    expectHits(s, layout, picture.image(),
               {
                   {"column 7", {860, 460}, Kind::BranchPoint, 4, 6},
                   {"column 8", {960, 460}, Kind::None},
                   {"just inside the unit box", {962, 460}, Kind::UnitBox, 4},
               });
}

// One unit: no branch points, the unit box does nothing, the unit's pipe is found by its place.
TEST(SchemeHitTest, OneUnit)
{
    // With no shown column the box starts at x = 260 and covers row 0's pipe. The picture is
    // blank, so (300, 60) finds the pipe by its place alone.
    const TSystema s = schemeSystem({28});
    const SchemeLayout layout = testLayout(1, 0);
    const Picture blank(layout);
    expectHits(s, layout, blank.image(),
               {
                   {"the unit's pipe (inside the box's area)", {300, 60}, Kind::Length, -1, -1, horizontal(0, 0)},
                   {"the unit box elsewhere", {300, 50}, Kind::None},
                   {"5 pixels right of the column", {265, 60}, Kind::None},
                   {"main line", {230, 60}, Kind::Length, -1, -1, mainLine()},
               });
}

// Pictures that do not fit the scheme's matrices open no cell outside them.
TEST(SchemeHitTest, StaysInsideTheScheme)
{
    TSystema s = schemeSystem({28, 36, 45});
    // The joint values are 81 = 36 + 45 and 109 = 28 + 81, so only row 2's unit cell is left
    // empty.
    s.Cells[1][0] = 81;
    s.Cells[0][0] = 109;
    s.Cells[2][2] = 0;  // a row that names no unit
    const SchemeLayout layout = testLayout(3, 2);
    Picture picture(layout);
    picture.row(260, 260, 460).column(360, 160, 260);
    expectHits(s, layout, picture.image(),
               {
                   {"walk right to an empty unit cell", {410, 260}, Kind::Length, -1, -1, horizontal(2, 1)},
                   {"vertical where no row turns up", {360, 210}, Kind::None},
               });

    // A unit count of 4 with matrices sized for 3 rows makes the same press find nothing.
    TSystema unsized = s;
    unsized.UnitCount = 4;
    EXPECT_EQ(HitTestScheme(unsized, layout, picture.image(), {410, 260}).kind, Kind::None);
}

// ---- Nodes, links and row order ----

TEST(SchemeNodes, ResetTakesEachRowsUnitIndex)
{
    // Traced: row 0 has slot 1, unit 0, giving 45; row 1 has slot 0, unit 1, giving 36; row 2 has
    // slot 0, unit 0, giving 28. Row 3 names slot 5, which does not exist, so it gets 0. The joint
    // value 99 is cleared.
    TSystema planner = schemeSystem({1, 1, 1, 1});
    planner.Slots.resize(2);
    planner.Slots[0].Blocks.resize(2);
    planner.Slots[0].Blocks[0].Ind = 28;
    planner.Slots[0].Blocks[1].Ind = 36;
    planner.Slots[1].Blocks.resize(1);
    planner.Slots[1].Blocks[0].Ind = 45;
    planner.RowSlot = {1, 0, 0, 5};
    planner.RowUnit = {0, 1, 0, 0};
    planner.Cells[1][0] = 99;
    ResetSchemeNodes(planner);
    EXPECT_EQ(lastColumn(planner), (std::vector<double>{45, 36, 28, 0}));
    EXPECT_TRUE(onlyLastColumnSet(planner));

    // Traced: row 0 names block 2 (45), the -1 of row 1 gives 0, row 2 names block 0 (28), and row
    // 3 has no RowSlot entry, so it also gets 0.
    TSystema quick = unitsSystem({28, 36, 45, 56});
    quick.RowSlot = {2, -1, 0};
    quick.Cells[0][2] = 99;
    ResetSchemeNodes(quick);
    EXPECT_EQ(lastColumn(quick), (std::vector<double>{45, 0, 28, 0}));
    EXPECT_TRUE(onlyLastColumnSet(quick));
}

TEST_F(SchemeEditingTest, TurningARowUpMakesTheNextComputationBuildItsJoints)
{
    TSystema s = unitsSystem({28, 36, 45});
    compute(s);
    ASSERT_NE(s.Cells[1][0], 0);

    // Turning row 2 up into column 1 moves its link from column 0 to column 1. The nodes are reset
    // to the unit indices, so the joints are rebuilt only by the next computation.
    TurnRowUpInto(s, 2, 1);
    EXPECT_EQ(s.Links[2][0], 0);
    EXPECT_EQ(s.Links[2][1], 1);
    EXPECT_EQ(lastColumn(s), (std::vector<double>{28, 36, 45}));
    EXPECT_TRUE(onlyLastColumnSet(s));

    // The rebuilt joints sum the indices beneath them: (1, 1) = 36 + 45 = 81 and (0, 0) = 28 + 81
    // = 109.
    compute(s);
    EXPECT_EQ(s.NodeCount, 2);
    EXPECT_EQ(s.Cells[1][1], 81);
    EXPECT_EQ(s.Cells[0][0], 109);
}

TEST_F(SchemeEditingTest, TurningUpIsIgnoredOutsideTheLinks)
{
    TSystema s = unitsSystem({28, 36, 45});
    compute(s);
    const struct {
        int row;
        int column;
    } cases[] = {{0, 1}, {3, 0}, {-1, 0}, {1, -1}, {1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << ", " << c.column);
        TSystema t = s;
        TurnRowUpInto(t, c.row, c.column);
        EXPECT_EQ(t, s);
    }

    // A single unit has no row that can turn up, so neither call changes anything.
    TSystema one = unitsSystem({28});
    const TSystema before = one;
    TurnRowUpInto(one, 1, 0);
    TurnRowUpInto(one, 0, 0);
    EXPECT_EQ(one, before);
}

TEST(SchemeRowOrder, MovingAUnitShiftsTheRowsBetween)
{
    const struct {
        int from;
        int to;
        std::vector<std::int32_t> order;
    } cases[] = {
        {5, 2, {0, 1, 5, 2, 3, 4}}, {2, 5, {0, 1, 3, 4, 5, 2}}, {0, 1, {1, 0, 2, 3, 4, 5}},
        {3, 3, {0, 1, 2, 3, 4, 5}}, {6, 1, {0, 1, 2, 3, 4, 5}}, {1, -1, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        TSystema s = unitsSystem({10, 11, 12, 13, 14, 15});
        // A set length and a turned-up row let the checks show that links and lengths stay with
        // their rows, while only the units and their indices move.
        s.HLengths[2][4] = 7;
        turnUpInto(s, 5, 3);
        const TMatrInt links = s.Links;
        const TMatrFloat lengths = s.HLengths;

        MoveUnitToRow(s, c.from, c.to);
        EXPECT_EQ(s.RowSlot, c.order);
        std::vector<double> indices;
        for (std::int32_t unit : c.order)
            indices.push_back(10 + unit);
        EXPECT_EQ(lastColumn(s), indices);
        EXPECT_EQ(s.Links, links);
        EXPECT_EQ(s.HLengths, lengths);
    }
}

TEST(SchemeRowOrder, ThePlannersUnitListMovesWithTheSlotList)
{
    TSystema s = schemeSystem({1, 1, 1});
    s.Slots.resize(2);
    s.Slots[0].Blocks.resize(2);
    s.Slots[1].Blocks.resize(1);
    s.RowSlot = {0, 0, 1};
    s.RowUnit = {0, 1, 0};
    // Moving row 2 to row 0 carries its slot and its unit number together: (1, 0) goes first, and
    // (0, 0) and (0, 1) follow.
    MoveUnitToRow(s, 2, 0);
    EXPECT_EQ(s.RowSlot, (std::vector<std::int32_t>{1, 0, 0}));
    EXPECT_EQ(s.RowUnit, (std::vector<std::int32_t>{0, 0, 1}));
}

TEST(SchemeRowOrder, UnitChoicesNameEachRowsUnit)
{
    Project project;
    project.Rooms.resize(2);
    project.Rooms[0].Number = 101;
    project.Rooms[1].Number = 7;

    TSystema planner = schemeSystem({1, 1, 1, 1});
    planner.Slots.resize(2);
    planner.Slots[0].Room = 1;
    planner.Slots[0].Blocks.resize(1);
    planner.Slots[0].Blocks[0].Mod = QStringLiteral("IN-20");
    planner.Slots[1].Room = 0;
    planner.Slots[1].Blocks.resize(2);
    planner.Slots[1].Blocks[0].Mod = QStringLiteral("IN-25");
    planner.Slots[1].Blocks[1].Mod = QStringLiteral("IN-32");
    // Traced: row 0 gives IN-32 of slot 1 in room 0, number 101; row 1 gives IN-20 of slot 0 in
    // room 1, number 7. Row 3 asks for unit 2 of a two-block slot and gets an empty name.
    planner.RowSlot = {1, 0, 1, 1};
    planner.RowUnit = {1, 0, 0, 2};
    project.Systems.push_back(planner);

    TSystema quick = unitsSystem({28, 36});
    quick.Blocks[0].PlaceName = QStringLiteral("Кабинет");
    quick.Blocks[1].PlaceName = QStringLiteral("Холл");
    quick.RowSlot = {1, 0};
    project.Systems.push_back(quick);

    EXPECT_EQ(UnitChoices(project, 0, EditionId::Planner),
              (QStringList{"IN-32 - помещение №101", "IN-20 - помещение №7", "IN-25 - помещение №101", ""}));
    // Both quick editions read block names and place names through RowSlot, so {1, 0} lists IN-1
    // first. A system index past the list gives an empty list.
    EXPECT_EQ(UnitChoices(project, 1, EditionId::PeloraQuick), (QStringList{"IN-1 - Холл", "IN-0 - Кабинет"}));
    EXPECT_EQ(UnitChoices(project, 1, EditionId::QtMaxQuick), (QStringList{"IN-1 - Холл", "IN-0 - Кабинет"}));
    EXPECT_TRUE(UnitChoices(project, 2, EditionId::Planner).isEmpty());
}

// ---- Lengths ----

TEST(SchemeLengths, ReadingAnEntry)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"5,5", 5.5},  {"5.5", 5.5},  {" 5,5 ", 5.5}, {"12,", 12},       {",5", 0.5},
        {"", 0},       {"   ", 0},    {" , ", 0},     {"5 ,5", 50.5},    {"99,9", 99.9},
        {"abc", {}},   {"5,5,5", {}}, {"-5", {}},     {"1e3", {}},       {"5;5", {}},
    };
    for (QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
        const NumberFormat numbers(separator);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << '"' << c.text << "\" with " << separator.toLatin1());
            EXPECT_EQ(ReadLengthEntry(QString::fromUtf8(c.text), numbers), c.value);
        }
    }
}

// A length panel takes one whole digit more than it holds (so that a length too long shows and is
// refused on entry, never cut), then one separator (a separator key of either keyboard layout)
// and one decimal digit: the keys typed one after the other, the refused ones dropped.
TEST(SchemeLengths, KeysOfAnEntry)
{
    const struct {
        const char16_t* keys;
        int digits;
        const char* text;
    } cases[] = {
        {u"5ю5", 2, "5,5"},  {u"12Б5", 2, "12,5"}, {u"9999", 2, "999"}, {u"99999", 3, "9999"},
        {u"1,23", 2, "1,2"}, {u"б5", 2, ",5"},     {u"5.,ю5", 2, "5,5"}, {u"a5 -e", 2, "5"},
    };
    for (const auto& c : cases) {
        const QString keys = QString::fromUtf16(c.keys);
        SCOPED_TRACE(keys.toStdString());
        QString text;
        // Each key is offered with the text typed so far. A returned character, which may be a
        // different separator, is appended; an empty result drops the key.
        for (const QChar key : keys) {
            if (const std::optional<QChar> put = LengthEntryKey(key, text, c.digits, QLatin1Char(',')))
                text += *put;
        }
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
}

// Three units, default scheme: row 2's path to the first joint is its unit pipe [2][1] and the
// vertical [0][0]; the total without the main line is every segment.
class SchemeLengthLimits : public SchemeEditingTest {
protected:
    // After this setup the total without the main line is 10 + 10 + 10 + 5 = 35, or 55 with it.
    // The limits of 999 are out of reach until a test lowers one.
    void SetUp() override
    {
        compute(s_);
        s_.MainLength = 20;
        s_.HLengths[0][1] = 10;
        s_.HLengths[1][1] = 10;
        s_.HLengths[2][1] = 10;
        s_.VLengths[0][0] = 5;
        s_.MaxTotalLength = 999;
        s_.MaxOutdoorToFar = 999;
        s_.MaxBranchToFar = 999;
    }

    TSystema s_ = unitsSystem({28, 36, 45});
    const LengthTarget unitPipe_ = horizontal(2, 1);
};

TEST_F(SchemeLengthLimits, ReachingALimitExactlyIsAllowed)
{
    // With 35 m on row 2's pipe: total 80 with the main line, 60 from the outdoor unit to row 2's
    // unit, 40 from the first joint.
    const struct {
        const char* limit;
        double TSystema::*field;
        double value;
    } cases[] = {{"total", &TSystema::MaxTotalLength, 80},
                 {"outdoor unit to farthest", &TSystema::MaxOutdoorToFar, 60},
                 {"first joint to farthest", &TSystema::MaxBranchToFar, 40}};
    // Traced: 35 on row 2's pipe gives a total of 20 + 10 + 10 + 35 + 5 = 80, 20 + 5 + 35 = 60
    // from the outdoor unit, and 5 + 35 = 40 from the first joint. Each limit is reached exactly
    // while the other two stay 999.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        TSystema s = s_;
        s.*c.field = c.value;
        EXPECT_EQ(StoreLength(s, unitPipe_, 35.1, EditionId::Planner),
                  QString::fromUtf8(PipingMessages::LengthOverLimit));
        // A refused entry leaves the stored length at its old 10 m.
        EXPECT_EQ(LengthOf(s, unitPipe_), 10);
        EXPECT_EQ(StoreLength(s, unitPipe_, 35, EditionId::Planner), std::nullopt);
        EXPECT_EQ(LengthOf(s, unitPipe_), 35);
    }
}

TEST_F(SchemeLengthLimits, EveryKindOfSegmentIsTested)
{
    // Each case raises one segment by 25, taking the total from 55 to exactly 80: the main line
    // from 20 to 45, the vertical from 5 to 30, and row 0's pipe from 10 to 35.
    s_.MaxTotalLength = 80;
    const struct {
        LengthTarget target;
        double accepted;
    } cases[] = {{mainLine(), 45}, {vertical(0, 0), 30}, {horizontal(0, 1), 35}};
    for (const auto& c : cases) {
        TSystema s = s_;
        const double old = LengthOf(s, c.target);
        EXPECT_TRUE(StoreLength(s, c.target, c.accepted + 0.1, EditionId::Planner).has_value());
        EXPECT_EQ(LengthOf(s, c.target), old);
        EXPECT_EQ(StoreLength(s, c.target, c.accepted, EditionId::Planner), std::nullopt);
        EXPECT_EQ(LengthOf(s, c.target), c.accepted);
    }
}

// A length the panel cannot hold (100 m for a segment, 1000 m for the main line) is refused with
// the limit message whatever the outdoor unit allows; the most it holds is tested as any other.
TEST_F(SchemeLengthLimits, ALengthTooLongForItsPanelIsRefused)
{
    // The outdoor limits are put far out of reach, so only the panel's own capacity refuses a
    // length.
    s_.MaxTotalLength = s_.MaxOutdoorToFar = s_.MaxBranchToFar = 1e6;
    for (const auto& [target, longest] : {std::pair{unitPipe_, 99.9}, std::pair{vertical(0, 0), 99.9},
                                          std::pair{mainLine(), 999.9}}) {
        const double old = LengthOf(s_, target);
        EXPECT_EQ(StoreLength(s_, target, longest + 0.1, EditionId::Planner),
                  QString::fromUtf8(PipingMessages::LengthOverLimit));
        EXPECT_EQ(LengthOf(s_, target), old);
        EXPECT_EQ(StoreLength(s_, target, longest, EditionId::Planner), std::nullopt);
        EXPECT_EQ(LengthOf(s_, target), longest);
    }
}

TEST_F(SchemeEditingTest, WithoutAnOutdoorUnitOnlyZeroIsAccepted)
{
    TSystema s = unitsSystem({28, 36, 45});
    compute(s);
    // With the outdoor model emptied, 0.1 is refused on each kind of segment and nothing is
    // stored, while 0 is still accepted.
    s.OutdoorModel = QString();
    for (const LengthTarget& target : {horizontal(2, 1), vertical(0, 0), mainLine()}) {
        EXPECT_EQ(StoreLength(s, target, 0.1, EditionId::Planner),
                  QStringLiteral("   Вводимая длина превышает\rдопустимую длину трубопровода"));
        EXPECT_EQ(LengthOf(s, target), 0);
        EXPECT_EQ(StoreLength(s, target, 0, EditionId::Planner), std::nullopt);
    }
}

// Over a limit already (another outdoor unit with smaller limits was chosen): shorter entries
// are kept so that the lengths can be brought back under the limit one by one; longer ones not.
TEST_F(SchemeLengthLimits, ShorterEntriesAreKeptWhileALimitIsBroken)
{
    // Row 2's path from the first joint is already 5 + 35 = 40, over the limit of 30. Still, 30
    // and then 0 are stored because each is shorter than the length it replaces.
    s_.HLengths[2][1] = 35;
    s_.MaxBranchToFar = 30;
    EXPECT_EQ(StoreLength(s_, unitPipe_, 30, EditionId::Planner), std::nullopt);
    EXPECT_EQ(LengthOf(s_, unitPipe_), 30);
    EXPECT_EQ(StoreLength(s_, unitPipe_, 0, EditionId::Planner), std::nullopt);
    EXPECT_EQ(LengthOf(s_, unitPipe_), 0);
    // After restoring 35, an entry of 35.1 would lengthen a path that is already over its limit,
    // so it is refused and 35 stays.
    s_.HLengths[2][1] = 35;
    EXPECT_TRUE(StoreLength(s_, unitPipe_, 35.1, EditionId::Planner).has_value());
    EXPECT_EQ(LengthOf(s_, unitPipe_), 35);
}

// Four units, default scheme: row 3's path is its pipe [3][2] and the verticals [1][0] and
// [0][0]; 0.1 + 32.2 + 7.7 adds up to a little more than 40 in binary.
TEST_F(SchemeEditingTest, ASumEqualToTheLimitInDecimalsIsAllowed)
{
    TSystema s = unitsSystem({28, 36, 45, 56});
    compute(s);
    s.VLengths[1][0] = 32.2;
    s.VLengths[0][0] = 7.7;
    s.MaxTotalLength = 999;
    s.MaxOutdoorToFar = 999;
    s.MaxBranchToFar = 40;
    // This guards the premise that the binary sum exceeds 40, so the accepted entry proves the
    // limit is compared in decimals.
    ASSERT_GT(0.1 + 32.2 + 7.7, 40.0);
    EXPECT_EQ(StoreLength(s, horizontal(3, 2), 0.1, EditionId::Planner), std::nullopt);
    // At 0.2 the path is 40.1 in decimals, so the limit message is returned.
    EXPECT_EQ(StoreLength(s, horizontal(3, 2), 0.2, EditionId::Planner),
              QString::fromUtf8(PipingMessages::LengthOverLimit));
}

TEST_F(SchemeLengthLimits, TheLongBranchTextGoesOnlyToTheNamedSystemTypes)
{
    const QString shortText = QString::fromUtf8(PipingMessages::LengthOverLimit);
    const QString longText = QString::fromUtf8(PipingMessages::BranchLengthOverLimit);
    const QString longPelora = QString::fromUtf8(PipingMessages::BranchLengthOverLimitPelora);
    const struct {
        EditionId edition;
        const char* type;
        bool branchOver;  // else only the total is over
        QString message;
    } cases[] = {
        {EditionId::Planner, "QT MAX IV", true, longText},
        {EditionId::QtMaxQuick, "QT MAX IV", true, longText},
        {EditionId::PeloraQuick, "PRV", true, longPelora},
        {EditionId::Planner, "QT MAX IV", false, shortText},
        {EditionId::PeloraQuick, "PRV", false, shortText},
        {EditionId::Planner, "QT MAX IV S", true, shortText},
        {EditionId::Planner, "PRV", true, shortText},
        {EditionId::PeloraQuick, "QT MAX IV", true, shortText},
        {EditionId::QtMaxQuick, "PRV 2", true, shortText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.edition) << " " << c.type << " " << c.branchOver);
        TSystema s = s_;
        s.SysType = QString::fromUtf8(c.type);
        (c.branchOver ? s.MaxBranchToFar : s.MaxTotalLength) = c.branchOver ? 40 : 80;
        // The long branch texts come only with an exact type matching its edition and only when
        // the branch is over. Longer type names, other types and other editions get the short
        // text.
        EXPECT_EQ(StoreLength(s, unitPipe_, 40, c.edition), c.message);
    }
}

TEST_F(SchemeLengthLimits, ATargetOutsideTheSchemeStoresNothing)
{
    const TSystema before = s_;
    // For this three-row scheme, each target is refused without a message, reads as 0, and leaves
    // the system equal to its copy.
    for (const LengthTarget& target : {horizontal(3, 0), horizontal(0, 2), vertical(2, 0), vertical(0, -1)}) {
        EXPECT_EQ(StoreLength(s_, target, 5, EditionId::Planner), std::nullopt);
        EXPECT_EQ(LengthOf(s_, target), 0);
    }
    EXPECT_EQ(s_, before);
}

}  // namespace
