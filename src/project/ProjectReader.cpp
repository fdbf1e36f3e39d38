/*
 * Reads a project file line by line into a Project. The constructor fixes the lines, the starting
 * position and the number format, and read takes the city index before handing the rest to the
 * derived reader's readBody. Every single-line read goes through nextLine, whose advance of
 * position_ is what lineNumber reports, even when the file ends early. Room values are read with
 * detection: the first one the separator in force cannot read switches numbers_ to the separator
 * found in it, and every later read, including readDouble and the list codecs, uses that format.
 */
#include "ProjectReader.h"

#include "ProjectFileError.h"
#include "ProjectFileFormat.h"
#include "ProjectFileReader.h"
#include "ProjectLineCodecs.h"
#include "messages.h"

#include <cmath>

using namespace ProjectFileFormat;

namespace {

const QChar itemSeparator(ItemSeparator);

// The items of a wall line after its label ("S1:"), each followed by ';'.
QList<QStringView> wallItems(QStringView line)
{
    // The first three characters are taken as the label and dropped. Text after the last ';' is
    // dropped too, so "S1:12;A;" gives {"12", "A"}, and a line without ';' gives no items.
    QList<QStringView> items;
    QStringView rest = line.mid(3);
    for (qsizetype end = rest.indexOf(itemSeparator); end >= 0; end = rest.indexOf(itemSeparator)) {
        items.append(rest.left(end));
        rest = rest.mid(end + 1);
    }
    return items;
}

// Accepts "True" or "False" in any case, or an integer where any nonzero value gives 1. For
// example, "2" gives 1 and "0" gives 0.
std::uint8_t readFlag(QStringView text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return 1;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return 0;
    if (const auto value = ReadInteger(text))
        return *value != 0;
    throw FileFormatError(ProjectMessages::notAFlag);
}

}  // namespace

// systemSeparator_ is taken from the format passed in, before any detection changes numbers_, so
// it stays the separator the option quantities are stored in.
ProjectReader::ProjectReader(ReaderLines lines, int firstLine, const NumberFormat& numbers)
    : lines_(lines), position_(firstLine), numbers_(numbers), systemSeparator_(numbers.decimalSeparator())
{
}

void ProjectReader::read(Project& project)
{
    // The city index is the first line of every format; whatever follows it belongs to the derived
    // reader.
    project.City.CityIndex = readInteger();
    readBody(project);
}

QStringView ProjectReader::nextLine()
{
    if (position_ >= lines_.size()) {
        ++position_;  // the line that is missing
        throw FileFormatError(ProjectMessages::fileEnds);
    }
    // position_ is incremented after indexing, so it equals the 1-based number of the line just
    // returned.
    return lines_[position_++];
}

std::int32_t ProjectReader::readInteger()
{
    const QStringView line = nextLine();
    if (const auto value = ReadInteger(line))
        return *value;
    throw FileFormatError(ProjectMessages::notAnInteger(line.toString()));
}

// The range is inclusive at both ends and refuses negatives: with limit 255, both 0 and 255 pass
// and -1 throws.
std::int32_t ProjectReader::readInteger(int limit)
{
    const std::int32_t value = readInteger();
    if (value < 0 || value > limit)
        throw FileFormatError(ProjectMessages::outOfRange(value, limit));
    return value;
}

int ProjectReader::readCount(int limit)
{
    const QStringView line = nextLine();
    // indexOf gives -1 when the line has no ':', so mid(0) keeps the whole line. Both "Rooms:3"
    // and "3" read as 3.
    const QStringView count = line.mid(line.indexOf(QLatin1Char(':')) + 1);
    const auto value = ReadInteger(count);
    if (!value)
        throw FileFormatError(ProjectMessages::notAnInteger(count.toString()));
    if (*value < 0 || *value > limit)
        throw FileFormatError(ProjectMessages::outOfRange(*value, limit));
    return *value;
}

double ProjectReader::readDouble()
{
    return toDouble(nextLine());
}

double ProjectReader::readDetectedDouble()
{
    return detectedDouble(nextLine());
}

// Each real is read to the nearest double, the inverse of how the writer writes it, so that a
// value written and read back is the very same.
double ProjectReader::toDouble(QStringView text) const
{
    if (const auto value = numbers_.toDouble(text))
        return *value;
    if (numbers_.toNumber(text))
        throw FileFormatError(ProjectMessages::numberTooLarge(text.toString()));
    throw FileFormatError(ProjectMessages::notANumber(text.toString()));
}

// long double reaches far beyond double: a text such as "1e999" reads, but as a double it would
// be infinite.
double ProjectReader::finite(long double value, QStringView text)
{
    // The narrowing yields infinity for values beyond a double's range, which is the case that is
    // refused here.
    const double stored = double(value);
    if (!std::isfinite(stored))
        throw FileFormatError(ProjectMessages::numberTooLarge(text.toString()));
    return stored;
}

// A room value that the separator in force cannot read tells the file's separator, which is
// then used for the rest of the file.
double ProjectReader::detectedDouble(QStringView text)
{
    if (const auto value = numbers_.toDouble(text))
        return *value;
    if (!numbers_.toNumber(text)) {
        detected_ = DetectDecimalSeparator(text, numbers_.decimalSeparator());
        numbers_ = NumberFormat(detected_);
    }
    return toDouble(text);
}

void ProjectReader::refuseListSeparator() const
{
    if (numbers_.decimalSeparator() == itemSeparator)
        throw InvalidValuesError(ProjectMessages::notANumber(QString(itemSeparator)));
}

void ProjectReader::readRooms(Project& project, bool withLoadComponents)
{
    const int count = readCount(MaxRooms);
    // Any rooms already in the project are replaced by count default rooms, which are then filled
    // in file order.
    project.Rooms.assign(count, TRoom{});
    for (TRoom& room : project.Rooms)
        readRoom(room, withLoadComponents);
}

void ProjectReader::readRoom(TRoom& room, bool withLoadComponents)
{
    skipLine();  // "room" and its number
    room.Number = readInteger();
    room.Name = nextText();
    // Limited to 0..255 so that the value fits the 8-bit field.
    room.RoomType = static_cast<std::uint8_t>(readInteger(255));
    for (double* value : {&room.Area, &room.Height, &room.RoomTemp, &room.OutdoorTemp, &room.EquipmentGain,
                          &room.LightingGain})
        *value = readDetectedDouble();
    room.FreshAir = readInteger();
    room.People = readInteger();
    // This check must come after the room values, which may have changed the separator, and before
    // the wall lines, whose items are split on ';'.
    refuseListSeparator();
    // Reads one wall line for each element of room.Walls, so the number of wall lines is fixed by
    // that member's type.
    for (TWall& wall : room.Walls)
        readWall(wall);
    // Only marked files carry the six load-component lines; for unmarked files these values are
    // computed later.
    if (withLoadComponents)
        for (double* value : {&room.LoadK1, &room.LoadK2, &room.LoadK3, &room.LoadK4, &room.LoadK5, &room.LoadK6})
            *value = readDetectedDouble();
    room.TotalGain = readInteger();
    room.SensibleGain = readInteger();
    for (auto* outline : {&room.Outline1, &room.Outline2, &room.Outline3})
        TextToPointList(nextLine(), *outline, OutlinePoints - 1, itemSeparator);
    for (auto* marks : {&room.PlanMarks1, &room.PlanMarks2, &room.PlanMarks3, &room.PlanMarks4, &room.PlanMarks5,
                        &room.PlanMarks6})
        TextToPointList(nextLine(), *marks, PlanMarkPoints - 1, itemSeparator);
    room.PlanState = readInteger();
}

void ProjectReader::readWall(TWall& wall)
{
    QList<QStringView> items = wallItems(nextLine());
    // Padding with null views lets a short line read its missing items as empty texts; any items
    // beyond the sixth are ignored.
    items.resize(6);  // missing items read as empty texts
    wall.Length = detectedDouble(items[0]);
    // Only the first character of the item is kept, and an empty item gives a null QChar.
    wall.Kind = items[1].isEmpty() ? QChar() : items[1][0];
    wall.Orientation = items[2].toString();
    wall.GlazingArea = detectedDouble(items[3]);
    wall.Blinds = readFlag(items[4]);
    wall.NeighbourCooled = readFlag(items[5]);
}
