#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "project/ReportTexts.h"
#include "project/SchemeShapes.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const NumberFormat comma(QLatin1Char(','));

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TBlocks unit(double ind)
{
    TBlocks block;
    block.Mod = QStringLiteral("QTW-22");
    block.Tip = QStringLiteral("Настенный");
    block.Ind = ind;
    return block;
}

// A system of n units in one slot, its matrices fitted to them.
TSystema systemWithUnits(int n)
{
    TSystema system;
    system.Name = QStringLiteral("Система 1");
    system.Slots.resize(1);
    for (int k = 0; k < n; ++k)
        system.Slots[0].Blocks.push_back(unit(22.5 + k));
    system.UnitCount = n;
    system.OptCodes = QStringLiteral("2301005");
    system.OptQuantities = QStringLiteral("1");
    system.OptTotal = 12.5;
    FitSchemeMatricesForSaving(system);
    return system;
}

// The eleven matrix and row-list lines of the only system, whose one slot holds its units: they
// follow the system's head (5 lines), the slot (6 + 36 per unit + 5) and ten lines from the
// outdoor model to the outdoor price.
QStringList matrixLines(const QStringList& lines, int units)
{
    const qsizetype system = lines.indexOf(QStringLiteral("systems:1")) + 1;
    return lines.mid(system + 5 + 11 + 36 * units + 11, 11);
}

TEST(ProjectFileWriter, AnEmptyProjectIsFourLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.ppo"));
    SaveInPpo(path, Project{}, ProjectFileTexts{}, comma);
    EXPECT_EQ(fileBytes(path), QByteArray("#1408\r\n0\r\nrooms:0\r\nsystems:0\r\n"));
}

TEST(ProjectFileWriter, MatrixLinesFollowTheUnitCount)
{
    const struct {
        int n;
        QStringList expected;
    } cases[] = {
        {0, QStringList(11, QString())},
        {1, {"", "22,5;", "", "0;", "", "0;", "0;", "", "", "0;", "0;"}},
        {2, {"0;1;", "0;22,5;0;23,5;", ";;", "0;0;", "0;", "0;0;", "0;0;", "0;", "0;", "0;0;", "0;1;"}},
    };
    for (const auto& c : cases) {
        Project project;
        project.Rooms.resize(1);
        project.Systems.push_back(systemWithUnits(c.n));
        const QStringList lines = ProjectFileLines(project, ProjectFileTexts{}, comma);
        EXPECT_EQ(matrixLines(lines, c.n), c.expected) << "n = " << c.n;
    }
}

TEST(ProjectFileWriter, TakesGridNamesFromTheWindowSnapshotAndTheReportTextsStoredInEverySystem)
{
    Project project;
    project.Rooms.resize(1);
    project.Rooms[0].Name = QStringLiteral("Короткое");
    project.Systems = {systemWithUnits(0), systemWithUnits(0)};
    project.Systems[0].ProjectText = QStringLiteral("старый");
    ProjectFileTexts texts;
    texts.roomNames = {QStringLiteral("Очень длинное название помещения; с точкой с запятой")};
    StoreReportTexts(project, {QStringLiteral("Проект\r\nвторой строкой"), QStringLiteral("Заказчик"),
                               QStringLiteral("Исполнитель")});
    const QStringList lines = ProjectFileLines(project, texts, comma);
    EXPECT_EQ(lines[5], texts.roomNames[0]);  // whole, longer than a room's name
    // Both systems end with the texts typed; the line break became blanks.
    for (qsizetype end : {lines.indexOf(QStringLiteral("system2")), lines.size()}) {
        EXPECT_EQ(lines.mid(end - 3, 3),
                  QStringList({"Проект  второй строкой", "Заказчик", "Исполнитель"}));
    }
}

TEST(ProjectFileWriter, WritingTwiceGivesTheSameBytes)
{
    QTemporaryDir dir;
    Project project;
    project.City.CityIndex = 7;
    project.Rooms.resize(2);
    project.Rooms[1].Area = 1.0 / 3;
    project.Systems.push_back(systemWithUnits(3));
    const QString first = dir.filePath(QStringLiteral("a.ppo")), second = dir.filePath(QStringLiteral("b.ppo"));
    SaveInPpo(first, project, ProjectFileTexts{}, comma);
    SaveInPpo(second, project, ProjectFileTexts{}, comma);
    EXPECT_EQ(fileBytes(first), fileBytes(second));
    // A third takes the 16 digits it needs to read back as the same value.
    EXPECT_TRUE(fileBytes(first).contains("\r\n0,3333333333333333\r\n"));
}

// Saving gives the lines as the file reads back, which the change check keeps: the lines written,
// and nothing when a name held a character the file's code page lacks (it reads back as '?').
TEST(ProjectFileWriter, GivesTheLinesAsTheFileReadsBack)
{
    const struct {
        QString roomName;
        bool readsBackAsWritten;
    } cases[] = {{QStringLiteral("Офис «Север» №2"), true}, {QStringLiteral("Office 漢"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roomName.toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rooms.ppo"));
        Project project;
        project.Rooms.resize(1);
        project.Rooms[0].Name = c.roomName;
        const std::optional<QStringList> lines = SaveInPpo(path, project, ProjectFileTexts{}, comma);
        const QStringList read = TextFile::readLines(path);
        ASSERT_EQ(lines.has_value(), c.readsBackAsWritten);
        if (lines)
            EXPECT_EQ(*lines, read);
        else
            EXPECT_EQ(read, ProjectFileLines(project, ProjectFileTexts{}, comma)
                                .replaceInStrings(QStringLiteral("漢"), QStringLiteral("?")));
    }
}

// Computed values and the catalogue's coefficients come back from the file as the very same
// numbers under either separator, so that what is recomputed from them after opening is what
// was saved.
TEST(ProjectFileWriter, ValuesReadBackAsTheyWereWritten)
{
    Project project;
    project.Rooms.resize(1);
    project.Rooms[0].LoadK1 = 2.0 / 3;
    project.Rooms[0].LoadK5 = 45.30126377544085;
    project.Rooms[0].Walls[0].Length = 0.1 + 0.2;
    project.Systems.push_back(systemWithUnits(1));
    TBlocks& block = project.Systems[0].Slots[0].Blocks[0];
    block.Coefs[3] = 0.00107349;  // as the catalogue gives it: a double
    block.Coefs[4] = -0.0000556;
    block.Sensible = 2819.632745335785;
    project.Systems[0].SysPrice = 1.0 / 7;
    for (const NumberFormat& numbers : {comma, NumberFormat(QLatin1Char('.'))}) {
        const Project read = ReadProjectLines(ProjectFileLines(project, ProjectFileTexts{}, numbers), numbers).project;
        const TRoom& room = read.Rooms[0];
        EXPECT_EQ(room.LoadK1, project.Rooms[0].LoadK1);
        EXPECT_EQ(room.LoadK5, project.Rooms[0].LoadK5);
        EXPECT_EQ(room.Walls[0].Length, project.Rooms[0].Walls[0].Length);
        const TBlocks& readBlock = read.Systems[0].Slots[0].Blocks[0];
        EXPECT_EQ(readBlock.Coefs, block.Coefs);
        EXPECT_EQ(readBlock.Sensible, block.Sensible);
        EXPECT_EQ(read.Systems[0].SysPrice, project.Systems[0].SysPrice);
    }
    const QStringList lines = ProjectFileLines(project, ProjectFileTexts{}, comma);
    EXPECT_TRUE(lines.contains(QStringLiteral("0,00107349")));
    EXPECT_TRUE(lines.contains(QStringLiteral("-0,0000556")));  // not in exponent form
}

TEST(ProjectFileWriter, AFailedSaveLeavesNoFileBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing-folder/p.ppo"));
    EXPECT_THROW(SaveInPpo(path, Project{}, ProjectFileTexts{}, comma), FileError);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SchemeShapes, StaleMatricesOfAnotherSystemAreBroughtToTheirShapes)
{
    // Units were added after the matrices were last sized: the row order was emptied and the
    // matrices are smaller than three units need.
    TSystema system = systemWithUnits(1);
    system.Slots[0].Blocks.push_back(unit(28));
    system.Slots[0].Blocks.push_back(unit(36));
    system.UnitCount = 3;
    system.RowSlot.clear();
    system.RowUnit.clear();
    system.HLengths[0][0] = 7;
    FitSchemeMatricesForSaving(system);
    EXPECT_EQ(system.RowSlot, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(system.RowUnit, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(system.Cells.at(2, 2), 36);
    EXPECT_EQ(system.Links.at(2, 0), 1);
    EXPECT_EQ(system.HLengths.rowCount(), 3);
    EXPECT_EQ(system.HLengths.columnCount(), 2);
    EXPECT_EQ(system.VGasDia.rowCount(), 2);
    EXPECT_EQ(system.CellNames.columnCount(), 2);
}

TEST(SchemeShapes, FittingMatricesAreKept)
{
    TSystema system = systemWithUnits(2);
    system.HLengths[1][0] = 4.5;
    system.Links[1][0] = 0;  // a layout the user chose
    const TSystema before = system;
    FitSchemeMatricesForSaving(system);
    EXPECT_EQ(system, before);
}

}  // namespace
