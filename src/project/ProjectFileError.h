#pragma once

#include "platform/Errors.h"

// A project file that cannot be read as a project: a missing line, a value that is not what the
// format holds there, an impossible count. The message names the line.
class FileFormatError : public UserError {
public:
    using UserError::UserError;
};

// The file's numbers use ';' as their decimal separator, which the project's lists use to part
// their items; the program then stops (the message says so).
class InvalidValuesError : public FileFormatError {
public:
    using FileFormatError::FileFormatError;
};
