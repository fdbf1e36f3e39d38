// The quick editions' project file as it is written.
#include "QuickProjectFiles.h"
#include "project/ReportTexts.h"
#include "quick/QuickProjectFileWriter.h"
#include "quick/QuickSchemeForSaving.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Decimal comma and decimal point formats: the writer formats every real with the one it is given,
// so one project can be written both ways.
const NumberFormat comma(QLatin1Char(','));
const NumberFormat point(QLatin1Char('.'));

// Reads a whole file back as raw bytes. A failed open is recorded as a failure but still returns
// an empty array, so the comparison after it fails too.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(QuickProjectFileWriter, ANewSystemIsItsFiftySevenLinesAfterTheHead)
{
    Project project;
    project.Systems.push_back(NewQuickSystem(QStringLiteral("Система1")));
    project.Systems[0].ProjectText = QStringLiteral("Дом");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.rqk"));
    QuickProjectFile::SaveInPpo(path, project, comma);
    // The expected bytes are two head lines, then the system's 57. The system block starts with
    // its marker, its encoded name, two blanks, two zeros, the conditions 24, 30 and 50, the
    // enthalpy written with a comma, and the unit-block marker with count 0. That makes 11 lines
    // before any unit.
    QByteArray expected = "#1408\r\nsystems:1\r\nsystem1\r\n" + TextFile::encode(QStringLiteral("Система1"))
                          + "\r\n\r\n\r\n0\r\n0\r\n24\r\n30\r\n50\r\n47,75\r\nblocksys,s:0\r\n";
    expected += "0\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";  // S12..S22
    // With no units the ten scheme lines are all blank; the scheme test below shows them filled
    // once units exist.
    expected += QByteArray("\r\n").repeated(10);                          // S23..S32: no scheme
    expected += "0\r\n\r\n0\r\n0\r\n0\r\n\r\n0\r\n0\r\n0\r\n";             // S33..S41
    expected += QByteArray("0\r\n").repeated(10);                         // S42..S51
    // The last six lines are two blanks, a zero, the project text, then the customer and executor
    // texts (both blank here). So the report texts are always the final three lines of a system.
    expected += "\r\n\r\n0\r\n" + TextFile::encode(QStringLiteral("Дом")) + "\r\n\r\n\r\n";
    EXPECT_EQ(fileBytes(path), expected);
    EXPECT_EQ(QuickProjectFile::ProjectLines(project, comma).size(), 2 + 57);
}

TEST(QuickProjectFileWriter, UnitLinesCarryModelPlaceAndRequiredCapacity)
{
    Project project;
    project.Systems.push_back(CompleteQuickSystem());
    const QStringList lines = QuickProjectFile::ProjectLines(project, comma);
    // Two head lines, 57 system lines, 37 lines for each of the two units, and 2 * 3 further
    // lines, a count matching the two modules of three values each.
    ASSERT_EQ(lines.size(), 2 + 57 + 2 * 37 + 2 * 3);
    // The first unit starts right after the head and the 11 system lines. Its first nine lines are
    // marker, "model;place", type, index, required capacity, total, sensible, heating and price.
    const QStringList firstUnit = lines.mid(2 + 11, 9);
    EXPECT_EQ(firstUnit, (QStringList{"block1", "PRW-28;пом. 1", "Настенный", "28", "2500", "2812,5", "2000,25",
                                      "3,25", "410,5"}));
    // The unit fixture sets Coefs[k] = (k - 10) / 8, so c0 is (0 - 10) / 8 = -1.25, written with
    // the comma format.
    EXPECT_EQ(lines[2 + 11 + 9], "-1,25");  // c0
    EXPECT_EQ(lines[2 + 11 + 37 + 1], "PRW-56");  // no place: the model alone
    // Index 8 from the start of the system block: marker 0, name 1, blanks 2 and 3, zeros 4 and 5,
    // indoor 6, outdoor 7, humidity 8.
    EXPECT_EQ(lines[2 + 8], "45");                // humidity in whole percent
}

TEST(QuickProjectFileWriter, SchemeLinesFollowTheUnitCount)
{
    const struct {
        int n;
        QStringList expected;  // S23..S32
    } cases[] = {
        {1, {"", "28;", "", "0;", "", "0;", "0;", "", "", "0;"}},
        {2, {"0;1;", "0;28;0;56;", ";;", "0;0;", "0;", "0;0;", "0;0;", "0;", "0;", "0;1;"}},
    };
    for (const auto& c : cases) {
        TSystema system = NewQuickSystem(QStringLiteral("С"));
        for (int k = 0; k < c.n; ++k) {
            system.Blocks.emplace_back();
            system.Blocks.back().Ind = 28 * (k + 1);
        }
        system.UnitCount = c.n;
        FitQuickSchemeForSaving(system);
        Project project;
        project.Systems.push_back(system);
        const QStringList lines = QuickProjectFile::ProjectLines(project, comma);
        // S23 is reached by skipping the head (2), the system lines (11), 37 lines per unit and
        // the 11 lines S12..S22. For two units, S24 lists "0;index;" per unit, so 28 and 56 appear
        // as "0;28;0;56;".
        EXPECT_EQ(lines.mid(2 + 11 + 37 * c.n + 11, 10), c.expected) << "n = " << c.n;
    }
}

TEST(QuickProjectFileWriter, MatrixCellsAreRoundedToATenthButPlainRealsAreNot)
{
    TSystema system = NewQuickSystem(QStringLiteral("С"));
    system.Blocks.resize(1);
    system.UnitCount = 1;
    FitQuickSchemeForSaving(system);
    system.HLengths[0][0] = 2.25;
    system.HLiquidDia[0][0] = 2.75;
    system.MainLength = 2.25;
    system.OutdoorPos15 = 2.75;
    Project project;
    project.Systems.push_back(system);
    const QStringList lines = QuickProjectFile::ProjectLines(project, comma);
    // First scheme line S23 for a one-unit system: 2 + 11 + 37 + 11 = 61.
    const int s23 = 2 + 11 + 37 + 11;
    // Matrix cells are written to one decimal. 2.25 and 2.75 are exact in binary; here they come
    // out as 2,2 and 2,8, so the tie goes down at 2.25 and up at 2.75.
    EXPECT_EQ(lines[s23 + 3], "2,2;");
    EXPECT_EQ(lines[s23 + 5], "2,8;");
    // S33 and S35 are plain reals: they keep both decimals, and the point format gives "2.25".
    EXPECT_EQ(lines[s23 + 10], "2,25");
    EXPECT_EQ(lines[s23 + 12], "2,75");
    EXPECT_EQ(QuickProjectFile::ProjectLines(project, point)[s23 + 10], "2.25");
}

TEST(QuickProjectFileWriter, ReportTextsGoIntoEverySystemAndLineBreaksBecomeBlanks)
{
    Project project = TwoSystemProject();
    // StoreReportTexts puts the three texts into every system. Each of CR and LF becomes one
    // blank, so "Проект\r\nдва" is written as "Проект  два" with two blanks.
    StoreReportTexts(project, {QStringLiteral("Проект\r\nдва"), QStringLiteral("Заказчик"), QStringLiteral("Я")});
    const QStringList lines = QuickProjectFile::ProjectLines(project, comma);
    const int firstEnd = 2 + 57 + 2 * 37 + 2 * 3;
    EXPECT_EQ(lines.mid(firstEnd - 3, 3), (QStringList{"Проект  два", "Заказчик", "Я"}));
    EXPECT_EQ(lines.mid(lines.size() - 3), (QStringList{"Проект  два", "Заказчик", "Я"}));
}

TEST(QuickProjectFileWriter, ASchemeThatDoesNotFitItsUnitsIsNotWritten)
{
    TSystema system = CompleteQuickSystem();
    // With one RowSlot entry for two units, ProjectLines throws std::out_of_range instead of
    // writing lines.
    system.RowSlot.pop_back();
    Project project;
    project.Systems.push_back(system);
    EXPECT_THROW(QuickProjectFile::ProjectLines(project, comma), std::out_of_range);
    // FitQuickSchemeForSaving rebuilds the cut RowSlot in unit order {0, 1}; it does not restore
    // the reversed {1, 0} that CompleteQuickSystem set.
    FitQuickSchemeForSaving(project.Systems[0]);
    EXPECT_EQ(project.Systems[0].RowSlot, (std::vector<std::int32_t>{0, 1}));
}

TEST(QuickProjectFileWriter, AFailedSaveLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.ppq"));
    // A valid save first, so there are old bytes for the failing save to leave untouched.
    QuickProjectFile::SaveInPpo(path, TwoSystemProject(), comma);
    const QByteArray before = fileBytes(path);
    Project broken = TwoSystemProject();
    broken.Systems[0].ModuleCount = 5;  // no fifth module in the record
    // A ModuleCount of 5 makes the save throw, and the file afterwards still holds the earlier
    // bytes.
    EXPECT_ANY_THROW(QuickProjectFile::SaveInPpo(path, broken, comma));
    EXPECT_EQ(fileBytes(path), before);
}

}  // namespace
