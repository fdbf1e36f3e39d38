#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class TextFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("file.ini")) const { return dir_.filePath(name); }

    void writeBytes(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList folderEntries() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir_;
};

TEST_F(TextFileTest, WritesWindows1251WithCrLfAndReadsItBack)
{
    const QStringList lines{QStringLiteral("Москва"), QString(), QStringLiteral("  a = 1 ")};
    TextFile::writeLines(path(), lines);
    EXPECT_EQ(readBytes(), QByteArray("\xCC\xEE\xF1\xEA\xE2\xE0\r\n\r\n  a = 1 \r\n"));
    EXPECT_EQ(TextFile::readLines(path()), lines);
}

TEST_F(TextFileTest, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // One '?' per character, also for one outside the basic plane (a surrogate pair).
    TextFile::writeLines(path(), {QStringLiteral("x中\U0001F600€")});
    EXPECT_EQ(readBytes(), QByteArray("x??\x88\r\n"));
}

// Lines held in one text are written to the very bytes of the same lines written one by one,
// characters the code page lacks included, which the writing tells; a line break inside a line
// is refused before anything is replaced.
TEST_F(TextFileTest, LinesHeldInOneTextAreWrittenAsLineByLine)
{
    const struct {
        QStringList lines;
        bool replaced;
    } cases[] = {{{QStringLiteral("Москва"), QString(), QStringLiteral("  a = 1 ")}, false},
                 {{QStringLiteral("x中\U0001F600€"), QStringLiteral("Ж")}, true},
                 {{QString()}, false},
                 {{}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(QLatin1Char('|')).toStdString());
        TextFile::writeLines(path(QStringLiteral("one-by-one")), c.lines);
        EXPECT_EQ(TextFile::writeLines(path(), TextLines(c.lines)), c.replaced);
        QFile oneByOne(path(QStringLiteral("one-by-one")));
        ASSERT_TRUE(oneByOne.open(QIODevice::ReadOnly));
        EXPECT_EQ(readBytes(), oneByOne.readAll());
    }
    TextFile::writeLines(path(), {"old"});
    // A break inside a line, in a text the code page holds and in one it does not.
    for (const QStringList& broken : {QStringList{"new", "a\nb"}, QStringList{"a\rb", "c"},
                                      QStringList{QStringLiteral("中"), "a\r\nb"}}) {
        SCOPED_TRACE(broken.join(QLatin1Char('|')).toStdString());
        EXPECT_THROW(TextFile::writeLines(path(), TextLines(broken)), std::invalid_argument);
        EXPECT_EQ(readBytes(), QByteArray("old\r\n"));
    }
}

TEST_F(TextFileTest, ReadsEveryLineEndForm)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\r\n\nb", {"a", "", "", "b"}},
        {"\r\n", {""}},
        {"\xC0\xFF", {QStringLiteral("Ая")}},
        {"a\rb\r\n\r", {"a\rb", ""}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\n\n", {"a", ""}},
    };
    for (const Case& c : cases) {
        writeBytes(c.bytes);
        EXPECT_EQ(TextFile::readLines(path()), c.lines) << c.bytes.toHex().constData();
        EXPECT_EQ(TextFile::readTextLines(path()).toStringList(), c.lines) << c.bytes.toHex().constData();
    }
}

// Every byte of the code page reads as the code page's decoder reads it, the bytes it leaves
// undefined included.
TEST_F(TextFileTest, EveryByteReadsAsTheCodePageHasIt)
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            bytes += char(b);
    writeBytes(bytes + "\r\n");
    QStringDecoder decoder("windows-1251");
    const QString expected = decoder.decode(bytes);
    EXPECT_EQ(TextFile::readLines(path()), QStringList{expected});
    EXPECT_EQ(TextFile::readTextLines(path()).toStringList(), QStringList{expected});
    // and every character so read is written back as the encoder writes it
    QStringEncoder encoder("windows-1251");
    const QByteArray encoded = encoder.encode(expected);
    EXPECT_FALSE(TextFile::writeLines(path(), TextLines(QStringList{expected})));
    EXPECT_EQ(readBytes(), encoded + "\r\n");
}

TEST_F(TextFileTest, MissingFileThrowsErrorNamingIt)
{
    try {
        TextFile::readLines(path(QStringLiteral("missing.ini")));
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("missing.ini")));
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Не удалось прочитать")));
    }
}

TEST_F(TextFileTest, WriteIntoMissingFolderThrowsNamingTheFileAndWhy)
{
    const QString target = path(QStringLiteral("no/such/file.ini"));
    try {
        TextFile::writeLines(target, {"a"});
        ADD_FAILURE() << "written";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(), PlatformMessages::fileWriteFailed(target, PlatformMessages::folderMissing));
    }
}

// Whatever is written can be read again: a file that would pass the readers' limit is refused
// with a message saying so, the old file stays and nothing is left beside it; a file of exactly
// the limit is written and read.
TEST_F(TextFileTest, TheWriterRefusesAFileTheReaderWouldRefuse)
{
    TextFile::writeLines(path(), {"old"});
    QStringList lines(TextFile::MaxReadBytes / (1024 * 1024), QString(1024 * 1024 - 2, QLatin1Char('x')));
    TextFile::writeLines(path(QStringLiteral("limit.ppo")), lines);
    EXPECT_EQ(TextFile::readLines(path(QStringLiteral("limit.ppo"))).size(), lines.size());
    lines.append(QStringLiteral("y"));
    try {
        TextFile::writeLines(path(), lines);
        ADD_FAILURE() << "written";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(), PlatformMessages::fileTooLargeToWrite(path(), TextFile::MaxReadBytes));
    }
    EXPECT_EQ(readBytes(), QByteArray("old\r\n"));
    EXPECT_EQ(folderEntries(), (QStringList{"file.ini", "limit.ppo"}));
}

TEST_F(TextFileTest, UnfinishedWriteLeavesOldFileAndNoLeftovers)
{
    TextFile::writeLines(path(), {"old"});
    {
        TextFileWriter writer(path());
        writer.writeLine(QStringLiteral("new"));
    }
    // A line break inside a line would split it on reading: refused before anything is replaced.
    EXPECT_THROW(TextFile::writeLines(path(), {"new", "a\r\nb"}), std::invalid_argument);
    EXPECT_EQ(readBytes(), QByteArray("old\r\n"));
    EXPECT_EQ(folderEntries(), QStringList{"file.ini"});
}

// A write the disk refuses (here: no file may grow, which holds for root too) shows when the
// buffered lines reach the file; the old file stays and nothing is left beside it.
TEST_F(TextFileTest, AWriteTheDiskRefusesLeavesTheOldFile)
{
    TextFile::writeLines(path(), {"old"});
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    EXPECT_THROW(TextFile::writeLines(path(), {"new"}), FileError);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(readBytes(), QByteArray("old\r\n"));
    EXPECT_EQ(folderEntries(), QStringList{"file.ini"});
}

// A pipe (which would wait for a writer), a device (endless), a folder and a file above the
// limit are refused with a message naming the file, before anything is read; a file of exactly
// the limit is read.
TEST_F(TextFileTest, RefusesWhatIsNotARegularFileOfASaneSize)
{
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.ppo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.ppo")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.ppo")));
    const auto sparse = [this](const QString& name, qint64 size) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));  // a hole: no disk space taken
    };
    sparse(QStringLiteral("huge.ppo"), TextFile::MaxReadBytes + 1);
    sparse(QStringLiteral("limit.ppo"), TextFile::MaxReadBytes);
    const struct {
        const char* name;
        QString message;
    } cases[] = {
        {"pipe.ppo", PlatformMessages::notARegularFile(path("pipe.ppo"))},
        {"zero.ppo", PlatformMessages::notARegularFile(path("zero.ppo"))},
        {"folder.ppo", PlatformMessages::notARegularFile(path("folder.ppo"))},
        {"huge.ppo", PlatformMessages::fileTooLarge(path("huge.ppo"), TextFile::MaxReadBytes)},
        {"missing.ppo", PlatformMessages::fileReadFailed(path("missing.ppo"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            TextFile::readLines(path(QString::fromLatin1(c.name)));
            ADD_FAILURE() << "read";
        } catch (const FileError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
    EXPECT_EQ(TextFile::readLines(path("limit.ppo")).size(), 1);
}

TEST_F(TextFileTest, WriterReplacesFileOnCommit)
{
    TextFile::writeLines(path(), {"old", "lines"});
    TextFileWriter writer(path());
    writer.writeLine(QStringLiteral("new"));
    writer.commit();
    EXPECT_EQ(readBytes(), QByteArray("new\r\n"));
    EXPECT_THROW(writer.writeLine(QStringLiteral("late")), std::logic_error);
}

}  // namespace
