#pragma once

#include "platform/Errors.h"

// The catalogue could not be opened or read: a missing or unreadable file, a file of another
// kind, a missing table or column, a value that cannot be read as asked. The message names
// the file and is shown to the user as it is.
class CatalogueError : public UserError {
public:
    using UserError::UserError;
};
