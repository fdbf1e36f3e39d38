/*
 * Checks ProjectDiffersFromLines, which tells whether a Project differs from file lines read under
 * a NumberFormat. The lines are given either as a QStringList or wrapped in TextLines, and both
 * forms must give the same answer. The tests pin down which fields are compared and which are not.
 * Texts count only as far as their fixed-width fields keep them, and only a wall line's label is
 * skipped. ProjectMatchesItsOwnLines must agree with comparing a project against the text
 * ProjectFileText writes of it. A different separator or different stored report texts counts as a
 * change.
 */
#include "ProjectFixtures.h"
#include "project/ProjectChangeCheck.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "project/ReportTexts.h"

#include <QRegularExpression>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// Every read and comparison here uses a comma, the separator the current-comma fixture is read
// with.
const NumberFormat comma(QLatin1Char(','));

// Reads the fixture afresh on each call, so each case changes a copy of its own.
Project fixtureProject()
{
    return ReadProjectLines(ProjectFixtures::lines(QStringLiteral("current-comma.ppo")), comma).project;
}

TEST(ChangeCheck, AProjectJustReadEqualsItsFile)
{
    // The baseline for every case below: nothing changed, so no difference.
    EXPECT_FALSE(ProjectDiffersFromLines(fixtureProject(), ProjectFixtures::lines("current-comma.ppo"), comma));
}

TEST(ChangeCheck, ComparedFieldsCountAndOthersDoNot)
{
    // One row per change: what labels a failure, change alters the project, and differs is the
    // answer expected.
    const struct {
        const char* what;
        std::function<void(Project&)> change;
        bool differs;
    } cases[] = {
        {"city", [](Project& p) { p.City.CityIndex = 13; }, true},
        {"room area", [](Project& p) { p.Rooms[0].Area = 25; }, true},
        {"wall flag", [](Project& p) { p.Rooms[0].Walls[3].Blinds = 1; }, true},
        {"a room more", [](Project& p) { p.Rooms.push_back(TRoom{}); }, true},
        {"unit price", [](Project& p) { p.Systems[0].Slots[0].Blocks[0].Price = 451; }, true},
        {"verdict text", [](Project& p) { p.Systems[0].Slots[0].VerdictText.clear(); }, true},
        {"a piping length", [](Project& p) { p.Systems[0].HLengths[0][0] = 6; }, true},
        {"row order emptied", [](Project& p) { p.Systems[0].RowSlot.clear(); }, true},
        {"option quantities", [](Project& p) { p.Systems[0].OptQuantities = "1;2;1"; }, true},
        {"stored report text", [](Project& p) { p.Systems[1].CustomerText = "Другой"; }, true},
        {"load component", [](Project& p) { p.Rooms[0].LoadK3 = 1; }, false},
        {"plan point", [](Project& p) { p.Rooms[0].Outline2[3].x = 1; }, false},
        {"plan state", [](Project& p) { p.Rooms[0].PlanState = 0; }, false},
        {"unit coefficient", [](Project& p) { p.Systems[0].Slots[0].Blocks[1].Coefs[7] = 1; }, false},
        {"load limit", [](Project& p) { p.Systems[0].MaxLoad = 120; }, false},
    };
    // The file stays as read. Each true row changes a field the comparison covers. Each false row
    // (load components, plan points and state, a unit coefficient, the load limit) changes one it
    // leaves out.
    const QStringList file = ProjectFixtures::lines("current-comma.ppo");
    for (const auto& c : cases) {
        // A fresh project for each case, so that one change does not carry into the next.
        Project project = fixtureProject();
        c.change(project);
        EXPECT_EQ(ProjectDiffersFromLines(project, file, comma), c.differs) << c.what;
    }
}

// A file whose fixed-width texts are longer than the records keep (a room's name of 40
// characters, a system's of 25) is unchanged once read, since the records keep what reading
// kept; a name that differs within what the record keeps is a change.
TEST(ChangeCheck, FixedWidthTextsCountAsFarAsTheRecordsKeepThem)
{
    // The room's name stands two lines after its "room1" marker, and the system's name one line
    // after "system1".
    QStringList file = ProjectFixtures::lines("current-comma.ppo");
    const qsizetype roomName = file.indexOf(QStringLiteral("room1")) + 2;
    const qsizetype systemName = file.indexOf(QStringLiteral("system1")) + 1;
    // 40 characters, ten more than a room's name keeps.
    file[roomName] = QStringLiteral("Переговорная комната отдела продаж, эт 3");
    // 25 characters, five more than a system's name keeps.
    file[systemName] = QStringLiteral("Система холодоснабжения 2");
    Project read = ReadProjectLines(file, comma).project;
    // Reading cuts the name to its first 30 characters.
    EXPECT_EQ(read.Rooms[0].Name.text(), file[roomName].left(30));
    EXPECT_EQ(read.Systems[0].Name.text(), file[systemName].left(20));
    EXPECT_FALSE(ProjectDiffersFromLines(read, file, comma));
    // TextLines(file) holds the same lines as one text, and must give the same answer.
    EXPECT_FALSE(ProjectDiffersFromLines(read, TextLines(file), comma));
    // Still 30 characters, but the last one differs from the file within what the record keeps.
    read.Rooms[0].Name = file[roomName].left(29) + QLatin1Char('X');
    EXPECT_TRUE(ProjectDiffersFromLines(read, file, comma));
    EXPECT_TRUE(ProjectDiffersFromLines(read, TextLines(file), comma));
}

// The lines kept in one text, as the window keeps a file it read or wrote, give the answers the
// lines give.
TEST(ChangeCheck, TheFileAsOneTextGivesTheAnswersOfItsLines)
{
    // These rows carry no expected answer. Each is checked only for the two forms agreeing.
    const struct {
        const char* what;
        std::function<void(Project&)> change;
    } cases[] = {
        {"nothing", [](Project&) {}},
        {"room area", [](Project& p) { p.Rooms[0].Area = 25; }},
        {"wall flag", [](Project& p) { p.Rooms[0].Walls[3].Blinds = 1; }},
        {"a system less", [](Project& p) { p.Systems.pop_back(); }},
        {"load component", [](Project& p) { p.Rooms[0].LoadK3 = 1; }},
    };
    const QStringList file = ProjectFixtures::lines("current-comma.ppo");
    for (const auto& c : cases) {
        Project project = fixtureProject();
        c.change(project);
        // The one-text form against the plain list, for the same changed project.
        EXPECT_EQ(ProjectDiffersFromLines(project, TextLines(file), comma), ProjectDiffersFromLines(project, file, comma))
            << c.what;
    }
}

// Only the wall lines carry a label of their own ("S1:") before their values, which is not
// compared; a text of that shape anywhere else is compared whole.
TEST(ChangeCheck, OnlyTheWallLinesAreComparedWithoutTheirLabel)
{
    // Each row sets one text field that is not a wall line to the given text.
    const struct {
        const char* what;
        std::function<void(Project&, const QString&)> name;
    } cases[] = {
        {"room name", [](Project& p, const QString& text) { p.Rooms[0].Name = text; }},
        {"system name", [](Project& p, const QString& text) { p.Systems[0].Name = text; }},
        {"report text", [](Project& p, const QString& text) { p.Systems[1].ProjectText = text; }},
    };
    for (const auto& c : cases) {
        Project saved = fixtureProject();
        // A text shaped like a wall line's label followed by a value.
        c.name(saved, QStringLiteral("S1:Зал"));
        // Lines written from the project itself, with empty ProjectFileTexts, so the saved project
        // matches them.
        const QStringList file = ProjectFileLines(saved, {}, comma);
        Project renamed = saved;
        // Only the label part changes, from S1: to S2:. Outside wall lines that must still count.
        c.name(renamed, QStringLiteral("S2:Зал"));
        EXPECT_TRUE(ProjectDiffersFromLines(renamed, file, comma)) << c.what;
        EXPECT_TRUE(ProjectDiffersFromLines(renamed, TextLines(file), comma)) << c.what;
        EXPECT_FALSE(ProjectDiffersFromLines(saved, file, comma)) << c.what;
    }
    // The first line of the fixture that starts with "S1:" is a wall line. Its index must be found
    // and cannot be the file's first line.
    QStringList file = ProjectFixtures::lines("current-comma.ppo");
    const qsizetype wall = file.indexOf(QRegularExpression(QStringLiteral("^S1:.*")));
    ASSERT_GT(wall, 0);
    // A new label alone is skipped by the comparison.
    file[wall].replace(0, 3, QStringLiteral("S7:"));
    EXPECT_FALSE(ProjectDiffersFromLines(fixtureProject(), file, comma));
    // A character added to the values after the label is compared.
    file[wall].append(QLatin1Char('1'));
    EXPECT_TRUE(ProjectDiffersFromLines(fixtureProject(), file, comma));
}

// What the check says of a project without writing it is what it says of the lines written of
// that project: the same, unless a system's scheme no longer fits its units or the writer cannot
// write it.
TEST(ChangeCheck, AProjectMatchesItsOwnLinesOnlyWhenEverySystemFitsItsFile)
{
    // matches is the expected answer of both ProjectMatchesItsOwnLines and the written-text
    // comparison.
    const struct {
        const char* what;
        std::function<void(Project&)> change;
        bool matches;
    } cases[] = {
        {"as read", [](Project&) {}, true},
        {"names as long as their fields", [](Project& p) { p.Rooms[0].Name = QString(40, QLatin1Char('X')); }, true},
        {"row order emptied", [](Project& p) { p.Systems[0].RowSlot.clear(); }, false},
        {"a row more", [](Project& p) { p.Systems[0].RowUnit.push_back(0); }, false},
        {"lengths emptied", [](Project& p) { p.Systems[0].HLengths.clear(); }, false},
        {"five modules", [](Project& p) { p.Systems[1].ModuleCount = 5; }, false},
    };
    for (const auto& c : cases) {
        Project project = fixtureProject();
        c.change(project);
        // Stays false when ProjectFileText throws std::out_of_range, so a project the writer
        // cannot write counts as not matching.
        bool sameAsWritten = false;
        try {
            sameAsWritten = !ProjectDiffersFromLines(project, ProjectFileText(project, {}, comma), comma);
        } catch (const std::out_of_range&) {
        }
        // Answers without writing the project, and must agree with writing it and comparing.
        EXPECT_EQ(ProjectMatchesItsOwnLines(project), c.matches) << c.what;
        EXPECT_EQ(sameAsWritten, c.matches) << c.what;
    }
}

TEST(ChangeCheck, AnotherSeparatorCountsAsAChangeUntilSaved)
{
    const Project project = fixtureProject();
    const NumberFormat point(QLatin1Char('.'));
    // The fixture holds comma separators, so a point format sees its numbers as different.
    EXPECT_TRUE(ProjectDiffersFromLines(project, ProjectFixtures::lines("current-comma.ppo"), point));
    // Once written with the point format, the same project matches again.
    EXPECT_FALSE(ProjectDiffersFromLines(project, ProjectFileLines(project, {}, point), point));
}

TEST(ChangeCheck, ReportTextsOtherThanTheSavedOnesCount)
{
    const Project project = fixtureProject();
    Project edited = project;
    // The three texts go into the copy only. The original is then compared with the copy's lines,
    // which now differ.
    StoreReportTexts(edited, ReportTexts{"Офис", "ООО «Заказчик»", "Петров"});
    EXPECT_TRUE(ProjectDiffersFromLines(project, ProjectFileLines(edited, {}, comma), comma));
}

}  // namespace
