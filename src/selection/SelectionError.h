#pragma once

#include "platform/Errors.h"

// A selection rule cannot be applied to the data given (a catalogue row or an outdoor unit's
// performance rows missing, a system that cannot be rated). The message is meant for the user.
class SelectionError : public UserError {
public:
    using UserError::UserError;
};
