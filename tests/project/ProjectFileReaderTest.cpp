/*
 * Checks ReadProjectLines and its helpers on fixture files of every version the reader takes. It
 * checks the header mark and version, which of rooms, systems and load components each version
 * holds, and the decimal separator found against the user's. It also checks that a read project
 * writes back to the fixture's bytes, and that a damaged file raises a FileFormatError naming the
 * file and line. Each read returns a ProjectFileContents holding the header, the project, the
 * detected separator and whether the regional warning is due. A failed read gives no project, so
 * one already open keeps its values.
 */
#include "ProjectFixtures.h"
#include "project/ProjectFileError.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "platform/TextFile.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

const NumberFormat comma(QLatin1Char(','));
const NumberFormat point(QLatin1Char('.'));

QByteArray writtenBytes(const Project& project, const NumberFormat& numbers)
{
    QByteArray bytes;
    for (const QString& line : ProjectFileLines(project, ProjectFileTexts{}, numbers))
        bytes += TextFile::encode(line) + "\r\n";
    return bytes;
}

// Every version the reader takes, with what its first line tells and what it holds.
struct VersionCase {
    // Fixture file name under the fixtures.
    const char* file;
    // The first character of the file's first line, or 0 for an unmarked file.
    char16_t mark;
    int version;
    // Whether the file holds systems. Only the 1408 files do.
    bool systems;
    // Whether the file holds the rooms' load components. Only the unmarked file lacks them.
    bool loadComponents;
};

class EveryVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(EveryVersion, ReadsTheRoomsAndWhatItsVersionHolds)
{
    const VersionCase& c = GetParam();
    const ProjectFileContents contents = ReadProjectLines(ProjectFixtures::lines(QString::fromUtf8(c.file)), comma);
    EXPECT_EQ(contents.header.mark, QChar(c.mark));
    EXPECT_EQ(contents.header.version, c.version);
    // needsLoadComponents() must be true exactly when the file lacks them.
    EXPECT_EQ(contents.needsLoadComponents(), !c.loadComponents);
    // Every fixture here uses a separator the reader accepts without a warning.
    EXPECT_FALSE(contents.regionalWarningDue());
    const Project& project = contents.project;
    EXPECT_EQ(project.City.CityIndex, 12);
    ASSERT_EQ(project.Rooms.size(), 2u);
    const TRoom& room = project.Rooms[0];
    EXPECT_EQ(room.Number, 1);
    EXPECT_EQ(room.Name.text(), QStringLiteral("Офис 101; угловой"));
    EXPECT_EQ(room.RoomType, 3);
    EXPECT_EQ(room.Area, 24.5);
    EXPECT_EQ(room.LightingGain, 150.5);
    EXPECT_EQ(room.FreshAir, 60);
    EXPECT_EQ(room.Walls[0], (TWall{6.5, 2.4, QStringLiteral("З"), QLatin1Char('n'), 0, 0}));
    EXPECT_EQ(room.Walls[1], (TWall{4, 0, QStringLiteral("С"), QLatin1Char('s'), 0, 1}));
    EXPECT_EQ(room.Walls[2].Blinds, 1);
    // Files without load components leave LoadK2 at 0. The others hold -3.25.
    EXPECT_EQ(room.LoadK2, c.loadComponents ? -3.25 : 0);
    EXPECT_EQ(room.TotalGain, 2350);
    EXPECT_EQ(room.Outline1[19], (TPoint{100 + 95, -100 + 57}));
    EXPECT_EQ(room.PlanMarks6[3], (TPoint{55 + 15, -55 + 9}));
    EXPECT_EQ(room.PlanState, 1);
    EXPECT_EQ(project.Rooms[1].Name.text(), QStringLiteral("Склад"));
    // Systems come only from versions that hold them, otherwise the list is empty.
    EXPECT_EQ(project.Systems.size(), c.systems ? 2u : 0u);
}

// Six fixtures. Mark 0 and version 0 stand for a first line with no mark, whose file holds no
// systems and no load components.
INSTANTIATE_TEST_SUITE_P(ProjectFileReader, EveryVersion,
                         testing::Values(VersionCase{"current-comma.ppo", u'#', 1408, true, true},
                                         VersionCase{"current-point.ppo", u'#', 1408, true, true},
                                         VersionCase{"earlier-release.ppo", u'*', 1408, true, true},
                                         VersionCase{"version-1407.ppo", u'#', 1407, false, true},
                                         VersionCase{"version-1300.ppo", u'*', 1300, false, true},
                                         VersionCase{"unmarked.ppo", 0, 0, false, false}));

TEST(ProjectFileReader, ReadsTheSystemsOfTheCurrentVersion)
{
    const Project project = ReadProjectLines(ProjectFixtures::lines(QStringLiteral("current-comma.ppo")), comma).project;
    ASSERT_EQ(project.Systems.size(), 2u);
    const TSystema& system = project.Systems[0];
    EXPECT_EQ(system.Name.text(), QStringLiteral("Система 1"));
    ASSERT_EQ(system.Slots.size(), 1u);
    ASSERT_EQ(system.Slots[0].Blocks.size(), 2u);
    EXPECT_EQ(system.Slots[0].Blocks[1].Ind, 28);
    EXPECT_EQ(system.Slots[0].Blocks[1].Coefs[5], 1e-6);  // to the nearest double, as the catalogue gives it
    EXPECT_EQ(system.Slots[0].VerdictText, QStringLiteral("Система кондиционирования подобрана оптимально"));
    EXPECT_EQ(system.UnitCount, 2);
    EXPECT_EQ(system.CalcEnabled, 1);
    // at() takes row then column, each counted from 0.
    EXPECT_EQ(system.Links.at(1, 0), 1);
    EXPECT_EQ(system.Cells.at(1, 1), 28);
    EXPECT_EQ(system.CellNames.at(0, 0), QStringLiteral("R1"));
    EXPECT_EQ(system.HLengths.at(0, 0), 5.5);
    EXPECT_EQ(system.VGasDia.at(0, 0), 15.9);
    EXPECT_EQ(system.RowUnit, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(system.ModuleCount, 1);
    EXPECT_EQ(system.Modules[0].ModuleValue2, 19.1);
    EXPECT_EQ(system.SysPrice, 4100);
    EXPECT_EQ(system.OptCodes, QStringLiteral("2301005;2500105;4000001"));
    // The quantity list keeps the comma it was read with, since the user's format here is a comma
    // too.
    EXPECT_EQ(system.OptQuantities, QStringLiteral("1;2,5;1"));
    EXPECT_EQ(system.OptTotal, 95.5);
    EXPECT_EQ(system.ExecutorText, QStringLiteral("Иванов И; И"));
    // The second system has no units, so its Links matrix is empty.
    EXPECT_EQ(project.Systems[1].UnitCount, 0);
    EXPECT_TRUE(project.Systems[1].Links.isEmpty());
}

TEST(ProjectFileReader, EitherSeparatorReadsTheSameProjectInTheUsersSeparator)
{
    // Both fixtures are read under each user separator in turn, so four reads are compared in
    // pairs.
    for (const NumberFormat& user : {comma, point}) {
        const ProjectFileContents fromComma =
            ReadProjectLines(ProjectFixtures::lines(QStringLiteral("current-comma.ppo")), user);
        const ProjectFileContents fromPoint =
            ReadProjectLines(ProjectFixtures::lines(QStringLiteral("current-point.ppo")), user);
        EXPECT_EQ(fromComma.project.Rooms, fromPoint.project.Rooms);
        EXPECT_EQ(fromComma.project.Systems, fromPoint.project.Systems);
        // For the point fixture this is "1;2,5;1" under a comma and "1;2.5;1" under a point.
        EXPECT_EQ(fromPoint.project.Systems[0].OptQuantities, QStringLiteral("1;2") + user.decimalSeparator() + "5;1");
        EXPECT_FALSE(fromComma.regionalWarningDue() || fromPoint.regionalWarningDue());
    }
}

// A quantity list that holds both separators (put together on machines of either setting) is
// read in the user's separator, whatever the file's.
TEST(ProjectFileReader, QuantitiesWithEitherSeparatorAreReadInTheUsers)
{
    for (const char* file : {"current-comma.ppo", "current-point.ppo"})
        for (const NumberFormat& user : {comma, point}) {
            QStringList lines = ProjectFixtures::lines(QString::fromUtf8(file));
            // The quantities follow the option codes line. indexOf gives -1 when the codes are
            // missing, which makes quantities 0 and stops the test at the assertion.
            const qsizetype quantities = lines.indexOf(QStringLiteral("2301005;2500105;4000001")) + 1;
            ASSERT_GT(quantities, 0);
            // Mixes both separators in one list.
            lines[quantities] = QStringLiteral("2;1,5;0.5");
            const QChar separator = user.decimalSeparator();
            // Under a point, the expected text is "2;1.5;0.5"; under a comma, "2;1,5;0,5".
            EXPECT_EQ(ReadProjectLines(lines, user).project.Systems[0].OptQuantities,
                      QStringLiteral("2;1") + separator + QStringLiteral("5;0") + separator + QLatin1Char('5'))
                << file << " read with " << separator.toLatin1();
        }
}

TEST(ProjectFileReader, ReadThenWriteGivesTheSameBytes)
{
    // Each fixture is written back with its own separator and must give its exact bytes.
    for (const auto& [file, numbers] : {std::pair{"current-comma.ppo", comma}, {"current-point.ppo", point}}) {
        const QString name = QString::fromUtf8(file);
        const Project project = ReadProjectLines(ProjectFixtures::lines(name), numbers).project;
        EXPECT_EQ(writtenBytes(project, numbers), ProjectFixtures::bytes(name)) << file;
    }
}

TEST(ProjectFileReader, AnotherSeparatorReadsAndAsksForTheWarning)
{
    // The slash fixture is still read into the same values the comma fixture gives, and the
    // regional warning is flagged as due.
    const ProjectFileContents contents =
        ReadProjectLines(ProjectFixtures::lines(QStringLiteral("slash-separator.ppo")), comma);
    EXPECT_EQ(contents.project.Rooms[0].Area, 24.5);
    EXPECT_EQ(contents.project.Systems[0].OptQuantities, QStringLiteral("1;2,5;1"));
    EXPECT_EQ(contents.detectedSeparator, QLatin1Char('/'));
    EXPECT_TRUE(contents.regionalWarningDue());
}

TEST(ProjectFileReader, ASemicolonSeparatorIsRefused)
{
    // A semicolon is not taken as a separator: the read throws InvalidValuesError.
    EXPECT_THROW(ReadProjectLines(ProjectFixtures::lines(QStringLiteral("semicolon-separator.ppo")), comma),
                 InvalidValuesError);
}

TEST(ProjectFileReader, DetectsTheSeparatorFromTheFirstForeignCharacter)
{
    // The result is the first character that is not a digit, a leading minus or the given
    // separator. A null QChar comes back when there is none, as for "1,5" under a comma or an
    // empty text, and an exponent's 'E' counts as foreign.
    EXPECT_EQ(DetectDecimalSeparator(u"12.5", QLatin1Char(',')), QLatin1Char('.'));
    EXPECT_EQ(DetectDecimalSeparator(u"-12,5", QLatin1Char('.')), QLatin1Char(','));
    EXPECT_EQ(DetectDecimalSeparator(u"1,5", QLatin1Char(',')), QChar());
    EXPECT_EQ(DetectDecimalSeparator(u"", QLatin1Char(',')), QChar());
    EXPECT_EQ(DetectDecimalSeparator(u"1E-5", QLatin1Char(',')), QLatin1Char('E'));
}

TEST(ProjectFileReader, LongRoomNamesAreCut)
{
    QStringList lines = ProjectFixtures::lines(QStringLiteral("current-comma.ppo"));
    // Line index 5 is the first room's name. A name of 40 characters is cut to the first 30.
    lines[5] = QString(40, QLatin1Char('x'));
    const Project project = ReadProjectLines(lines, comma).project;
    EXPECT_EQ(project.Rooms[0].Name.text(), QString(30, QLatin1Char('x')));
}

// Damaged files: each gives a message naming the file and the line.
struct DamageCase {
    // line is the 1-based line number the message must name. 0 leaves the number unchecked.
    const char* what;
    std::function<void(QStringList&)> damage;
    int line;
    const char* message;
};

TEST(ProjectFileReader, DamagedFilesGiveTheirMessage)
{
    // The 0-based index of the line after the "system1" marker. Adding one to any 0-based index
    // gives its line number in a message, as in system1 + 9 becoming system1 + 10.
    const int system1 = int(ProjectFixtures::lines(QStringLiteral("current-comma.ppo")).indexOf("system1")) + 1;
    const DamageCase cases[] = {
        {"truncated", [](QStringList& l) { l = l.mid(0, 100); }, 101, "обрывается"},
        {"empty", [](QStringList& l) { l.clear(); }, 1, "обрывается"},
        {"not an integer", [](QStringList& l) { l[4] = "один"; }, 5, "«один» не является целым числом"},
        {"not a number", [](QStringList& l) { l[8] = "три метра"; }, 9, "«три метра» не является числом"},
        {"not a number in a list", [](QStringList& l) { l[27] = "1;2;x;"; }, 28, "«x» не является целым числом"},
        {"impossible room count", [](QStringList& l) { l[2] = "rooms:2000000000"; }, 3, "Недопустимое значение"},
        {"negative room count", [](QStringList& l) { l[2] = "rooms:-1"; }, 3, "Недопустимое значение"},
        {"unknown mark", [](QStringList& l) { l[0] = "!1408"; }, 1, "Неизвестная отметка"},
        {"mark without version", [](QStringList& l) { l[0] = "#"; }, 1, "Неизвестная отметка"},
        {"not a flag", [](QStringList& l) { l[15] = "S1:6,5;n;З;2,4;Да;False;"; }, 16, "True или False"},
        {"too many units",
         [system1](QStringList& l) { l[system1 + 9] = "blocksys,s:1000000"; }, system1 + 10, "Недопустимое значение"},
        {"unit count off", [](QStringList& l) { l[l.indexOf("QTO-140") + 2] = "3"; }, 0, "не совпадает"},
        {"slot names no room", [system1](QStringList& l) { l[system1 + 5] = "5"; }, system1 + 6, "не существует"},
    };
    for (const DamageCase& c : cases) {
        QStringList lines = ProjectFixtures::lines(QStringLiteral("current-comma.ppo"));
        c.damage(lines);
        try {
            // The path given here is what the message must name. Only its file name, p.ppo, is
            // checked.
            ReadProjectLines(lines, comma, QStringLiteral("/tmp/p.ppo"));
            ADD_FAILURE() << c.what << ": read";
        } catch (const FileFormatError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.message))) << c.what << ": " << error.what();
            EXPECT_TRUE(error.message().contains("p.ppo")) << c.what;
            if (c.line > 0) {
                EXPECT_TRUE(error.message().contains(QStringLiteral("(строка %1)").arg(c.line)))
                    << c.what << ": " << error.what();
            }
        }
    }
}

// A real beyond the range of a double would be read as infinite: it is refused like any other
// damage, wherever a real stands (rooms and walls read with the separator detection, system
// values, matrix cells, the options' total), and the project already open keeps what it had.
TEST(ProjectFileReader, RealsBeyondADoubleAreRefused)
{
    // good is never altered. Each case copies it and replaces a single line.
    const QStringList good = ProjectFixtures::lines(QStringLiteral("current-comma.ppo"));
    // indexSum is the line after "QTO-140", and cells lies 11 lines past it.
    const int indexSum = int(good.indexOf("QTO-140")) + 1;
    const int cells = indexSum + 11;
    // The option total is the line after the quantity list "1;2,5;1".
    const int optionTotal = int(good.indexOf("1;2,5;1")) + 1;
    const struct {
        int index;  // of the line replaced
        const char* text;
        const char* message;
    } cases[] = {
        {indexSum, "1e999", "«1e999»: число слишком велико."},
        {indexSum, "-1e999", "«-1e999»: число слишком велико."},
        {indexSum, "INF", "«INF» не является числом."},
        {indexSum, "nan", "«nan» не является числом."},
        {7, "1e999", "«1e999»: число слишком велико."},  // a room's area
        {15, "S1:1e999;n;З;2,4;False;False;", "«1e999»: число слишком велико."},
        {cells, "0;28;1e999;28;", "«0;28;1e999;28;»: число слишком велико."},
        {optionTotal, "-1e999", "«-1e999»: число слишком велико."},
    };
    // open takes a new project only when a read succeeds, so after every refused read it must
    // equal before.
    Project open = ReadProjectLines(good, comma).project;
    const Project before = open;
    for (const auto& c : cases) {
        QStringList lines = good;
        lines[c.index] = QString::fromUtf8(c.text);
        const std::string what = std::to_string(c.index) + ": " + c.text;
        try {
            open = ReadProjectLines(lines, comma, QStringLiteral("/tmp/p.ppo")).project;
            ADD_FAILURE() << what << ": read";
        } catch (const FileFormatError& error) {
            // The message ends with the value as written in the file, followed by the reason.
            // Infinite and NaN spellings are refused as not numbers, and values past a double's
            // range as too large.
            EXPECT_TRUE(error.message().endsWith(QString::fromUtf8(c.message))) << what << ": " << error.what();
            // The line number is the replaced index plus one.
            EXPECT_TRUE(error.message().contains(QStringLiteral("p.ppo\" поврежден (строка %1)").arg(c.index + 1)))
                << what << ": " << error.what();
        }
        EXPECT_EQ(open.Rooms, before.Rooms) << what;
        EXPECT_EQ(open.Systems, before.Systems) << what;
    }
}

}  // namespace
