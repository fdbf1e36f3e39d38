#pragma once

#include "platform/NumberFormat.h"
#include "platform/TextLines.h"
#include "project/Project.h"

#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <optional>
#include <vector>

// A real number as the project files write it, with the given decimal separator: the digits it
// needs to read back as the same double.
QString ProjectRealText(double value, const NumberFormat& numbers);
void AppendProjectReal(QString& out, double value, const NumberFormat& numbers);

// A text as one line of the file: CR and LF become blanks.
QString OneLineText(const QString& text);

// How the change check compares one written line with the file's line: not at all, or as the
// reader takes the file's line. A line that begins with a label of its own (a wall line's "S1:")
// is compared after the label, on both sides. A text that the records keep to a fixed width is
// kept of the file's line only that far, so a file holding a longer one (written elsewhere, or
// before the field was kept to its width) is unchanged once read.
struct LineCheck {
    bool compared = true;
    int keptWidth = 0;   // the characters the record keeps; 0: the whole line
    int labelWidth = 0;  // the characters of the line's own label, which are not compared

    bool matches(QStringView written, QStringView fileLine) const
    {
        if (!compared)
            return true;
        written = written.mid(labelWidth);
        fileLine = fileLine.mid(labelWidth);
        return written == (keptWidth > 0 ? fileLine.left(keptWidth) : fileLine);
    }
};

// Whether a file's lines differ from the lines the writer wrote with these checks (one per line):
// another number of lines, or a compared line that does not match.
template <typename FileLines>
bool LinesDiffer(const TextLines& written, const std::vector<LineCheck>& checks, const FileLines& fileLines)
{
    if (written.size() != fileLines.size())
        return true;
    for (qsizetype k = 0; k < written.size(); ++k)
        if (!checks[std::size_t(k)].matches(written[k], QStringView(fileLines[k])))
            return true;
    return false;
}

// Appends the lines of one project file to its text, one value per line, with the number text
// of the file's decimal separator. Lines written after uncompared() up to the next compared()
// are marked as lines the change check passes over. A line of several items is made in place:
// appended to lineText(), then closed with endLine().
class ProjectLineWriter {
public:
    ProjectLineWriter(TextLines& lines, const NumberFormat& numbers, std::vector<LineCheck>* checks)
        : lines_(lines), numbers_(numbers), checks_(checks)
    {
    }

    void line(QStringView text);
    void label(QStringView text);
    // Begins a line with a label of its own (a wall line's "S1:"), which the change check passes
    // over; the rest of the line is appended to lineText(), then closed with endLine().
    void lineLabel(QStringView label);
    void text(const QString& value);
    // A text that the record keeps to `keptWidth` characters (the reader cuts it there).
    void text(const QString& value, int keptWidth);
    template <int N>
    void text(const FixedText<N>& value)
    {
        text(value.text(), N);
    }
    void integer(long long value);
    void real(double value);
    void reals(std::initializer_list<double> values);
    void uncompared() { comparing_ = false; }
    void compared() { comparing_ = true; }
    const NumberFormat& numbers() const { return numbers_; }

    QString& lineText() { return lines_.lineText(); }
    void endLine();

private:
    TextLines& lines_;
    const NumberFormat& numbers_;
    std::vector<LineCheck>* checks_;
    bool comparing_ = true;
    int labelWidth_ = 0;  // of the line being written
};

// Writes a project file's lines to the file at path: to a temporary file first, which replaces
// the old one only when complete. Throws FileError when the file cannot be written. Gives the
// lines as reading the file gives them: the lines written, or nothing when a character the file's
// code page lacks was written as '?'.
std::optional<TextLines> SaveProjectLines(const QString& path, TextLines lines);

// The sections of a system block that both project formats share, in the order they stand.
// The label line ("system" and its number) and the system's name, type and series.
void WriteSystemHead(ProjectLineWriter& out, const TSystema& system, int number);

// A unit's ratings after its capacity index: total, sensible and heating capacity, price, then
// the coefficients and the four extra values, which the change check passes over.
void WriteUnitRatings(ProjectLineWriter& out, const TBlocks& unit);

// The outdoor model, the index sum, the unit count, the index and load limits (the load limits
// passed over by the change check) and the unit limits.
void WriteUnitLimits(ProjectLineWriter& out, const TSystema& system);

// The piping lines of a system: the link, cell and name matrices, the lengths and diameters,
// and the unit of every scheme row (the planner's files add the row's unit index after it).
void WriteSchemeMatrices(ProjectLineWriter& out, const TSystema& system, bool withRowUnits);

// What closes a system block: the outdoor unit's data (main line, positions, modules, limits
// and price), the options and the system's three report texts.
void WriteSystemEnd(ProjectLineWriter& out, const TSystema& system);
