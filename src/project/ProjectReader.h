#pragma once

#include "Project.h"
#include "platform/NumberFormat.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

// The common part of the readers of every version: the lines with their position, the number
// conversions with the separator detection, and the room records. Each version's reader derives
// from it and reads what follows the city index (readBody). Every failure throws
// FileFormatError with what was wrong; the entry point adds the file and the line.
class ProjectReader {
public:
    ProjectReader(const QStringList& lines, int firstLine, const NumberFormat& numbers);
    virtual ~ProjectReader() = default;

    // Reads the city index and the rest of the file into project.
    void read(Project& project);

    int lineNumber() const { return position_; }  // 1-based number of the line read last
    QChar decimalSeparator() const { return numbers_.decimalSeparator(); }
    QChar detectedSeparator() const { return detected_; }

protected:
    virtual void readBody(Project& project) = 0;

    // The rooms: the count line, then one room block each.
    void readRooms(Project& project, bool withLoadComponents);

    // Single lines.
    const QString& nextLine();
    void skipLine() { nextLine(); }
    std::int32_t readInteger();
    std::int32_t readInteger(int limit);  // 0..limit
    int readCount(int limit);              // the number after the ':' of a count line, 0..limit
    long double readReal();                // with the separator in force, no detection
    long double readRoomReal();            // with detection of the file's separator
    // A ';' separator cannot be told from the items of a list: the file is refused.
    void refuseListSeparator() const;

    const NumberFormat& numbers() const { return numbers_; }
    QChar systemSeparator() const { return systemSeparator_; }

private:
    void readRoom(TRoom& room, bool withLoadComponents);
    void readWall(TWall& wall);
    long double roomReal(QStringView text);

    const QStringList& lines_;
    int position_;  // lines read so far
    NumberFormat numbers_;
    QChar systemSeparator_;
    QChar detected_;
};
