/*
 * Tests the project records: fixed-width texts that cut on assignment, the empty selection state,
 * name matrices whose cell width follows the edition, and new pipe nodes. It also tests
 * OrientationStep, which turns a compass direction by steps round the eight directions.
 */
#include "project/Project.h"
#include "project/Selection.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(Records, FixedTextsAreCutToTheirWidth)
{
    TSystema system;
    system.Name = QStringLiteral("Система для второго этажа здания");
    // The system name keeps 20 characters, trailing space included. A room name keeps 30, and a
    // unit's place name keeps 12.
    EXPECT_EQ(system.Name.text(), QStringLiteral("Система для второго "));
    TRoom room;
    room.Name = QString(40, QLatin1Char('x'));
    EXPECT_EQ(room.Name.text().size(), 30);
    TBlocks unit;
    unit.PlaceName = QStringLiteral("Переговорная комната");
    EXPECT_EQ(unit.PlaceName.text(), QStringLiteral("Переговорная"));
}

TEST(Records, AnEmptySelectionHasNoCurrentItemAndNothingValid)
{
    const Selection selection;
    // Every index starts at -1, meaning nothing is current, and every flag starts false.
    EXPECT_EQ(selection.CurSys, -1);
    EXPECT_EQ(selection.CurSlot, -1);
    EXPECT_EQ(selection.CurBlock, -1);
    EXPECT_EQ(selection.TrNodeIndex, -1);
    EXPECT_FALSE(selection.SysSelected || selection.InfoValid || selection.SchemeDirty || selection.OptionsValid);
}

TEST(Records, CellNamesAreCutToTheEditionsWidth)
{
    TSystema planner;
    // A system built without a width uses the planner width, which cuts "(100*)" to five
    // characters. The quick width takes all six.
    TSystema quick(TMatrName::QuickWidth);
    planner.CellNames.resize(1, 1);
    quick.CellNames.resize(1, 1);
    planner.CellNames.set(0, 0, QStringLiteral("(100*)"));
    quick.CellNames.set(0, 0, QStringLiteral("(100*)"));
    EXPECT_EQ(planner.CellNames.at(0, 0), QStringLiteral("(100*"));
    EXPECT_EQ(quick.CellNames.at(0, 0), QStringLiteral("(100*)"));
}

TEST(Records, ANewPipeNodeLeadsToNoUnit)
{
    const TPipeNode node;
    // Every port row of a new node is -1, so no port refers to a unit.
    for (std::int32_t row : node.PortRow)
        EXPECT_EQ(row, -1);
}

struct OrientationCase {
    const char* from;
    int steps;
    const char* to;
};

// Lets gtest print a case as "from steps -> to" in failure messages instead of raw bytes.
void PrintTo(const OrientationCase& c, std::ostream* os)
{
    *os << c.from << " " << c.steps << " -> " << c.to;
}

class OrientationSteps : public testing::TestWithParam<OrientationCase> {};

TEST_P(OrientationSteps, WrapAroundTheEightDirections)
{
    const OrientationCase& c = GetParam();
    EXPECT_EQ(OrientationStep(QString::fromUtf8(c.from), c.steps), QString::fromUtf8(c.to));
}

// Positive steps go clockwise, З to СЗ to С. From С, -9 gives СЗ just as -1 would, so steps wrap
// modulo eight. An unknown direction such as X comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Records, OrientationSteps,
                         testing::Values(OrientationCase{"ЮЗ", 1, "З"}, OrientationCase{"З", -1, "ЮЗ"},
                                         OrientationCase{"З", 2, "С"}, OrientationCase{"С", 2, "В"},
                                         OrientationCase{"В", 2, "Ю"}, OrientationCase{"З", 1, "СЗ"},
                                         OrientationCase{"Ю", 1, "ЮЗ"}, OrientationCase{"С", -9, "СЗ"},
                                         OrientationCase{"X", 1, "X"}));

// The walls of a new room face west, north, east and south; one turn of the plan moves all
// four by one step, in either direction.
TEST(Records, TurningANewRoomsWallsMovesEachOneStep)
{
    const QStringList walls = {QStringLiteral("З"), QStringLiteral("С"), QStringLiteral("В"), QStringLiteral("Ю")};
    QStringList clockwise, anticlockwise;
    for (const QString& wall : walls) {
        clockwise << OrientationStep(wall, 1);
        anticlockwise << OrientationStep(wall, -1);
    }
    EXPECT_EQ(clockwise.join(u' '), QStringLiteral("СЗ СВ ЮВ ЮЗ"));
    EXPECT_EQ(anticlockwise.join(u' '), QStringLiteral("ЮЗ СЗ СВ ЮВ"));
}

}  // namespace
