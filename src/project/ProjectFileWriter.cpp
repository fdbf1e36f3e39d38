/*
 * Builds the text of a current-version project file from a Project and the room grid's names, one
 * value per line, through a ProjectLineWriter that can also record, line by line, how the change
 * check compares it. ProjectFileText writes the version label and the city index, then each room
 * as a labelled block, then each system: its head, its slots with their units, the unit limits,
 * the scheme matrices and the closing sections, the last ones through helpers shared with the
 * other format. A count line stands before the rooms, the systems, the slots and the units, so a
 * reader knows how many blocks follow. ProjectFileLines and SaveInPpo only split that text into a
 * list or hand it to SaveProjectLines.
 */
#include "ProjectFileWriter.h"

#include "ProjectFileFormat.h"
#include "ProjectLineCodecs.h"
#include "ProjectLineWriter.h"

#include <algorithm>
#include <initializer_list>

namespace {

using namespace ProjectFileFormat;

const QChar itemSeparator(ItemSeparator);

QLatin1StringView flagText(std::uint8_t flag)
{
    return flag ? QLatin1StringView("True") : QLatin1StringView("False");
}

void writeWall(ProjectLineWriter& out, int number, const TWall& wall)
{
    // The digit is made by adding number to '0', so it is a single digit only for 0 to 9; the
    // callers pass 1 to 4, giving "S1:" to "S4:", which lineLabel makes the change check skip.
    const QChar label[] = {QLatin1Char('S'), QChar(char16_t(u'0' + number)), QLatin1Char(':')};
    out.lineLabel(QStringView(label, 3));
    QString& line = out.lineText();
    AppendProjectReal(line, wall.Length, out.numbers());
    line.append(itemSeparator);
    // A null Kind leaves this item empty, so two separators stand together and the line keeps its
    // item count.
    if (!wall.Kind.isNull())
        line.append(wall.Kind);
    line.append(itemSeparator);
    line.append(OneLineText(wall.Orientation));
    line.append(itemSeparator);
    AppendProjectReal(line, wall.GlazingArea, out.numbers());
    line.append(itemSeparator);
    line.append(flagText(wall.Blinds));
    line.append(itemSeparator);
    line.append(flagText(wall.NeighbourCooled));
    line.append(itemSeparator);
    // Every item, the last included, is followed by the separator: with ';' and ',' as decimal
    // separator, length 3, kind 'A', orientation "N", glazing 1.5, no blinds and a cooled
    // neighbour give "S1:3;A;N;1,5;False;True;".
    out.endLine();
}

void writePoints(ProjectLineWriter& out, std::span<const TPoint> points, int n)
{
    // n is the index of the last point, not a count, so n + 1 points are written.
    AppendPointList(out.lineText(), points, n, itemSeparator);
    out.endLine();
}

void writeRoom(ProjectLineWriter& out, const TRoom& room, int k, const QString& name)
{
    out.label(QStringLiteral("room%1").arg(k));
    out.integer(room.Number);
    // The name carries the record's width, so a longer grid name is compared only as far as the
    // record keeps it.
    out.text(name, decltype(room.Name)::Width);
    out.integer(room.RoomType);
    out.reals({room.Area, room.Height, room.RoomTemp, room.OutdoorTemp, room.EquipmentGain, room.LightingGain});
    out.integer(room.FreshAir);
    out.integer(room.People);
    for (int w = 0; w < 4; ++w)
        writeWall(out, w + 1, room.Walls[w]);
    // The load components stand in a stretch the change check passes over.
    out.uncompared();
    out.reals({room.LoadK1, room.LoadK2, room.LoadK3, room.LoadK4, room.LoadK5, room.LoadK6});
    out.compared();
    out.integer(room.TotalGain);
    out.integer(room.SensibleGain);
    out.uncompared();
    for (const auto* outline : {&room.Outline1, &room.Outline2, &room.Outline3})
        writePoints(out, *outline, OutlinePoints - 1);
    for (const auto* marks : {&room.PlanMarks1, &room.PlanMarks2, &room.PlanMarks3, &room.PlanMarks4,
                              &room.PlanMarks5, &room.PlanMarks6})
        writePoints(out, *marks, PlanMarkPoints - 1);
    // The plan state is still passed over; compared() after it restores comparing for the next
    // room or the systems count.
    out.integer(room.PlanState);
    out.compared();
}

void writeUnit(ProjectLineWriter& out, const TBlocks& unit, int m)
{
    out.label(QStringLiteral("block%1").arg(m));
    out.text(unit.Mod);
    out.text(unit.Tip);
    out.real(unit.Ind);
    WriteUnitRatings(out, unit);
}

void writeSlot(ProjectLineWriter& out, const TNum& slot, int j)
{
    out.label(QStringLiteral("roomsys%1").arg(j));
    out.integer(slot.Room);
    out.reals({slot.SlotTotal, slot.SlotSensible, slot.SlotHumidity});
    // The unit count is an ordinary compared line, written before the units it announces.
    out.line(QStringLiteral("blocksys,s:%1").arg(slot.Blocks.size()));
    for (int m = 0; m < int(slot.Blocks.size()); ++m)
        writeUnit(out, slot.Blocks[m], m + 1);
    out.integer(slot.Verdict);
    out.integer(slot.Light);
    out.reals({slot.SlotLoad, slot.RoomEnthalpy});
    out.text(slot.VerdictText);
}

void writeSystem(ProjectLineWriter& out, const TSystema& system, int i)
{
    WriteSystemHead(out, system, i);
    out.line(QStringLiteral("roomsys,s:%1").arg(system.Slots.size()));
    for (int j = 0; j < int(system.Slots.size()); ++j)
        writeSlot(out, system.Slots[j], j + 1);
    WriteUnitLimits(out, system);
    // The flag is written as 1 or 0, one integer line.
    out.integer(system.CalcEnabled ? 1 : 0);
    out.real(system.OutdoorPrice);
    // true adds each scheme row's unit list after the row slots.
    WriteSchemeMatrices(out, system, true);
    WriteSystemEnd(out, system);
}

// About the size of a project's file: a room takes some 70 lines, a unit some 40 and a system's
// piping some 30 more for each of its units; the lines are some 10 characters long.
qsizetype estimatedLines(const Project& project)
{
    // For 3 rooms and one system of 4 units: 16 + 210 + 80 + 280 = 586 lines, and 586 × 12 = 7032
    // characters reserved.
    qsizetype lines = 16 + 70 * qsizetype(project.Rooms.size());
    for (const TSystema& system : project.Systems)
        lines += 80 + 70 * qsizetype(std::max(system.UnitCount, 0));
    return lines;
}

qsizetype estimatedCharacters(const Project& project)
{
    return 12 * estimatedLines(project);
}

}  // namespace

QStringList ProjectFileLines(const Project& project, const ProjectFileTexts& texts, const NumberFormat& numbers,
                             std::vector<LineCheck>* checks)
{
    return ProjectFileText(project, texts, numbers, checks).toStringList();
}

TextLines ProjectFileText(const Project& project, const ProjectFileTexts& texts, const NumberFormat& numbers,
                          std::vector<LineCheck>* checks)
{
    TextLines lines;
    // Reserving up front saves regrowing the text as lines are appended; a wrong estimate only
    // changes capacity, not what is written.
    lines.reserve(estimatedCharacters(project), estimatedLines(project));
    if (checks)
        checks->reserve(std::size_t(estimatedLines(project)));
    ProjectLineWriter out(lines, numbers, checks);
    // The version label goes through label(), so the change check never compares it.
    out.label(QChar(CurrentMark) + IntegerText(ProjectVersion));
    out.integer(project.City.CityIndex);
    out.line(QStringLiteral("rooms:%1").arg(project.Rooms.size()));
    for (int k = 0; k < int(project.Rooms.size()); ++k) {
        const TRoom& room = project.Rooms[k];
        // Grid names are used while there are any: with 2 names and 3 rooms, the third room takes
        // its record's name.
        const bool fromGrid = k < int(texts.roomNames.size());
        writeRoom(out, room, k + 1, fromGrid ? texts.roomNames[k] : room.Name.text());
    }
    out.line(QStringLiteral("systems:%1").arg(project.Systems.size()));
    for (int i = 0; i < int(project.Systems.size()); ++i)
        writeSystem(out, project.Systems[i], i + 1);
    return lines;
}

std::optional<TextLines> SaveInPpo(const QString& path, const Project& project, const ProjectFileTexts& texts,
                                   const NumberFormat& numbers)
{
    // No checks are asked for, since only the text itself is saved.
    return SaveProjectLines(path, ProjectFileText(project, texts, numbers));
}
