#include "PipingFixtures.h"
#include "piping/PipePathMeasures.h"
#include "piping/PipingError.h"

#include <gtest/gtest.h>

namespace {

TEST(PipePathMeasures, OneUnitIsItsOwnPipe)
{
    TSystema s = schemeSystem({28});
    s.HLengths[0][0] = 7;
    s.MainLength = 3;
    EXPECT_EQ(TotalPipeLength(s), 10);
    EXPECT_EQ(LongestPipePath(s), 10);
    EXPECT_EQ(LongestBranchPath(s), 7);
    EXPECT_EQ(PipeSegmentLength(s, -1), 7);
    EXPECT_EQ(PipeSegmentLength(s, 5), 7);
}

// Three units, default layout with its nodes at (1, 0) and (0, 0): row 2 rises through the
// vertical [0][0] to the first joint, row 1 too, row 0 meets it directly.
TEST(PipePathMeasures, LongestPathFollowsTheWalkToTheFirstJoint)
{
    TSystema s = schemeSystem({28, 56, 71});
    s.Cells[1][0] = 127;
    s.Cells[0][0] = 155;
    s.VLengths[0][0] = 2;
    s.HLengths[0][1] = 9;
    s.HLengths[1][1] = 4;
    s.HLengths[2][1] = 5;
    s.HLengths[1][0] = 100;  // on no unit's path
    s.MainLength = 10;
    EXPECT_EQ(LongestBranchPath(s), 9);
    s.HLengths[2][1] = 8;
    EXPECT_EQ(LongestBranchPath(s), 10);
    EXPECT_EQ(LongestPipePath(s), 20);
    EXPECT_EQ(TotalPipeLength(s), 10 + 2 + 9 + 4 + 8 + 100);
    EXPECT_EQ(PipeSegmentLength(s, 2), 8);
    EXPECT_THROW(PipeSegmentLength(s, 3), PipingError);
    EXPECT_THROW(PipeSegmentLength(s, -1), PipingError);
}

// Links that give a row no way up end its walk where it stands instead of leaving the scheme.
TEST(PipePathMeasures, BrokenLinksEndTheWalk)
{
    TSystema s = schemeSystem({28, 56, 71});
    s.Links[2][0] = 0;
    s.HLengths[2][1] = 5;
    EXPECT_EQ(LongestBranchPath(s), 5);
}

}  // namespace
