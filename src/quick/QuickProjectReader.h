#pragma once

#include "project/ProjectReader.h"

// The reader of the systems of a quick project file (versions 1408 and 1407 share the lines):
// the count line, then one block per system with its conditions, its units, the outdoor unit,
// the scheme arrays and the options. It uses the common reader's lines, number conversions and
// the system sections both formats share; the conditions of each system run the detection of
// the file's decimal separator. It checks what the rest of the program relies on: a system's
// unit count matches its units and every scheme row names one of them. Failures throw
// FileFormatError with what was wrong.
class QuickProjectReader : private ProjectReader {
public:
    QuickProjectReader(const QStringList& lines, const NumberFormat& numbers)
        : ProjectReader(lines, 1, numbers) {}

    void readProject(Project& project) { readBody(project); }

    using ProjectReader::decimalSeparator;
    using ProjectReader::detectedSeparator;
    using ProjectReader::lineNumber;

protected:
    void readBody(Project& project) override;

private:
    void readSystem(TSystema& system);
    void readConditions(TSystema& system);
    void readUnit(TBlocks& unit);
};
