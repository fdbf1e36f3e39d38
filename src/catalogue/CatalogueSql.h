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

// The heat-gain tab's lists: every city and every room type, in table order.
inline constexpr char CityNames[] = "Select CityName from City_ ORDER BY rowid";
inline constexpr char RoomTypeNames[] = "Select Type from room_ ORDER BY rowid";

// The heat-gain calculation (the planner's MS_QT): cities, room types and the sun by latitude.
// The first row in table order counts.
inline constexpr char CityIndexByName[] =
    "select Ind from City_ where CityName = ?" CATALOGUE_TEXT " ORDER BY rowid";
inline constexpr char CityTemperatureByName[] =
    "select tem from City_ where CityName = ?" CATALOGUE_TEXT " ORDER BY rowid";
inline constexpr char CityClimateByName[] =
    "select lat, ent, tem, ddhp from City_ where CityName = ?" CATALOGUE_TEXT " ORDER BY rowid";
inline constexpr char RoomTypeNumberByName[] =
    "select Num from room_ where Type = ?" CATALOGUE_TEXT " ORDER BY rowid";
inline constexpr char RoomTypeDefaultsByName[] =
    "select Num, h, Tr, KL1, KSw from room_ where Type = ?" CATALOGUE_TEXT " ORDER BY rowid";
inline constexpr char RoomPlanCoefsByName[] =
    "select KL1, KSw from room_ where Type = ?" CATALOGUE_TEXT " ORDER BY rowid";
// The room editor: the glazing share after a wall length, and with the ventilation rates
// after a height.
inline constexpr char RoomGlazingShareByName[] =
    "select KSw from room_ where Type = ?" CATALOGUE_TEXT " ORDER BY rowid";
inline constexpr char RoomHeightCoefsByName[] =
    "select KSw, Kgven1, Kgven2, Kgven3 from room_ where Type = ?" CATALOGUE_TEXT " ORDER BY rowid";
inline constexpr char RoomGainCoefsByNumber[] =
    "select KQeq, KQl, Kgven1, Kgven2, Kgven3, Knp, KQst from room_ where Num = ? ORDER BY rowid";
inline constexpr char RoomLoadCoefsByNumber[] =
    "select KQsm, KQfl, KQcel, KQw2, KQw3, KQpp, KQpex from room_ where Num = ? ORDER BY rowid";
inline constexpr char RoomComponentCoefsByNumber[] =
    "select KQsm, KQfl, KQcel, KQw2, KQw3, KQpp, KQpex, KQst from room_ where Num = ? ORDER BY rowid";
// All six columns of the latitude; the calculation picks each wall's column by its orientation.
inline constexpr char RadiationByLatitude[] =
    "select north, n_east_west, east_west, s_east_west, south, no_rad from radiation_ "
    "where lat = ? ORDER BY rowid";

// The piping computation (MS_QRnew): the joint and pipe rules of a series in code2 order, and
// the number of reducers supplied with a branch joint (the first row counts).
inline constexpr char PipingRulesOfSeries[] =
    "select * from RefnetNew where Series = ?" CATALOGUE_TEXT " ORDER BY code2, rowid";
inline constexpr char ReducerCountOfJoint[] =
    "select KolReduc from KolReducer where CodeRefnet = ?" CATALOGUE_TEXT " ORDER BY rowid";

// The options page (MS_QO): an option's catalogue row and its note, the common options of a unit
// model and its own options with the contents of its delivery kit. The first row counts.
inline constexpr char OptionByCode[] = "select * from Opzii where Kod = ?" CATALOGUE_TEXT " ORDER BY rowid";
inline constexpr char OptionNoteByCode[] =
    "select Prim from Opzii where Kod = ?" CATALOGUE_TEXT " ORDER BY rowid";
inline constexpr char CommonOptionsOfModel[] =
    "select Opzii from Obsh where Block = ?" CATALOGUE_TEXT " ORDER BY rowid";
inline constexpr char OwnOptionsOfModel[] =
    "select Opzii from NeObsh where Block = ?" CATALOGUE_TEXT " ORDER BY rowid";
inline constexpr char DeliveryKitOfModel[] =
    "select Prim from NeObsh where Block = ?" CATALOGUE_TEXT " ORDER BY rowid";

// The piping scheme's report picture (MS_QOt): the designation of a branch joint by its item
// code. The first row counts.
inline constexpr char JointDesignationByCode[] =
    "select Model from Opzii where Kod = ?" CATALOGUE_TEXT " ORDER BY rowid";

// The information page: the outdoor unit's row (MS_QN) and the information page file of an
// outdoor or indoor model (MS_QOt). The first row counts.
inline constexpr char OutdoorRowOfModel[] =
    "select * from VRVoutS where VRVoutS.[Mod] = ?" CATALOGUE_TEXT " ORDER BY rowid";
inline constexpr char OutdoorModelPage[] =
    "select html from VRVoutS where VRVoutS.[Mod] = ?" CATALOGUE_TEXT " ORDER BY rowid";
inline constexpr char IndoorModelPage[] =
    "select html from VRVinS where VRVinS.[Mod] = ?" CATALOGUE_TEXT " ORDER BY rowid";

// The outdoor-unit lists (MS_QN): every series and every system type once, in the catalogue's
// text order (rows without one are left out); the units of a system type, of one series or of
// any, by their smallest index sum.
inline constexpr char OutdoorSeriesList[] =
    "select VRVoutS.Series from VRVoutS where VRVoutS.Series <> ''"
    " group by VRVoutS.Series" CATALOGUE_TEXT " ORDER BY VRVoutS.Series" CATALOGUE_TEXT;
inline constexpr char OutdoorSystemTypeList[] =
    "select VRVoutS.System from VRVoutS where VRVoutS.System <> ''"
    " group by VRVoutS.System" CATALOGUE_TEXT " ORDER BY VRVoutS.System" CATALOGUE_TEXT;
inline constexpr char OutdoorUnitsOfSeriesAndType[] =
    "select * from VRVoutS where VRVoutS.Series = ?" CATALOGUE_TEXT " and VRVoutS.System = ?" CATALOGUE_TEXT
    " ORDER BY VRVoutS.SIndMin, rowid";
inline constexpr char OutdoorUnitsOfType[] =
    "select * from VRVoutS where VRVoutS.System = ?" CATALOGUE_TEXT " ORDER BY VRVoutS.SIndMin, rowid";
// The chosen outdoor unit (MS_QR): its whole row, the first in table order.
inline constexpr char OutdoorUnitByModel[] =
    "select VRVoutS.* from VRVoutS where VRVoutS.[Mod] = ?" CATALOGUE_TEXT " ORDER BY rowid";

#undef CATALOGUE_TEXT

}  // namespace CatalogueSql
