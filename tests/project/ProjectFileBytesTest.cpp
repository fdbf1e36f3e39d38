// The planner's project files are written byte for byte as the program wrote them before: the
// files under tests/fixtures/projects/saved were written by the program, and what it writes now
// must equal them.
#include "ProjectFixtures.h"
#include "TestPaths.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const NumberFormat comma(QLatin1Char(','));
const NumberFormat point(QLatin1Char('.'));

QByteArray written(const Project& project, const NumberFormat& numbers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.ppo"));
    SaveInPpo(path, project, ProjectFileTexts{}, numbers);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

Project windowMadeProject()
{
    return ReadProjectFile(TestPaths::fixture(QStringLiteral("projects/saved/window-made.ppo")), comma).project;
}

// A project the planner's window made (six offices in two systems, a pipe length entered, the
// options listed) and saved, read and written again.
TEST(ProjectFileBytes, AFileThePlannerWroteIsWrittenAgainToTheSameBytes)
{
    EXPECT_EQ(written(windowMadeProject(), comma), ProjectFixtures::bytes(QStringLiteral("saved/window-made.ppo")));
}

// Numbers at the edges of their forms (long fractions, exponents, beyond 15 digits, the
// smallest double), texts with line breaks and characters the code page lacks, and a decimal
// point.
TEST(ProjectFileBytes, AwkwardValuesAreWrittenAsBefore)
{
    Project project = windowMadeProject();
    TRoom& room = project.Rooms[0];
    room.Name = QStringLiteral("Зал\r\nü€ё");
    room.Area = 0.1 + 0.2;
    room.Height = 1e-7;
    room.RoomTemp = -2.5;
    room.EquipmentGain = 1234567890123456789.0;
    room.LightingGain = 1.0 / 3;
    room.LoadK1 = std::numeric_limits<double>::denorm_min();
    room.LoadK2 = -0.0;
    room.LoadK3 = 1e15;
    room.LoadK4 = 999999999999999.9;
    room.Walls[1].GlazingArea = 2.675;
    room.Walls[2].Orientation = QStringLiteral("ЮЗ");
    TSystema& system = project.Systems[1];
    system.Name = QStringLiteral("Этаж 2; крыло\tБ");
    system.HLengths[0][0] = 2.25;
    system.HLengths[1][1] = 0.35;
    system.VLengths[0][0] = 12.05;
    system.MainLength = 99.95;
    system.OptTotal = 12345.678;
    system.ProjectText = QStringLiteral("Дом\rна набережной");
    project.Systems[0].Slots[0].Blocks[0].Coefs[3] = std::nextafter(1.0, 2.0);
    EXPECT_EQ(written(project, point), ProjectFixtures::bytes(QStringLiteral("saved/awkward-point.ppo")));
}

}  // namespace
