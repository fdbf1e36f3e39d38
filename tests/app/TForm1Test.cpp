#include "app/TForm1.h"
#include "platform/Edition.h"

#include <gtest/gtest.h>

namespace {

// Each program's main window carries its edition's caption and opens the edition's catalogue
// from the program folder.
TEST(TForm1, OpensTheEditionsCatalogueUnderItsCaption)
{
    const struct {
        const Edition& edition;
        const char* caption;
        const char* catalogueFile;
    } cases[] = {
        {Edition::planner(), "QT MAX Planner", "1.mdb"},
        {Edition::peloraQuick(), "PELora Quick", "2.mdb"},
        {Edition::qtmaxQuick(), "QT MAX Quick", "1.mdb"},
    };
    for (const auto& c : cases) {
        TForm1 form(c.edition, QStringLiteral(VRF_PROGRAM_DIR));
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.caption));
        form.openCatalogue();
        ASSERT_NE(form.catalogue(), nullptr);
        EXPECT_TRUE(form.catalogue()->path().endsWith(QString::fromUtf8(c.catalogueFile)));
        EXPECT_FALSE(form.catalogue()->tables.IndoorModels.empty());
        EXPECT_FALSE(form.catalogue()->tables.OutdoorPerfs.empty());
    }
}

}  // namespace
