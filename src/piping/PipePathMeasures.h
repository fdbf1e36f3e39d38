#pragma once

#include "project/TSystema.h"

#include <functional>

// Measures over a system's piping scheme, in metres. They read the lengths, links and nodes
// and change nothing. With one unit the scheme is the single cell HLengths[0][0].

// MainLength + every horizontal and vertical segment.
double TotalPipeLength(const TSystema& system);

// Every horizontal and vertical segment, without the main line.
double TotalSegmentLength(const TSystema& system);

// The pipe of row k's unit from its last node, HLengths[k][n - 2]; with one unit
// HLengths[0][0] for any row. A row outside the scheme raises PipingError.
double PipeSegmentLength(const TSystema& system, int row);

// MainLength + LongestBranchPath.
double LongestPipePath(const TSystema& system);

// The longest way from the first branch joint to an indoor unit: the largest sum of the
// segments passed on the walk from a unit back to the first joint (rows n - 1 down to 0).
double LongestBranchPath(const TSystema& system);

// Calls visit with every segment length that the walk from row's unit back to the first joint
// passes, the unit's own pipe first. A walk that would leave the scheme (links that give a
// row no way up) ends where it stands.
void ForEachPathSegment(const TSystema& system, int row, const std::function<void(double)>& visit);
