// The lines of the equipment order: outdoor units and modules, indoor units and accessories,
// each listed once with its count or summed quantity.
#include "DemoProjects.h"
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "documents/OrderItems.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Lets googletest print an OrderItem in a failed EXPECT_EQ as its text and quantity, such as
// "QTD-28L" x 3, instead of as raw bytes.
void PrintTo(const OrderItem& item, std::ostream* out)
{
    *out << '"' << item.text.toStdString() << "\" x " << item.quantity.toStdString();
}

namespace {

// Combined outdoor units of two and three modules beside the demo catalogue. QTM4-680 names a
// fourth module that a three-module system does not order.
const QString CombinedUnitsSql = QStringLiteral(
    "INSERT INTO VRVoutS (Mod, NumModul, Module1, Module2, Module3, Module4) VALUES "
    "('QTM4-224', 1, NULL, NULL, NULL, NULL),"
    "('QTM4-450', 2, 'QTM4-224', 'QTM4-226', NULL, NULL),"
    "('QTM4-680', 3, 'QTM4-224', 'QTM4-224', 'QTM4-226', 'QTM4-999');");

// Only the model is set; every other field of the unit keeps its default.
TBlocks unit(const char* model)
{
    TBlocks b;
    b.Mod = QString::fromUtf8(model);
    return b;
}

// A planner system: one room slot per list of indoor models.
TSystema plannerSystem(const char* outdoor, int modules, std::vector<std::vector<const char*>> rooms,
                       const char* codes = "", const char* quantities = "")
{
    TSystema s;
    // Every system gets the same name; the error test overrides it so that the message names a
    // system of its own.
    s.Name = QStringLiteral("Система");
    s.OutdoorModel = QString::fromUtf8(outdoor);
    // For combined units this matches NumModul in CombinedUnitsSql (2 for QTM4-450, 3 for
    // QTM4-680).
    s.ModuleCount = modules;
    // Each inner list becomes one room slot, so an empty inner list gives a room with no units, as
    // in the third case.
    for (const auto& models : rooms) {
        TNum slot;
        for (const char* model : models)
            slot.Blocks.push_back(unit(model));
        s.Slots.push_back(slot);
    }
    // Codes and quantities are paired by position in their semicolon lists: "2505105;2503105" with
    // "2;1" pairs 2505105 with 2 and 2503105 with 1.
    s.OptCodes = QString::fromUtf8(codes);
    s.OptQuantities = QString::fromUtf8(quantities);
    return s;
}

// A quick editions' system with its own indoor units.
TSystema quickSystem(const char* outdoor, std::vector<const char*> models, const char* codes = "",
                     const char* quantities = "")
{
    // No rooms are passed, so Slots stays empty and the indoor units go only into Blocks, where
    // the quick editions read them.
    TSystema s = plannerSystem(outdoor, 1, {}, codes, quantities);
    for (const char* model : models)
        s.Blocks.push_back(unit(model));
    return s;
}

OrderItem item(const char* text, const char* quantity)
{
    return {QString::fromUtf8(text), QString::fromUtf8(quantity)};
}

// One row of the table-driven test; `what` is streamed into the failure message to name the row.
struct Case {
    const char* what;
    EditionId edition;
    std::vector<TSystema> systems;
    std::vector<OrderItem> expected;
};

class OrderItemsTest : public ::testing::Test {
protected:
    // Each call builds a fresh Project and uses the comma as the separator, so expected decimal
    // quantities read like "3,5".
    std::vector<OrderItem> itemsOf(const std::vector<TSystema>& systems, EditionId edition)
    {
        Project project;
        project.Systems = systems;
        return OrderItemList(catalogue_, project, edition, NumberFormat(QLatin1Char(',')));
    }

    // Declared before catalogue_ on purpose: members are built in declaration order, so the test
    // database exists before the catalogue opens its path.
    TestCatalogue testCatalogue_{{ReportCatalogueSql(), CombinedUnitsSql}};
    Catalogue catalogue_{testCatalogue_.path(), NumberFormat()};
};

TEST_F(OrderItemsTest, ListsEveryModelAndAccessoryOnce)
{
    const auto planner = EditionId::Planner;
    // Worked example for the combined row: QTM4-680 yields QTM4-224, QTM4-224 and QTM4-226, and
    // its fourth module is ignored. The single QTM4-224 adds one more and QTM4-450 adds one of
    // each, giving QTM4-224 x 4 and QTM4-226 x 2. In the decimal row, 2200645 sums 1,5 + 2 = 3,5
    // and 2105010 sums 1 + 1 = 2. Each line takes its place from the first appearance of its code.
    const Case cases[] = {
        {"the same outdoor model in two systems",
         planner,
         {plannerSystem("QTM4-224", 1, {{"QTD-28L"}}), plannerSystem("QTM4-224", 1, {{"QTC-56"}})},
         {item("QTM4-224", "2"), item("QTD-28L", "1"), item("QTC-56", "1")}},
        {"a combined unit by its modules, counted with a single unit of a module's model",
         planner,
         {plannerSystem("QTM4-680", 3, {{"QTD-28L"}}), plannerSystem("QTM4-224", 1, {{"QTD-28L"}}),
          plannerSystem("QTM4-450", 2, {{"QTD-28L"}})},
         {item("QTM4-224", "4"), item("QTM4-226", "2"), item("QTD-28L", "3")}},
        {"the same indoor model in several rooms and systems, in the order of first appearance",
         planner,
         {plannerSystem("QTM4-224", 1, {{"QTD-28L", "QTD-28L"}, {"QTC-56"}}),
          plannerSystem("QTMC-120", 1, {{}, {"QTD-28L"}})},
         {item("QTM4-224", "1"), item("QTMC-120", "1"), item("QTD-28L", "3"), item("QTC-56", "1")}},
        {"a system without an outdoor unit orders its indoor units only",
         planner,
         {plannerSystem("", 1, {{"QTC-56"}})},
         {item("QTC-56", "1")}},
        {"sizes of one joint family are one line under \"00\", their quantities added",
         planner,
         {plannerSystem("QTM4-224", 1, {}, "2505105;2503105", "2;1"),
          plannerSystem("QTMC-120", 1, {}, "2510105", "1")},
         {item("QTM4-224", "1"), item("QTMC-120", "1"), item("QBJ-100", "4")}},
        {"quantity 0 and codes beginning with 3 give no line",
         planner,
         {plannerSystem("QTM4-224", 1, {{"QTD-28L"}}, "2200645;3002210;3300001;2106010", "0;12,5;2;0")},
         {item("QTM4-224", "1"), item("QTD-28L", "1")}},
        {"decimal quantities are added and written with the decimal comma",
         planner,
         {plannerSystem("QTM4-224", 1, {}, "2200645;2105010", "1,5;1"),
          plannerSystem("QTMC-120", 1, {}, "2105010;2200645", "1;2")},
         {item("QTM4-224", "1"), item("QTMC-120", "1"), item("QCR-1", "3,5"), item("QSN-224", "2")}},
        {"a code the catalogue does not know shows the code",
         planner,
         {plannerSystem("QTM4-224", 1, {}, "2999999;2401001", "1;1")},
         {item("QTM4-224", "1"), item("2999999", "1"), item("QPM-1", "1")}},
        {"the quick editions order the system's own units",
         EditionId::QtMaxQuick,
         {quickSystem("QTM4-224", {"QTD-28L", "QTC-56", "QTD-28L"}, "2401001", "1")},
         {item("QTM4-224", "1"), item("QTD-28L", "2"), item("QTC-56", "1"), item("QPM-1", "1")}},
    };
    // EXPECT rather than ASSERT, so a failing case does not hide the cases after it.
    for (const Case& c : cases)
        EXPECT_EQ(itemsOf(c.systems, c.edition), c.expected) << c.what;
}

// The planner's room slots are not the quick editions' units, and the other way round.
TEST_F(OrderItemsTest, EachEditionReadsItsOwnUnits)
{
    // The system holds QTC-56 in Blocks and QTD-28L in a room slot. The planner must list only the
    // slot unit and a quick edition only the Blocks unit.
    TSystema both = quickSystem("QTM4-224", {"QTC-56"});
    TNum slot;
    slot.Blocks = {unit("QTD-28L")};
    both.Slots = {slot};
    EXPECT_EQ(itemsOf({both}, EditionId::Planner), (std::vector<OrderItem>{item("QTM4-224", "1"), item("QTD-28L", "1")}));
    EXPECT_EQ(itemsOf({both}, EditionId::PeloraQuick),
              (std::vector<OrderItem>{item("QTM4-224", "1"), item("QTC-56", "1")}));
}

// An accessory's quantity that is no number stops the order, naming the system and the code.
TEST_F(OrderItemsTest, AQuantityThatIsNoNumberIsReported)
{
    TSystema system = plannerSystem("QTM4-224", 1, {}, "2200645", "один");
    system.Name = QStringLiteral("Офис");
    // If itemsOf returns normally, FAIL marks the test as failed; otherwise the catch checks that
    // the message names the system, the quantity text and the code.
    try {
        itemsOf({system}, EditionId::Planner);
        FAIL() << "no error";
    } catch (const UserError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Система \"Офис\": количество \"один\" опции 2200645 не является числом."));
    }
}

}  // namespace
