#include "TestPaths.h"
#include "catalogue/AccessImportProcess.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueSource.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

QString damaged(const char* name)
{
    return TestPaths::fixture(QStringLiteral("mdb/damaged/%1").arg(QLatin1String(name)));
}

QString damagedFileMessage(const QString& path)
{
    return QString::fromUtf8("Ошибка при чтении каталога \"%1\": файл повреждён").arg(path);
}

// A run of a stand-in for the helper: a shell script, which gets the file's path as $1.
AccessImportRun script(const char* text, std::chrono::milliseconds timeLimit = 10s)
{
    return {QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromUtf8(text), QStringLiteral("sh")},
            timeLimit, qint64(256) << 20};
}

// An empty database to import into, and the message of the import's refusal.
class Destination {
public:
    Destination()
    {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        db_.reset(db);
    }

    void import(const QString& path, const AccessImportRun& run) { ImportAccessFileApart(path, db_.get(), run); }

    // The message the import gives, and nothing copied.
    QString refusal(const QString& path, const AccessImportRun& run)
    {
        try {
            import(path, run);
        } catch (const CatalogueError& error) {
            EXPECT_EQ(count("select count(*) from sqlite_master"), 0) << "something was copied";
            return error.message();
        }
        return QStringLiteral("imported");
    }

    int count(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr);
        const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close(db); }
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

TEST(AccessImportProcess, TheHelperBesideTheProgramCopiesTheFileOrPassesOnItsRefusal)
{
    Destination copy;
    copy.import(damaged("base.mdb"), DefaultAccessImportRun(0));
    EXPECT_EQ(copy.count("select count(*) from DateTest"), 6);
    EXPECT_EQ(copy.count("select count(*) from DateTest where ShortTextCol = 'Year 1999'"), 1);

    const QString path = damaged("text-outside-row.mdb");
    EXPECT_EQ(Destination().refusal(path, DefaultAccessImportRun(0)),
              QString::fromUtf8("Ошибка при чтении каталога \"%1\": таблица \"DateTest\" повреждена").arg(path));
}

// Whatever becomes of the helper, the program goes on with the damaged-file message.
TEST(AccessImportProcess, AHelperThatFailsGivesTheDamagedFileMessage)
{
    const QString path = damaged("base.mdb");
    const struct {
        const char* what;
        AccessImportRun run;
    } cases[] = {
        {"crashes", script("kill -SEGV $$")},
        {"is killed", script("kill -KILL $$")},
        {"ends with another code", script("exit 1")},
        {"refuses without a message", script("exit 3")},
        {"hands over no database", script("echo not a database")},
        {"runs past its time", script("exec sleep 30", 300ms)},
        {"writes past its time", script("exec yes", 300ms)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Destination().refusal(path, c.run), damagedFileMessage(path)) << c.what;

    // The first pages of the copy the real helper makes of a larger file.
    const QString nwind = TestPaths::fixture(QStringLiteral("mdb/nwind.mdb"));
    const QString helper = DefaultAccessImportRun(0).program;
    for (int pages : {1, 20}) {
        const QByteArray text = QStringLiteral("'%1' \"$1\" | head -c %2").arg(helper).arg(pages * 4096).toUtf8();
        EXPECT_EQ(Destination().refusal(nwind, script(text.constData())), damagedFileMessage(nwind)) << pages;
    }
}

TEST(AccessImportProcess, TheHelpersMessageIsShownAsItStands)
{
    EXPECT_EQ(Destination().refusal(damaged("base.mdb"), script("printf 'Каталог \"%s\" не годится' \"$1\"; exit 3")),
              QString::fromUtf8("Каталог \"%1\" не годится").arg(damaged("base.mdb")));
}

TEST(AccessImportProcess, AHelperThatCannotStartIsNamed)
{
    const QString path = damaged("base.mdb");
    AccessImportRun run = DefaultAccessImportRun(0);
    run.program = QStringLiteral("/nonexistent/catalogue_import");
    EXPECT_EQ(Destination().refusal(path, run),
              QString::fromUtf8("Ошибка при чтении каталога \"%1\": не удаётся запустить программу чтения "
                                "\"/nonexistent/catalogue_import\"")
                  .arg(path));
}

// The real helper under its limits: a file whose memo pages run in a circle would keep the
// reading library busy for ever, and a helper without the memory it needs cannot copy anything.
TEST(AccessImportProcess, TheHelperIsStoppedByItsLimits)
{
    const QString circle = damaged("memo-pages-in-a-circle.mdb");
    AccessImportRun slow = DefaultAccessImportRun(0);
    slow.timeLimit = 500ms;
    EXPECT_EQ(Destination().refusal(circle, slow), damagedFileMessage(circle));

    if (!AccessImportHelper::AddressSpaceLimited)
        GTEST_SKIP() << "a sanitizer build runs the helper without an address-space limit";
    const QString nwind = TestPaths::fixture(QStringLiteral("mdb/nwind.mdb"));
    AccessImportRun small = DefaultAccessImportRun(0);
    small.memoryLimit = qint64(16) << 20;
    EXPECT_EQ(Destination().refusal(nwind, small), damagedFileMessage(nwind));
}

// A damaged file padded with a hole to a great size gives the helper no more memory: the limit
// counts the bytes stored on disk and never passes a fixed ceiling, for its output too.
TEST(AccessImportProcess, APaddedFileDoesNotRaiseTheHelpersMemoryLimit)
{
    const qint64 ceiling = qint64(2) << 30;
    EXPECT_EQ(DefaultAccessImportRun(qint64(1) << 40).memoryLimit, ceiling);
    EXPECT_EQ(DefaultAccessImportRun(-1).memoryLimit, DefaultAccessImportRun(0).memoryLimit);

    QTemporaryDir dir;
    const QString padded = dir.filePath(QStringLiteral("padded.mdb"));
    ASSERT_TRUE(QFile::copy(damaged("map-page-outside-file.mdb"), padded));
    ASSERT_TRUE(QFile(padded).resize(qint64(1) << 30));
    EXPECT_LT(StoredFileSize(padded), qint64(16) << 20);
    EXPECT_LE(DefaultAccessImportRun(StoredFileSize(padded)).memoryLimit, DefaultAccessImportRun(16 << 20).memoryLimit);
    try {
        CatalogueSource source(padded);
        ADD_FAILURE() << "opened the padded file";
    } catch (const CatalogueError& error) {
        EXPECT_TRUE(error.message().startsWith(QString::fromUtf8("Ошибка при чтении каталога \"%1\"").arg(padded)))
            << error.message().toStdString();
    }
}

// Opening a catalogue goes through the helper: a file that would end or hang the program is
// refused with the damaged-file message or the table's.
TEST(AccessImportProcess, OpeningADamagedCatalogueGivesItsMessage)
{
    for (const char* name : {"map-page-outside-file.mdb", "short-usage-map.mdb", "date-not-a-number.mdb"}) {
        const QString path = damaged(name);
        try {
            CatalogueSource source(path);
            ADD_FAILURE() << "opened " << name;
        } catch (const CatalogueError& error) {
            EXPECT_EQ(error.message(),
                      QString::fromUtf8("Ошибка при чтении каталога \"%1\": таблица \"DateTest\" повреждена").arg(path));
        }
    }
}

}  // namespace
