#pragma once

// Loads libzip, with which documents are written and templates read, now rather than at the first
// archive call. Throws UserError naming the library when it cannot be loaded.
void LoadZipLibrary();
