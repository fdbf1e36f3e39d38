// Every kind of file the programs write, on a disk that refuses writes part way: the write is
// reported as failed, the file that was there stays as it was and nothing is left beside it.
#include "ProgramFolder.h"
#include "FullDisk.h"
#include "TestFiles.h"
#include "TestHttpServer.h"
#include "app/NewsFeed.h"
#include "app/SettingsFile.h"
#include "platform/Errors.h"
#include "platform/NumberFormat.h"
#include "platform/docx/WordDocument.h"
#include "platform/xlsx/ExcelWorkbook.h"
#include "project/Project.h"
#include "project/ProjectFileWriter.h"
#include "quick/QuickProjectFileWriter.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Whether `write` reported the failure, as an exception or as its result.
bool reportsFailure(const std::function<bool()>& write)
{
    try {
        return !write();
    } catch (const FileError&) {
        return true;
    }
}

TEST(FullDisk, EveryKindOfFileKeepsTheOldFileWhenTheDiskRefusesWrites)
{
    ProgramFolder program(Edition::peloraQuick());
    TestHttpServer server;
    server.setReply("/rss.xml", {200, QByteArray(3000, 'x'), {}});
    Project project;
    project.Rooms.resize(3);
    const NumberFormat numbers;
    const QString settingsFile = Edition::peloraQuick().settingsFile;

    const struct {
        const char* kind;
        const char* file;
        std::function<bool(const QString& folder, const QString& path)> write;
    } cases[] = {
        {"planner project", "Office.ppo",
         [&](const QString&, const QString& path) { return SaveInPpo(path, project, {}, numbers), true; }},
        {"quick project", "Office.pprj",
         [&](const QString&, const QString& path) {
             return QuickProjectFile::SaveInPpo(path, project, numbers), true;
         }},
        {"document", "Proposal.docx",
         [&](const QString&, const QString& path) {
             WordDocument document(program.path(QStringLiteral("1.docx")));
             document.Selection().TypeText(QStringLiteral("Предложение"));
             return document.SaveAs(path), true;
         }},
        {"workbook order", "Order.xlsx",
         [](const QString&, const QString& path) {
             ExcelWorkbook workbook;
             workbook.FirstWorksheet().setText(2, 1, QStringLiteral("PRV-224S4"));
             return workbook.SaveAs(path), true;
         }},
        {"settings", "ppq.ini",
         [&](const QString& folder, const QString&) {
             return WriteLogoLine(program.programDir(), folder, settingsFile, QStringLiteral("/logo.bmp")), true;
         }},
        {"news copy", "rss.xml",
         [&](const QString&, const QString& path) {
             return FetchNewsFeed(server.url(QStringLiteral("/rss.xml")), path).status != NewsStatus::Unavailable;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QString::fromLatin1(c.file));
        const QByteArray old = "the file as it was\r\n";
        TestFiles::write(path, old);
        {
            FullDisk full(folder.path());
            EXPECT_TRUE(reportsFailure([&] { return c.write(folder.path(), path); }));
        }
        EXPECT_EQ(TestFiles::read(path), old);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromLatin1(c.file)});
        // The same write succeeds once the disk has room again.
        EXPECT_FALSE(reportsFailure([&] { return c.write(folder.path(), path); }));
        EXPECT_NE(TestFiles::read(path), old);
    }
}

// The per-user copy of the settings file made at the first start: on a full disk, no cut copy.
TEST(FullDisk, TheFirstCopyOfTheSettingsIsWholeOrAbsent)
{
    ProgramFolder program(Edition::planner());
    QTemporaryDir data;
    const QString settingsFile = Edition::planner().settingsFile;
    {
        FullDisk full(data.path());
        EXPECT_THROW(SeedDataDir(program.programDir(), data.path(), settingsFile), FileError);
    }
    EXPECT_TRUE(QDir(data.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    SeedDataDir(program.programDir(), data.path(), settingsFile);
    EXPECT_EQ(TestFiles::read(data.filePath(settingsFile)), TestFiles::read(program.path(settingsFile)));
}

}  // namespace
