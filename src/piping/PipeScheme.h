#pragma once

#include "PipingState.h"
#include "project/Project.h"
#include "project/Selection.h"

#include <optional>

class Catalogue;

// The piping computation of one system. The caller has sized the system's scheme matrices for
// its UnitCount units and filled the last column of Cells with each row's capacity index; the
// other cells of Cells hold the nodes, which are cleared and made anew here.
//
// From the layout in Links (the column each row r ≥ 1 turns up into) it makes the branch
// joints (Nodes, NodeCount, Cells, CellNames), sizes every pipe section and port from the
// series' rules, clears the lengths of sections that no longer exist, chooses the joints and
// matches their ports, and lists every item chosen in state.SchemeCodes / SchemeQuantities.
// One unit has no joint: its own pipe and the main line, sized by the outdoor unit's rules.
//
// Raises PipingError when a pipe has no rule, a catalogue value cannot be used or the scheme
// is not set up as described; the system and the state are then left as they were.
void ComputePipeScheme(TSystema& system, Catalogue& catalogue, PipingState& state);

// Computes the current system's piping (project.Systems[selection.CurSys]) with n units, for
// a picture at the given scale (1 full size, 2 half size).
void BuildPipeScheme(Project& project, const Selection& selection, Catalogue& catalogue, PipingState& state,
                     int n, int scale);

// The system as a computation of its scheme leaves it (its nodes, sizes and the lengths of the
// segments it keeps), computed on a copy with a state of its own: the system and every other
// state stay as they are. Nothing when the scheme cannot be computed.
std::optional<TSystema> ComputedCopy(const TSystema& system, Catalogue& catalogue, const NumberFormat& numbers);
