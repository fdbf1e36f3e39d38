#pragma once

#include "TextCollation.h"

// Every query text the program runs against the catalogue, in one place.
//
// The catalogue is read through SQLite. Texts are written so that they return what the same
// queries return on an Access database: "in table order" is ORDER BY rowid, texts sort and
// compare in the catalogue's text order (COLLATE CATALOGUE_TEXT), and every value that a
// caller supplies is bound to a '?' place, never pasted into the text.
namespace CatalogueSql {

#define CATALOGUE_TEXT " COLLATE CATALOGUE_TEXT"

// Run by every connection when it opens: a catalogue without room types is refused.
inline constexpr char OpenCheck[] = "select * from room_";

// The in-memory tables loaded at start-up.
inline constexpr char IndoorModelsByTypeAndIndex[] =
    "select * from VRVinS ORDER BY VRVinS.Tip" CATALOGUE_TEXT ", VRVinS.Ind, rowid";
inline constexpr char IndoorModelsByModel[] =
    "select * from VRVinS ORDER BY VRVinS.[Mod]" CATALOGUE_TEXT ", rowid";
inline constexpr char OutdoorPerformanceRows[] =
    "select * from VRVoutSs ORDER BY VRVoutSs.[Mod]" CATALOGUE_TEXT ", VRVoutSs.Zag, rowid";
inline constexpr char BranchJointGroupCodes[] = "SELECT Kod FROM Opzii WHERE (Kod LIKE '23%5')";
inline constexpr char ReducerRows[] =
    "SELECT Reducer.CodeRef, Reducer.Type, Reducer.OD, Reducer.ID, Reducer.Numb FROM Reducer "
    "ORDER BY rowid";
inline constexpr char RefnetRows[] = "SELECT * FROM Refnet ORDER BY rowid";
inline constexpr char NewReducerRows[] = "select * from NewReducer ORDER BY rowid";

#undef CATALOGUE_TEXT

}  // namespace CatalogueSql
