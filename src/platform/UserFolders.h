#pragma once

#include <QString>

// Where a file dialog starts when nothing nearer is known: the user's documents folder when it
// exists, else the home folder. A folder that does not exist would leave the dialog's proposed
// name unusable.
QString DocumentsOrHomeFolder();
