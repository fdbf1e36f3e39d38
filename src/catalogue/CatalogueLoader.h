#pragma once

#include "CatalogueTables.h"
#include "platform/Edition.h"

class Catalogue;

// Reads the catalogue tables that the selection and the piping search in memory, in this
// order, all through the start-up query (ZaprosA): indoor models, outdoor performance rows,
// the number of branch-joint groups, the adapters and the port sizes of every group, the joint
// size adapters.
//
// What an uneven catalogue gives is kept as the tables have always been read: the number of
// outdoor models is the row count divided by nine, rounded; the grouped tables are read in
// table order while the rows' group numbers run 1, 2, 3, …, and the first row of a lower group
// than the one being filled ends that table. Throws CatalogueError when a table or column is
// missing, a number cell is empty, a group code holds no number, or a Refnet row names a line
// or port that does not exist.
CatalogueTables LoadCatalogueTables(Catalogue& catalogue, IndoorModelOrder order);
