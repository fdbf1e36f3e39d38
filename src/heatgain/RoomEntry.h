#pragma once

#include "RoomTypeCoefs.h"
#include "platform/NumberFormat.h"
#include "project/Project.h"

#include <QString>
#include <QStringView>

#include <optional>

class Catalogue;

// The room editor's entries and the rules by which a typed value is kept or refused. The
// heat-gain tab converts the text, applies the rule and recalculates; these functions touch
// nothing but the records (and the type coefficients they read).

enum class RoomEntry {
    Area,         // PlPom: m², 3 ≤ value < 1000
    Height,       // EH: m, 2 … 10
    RoomTemp,     // ETr (and Edit5 of the selection page): °C, 20 … 28 and below the outdoor temperature
    OutdoorTemp,  // ETs (and Edit4): °C, 22 … 35 and above the room temperature
    Equipment,    // EQeq: kW, 0 … 0.3 × area
    Lighting,     // EQl: kW, 0 … 0.1 × area
    FreshAir,     // EGven: m³/h, whole, 0 … 5 × area × height
    People,       // Enp: whole, 0 … 2 × area
    WallLength,   // ELk: m, 1 … area, not "0"
    Glazing,      // Eostk: m², outer walls only, below length × height
};

// True for the entries that take whole numbers (EGven, Enp).
bool IsWholeNumberEntry(RoomEntry entry);

// The key filter of the editor's fields: the shared number key filter (NumberFieldKey). Enter is
// the caller's.
std::optional<QChar> FilterEntryKey(QChar key, QStringView fieldText, bool wholeNumber, QChar separator);

// The text a field shows for the stored value (wall: 0 … 3, used by the wall entries): the
// shortest decimal form, kW for the equipment and lighting gains, whole numbers for fresh air
// and people.
QString RoomEntryText(const TRoom& room, RoomEntry entry, int wall, const NumberFormat& numbers);

// The typed text as a number: nothing for an empty (or blank) text. A text that is no number
// (the decimal separator alone, say) raises HeatGainError; whole-number entries take only
// whole numbers. Both ',' and '.' are read as the decimal separator.
std::optional<double> ReadEntryValue(QStringView text, RoomEntry entry);

// The captions of the four parameter labels that carry the room's own ranges: equipment
// (Label5), lighting (Label6), fresh air (Label7) and people (Label8).
struct RoomRangeLabels {
    QString Equipment;
    QString Lighting;
    QString FreshAir;
    QString People;
};
RoomRangeLabels RangeLabelsFor(const TRoom& room, const NumberFormat& numbers);

enum class EntryOutcome {
    Stored,    // the value was kept
    Restored,  // the value was refused: the field shows the stored value again
    Ignored,   // nothing to do (glazing typed for a wall to an adjacent room)
};

// Applies a value typed into an entry of room `room` (wall 0 … 3 for the wall entries) under
// the entry's rule (the area under ApplyAreaEntry's). Bounds computed from the room's measures
// (equipment, lighting, fresh air, people, glazing) allow for binary rounding, so that the
// maximum a range label shows is accepted. A kept wall length also sets
// the opposite wall and derives the other two from the area, then limits the glazing of the
// outer walls by the type's KSw (read by typeText, the type name in the room's grid row); a kept
// height reads KSw, Kgven1, Kgven2 and Kgven3 and limits the glazing the same way; a kept
// outdoor temperature becomes every other room's too, their gains are recomputed (TeploPrit)
// and every room slot holding one of them takes its total gain as its load (the edited room is
// the caller's to recalculate). Glazing is kept only from 0 up to below the wall's area. A
// catalogue read that fails (HeatGainError for a missing type, or CatalogueError) comes before
// anything is stored, the coefficients included.
EntryOutcome ApplyRoomEntry(Catalogue& catalogue, Project& project, int room, RoomEntry entry, int wall,
                            double value, const QString& typeText, TRoomTypeCoefs& coefs);

// The area typed into PlPom: kept when 3 ≤ value < 1000.
EntryOutcome ApplyAreaEntry(TRoom& room, double value);

// The wall combos of the editor (wall 0 … 3).
// Kind: adjacent ("смеж.") sets 's' with no glazing and no blinds; outer ("наруж.") sets 'n'
// and no conditioned neighbour.
void SetWallKind(TRoom& room, int wall, bool adjacent);
// Blinds only on a wall with glazing.
void SetWallBlinds(TRoom& room, int wall, bool blinds);
// A conditioned neighbour only behind a wall to an adjacent room.
void SetNeighbourCooled(TRoom& room, int wall, bool cooled);

// The 45° turns of the plan that bring wall `wall` from its orientation to position `chosen`
// of the orientation table: positive clockwise, negative counter-clockwise; 0 when the wall's
// orientation is no text of the table.
int OrientationTurns(const TRoom& room, int wall, int chosen);

// Wall `wall` faces position `chosen` and the other walls follow 90° apart in wall order.
void SetWallOrientations(TRoom& room, int wall, int chosen);
