// The quick editions' project files are written byte for byte as the programs wrote them
// before: the files under tests/fixtures/projects/saved were written by the programs, and what
// they write now must equal them.
#include "TestPaths.h"
#include "quick/QuickProjectFileReader.h"
#include "quick/QuickProjectFileWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

const NumberFormat comma(QLatin1Char(','));
const NumberFormat point(QLatin1Char('.'));

QByteArray fixtureBytes(const QString& name)
{
    QFile file(TestPaths::fixture(QStringLiteral("projects/saved/") + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

QByteArray written(const Project& project, const NumberFormat& numbers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.rqk"));
    QuickProjectFile::SaveInPpo(path, project, numbers);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

Project windowMadeProject(const QString& name)
{
    return QuickProjectFile::ReadFile(TestPaths::fixture(QStringLiteral("projects/saved/") + name), comma).project;
}

// Projects each quick edition's window made (two systems, a pipe length entered, the options
// listed) and saved, read and written again.
TEST(QuickProjectFileBytes, AFileTheProgramWroteIsWrittenAgainToTheSameBytes)
{
    for (const QString& name : {QStringLiteral("window-made.rqk"), QStringLiteral("window-made.ppq")})
        EXPECT_EQ(written(windowMadeProject(name), comma), fixtureBytes(name)) << name.toStdString();
}

// Numbers at the edges of their forms, texts with line breaks and characters the code page
// lacks, and a decimal point.
TEST(QuickProjectFileBytes, AwkwardValuesAreWrittenAsBefore)
{
    Project project = windowMadeProject(QStringLiteral("window-made.rqk"));
    TSystema& system = project.Systems[0];
    system.Name = QStringLiteral("Офис\nü");
    system.IndoorTemp = 0.1 + 0.2;
    system.CapacitySum = 1234567890123456789.0;
    system.IndoorAirEnthalpy = std::numeric_limits<double>::denorm_min();
    system.Blocks[0].PlaceName = QStringLiteral("каб.; 5€");
    system.Blocks[1].Price = 1.0 / 3;
    system.HLengths[0][0] = 2.25;
    system.MainLength = 1e-7;
    system.ExecutorText = QStringLiteral("ООО \"Ромашка\"\r\n");
    project.Systems[1].OptTotal = 999999999999999.9;
    EXPECT_EQ(written(project, point), fixtureBytes(QStringLiteral("awkward-point.rqk")));
}

}  // namespace
