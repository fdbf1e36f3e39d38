#pragma once

#include "PipingState.h"
#include "project/TSystema.h"

// True when the main line and every segment on the way from each unit back to the first
// branch joint have a length; a system without units needs only the main line.
bool PipeLengthsComplete(const TSystema& system);

// Fills the charge table for one system: the charge per metre of every class, and the summed
// length of the segments whose liquid pipe falls into each class, the main line included
// (its size is the first joint's inlet, or with one unit the outdoor unit's main-line size).
// A segment with a length whose liquid size is in no class raises PipingError; the table is
// then left as it was.
void SumPipeLengthsByDiameter(const TSystema& system, TChargeTable& table);

// The additional charge in kg: the sum over the classes of length times charge per metre.
double AdditionalCharge(const TChargeTable& table);
