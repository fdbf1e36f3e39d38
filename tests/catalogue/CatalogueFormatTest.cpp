#include "TestCatalogue.h"
#include "TestPaths.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueFormat.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <future>

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(CatalogueFormat, ToldByTheFirstBytes)
{
    EXPECT_EQ(DetectCatalogueFormat(TestPaths::fixture(QStringLiteral("mdb/nwind.mdb"))), CatalogueFormat::Access);
    EXPECT_EQ(DetectCatalogueFormat(TestPaths::fixture(QStringLiteral("mdb/DateTestDatabase.mdb"))),
              CatalogueFormat::Access);
    const TestCatalogue sqlite({});
    EXPECT_EQ(DetectCatalogueFormat(sqlite.path()), CatalogueFormat::Sqlite);
}

// Every file that cannot be a catalogue gives an error that names it, whether the format is
// asked for or the whole catalogue is opened.
TEST(CatalogueFormat, UnusableFilesGiveAnErrorNamingTheFile)
{
    QTemporaryDir dir;
    QByteArray random(4096, '\0');
    QRandomGenerator generator(7);
    for (char& byte : random)
        byte = char(generator.bounded(256));
    const QString paths[] = {
        dir.filePath(QStringLiteral("missing.mdb")),
        writeFile(dir, QStringLiteral("empty.mdb"), {}),
        writeFile(dir, QStringLiteral("random.mdb"), random),
        writeFile(dir, QStringLiteral("text.mdb"), "Standard Jet DB but not at the start"),
        dir.path(),
    };
    for (const QString& path : paths) {
        try {
            Catalogue catalogue(path, NumberFormat());
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const CatalogueError& error) {
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
        }
    }
}

// A pipe in the catalogue's place would keep the start waiting for a writer for ever; it is
// refused at once with the message of a catalogue that cannot be read.
TEST(CatalogueFormat, APipeInPlaceOfTheCatalogueIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1.mdb"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    auto opening = std::async(std::launch::async, [&path]() -> QString {
        try {
            Catalogue catalogue(path, NumberFormat());
        } catch (const CatalogueError& error) {
            return error.message();
        }
        return QStringLiteral("opened");
    });
    if (opening.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
        ADD_FAILURE() << "still waiting on the pipe";
        QFile writer(path);  // a writer lets the waiting open go on
        writer.open(QIODevice::WriteOnly);
    }
    EXPECT_EQ(opening.get(), QString::fromUtf8("Файл каталога \"%1\" не удаётся прочитать.").arg(path));
}

TEST(CatalogueFormat, AnAccessFileCutShortIsRefused)
{
    QFile original(TestPaths::fixture(QStringLiteral("mdb/nwind.mdb")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("cut.mdb"), original.read(3000));
    EXPECT_THROW(Catalogue(path, NumberFormat()), CatalogueError);
}

}  // namespace
