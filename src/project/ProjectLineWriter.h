#pragma once

#include "platform/NumberFormat.h"
#include "project/Project.h"

#include <QStringList>

#include <initializer_list>
#include <vector>

// A real number as the project files write it, with the given decimal separator.
QString ProjectRealText(long double value, const NumberFormat& numbers);

// Appends the lines of one project file to a list, one value per line, with the number text
// of the file's decimal separator. Lines written after uncompared() up to the next compared()
// are marked as lines the change check passes over.
class ProjectLineWriter {
public:
    ProjectLineWriter(QStringList& lines, const NumberFormat& numbers, std::vector<bool>* compared)
        : lines_(lines), numbers_(numbers), compared_(compared)
    {
    }

    void line(const QString& text);
    void label(const QString& text);
    void text(const QString& value);
    void integer(long long value);
    void real(long double value);
    void reals(std::initializer_list<double> values);
    void uncompared() { comparing_ = false; }
    void compared() { comparing_ = true; }
    const NumberFormat& numbers() const { return numbers_; }

private:
    QStringList& lines_;
    const NumberFormat& numbers_;
    std::vector<bool>* compared_;
    bool comparing_ = true;
};

// The piping lines of a system, which both project formats share: the link, cell and name
// matrices, the lengths and diameters, and the unit of every scheme row (the planner's files
// add the row's unit index after it).
void WriteSchemeMatrices(ProjectLineWriter& out, const TSystema& system, bool withRowUnits);

// The outdoor unit's data of a system: main line, positions, modules, limits and price.
void WriteOutdoorData(ProjectLineWriter& out, const TSystema& system);
