/*
 * Checks that opening a Catalogue refuses a file that lacks the room-type table, and accepts a
 * file whose room table is empty. expectRefusedNaming opens a path and counts a successful open as
 * a failure. When CatalogueError is thrown, it requires the message to name both the path and the
 * room_ table.
 */
#include "TestCatalogue.h"
#include "TestPaths.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueError.h"

#include <gtest/gtest.h>

namespace {

void expectRefusedNaming(const QString& path)
{
    try {
        Catalogue catalogue(path, NumberFormat());
        // This line is reached only when the constructor did not throw, so a catalogue opening at
        // all is the failure.
        ADD_FAILURE() << "opened " << path.toStdString();
    } catch (const CatalogueError& error) {
        EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("room_"))) << error.message().toStdString();
    }
}

// Every connection runs its opening check on the room types, so a catalogue without them is
// refused whatever its kind.
TEST(Catalogue, ACatalogueWithoutRoomTypesIsRefused)
{
    const TestCatalogue withoutRooms({QStringLiteral("CREATE TABLE VRVinS (Mod TEXT)")}, TestCatalogue::Schema::None);
    expectRefusedNaming(withoutRooms.path());
    expectRefusedNaming(TestPaths::fixture(QStringLiteral("mdb/nwind.mdb")));
}

TEST(Catalogue, OpensWithAnEmptyRoomTable)
{
    const TestCatalogue empty({});
    Catalogue catalogue(empty.path(), NumberFormat());
    EXPECT_EQ(catalogue.path(), empty.path());
    // After opening, the catalogue's query holds no records but 20 fields, the same count the
    // table tests read from room_ by position.
    EXPECT_EQ(catalogue.MS_QA.RecordCount(), 0);
    EXPECT_EQ(catalogue.MS_QA.FieldCount(), 20);
}

}  // namespace
