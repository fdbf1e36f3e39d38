/*
 * Length measures over a system's scheme matrices. The totals add every cell of HLengths and
 * VLengths. The path measures walk from a unit's row towards the first joint with PathWalk and
 * hand each segment passed to a callback. LongestBranchPath sums each row's walk and keeps the
 * largest sum. The unit count is taken as HLengths' row count, and one unit reduces every measure
 * to HLengths[0][0].
 */
#include "PipePathMeasures.h"

#include "PipingError.h"
#include "messages.h"

namespace {

int unitCount(const TSystema& system) { return system.HLengths.rowCount(); }

double sumOf(const TMatrFloat& matrix)
{
    double sum = 0;
    for (int r = 0; r < matrix.rowCount(); ++r)
        for (double v : matrix[r])
            sum += v;
    return sum;
}

// The walk of one row: along the row leftwards, up a column at a turn-up point, and along the
// row that the vertical meets at a joint, adding the segments that end at the joints passed.
class PathWalk {
public:
    PathWalk(const TSystema& s, const std::function<void(double)>& visit) : s_(s), visit_(visit) {}

    void run(int row)
    {
        const int n = unitCount(s_);
        // The unit's own pipe is visited first. With one unit it is the only one.
        visit_(n == 1 ? s_.HLengths.at(0, 0) : s_.HLengths.at(row, n - 2));
        if (n == 1)
            return;
        r_ = row;
        c_ = n - 1;
        climbing_ = false;
        while (r_ > 0 || c_ > 0) {
            if (climbing_ ? r_ == 0 : c_ == 0)
                return;
            climbing_ ? climb() : goAlong();
        }
    }

private:
    bool link() const { return s_.Links.at(r_, c_) == 1; }
    bool node() const { return s_.Cells.at(r_, c_) != 0; }

    void goAlong()
    {
        --c_;
        // A link without a node is a turn-up point: the walk climbs without adding anything.
        if (link() && !node()) {
            climbing_ = true;
        } else if (!link() && node() && c_ > 0) {
            visit_(s_.HLengths.at(r_, c_ - 1));
        } else if (link() && node()) {
            visit_(s_.VLengths.at(r_ - 1, c_));
            climbing_ = true;
        }
    }

    void climb()
    {
        --r_;
        // When climbing reaches a node without a link, the walk adds that node's horizontal
        // segment and goes back to moving left along the row.
        if (!link() && node() && c_ > 0) {
            visit_(s_.HLengths.at(r_, c_ - 1));
            climbing_ = false;
        } else if (link() && node()) {
            visit_(s_.VLengths.at(r_ - 1, c_));
        }
    }

    const TSystema& s_;
    // Only a reference to the callback is held, so the callback must outlive the walk.
    // ForEachPathSegment keeps it only for the call.
    const std::function<void(double)>& visit_;
    int r_ = 0;
    int c_ = 0;
    bool climbing_ = false;
};

}  // namespace

double TotalSegmentLength(const TSystema& system)
{
    // With one unit only cell [0][0] counts, and every other matrix cell is ignored.
    if (unitCount(system) == 1)
        return system.HLengths.at(0, 0);
    return sumOf(system.HLengths) + sumOf(system.VLengths);
}

double TotalPipeLength(const TSystema& system)
{
    return system.MainLength + TotalSegmentLength(system);
}

double PipeSegmentLength(const TSystema& system, int row)
{
    const int n = unitCount(system);
    if (n == 1)
        return system.HLengths.at(0, 0);
    // Only multi-unit schemes check the row. With one unit any row returns HLengths[0][0].
    if (row < 0 || row >= n)
        throw PipingError(QString::fromUtf8(PipingMessages::UnitRowOutOfRange).arg(row));
    return system.HLengths.at(row, n - 2);
}

void ForEachPathSegment(const TSystema& system, int row, const std::function<void(double)>& visit)
{
    PathWalk(system, visit).run(row);
}

double LongestBranchPath(const TSystema& system)
{
    double best = 0;
    // If the rows sum to 12.5 and 9.0, best becomes 12.5. Since best starts at 0, an all-zero
    // scheme gives 0.
    for (int row = unitCount(system) - 1; row >= 0; --row) {
        double sum = 0;
        ForEachPathSegment(system, row, [&](double length) { sum += length; });
        if (sum > best)
            best = sum;
    }
    return best;
}

double LongestPipePath(const TSystema& system)
{
    return system.MainLength + LongestBranchPath(system);
}
