// Reading the quick editions' project files: versions, separators, damaged files.
#include "QuickProjectFiles.h"
#include "TestPaths.h"
#include "project/ProjectFileError.h"
#include "quick/QuickProjectChangeCheck.h"
#include "quick/QuickProjectFileReader.h"
#include "quick/QuickProjectFileWriter.h"
#include "quick/QuickProjectRepairs.h"
#include "platform/TextFile.h"


#include <gtest/gtest.h>

namespace {

const NumberFormat comma(QLatin1Char(','));
const NumberFormat point(QLatin1Char('.'));

// The lines are built in memory, so each test can damage them without any file on disk.
QStringList linesOf(const Project& project, const NumberFormat& numbers)
{
    return QuickProjectFile::ProjectLines(project, numbers);
}

QString fixture(const QString& name)
{
    return TestPaths::fixture(QStringLiteral("projects/") + name);
}

TEST(QuickProjectFileReader, WhatIsWrittenReadsBackUnderEitherSeparator)
{
    const Project project = TwoSystemProject();
    // Every writer/reader pair of separators is tried, four in all.
    for (const NumberFormat* writer : {&comma, &point})
        for (const NumberFormat* reader : {&comma, &point}) {
            const QuickProjectFileContents read = QuickProjectFile::ReadLines(linesOf(project, *writer), *reader);
            Project expected = project;
            if (reader == &point)  // quantities follow the reader's separator, whichever the list held
                expected.Systems[0].OptQuantities = QStringLiteral("1;2.5");
            EXPECT_EQ(read.project.Systems, expected.Systems)
                << "written with " << writer->decimalSeparator().toLatin1() << ", read with "
                << reader->decimalSeparator().toLatin1();
            // The separator reported is always the writer's, found in the lines themselves rather
            // than taken from the reader.
            EXPECT_EQ(read.separator, writer->decimalSeparator());
            EXPECT_FALSE(read.regionalWarningDue());
            // Cells read back keep the quick editions' width.
            EXPECT_EQ(read.project.Systems[0].CellNames.width(), TMatrName::QuickWidth);
        }
}

TEST(QuickProjectFileReader, AReadProjectShowsNoChangeAgainstItsFile)
{
    const QStringList lines = linesOf(TwoSystemProject(), comma);
    Project read = QuickProjectFile::ReadLines(lines, comma).project;
    // A project just read from the lines must compare equal to them.
    EXPECT_FALSE(QuickProjectFile::ProjectDiffersFromLines(read, lines, comma));
    read.Systems[0].Blocks[1].Coefs[5] = 99;  // coefficients are not compared
    read.Systems[0].MaxLoad = 120;            // nor the load limits
    EXPECT_FALSE(QuickProjectFile::ProjectDiffersFromLines(read, lines, comma));
    // The place name is compared, so this edit is reported as a change.
    read.Systems[0].Blocks[1].PlaceName = QStringLiteral("склад");
    EXPECT_TRUE(QuickProjectFile::ProjectDiffersFromLines(read, lines, comma));
}

TEST(QuickProjectFileReader, TheFilesSeparatorIsFoundInTheConditions)
{
    // Written with a comma, read under a point: the first fraction among the conditions tells.
    const QuickProjectFileContents read = QuickProjectFile::ReadFile(fixture("quick-comma.rqk"), point);
    EXPECT_EQ(read.separator, QLatin1Char(','));
    // detectedSeparator comes from the file and systemSeparator from the reader's format. They
    // differ here, yet no warning is due because the comma is an accepted separator.
    EXPECT_EQ(read.detectedSeparator, QLatin1Char(','));
    EXPECT_EQ(read.systemSeparator, QLatin1Char('.'));
    EXPECT_FALSE(read.regionalWarningDue());
    ASSERT_EQ(read.project.Systems.size(), 1u);
    const TSystema& system = read.project.Systems[0];
    EXPECT_EQ(system.IndoorTemp, 24.5);
    // The quantities are held with the reader's point, though the file wrote them with a comma.
    EXPECT_EQ(system.OptQuantities, QStringLiteral("1;0.5"));
    EXPECT_EQ(system.OptTotal, 98.5);
    EXPECT_EQ(system.Blocks[0].Mod, QStringLiteral("QTW-22"));
    EXPECT_EQ(system.Blocks[0].PlaceName.text(), QStringLiteral("переговорная"));  // cut to 12
    EXPECT_EQ(system.Blocks[0].Total, 2250.5);
}

TEST(QuickProjectFileReader, AForeignSeparatorIsReadWithAWarning)
{
    // The values still read correctly (24.5 and "2,5" under the comma format), but the foreign
    // separator sets the regional warning.
    const QuickProjectFileContents read = QuickProjectFile::ReadFile(fixture("quick-slash.ppq"), comma);
    EXPECT_EQ(read.project.Systems[0].IndoorTemp, 24.5);
    EXPECT_EQ(read.project.Systems[0].OptQuantities, QStringLiteral("2,5"));
    EXPECT_TRUE(read.regionalWarningDue());
}

TEST(QuickProjectFileReader, WholeConditionsLeaveALaterFractionUnreadable)
{
    Project project;
    project.Systems.push_back(NewQuickSystem(QStringLiteral("С")));
    // With a whole enthalpy, the conditions give no fraction to detect the comma from, so the
    // point reader keeps its own separator until the price fails.
    project.Systems[0].IndoorAirEnthalpy = 48;
    project.Systems[0].OutdoorPrice = 7340.5;
    const QStringList lines = linesOf(project, comma);
    try {
        QuickProjectFile::ReadLines(lines, point, QStringLiteral("x.rqk"));
        // Reaching this line means the bad fraction was accepted.
        FAIL() << "read";
    } catch (const FileFormatError& error) {
        // Error lines are counted from 1, and the message quotes the offending text.
        EXPECT_TRUE(error.message().contains(QStringLiteral("(строка 24)"))) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("«7340,5»")));
    }
}

TEST(QuickProjectFileReader, ASemicolonSeparatorIsRefusedAsInvalidValues)
{
    QStringList lines = linesOf(TwoSystemProject(), comma);
    // Each comma in those six lines becomes a semicolon, and this fails as InvalidValuesError, not
    // as a format error.
    for (int k = 6; k <= 11; ++k)  // the conditions of the first system
        lines[k].replace(QLatin1Char(','), QLatin1Char(';'));
    EXPECT_THROW(QuickProjectFile::ReadLines(lines, point), InvalidValuesError);
}

TEST(QuickProjectFileReader, LongTextsAreCutToTheirFields)
{
    QStringList lines = linesOf(TwoSystemProject(), comma);
    // Each unit takes 37 lines, so s12 points past the first system's two units.
    const int units = 2 + 11, s12 = units + 2 * 37;
    lines[3] = QStringLiteral("Система с длинным именем");             // name: 20
    lines[4] = QString(30, QLatin1Char('T'));                          // type: 25
    lines[units + 1] = QStringLiteral("PRW-28;кабинет директора");    // place: 12
    lines[s12 + 1] = QStringLiteral("PRV-224S4-EXTRA-LONG");          // outdoor model: 16
    lines[s12 + 13] = QStringLiteral(";BJ-01-0123456789-X;");          // cell text: 16
    const TSystema system = QuickProjectFile::ReadLines(lines, comma).project.Systems[0];
    // The name is cut to its first 20 characters.
    EXPECT_EQ(system.Name.text(), QStringLiteral("Система с длинным им"));
    EXPECT_EQ(system.SysType.text(), QString(25, QLatin1Char('T')));
    EXPECT_EQ(system.Blocks[0].Mod, QStringLiteral("PRW-28"));
    EXPECT_EQ(system.Blocks[0].PlaceName.text(), QStringLiteral("кабинет дире"));
    EXPECT_EQ(system.OutdoorModel.text(), QStringLiteral("PRV-224S4-EXTRA-"));
    // Cell (1, 0) is cut to 16 characters, and the empty fields around it on the line add nothing.
    EXPECT_EQ(system.CellNames.at(1, 0), QStringLiteral("BJ-01-0123456789"));
}

TEST(QuickProjectFileReader, VersionsAndMarks)
{
    QStringList lines = linesOf(TwoSystemProject(), comma);
    // '#' and 'X' marks both read; only '*' means adapter codes are absent, and only the ending
    // 1407 marks the previous version.
    for (const char* first : {"#1408", "*1408", "#1407", "X1408"}) {
        lines[0] = QString::fromLatin1(first);
        const QuickProjectFileContents read = QuickProjectFile::ReadLines(lines, comma);
        EXPECT_EQ(read.project.Systems.size(), 2u) << first;
        EXPECT_EQ(read.header.lacksAdapterCodes(), first[0] == '*') << first;
        EXPECT_EQ(read.header.isPreviousVersion(), QByteArray(first).endsWith("1407")) << first;
    }
    lines[0] = QStringLiteral("#1300");
    // The header still reads version 1300, but reading the whole file refuses it.
    EXPECT_EQ(QuickProjectFile::ReadHeader(lines).version, 1300);
    EXPECT_THROW(QuickProjectFile::ReadLines(lines, comma), FileFormatError);
}

TEST(QuickProjectFileReader, DamagedFilesSayWhatAndWhere)
{
    const QStringList good = linesOf(TwoSystemProject(), comma);
    const int units = 2 + 11;  // the first unit's label line
    // Each case damages a copy of good lines. It expects the failing line counted from 1 and a
    // fragment of the Russian message.
    const struct {
        const char* what;
        std::function<void(QStringList&)> damage;
        int line;
        QString message;
    } cases[] = {
        {"empty file", [](QStringList& l) { l.clear(); }, 1, "обрывается"},
        {"no version", [](QStringList& l) { l[0] = "#abc"; }, 1, "отметка версии"},
        {"truncated", [](QStringList& l) { l = l.mid(0, 40); }, 41, "обрывается"},
        {"not a number", [](QStringList& l) { l[6] = "двадцать"; }, 7, "«двадцать»"},
        {"not an integer", [units](QStringList& l) { l[units + 4] = "25.5"; }, units + 5, "целым"},
        {"too many systems", [](QStringList& l) { l[1] = "systems:100000"; }, 2, "от 0 до 1000"},
        {"negative units", [](QStringList& l) { l[12] = "blocksys,s:-1"; }, 13, "от 0 до 500"},
        {"unit count", [units](QStringList& l) { l[units + 2 * 37 + 3] = "3"; }, units + 2 * 37 + 4, "не совпадает"},
        {"row names no unit", [units](QStringList& l) { l[units + 74 + 20] = "0;7;"; }, units + 74 + 21, "Строка схемы"},
        {"short list", [units](QStringList& l) { l[units + 74 + 12] = "0;28;0;"; }, units + 74 + 13, "«»"},
        {"beyond a double", [](QStringList& l) { l[8] = "1e400"; }, 9, "слишком велико"},
        {"cell beyond a double", [units](QStringList& l) { l[units + 74 + 14] = "0;1e999;"; }, units + 74 + 15,
         "слишком велико"},
        {"five modules", [units](QStringList& l) { l[units + 74 + 29] = "5"; }, units + 74 + 30, "от 0 до 4"},
    };
    // Every damaged file must throw FileFormatError, whose message holds the line, the fragment
    // and the file's name.
    for (const auto& c : cases) {
        QStringList lines = good;
        c.damage(lines);
        try {
            QuickProjectFile::ReadLines(lines, comma, QStringLiteral("/p/x.rqk"));
            ADD_FAILURE() << c.what << ": read";
        } catch (const FileFormatError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("(строка %1)").arg(c.line))) << c.what << ": "
                << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(c.message)) << c.what << ": " << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QStringLiteral("x.rqk"))) << c.what;
        }
    }
}

TEST(QuickProjectFileReader, PreviousVersionIndicesComeFromTheCatalogue)
{
    Project project = TwoSystemProject();
    std::vector<TIndoorModel> models(3);
    models[0].Mod = QStringLiteral("PRW-56");
    models[0].Ind = 56;
    models[1].Mod = QStringLiteral("PRW-28");
    models[1].Ind = 22;
    models[2].Mod = QStringLiteral("PRW-28");
    // PRW-28 appears twice, so the unit must take 22 from the first row, not 36.
    models[2].Ind = 36;  // only the first row of a model counts
    EXPECT_TRUE(RepairCapacityIndices(project, models));
    EXPECT_EQ(project.Systems[0].Blocks[0].Ind, 22);
    EXPECT_EQ(project.Systems[0].Blocks[1].Ind, 56);
    // A second run finds every index already matching and reports no change.
    EXPECT_FALSE(RepairCapacityIndices(project, models));
    models.resize(1);
    models[0].Mod = QStringLiteral("OTHER");
    // With one model named "OTHER", no unit finds its model, so no index changes and the call
    // returns false.
    EXPECT_FALSE(RepairCapacityIndices(project, models));  // models the catalogue lacks stay
}

}  // namespace
