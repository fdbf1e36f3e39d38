#pragma once

#include "platform/Errors.h"

// A heat gain or an operating point cannot be computed from the data given (a missing
// catalogue row, an entry that is no number, a division by zero in the formulas). The message
// is meant for the user; nothing has been stored when it is raised.
class HeatGainError : public UserError {
public:
    using UserError::UserError;
};
