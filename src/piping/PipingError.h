#pragma once

#include "platform/Errors.h"

// The piping of a system cannot be computed: a rule the catalogue lacks, a catalogue value
// that cannot be used, or a scheme that was not set up for the computation. The message is
// meant for the user; the system is left as it was before the computation.
class PipingError : public UserError {
public:
    using UserError::UserError;
};
