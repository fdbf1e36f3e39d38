#pragma once

#include "Project.h"
#include "ReaderLines.h"
#include "platform/NumberFormat.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

// The common part of the readers of every version and of both project formats: the lines with
// their position, the number conversions with the separator detection, the room records, and
// the sections of a system block that the planner's and the quick editions' files share. Each
// reader derives from it and reads what follows the city index (readBody). Every failure throws
// FileFormatError with what was wrong; the entry point adds the file and the line.
class ProjectReader {
public:
    ProjectReader(ReaderLines lines, int firstLine, const NumberFormat& numbers);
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

    // Sections of a system block that both formats share (ProjectReaderSystems.cpp).
    // The label line and the system's name, type and series.
    void readSystemHead(TSystema& system);
    // A unit's ratings after its capacity index: total, sensible and heating capacity, price,
    // the coefficients and the four extra values.
    void readUnitRatings(TBlocks& unit);
    // The outdoor model, the index sum, the unit count (0..maxUnitCount, and it must equal
    // `units`, the units the block listed, else unitsMismatch is the message), the index and
    // load limits and the unit limits.
    void readUnitLimits(TSystema& system, int units, int maxUnitCount, const QString& unitsMismatch);
    // The scheme matrices and the unit of every scheme row, sized from the unit count; the
    // planner's files add the row's unit index (withRowUnits).
    void readSchemeMatrices(TSystema& system, bool withRowUnits);
    // What closes a system block: the outdoor unit's data (0..maxModules modules), the options
    // and the three report texts.
    void readSystemEnd(TSystema& system, int maxModules);

    // Single lines.
    QStringView nextLine();
    QString nextText() { return nextLine().toString(); }
    void skipLine() { nextLine(); }
    std::int32_t readInteger();
    std::int32_t readInteger(int limit);  // 0..limit
    int readCount(int limit);              // the number after the ':' of a count line, 0..limit
    // A value the records keep as a double: one beyond the range of a double is refused rather
    // than read as infinite, which later calculations cannot take.
    double readDouble();                   // with the separator in force, no detection
    double readDetectedDouble();           // with detection of the file's separator
    // A ';' separator cannot be told from the items of a list: the file is refused.
    void refuseListSeparator() const;

    const NumberFormat& numbers() const { return numbers_; }
    QChar systemSeparator() const { return systemSeparator_; }

private:
    void readRoom(TRoom& room, bool withLoadComponents);
    void readWall(TWall& wall);
    void readFloatMatrix(TMatrFloat& matrix, int rows, int columns);
    void readOutdoorData(TSystema& system, int maxModules);
    void readOptions(TSystema& system);
    double toDouble(QStringView text) const;
    double detectedDouble(QStringView text);
    // The value as a double; FileFormatError naming `text` when it lies beyond a double's range.
    static double finite(long double value, QStringView text);

    ReaderLines lines_;
    int position_;  // lines read so far
    NumberFormat numbers_;
    QChar systemSeparator_;
    QChar detected_;
};
