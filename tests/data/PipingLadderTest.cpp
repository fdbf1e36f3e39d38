// Every outdoor unit of both catalogues pipes a ladder of systems, from one indoor unit to as
// many as it takes, in three layouts: every pipe and joint has its rule, and every port of
// every joint takes its pipe (directly, by a supplied reducer or by an adapter).
#include "Catalogues.h"
#include "SchemeLayout.h"
#include "piping/PipeScheme.h"
#include "piping/PipingError.h"

#include <algorithm>
#include <set>

namespace {

// Fields come from fixed columns of a VRVoutS row: model from column 0, series from 2, maxUnits
// from 5, minIndexSum from 10 and maxIndexSum from 9.
struct OutdoorUnit {
    QString model;
    QString series;
    int maxUnits = 0;
    double minIndexSum = 0;
    double maxIndexSum = 0;
};

std::vector<OutdoorUnit> outdoorUnits(OpenCatalogue& open)
{
    std::vector<OutdoorUnit> units;
    // Rows are taken in rowid order, so outdoor units are tried in the order the catalogue stores
    // them.
    for (const Row& row : open.rows(QStringLiteral("select * from VRVoutS order by rowid")))
        units.push_back({row[0].toString(), row[2].toString(), row[5].toInt(), row[10].toDouble(), row[9].toDouble()});
    return units;
}

// n capacity indices of the catalogue's indoor units whose sum comes near the middle of the
// outdoor unit's range; empty when n units cannot reach into the range at all.
std::vector<double> unitIndices(const std::vector<double>& available, const OutdoorUnit& outdoor, int n)
{
    // Starts from the middle of the range and picks greedily: each step takes the available index
    // nearest to an equal share of what is left. For example, with a range of 100 to 200 and
    // available {28, 36, 56, 71}, n = 3 goes 150/3 = 50 to 56, then 94/2 = 47 to 56, then 38 to
    // 36, for a sum of 148. On a tie the earlier, smaller index wins. available must not be empty.
    double left = (outdoor.minIndexSum + outdoor.maxIndexSum) / 2;
    std::vector<double> chosen;
    for (int k = n; k > 0; --k) {
        const double wanted = left / k;
        const double best = *std::min_element(available.begin(), available.end(), [&](double a, double b) {
            return std::abs(a - wanted) < std::abs(b - wanted);
        });
        chosen.push_back(best);
        left -= best;
    }
    double sum = 0;
    for (double index : chosen)
        sum += index;
    // The greedy picks can still fall outside the range, for instance when even n of the smallest
    // units exceed the maximum; such a count yields no system.
    if (sum < outdoor.minIndexSum || sum > outdoor.maxIndexSum)
        return {};
    return chosen;
}

// Default keeps the arrangement schemeSystem gives; Staggered turns unit r up into min(r % 5, n -
// 2), so with n = 8 unit 7 goes into 2; Chain turns each unit up into the one before it.
enum class Layout { Default, Staggered, Chain };

TSystema ladderSystem(const OutdoorUnit& outdoor, const std::vector<double>& indices, Layout layout)
{
    TSystema s = schemeSystem(indices);
    s.Series = outdoor.series;
    s.OutdoorModel = outdoor.model;
    const int n = int(indices.size());
    for (int r = 1; r < n; ++r) {
        if (layout == Layout::Staggered)
            turnUpInto(s, r, std::min(r % 5, n - 2));
        else if (layout == Layout::Chain)
            turnUpInto(s, r, r - 1);
    }
    return s;
}

std::string describe(const OutdoorUnit& outdoor, int n, Layout layout)
{
    // Indexed by the Layout value, so the order must follow the enum.
    static const char* names[] = {"default", "staggered", "chain"};
    return outdoor.model.toStdString() + " with " + std::to_string(n) + " units, " + names[int(layout)] + " layout";
}

void expectEveryPortTakesItsPipe(const TSystema& s, const std::string& where)
{
    for (int k = 0; k < s.NodeCount; ++k) {
        const TPipeNode& node = s.Nodes[std::size_t(k)];
        EXPECT_NE(node.JointCode.text(), QStringLiteral("0000000")) << where << ", joint " << k + 1;
        // Each joint has three ports. Liquid and gas are checked separately, and the message gives
        // 1-based joint and port numbers with the port's diameter.
        for (int p = 0; p < 3; ++p) {
            EXPECT_TRUE(node.PortLiquidFits[std::size_t(p)])
                << where << ", joint " << k + 1 << " " << node.JointCode.text().toStdString() << ", liquid port "
                << p + 1 << " of " << node.PortLiquidDiam[std::size_t(p)] << " mm";
            EXPECT_TRUE(node.PortGasFits[std::size_t(p)])
                << where << ", joint " << k + 1 << " " << node.JointCode.text().toStdString() << ", gas port "
                << p + 1 << " of " << node.PortGasDiam[std::size_t(p)] << " mm";
        }
    }
}

TEST_P(BuiltCatalogueTest, EveryOutdoorUnitPipesALadderOfSystems)
{
    // The set drops duplicate indices and sorts them ascending, which also settles ties in
    // unitIndices.
    std::set<double> indexSet;
    for (const TIndoorModel& model : open.tables().IndoorModels)
        indexSet.insert(double(model.Ind));
    const std::vector<double> available(indexSet.begin(), indexSet.end());
    int computed = 0;
    for (const OutdoorUnit& outdoor : outdoorUnits(open)) {
        // A count above the unit's maxUnits gives no indices, so every layout of it is skipped.
        for (int n : {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64}) {
            const std::vector<double> indices = n <= outdoor.maxUnits ? unitIndices(available, outdoor, n)
                                                                      : std::vector<double>{};
            for (Layout layout : {Layout::Default, Layout::Staggered, Layout::Chain}) {
                // With fewer than three units, Staggered and Chain both reduce to turning unit 1
                // into unit 0 (n = 2) or to nothing (n = 1), so only Default is computed.
                if (indices.empty() || (layout != Layout::Default && n < 3))
                    continue;
                TSystema system = ladderSystem(outdoor, indices, layout);
                PipingState state;
                const std::string where = describe(outdoor, n, layout);
                try {
                    ComputePipeScheme(system, open.catalogue(), state);
                } catch (const PipingError& error) {
                    ADD_FAILURE() << where << ": " << error.message().toStdString();
                    continue;
                }
                expectEveryPortTakesItsPipe(system, where);
                ++computed;
            }
        }
    }
    // Makes sure the ladder actually computed a good number of systems, so the test cannot pass
    // while the skips above rule nearly everything out.
    EXPECT_GT(computed, 100);
}

}  // namespace
