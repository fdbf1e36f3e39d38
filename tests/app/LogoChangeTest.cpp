// "Сменить логотип" on the reports tab: the size limit, the settings file in the user's data
// folder with exactly its two lines, and a failed write or an unreadable picture changing nothing.
#include "ProgramFolder.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "documents/ui/ReportsTab.h"
#include "platform/TextFile.h"
#include "platform/messages.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString TooLarge = QStringLiteral("Логотип имеет большие размеры\r (требуемый размер 125х120). ");

// While it lives, no file of the process may grow: writing fails even for root, who can write
// into read-only folders.
class NoFileGrowth {
public:
    NoFileGrowth()
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileGrowth()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LogoChangeTest : public ::testing::Test {
protected:
    explicit LogoChangeTest(const Edition& edition = Edition::planner()) : edition_(edition), folder_(edition)
    {
        boxes_.setDefaultAnswer(MessageAnswer::Ok);
    }

    // A bitmap of the size in the test's folder.
    QString bitmap(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = pictures_.filePath(name);
        image.save(path, "BMP");
        return path;
    }

    // "Сменить логотип" with the dialog answering `chosen`; the texts of the boxes shown.
    QStringList change(const std::optional<QString>& chosen)
    {
        dialogs_.queueAnswer(chosen);
        const auto before = boxes_.records().size();
        form().reportsTab()->Button4->click();
        QStringList texts;
        for (auto k = before; k < boxes_.records().size(); ++k)
            texts << boxes_.records()[k].text;
        return texts;
    }

    TForm1& form() { return *windows_.Form1; }
    QString settingsFile() const { return QDir(folder_.dataDir()).filePath(edition_.settingsFile); }
    QSize preview() { return form().Image5->pixmap().size(); }

    const Edition& edition_;
    ProgramFolder folder_;
    MessageBoxRecorder boxes_;
    FileDialogRecorder dialogs_;
    QTemporaryDir pictures_;
    ProgramWindows windows_ = CreateProgramWindows(edition_, folder_.environment());
};

// A logo of exactly 125 x 120 becomes the logo: LogoPath, the preview and the settings file of
// the user's data folder, with exactly two lines, the second one kept.
TEST_F(LogoChangeTest, ALogoThatFitsIsTaken)
{
    TextFile::writeLines(settingsFile(), {QString(), QStringLiteral("вторая строка")});
    const QString logo = bitmap(QStringLiteral("логотип.bmp"), 125, 120);
    EXPECT_TRUE(change(logo).isEmpty());
    ASSERT_EQ(dialogs_.records().size(), 1);
    EXPECT_EQ(dialogs_.records()[0].kind, FileDialogRecorder::Kind::Open);
    EXPECT_EQ(dialogs_.records()[0].filter, QStringLiteral("Логотип|*.bmp"));
    EXPECT_EQ(form().LogoPath, logo);
    EXPECT_EQ(preview(), QSize(125, 120));
    EXPECT_EQ(bytesOf(settingsFile()), TextFile::encode(logo) + "\r\n" + TextFile::encode(QStringLiteral("вторая строка")) + "\r\n");
    EXPECT_EQ(TextFile::readLines(folder_.path(edition_.settingsFile)), (QStringList{QString(), QString()}))
        << "the program folder's file is only the seed";

    EXPECT_TRUE(change(std::nullopt).isEmpty());
    EXPECT_EQ(form().LogoPath, logo);
}

// A picture one pixel too wide or too high, or a file that is no picture: the message, and the
// logo, the preview and the settings file as they were.
TEST_F(LogoChangeTest, PicturesThatCannotBeTakenChangeNothing)
{
    QFile text(pictures_.filePath(QStringLiteral("text.bmp")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    const QString before = form().LogoPath;
    const QByteArray settings = bytesOf(settingsFile());
    const QSize shown = preview();
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {bitmap(QStringLiteral("wide.bmp"), 126, 120), TooLarge},
        {bitmap(QStringLiteral("high.bmp"), 125, 121), TooLarge},
        {text.fileName(), QStringLiteral("Не удалось загрузить рисунок \"%1\".").arg(text.fileName())},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(change(c.path), QStringList{c.message}) << c.path.toStdString();
        EXPECT_EQ(form().LogoPath, before);
        EXPECT_EQ(bytesOf(settingsFile()), settings);
        EXPECT_EQ(preview(), shown);
    }
}

// The settings file cannot be written: its message, the old file as it was, the logo unchanged.
TEST_F(LogoChangeTest, AFailedWriteKeepsTheOldFile)
{
    const QString before = form().LogoPath;
    const QByteArray settings = bytesOf(settingsFile());
    const QString logo = bitmap(QStringLiteral("logo.bmp"), 100, 100);
    QStringList texts;
    {
        NoFileGrowth noGrowth;
        texts = change(logo);
    }
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].toStdString(),
              PlatformMessages::fileWriteFailed(settingsFile(), QStringLiteral("файл превысил допустимый размер"))
                  .toStdString());
    EXPECT_EQ(bytesOf(settingsFile()), settings);
    EXPECT_EQ(QDir(folder_.dataDir()).entryList({edition_.settingsFile + QLatin1Char('*')}, QDir::Files),
              QStringList{edition_.settingsFile})
        << "no temporary file left";
    EXPECT_EQ(form().LogoPath, before);
    EXPECT_NE(preview(), QSize(100, 100));
}

// A path the Windows-1251 settings file could not give back is refused before anything changes.
TEST_F(LogoChangeTest, APathOutsideTheCodePageIsRefused)
{
    const QByteArray settings = bytesOf(settingsFile());
    const QString logo = bitmap(QStringLiteral("café.bmp"), 100, 100);
    const QStringList texts = change(logo);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(logo));
    EXPECT_EQ(bytesOf(settingsFile()), settings);
    EXPECT_NE(form().LogoPath, logo);
}

// The quick editions keep their logo in "ppq.ini".
class QuickLogoChangeTest : public LogoChangeTest {
protected:
    QuickLogoChangeTest() : LogoChangeTest(Edition::qtmaxQuick()) {}
};

TEST_F(QuickLogoChangeTest, WritesPpqIni)
{
    const QString logo = bitmap(QStringLiteral("logo.bmp"), 60, 40);
    EXPECT_TRUE(change(logo).isEmpty());
    EXPECT_EQ(TextFile::readLines(QDir(folder_.dataDir()).filePath(QStringLiteral("ppq.ini"))),
              (QStringList{logo, QString()}));
    EXPECT_FALSE(QFile::exists(QDir(folder_.dataDir()).filePath(QStringLiteral("ppo.ini"))));
    EXPECT_EQ(form().LogoPath, logo);
}

}  // namespace
