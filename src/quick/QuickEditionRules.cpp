/*
 * Builds each edition's rule set once, as a function-local static on first request, and maps an
 * edition id to one of them. It also holds the index ranges of the candidates' size filter, by
 * item.
 */
#include "QuickEditionRules.h"

namespace {

QuickEditionRules peloraRules()
{
    QuickEditionRules rules;
    rules.smallSeries = QStringLiteral("PRV S4+ Mini");
    rules.exemptModels = {QStringLiteral("PRX180-C3"), QStringLiteral("PRX200-C3"), QStringLiteral("PRX220-C3"),
                          QStringLiteral("PRX260-C3")};
    rules.unitSizeLimits = true;
    // Only this edition sets the twoModules flag here; qtmaxRules leaves it as ModuleJointRule
    // initialises it and lists an excepted type instead.
    rules.moduleJoints.twoModules = false;
    rules.oilTrapFreeSeries = {QStringLiteral("PRV S4+ Mini")};
    rules.oilTrapFreeModels = {QStringLiteral("PRX400-C5"), QStringLiteral("PRX450-C5")};
    // These texts are compared with == against the catalogue's Tip in the candidate filter, so
    // spelling and letter case must match the catalogue; "все" matches every type.
    rules.unitTypes = {QStringLiteral("все"),
                       QStringLiteral("Настенный"),
                       QStringLiteral("Кассетный однопоточный"),
                       QStringLiteral("Кассетный двухпоточный"),
                       QStringLiteral("Кассетный 600х600"),
                       QStringLiteral("Кассетный"),
                       QStringLiteral("Канальный низконапорный"),
                       QStringLiteral("Канальный средненапорный"),
                       QStringLiteral("Kанальный высоконапорный"),  // with a Latin K, as the catalogue has it
                       QStringLiteral("Напольно-потолочный"),
                       QStringLiteral("Напольный"),
                       QStringLiteral("Консольный")};
    return rules;
}

QuickEditionRules qtmaxRules()
{
    QuickEditionRules rules;
    rules.smallSeries = QStringLiteral("mini QT MAX III");
    rules.oilTrapFreeSeries = {QStringLiteral("mini QT MAX III"), QStringLiteral("QT MAX compact")};
    rules.moduleJoints.twoModuleExceptTypes = {QStringLiteral("QT MAX III")};
    rules.unitTypes = {QStringLiteral("все"),
                       QStringLiteral("канальный высоконапорный"),
                       QStringLiteral("канальный низконапорный"),
                       QStringLiteral("канальный средненапорный"),
                       QStringLiteral("кассетный"),
                       QStringLiteral("кассетный 600х600"),
                       QStringLiteral("кассетный однопоточный"),
                       QStringLiteral("настенный (HWAY)"),
                       QStringLiteral("настенный (HWAZ-New)"),
                       QStringLiteral("универсальный")};
    return rules;
}

}  // namespace

const QuickEditionRules& QuickEditionRules::forEdition(EditionId id)
{
    // Built on the first call; the returned references stay valid for the rest of the program.
    static const QuickEditionRules pelora = peloraRules();
    static const QuickEditionRules qtmax = qtmaxRules();
    // Any id other than PeloraQuick gets the QT MAX rules.
    return id == EditionId::PeloraQuick ? pelora : qtmax;
}

bool PassesSizeFilter(int item, double capIndex)
{
    // The ranges overlap: index 45 passes both item 2 and item 3, and index 40 fails item 1 but
    // passes items 2 and 3.
    switch (item) {
    case 1: return capIndex < 40;
    case 2: return capIndex >= 30 && capIndex < 50;
    case 3: return capIndex >= 40 && capIndex < 60;
    case 4: return capIndex >= 50 && capIndex < 100;
    case 5: return capIndex >= 70;
    // Item 0 and any unknown item let every index through.
    default: return true;
    }
}
