// The files of the program folder besides the catalogues: pictures, help pages, settings.
#include "BuiltCatalogue.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

TEST(ProgramFolder, EveryPictureIsABitmap)
{
    // Each picture must open, begin with the two-byte bitmap signature and decode through QImage,
    // so a file that is only renamed or truncated fails.
    for (const char* name : {"VORMAK.bmp", "vormak_z.bmp", "svetof_.bmp", "svetof_k.bmp", "svetof_zhl.bmp",
                             "svetof_z.bmp", "syst.bmp", "undo_.bmp", "redo_.bmp"}) {
        QFile file(programFile(QStringLiteral("Bmp/") + QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(file.read(2), QByteArray("BM")) << name;
        EXPECT_FALSE(QImage(file.fileName()).isNull()) << name;
    }
}

TEST(ProgramFolder, TheDefaultLogoFitsTheLogoLimit)
{
    const QImage logo(programFile(QStringLiteral("Bmp/VORMAK.bmp")));
    // Both limits are in pixels.
    EXPECT_LE(logo.width(), 125);
    EXPECT_LE(logo.height(), 120);
}

TEST(ProgramFolder, HelpPagesHaveASectionForEveryHelpContext)
{
    const std::pair<const char*, std::vector<int>> pages[] = {
        {"Help/help.html", {4, 6, 7, 8, 9, 10}},
        {"Help/help_qck.html", {6, 8, 9, 10}},
    };
    // For each page, every listed context must appear as an element id such as id="ctx4".
    for (const auto& [page, contexts] : pages) {
        QFile file(programFile(QLatin1String(page)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QByteArray text = file.readAll();
        for (int context : contexts)
            EXPECT_TRUE(text.contains("id=\"ctx" + QByteArray::number(context) + '"')) << page << " " << context;
    }
}

TEST(ProgramFolder, SettingsFilesStartWithTheDefaultLogo)
{
    for (const char* name : {"ppo.ini", "ppq.ini"}) {
        QFile file(programFile(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(file.readAll(), QByteArray("\r\n\r\n")) << name;  // an empty logo path, an empty line 2
    }
}
