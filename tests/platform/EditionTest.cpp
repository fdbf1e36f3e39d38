/*
 * Checks each edition's fixed settings against one table, and checks that an edition can be found
 * from a project file's path. The lookup is compared by pointer, because each edition is one
 * shared object returned by reference.
 */
#include "platform/Edition.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(EditionTest, EditionsDifferWhereTheyShould)
{
    struct Case {
        const Edition& edition;
        EditionId id;
        const char* title;
        const char* caption;
        const char* settings;
        const char* catalogue;
        QStringList guardTitles;
        const char* extension;
        IndoorModelOrder order;
    };
    // Both Quick editions share ppq.ini but differ in catalogue, guard titles and project
    // extension. Only Planner orders indoor models by type and index.
    const Case cases[] = {
        {Edition::planner(), EditionId::Planner, "QT MAX Planner", "QT MAX Planner", "ppo.ini",
         "1.mdb", {"QT MAX Planner", "Tarif_mod", "QT MAX Quick"}, "ppo", IndoorModelOrder::ByTypeAndIndex},
        {Edition::peloraQuick(), EditionId::PeloraQuick, "Pelora Quick", "Pelora Quick", "ppq.ini",
         "2.mdb", {"kivquick", "Tarif_mod", "PELora Quick"}, "rqk", IndoorModelOrder::ByModel},
        {Edition::qtmaxQuick(), EditionId::QtMaxQuick, "QT MAX Quick", "QT MAX Quick", "ppq.ini",
         "1.mdb", {"QT MAX Planner", "Tarif_mod", "QT MAX Quick"}, "ppq", IndoorModelOrder::ByModel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.edition.id, c.id);
        EXPECT_EQ(c.edition.applicationTitle, QString::fromLatin1(c.title));
        EXPECT_EQ(c.edition.mainWindowCaption, QString::fromLatin1(c.caption));
        EXPECT_EQ(c.edition.settingsFile, QString::fromLatin1(c.settings));
        EXPECT_EQ(c.edition.catalogueFile, QString::fromLatin1(c.catalogue));
        EXPECT_EQ(c.edition.guardTitles, c.guardTitles);
        EXPECT_EQ(c.edition.projectExtension, QString::fromLatin1(c.extension));
        EXPECT_EQ(c.edition.indoorModelOrder, c.order);
        // Every edition except Planner counts as Quick.
        EXPECT_EQ(c.edition.isQuick(), c.id != EditionId::Planner);
    }
}

// A project file is known by its extension, of any case; other files belong to no edition.
TEST(EditionTest, AProjectFileIsKnownByItsExtension)
{
    // Only the file name's last suffix counts, in any case. So .ppq.bak matches nothing, and a
    // folder named .ppo does not make its files Planner projects; no match gives nullptr.
    const struct {
        const char* path;
        const Edition* edition;
    } cases[] = {
        {"/projects/office.ppo", &Edition::planner()},   {"/projects/office.rqk", &Edition::peloraQuick()},
        {"/projects/office.PPQ", &Edition::qtmaxQuick()}, {"/projects/office.ppq.bak", nullptr},
        {"/projects/office", nullptr},                     {"/projects.ppo/office.txt", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Edition::ofProjectFile(QString::fromLatin1(c.path)), c.edition);
    }
}

}  // namespace
