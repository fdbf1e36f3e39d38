/*
 * Drives the piping computation of one system. ComputePipeScheme checks the set-up, fetches the
 * series' rules through the catalogue's remembered cache, loads the system into the state's
 * buffers, and runs SchemeWork through either the one-unit path or the full step sequence. It then
 * stores the items, names and rules in the state and hands the results to the system.
 * BuildPipeScheme picks and checks the current system first. ComputedCopy runs the same work on a
 * copy with its own state.
 */
#include "PipeScheme.h"

#include "PipingError.h"
#include "SchemeContract.h"
#include "SchemeWork.h"
#include "catalogue/Catalogue.h"
#include "messages.h"

namespace {

// One unit: its own pipe and the main line, which takes the outdoor unit's main-line sizes.
void computeOneUnit(SchemeWork& w)
{
    SizeUnitPipes(w);
    const QString model = w.sys.OutdoorModel.text();
    // The main line uses mode 1 and unit 0's own index, because with one unit there is no first
    // joint to carry a summed index.
    const SchemeWork::PipeSize liquid = w.pipe(-1, QStringLiteral("DL_f"), model, 1, w.unitIndex(0));
    const SchemeWork::PipeSize gas = w.pipe(-1, QStringLiteral("DG_f"), model, 1, w.unitIndex(0));
    w.sys.MainLiquidDia = liquid.diameter;
    w.sys.MainGasDia = gas.diameter;
    w.addItem(w.hGasItems[0][0], w.sys.HLengths[0][0]);
    w.addItem(w.hLiquidItems[0][0], w.sys.HLengths[0][0]);
    w.addItem(liquid.item, w.sys.MainLength);
    w.addItem(gas.item, w.sys.MainLength);
}

void computeScheme(SchemeWork& w)
{
    // The order matters. Later steps read the nodes and positions made here. SizeInlets needs the
    // main-line items set just before it, CapLongUnitPipes needs the inlet sizes, and
    // MatchJointPorts needs the codes and ReducerUsed slots from ListSchemeItems.
    BuildNodes(w);
    ClearStaleSizesAndLengths(w);
    SizeOutletPorts(w);
    SizeUnitPipes(w);
    SizeFirstJointAndMainLine(w);
    SizeInlets(w);
    CapLongUnitPipes(w);
    ListSchemeItems(w);
    MatchJointPorts(w);
}

}  // namespace

void ComputePipeScheme(TSystema& system, Catalogue& catalogue, PipingState& state)
{
    CheckSchemeSetUp(system);
    const QString series = system.Series.text();
    TRefnetRules rules =
        catalogue.Remembered<TRefnetRules>(series, [&] { return LoadRefnetRules(catalogue, series); });
    state.Buffers.load(system);
    SchemeWork work(state.Buffers, rules, catalogue);
    if (work.n == 1)
        computeOneUnit(work);
    else
        computeScheme(work);

    // The state's items, names and rules are replaced only after every step has returned.
    state.SchemeCodes = work.items.codesText();
    state.SchemeQuantities = work.items.quantitiesText(state.Numbers);
    state.JointNames = std::move(work.jointNames);
    state.RefnetRules = std::move(rules);
    state.Buffers.handResultsTo(system);
}

void BuildPipeScheme(Project& project, const Selection& selection, Catalogue& catalogue, PipingState& state,
                     int n, int scale)
{
    const int current = selection.CurSys;
    // A negative or past-the-end CurSys raises PipingError before anything is computed.
    if (current < 0 || std::size_t(current) >= project.Systems.size())
        throw PipingError(QString::fromUtf8(PipingMessages::NoCurrentSystem));
    TSystema& system = project.Systems[std::size_t(current)];
    if (n != system.UnitCount)
        throw PipingError(QString::fromUtf8(PipingMessages::SchemeNotSetUp)
                              .arg(system.Name.text(), QStringLiteral("число блоков %1").arg(n)));
    ComputePipeScheme(system, catalogue, state);
    // The scale is recorded only once the computation has succeeded.
    state.SchemeScale = scale;
}

std::optional<TSystema> ComputedCopy(const TSystema& system, Catalogue& catalogue, const NumberFormat& numbers)
{
    TSystema copy = system;
    PipingState state(numbers);
    try {
        ComputePipeScheme(copy, catalogue, state);
    } catch (const UserError&) {
        return std::nullopt;
    }
    return copy;
}
