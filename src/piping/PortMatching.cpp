// Matching every port of every joint to the pipe that meets it: directly, with a reducer
// supplied with the joint, with an adapter item, or with a reducer and an adapter.
#include "PipingError.h"
#include "SchemeWork.h"
#include "catalogue/Catalogue.h"
#include "messages.h"

#include <cmath>

namespace {

constexpr double NoneTaken = 63.5;
constexpr double EveryRowWins = 65.3;

// Sizes are equal when they agree in whole tenths of a millimetre.
bool sameSize(double a, double b) { return Round(a * 10) == Round(b * 10); }

bool startsWith25(const QString& code) { return code.startsWith(QLatin1String("25")); }

// Neither '2' as the first character nor '5' as the second.
bool neither2Nor5(const QString& code)
{
    return !(code.size() > 0 && code[0] == QLatin1Char('2')) && !(code.size() > 1 && code[1] == QLatin1Char('5'));
}

// The adapter's code with the node number in characters 3 and 4: nodes 1 to 9 only in
// character 4, from 10 on the number's first two digits in both.
QString adapterItemCode(const QString& code, int node)
{
    if (code.size() < 4)
        throw PipingError(QString::fromUtf8(PipingMessages::AdapterCodeTooShort).arg(code));
    QString result = code;
    const QString digits = QString::number(node);
    if (node < 10)
        result[3] = digits[0];
    else
        result.replace(2, 2, digits.left(2));
    return result;
}

// The joint's group: characters 3 and 4 of its code; 0 for a joint without a rule.
int jointGroup(const QString& code, const CatalogueTables& t)
{
    bool ok = false;
    const int group = code.mid(2, 2).toInt(&ok);
    if (code.size() < 4 || !ok || group < 0)
        throw PipingError(QString::fromUtf8(PipingMessages::JointWithoutGroup).arg(code));
    const int groups = int(std::min(t.Refns.size(), t.Perehs.size()));
    if (group > groups)
        throw PipingError(QString::fromUtf8(PipingMessages::JointGroupUnknown).arg(code).arg(group).arg(groups));
    return group;
}

// One side (liquid or gas) of one joint: the pipe size and the joint's sizes at each port.
struct Side {
    std::uint8_t type;  // reducer Type: 1 liquid, 2 gas
    const std::array<double, 3>& pipe;
    const std::array<std::vector<double>, 3>& portSizes;
    std::array<bool, 3>& fits;
};

class JointMatcher {
public:
    JointMatcher(SchemeWork& w, int number, const CatalogueTables& t, int group)
        : w_(w), number_(number), node_(w.node(number)), reducers_(t.Perehs[std::size_t(group - 1)].Adapters),
          adapters_(t.NewRefns),
          liquid_{1, node_.PortLiquidDiam, t.Refns[std::size_t(group - 1)].Diameters[0], node_.PortLiquidFits},
          gas_{2, node_.PortGasDiam, t.Refns[std::size_t(group - 1)].Diameters[1], node_.PortGasFits}
    {
    }

    void run()
    {
        for (std::size_t s = 0; s < 3; ++s) {
            liquid_.fits[s] = fitsDirectly(liquid_, s);
            gas_.fits[s] = fitsDirectly(gas_, s);
        }
        for (Side* side : {&liquid_, &gas_})
            for (std::size_t s = 0; s < 3; ++s)
                if (!side->fits[s])
                    side->fits[s] = useSuppliedReducer(*side, s);
        for (std::size_t s = 0; s < 3; ++s)
            for (Side* side : {&liquid_, &gas_})
                if (!side->fits[s])
                    side->fits[s] = useDirectAdapter(*side, s);
        for (Side* side : {&liquid_, &gas_})
            for (std::size_t s = 0; s < 3; ++s)
                if (!side->fits[s])
                    side->fits[s] = useReducerAndAdapter(*side, s);
    }

private:
    std::vector<bool>::reference used(int slot)
    {
        if (slot < 0 || std::size_t(slot) >= node_.ReducerUsed.size())
            throw PipingError(QString::fromUtf8(PipingMessages::ReducerSlotOutOfRange)
                                  .arg(node_.JointCode.text()).arg(slot).arg(node_.ReducerUsed.size()));
        return node_.ReducerUsed[std::size_t(slot)];
    }

    static bool fitsDirectly(const Side& side, std::size_t s)
    {
        for (double size : side.portSizes[s])
            if (sameSize(size, side.pipe[s]))
                return true;
        return false;
    }

    bool useSuppliedReducer(const Side& side, std::size_t s)
    {
        for (double size : side.portSizes[s]) {
            for (const TReducerRec& red : reducers_) {
                if (red.Type == side.type && sameSize(red.OD, size) && sameSize(red.ID, side.pipe[s]) && !used(red.Numb)) {
                    used(red.Numb) = true;
                    return true;
                }
            }
        }
        return false;
    }

    bool useDirectAdapter(const Side& side, std::size_t s)
    {
        for (const TNewReducerRec& row : adapters_) {
            if (!startsWith25(row.Code) || !sameSize(row.PipeDia, side.pipe[s]))
                continue;
            for (double size : side.portSizes[s]) {
                if (sameSize(row.JointDia, size)) {
                    addAdapter(row);
                    return true;
                }
            }
        }
        return false;
    }

    bool useReducerAndAdapter(const Side& side, std::size_t s);
    const TReducerRec* holdNearestReducer(const Side& side, std::size_t s);
    void offerBehindReducer(const Side& side, std::size_t s, const TReducerRec& held);
    void offerStraightToPort(const Side& side, std::size_t s);
    void offer(const TNewReducerRec& row);

    void addAdapter(const TNewReducerRec& row) { w_.items.add(adapterItemCode(row.Code, number_), 1); }

    SchemeWork& w_;
    int number_;
    TPipeNode& node_;
    const std::vector<TReducerRec>& reducers_;
    const TNewRefn& adapters_;
    Side liquid_;
    Side gas_;
    const TNewReducerRec* taken_ = nullptr;
    double best_ = NoneTaken;
};

// The free reducer whose pipe side is nearest the pipe, held (marked used) while it is best.
const TReducerRec* JointMatcher::holdNearestReducer(const Side& side, std::size_t s)
{
    const TReducerRec* held = nullptr;
    double best = NoneTaken;
    for (double size : side.portSizes[s]) {
        for (const TReducerRec& red : reducers_) {
            const double difference = std::abs(red.ID - side.pipe[s]);
            if (red.Type == side.type && sameSize(red.OD, size) && !used(red.Numb) && difference < best) {
                if (held)
                    used(held->Numb) = false;
                held = &red;
                used(red.Numb) = true;
                best = difference;
            }
        }
    }
    return held;
}

// The rule by which an offered adapter row replaces the one taken so far.
void JointMatcher::offer(const TNewReducerRec& row)
{
    const double difference = std::abs(row.JointDia - row.PipeDia);
    const bool take = best_ >= NoneTaken
                      || (difference < best_ && startsWith25(row.Code) && startsWith25(taken_->Code))
                      || (neither2Nor5(taken_->Code) && startsWith25(row.Code))
                      || (difference < best_ && neither2Nor5(taken_->Code));
    if (take) {
        taken_ = &row;
        best_ = difference;
    }
}

// An adapter from the pipe to the held reducer's pipe side or straight to a port size.
void JointMatcher::offerBehindReducer(const Side& side, std::size_t s, const TReducerRec& held)
{
    best_ = NoneTaken;
    for (const TNewReducerRec& row : adapters_) {
        if (!sameSize(row.PipeDia, side.pipe[s]))
            continue;
        for (const TReducerRec& red : reducers_)
            if (red.Type == held.Type && sameSize(red.OD, held.OD) && red.Numb == held.Numb
                && sameSize(red.ID, row.JointDia))
                offer(row);
        for (double size : side.portSizes[s])
            if (sameSize(size, row.JointDia))
                offer(row);
    }
}

// Every adapter from the pipe to a port size, each row starting afresh: the last one wins.
void JointMatcher::offerStraightToPort(const Side& side, std::size_t s)
{
    for (const TNewReducerRec& row : adapters_) {
        best_ = EveryRowWins;
        if (!sameSize(row.PipeDia, side.pipe[s]))
            continue;
        for (double size : side.portSizes[s])
            if (sameSize(size, row.JointDia))
                offer(row);
    }
}

bool JointMatcher::useReducerAndAdapter(const Side& side, std::size_t s)
{
    taken_ = nullptr;
    if (const TReducerRec* held = holdNearestReducer(side, s)) {
        offerBehindReducer(side, s, *held);
        if (!taken_)
            used(held->Numb) = false;
    }
    if (!taken_)
        offerStraightToPort(side, s);
    if (!taken_)
        return false;
    addAdapter(*taken_);
    return true;
}

}  // namespace

void MatchJointPorts(SchemeWork& w)
{
    const CatalogueTables& tables = w.catalogue.tables;
    for (int number = 1; number <= w.sys.NodeCount; ++number) {
        const int group = jointGroup(w.node(number).JointCode.text(), tables);
        if (group != 0)
            JointMatcher(w, number, tables, group).run();
    }
}
