/*
 * Implements ProjectLineWriter, which appends one value per line to a TextLines and, when checks
 * are asked for, one LineCheck per line, together with the system-block sections both project
 * formats write. Whether a line is compared is a flag that uncompared() and compared() switch and
 * endLine() copies into that line's check; label() always passes its own line over and leaves the
 * flag on. Reals go through AppendProjectReal and texts through OneLineText, while lines of
 * several items are built by the codecs in lineText() and closed with endLine(). The file writer's
 * writeSystem calls these sections around its own slot lines, in the order a system block holds
 * them.
 */
#include "project/ProjectLineWriter.h"

#include "project/ProjectFileFormat.h"
#include "project/ProjectLineCodecs.h"
#include "project/SchemeShapes.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cmath>

namespace {

const QChar itemSeparator(ProjectFileFormat::ItemSeparator);

void writeOutdoorData(ProjectLineWriter& out, const TSystema& system)
{
    out.real(system.MainLength);
    out.text(system.OutdoorPos14);
    out.reals({system.OutdoorPos15, system.OutdoorPos16});
    out.integer(system.Combined);
    out.text(system.OutdoorPos18);
    out.reals({system.OutdoorPos19, system.OutdoorPos20});
    out.integer(system.ModuleCount);
    for (int k = 0; k < system.ModuleCount; ++k) {
        // at() throws std::out_of_range when Modules holds fewer entries than ModuleCount.
        const TOutdoorModule& module = system.Modules.at(std::size_t(k));
        out.text(module.ModuleModel);
        out.reals({module.ModuleValue1, module.ModuleValue2});
    }
    // The positions stand in the file's order, not their numbers' order; moving them changes the
    // file's layout.
    out.reals({system.OutdoorPos35, system.OutdoorPos37, system.OutdoorPos40, system.OutdoorPos41,
               system.OutdoorPos38, system.OutdoorPos39});
    out.reals({system.MaxTotalLength, system.MaxOutdoorToFar, system.MaxBranchToFar});
    out.real(system.SysPrice);
}

}  // namespace

// Whole values, the most common in a project, are written straight as integers: the general
// format writes them the same way up to 15 digits. Others take the digits they need to read
// back unchanged, so that a project saved and opened again holds the same values.
QString ProjectRealText(double value, const NumberFormat& numbers)
{
    QString text;
    AppendProjectReal(text, value, numbers);
    return text;
}

void AppendProjectReal(QString& out, double value, const NumberFormat& numbers)
{
    // 25.0 is written "25" and -0.0 "0"; 2.5 goes to appendExactText, as do NaN, which fails the
    // equality, and infinity, which fails the bound that also keeps the cast within long long.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        AppendInteger(out, static_cast<long long>(value));
    else
        numbers.appendExactText(out, value);
}

std::optional<TextLines> SaveProjectLines(const QString& path, TextLines lines)
{
    // A true result from writeLines gives nothing back; otherwise the lines written are given back
    // unchanged.
    if (TextFile::writeLines(path, lines))
        return std::nullopt;
    return lines;
}

QString OneLineText(const QString& text)
{
    // Without a line break the text is returned as it is; "a\r\nb" becomes "a  b", with two
    // blanks.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; }))
        return text;
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

void ProjectLineWriter::endLine()
{
    lines_.endLine();
    // Each check starts with keptWidth 0; text(value, keptWidth) sets it afterwards on this very
    // check.
    if (checks_)
        checks_->push_back({comparing_, 0, labelWidth_});
    // Reset so the next line, unless begun by lineLabel, has no label skipped.
    labelWidth_ = 0;
}

void ProjectLineWriter::lineLabel(QStringView label)
{
    lines_.append(label);
    labelWidth_ = int(label.size());
}

void ProjectLineWriter::line(QStringView text)
{
    lines_.append(text);
    endLine();
}

void ProjectLineWriter::label(QStringView text)
{
    // The label line is always passed over, and comparing is on afterwards even if an uncompared
    // stretch was open.
    uncompared();
    line(text);
    compared();
}

void ProjectLineWriter::text(const QString& value) { line(OneLineText(value)); }

void ProjectLineWriter::text(const QString& value, int keptWidth)
{
    line(OneLineText(value));
    // back() is the check that line() has just pushed for this text.
    if (checks_)
        checks_->back().keptWidth = keptWidth;
}

void ProjectLineWriter::integer(long long value)
{
    AppendInteger(lines_.lineText(), value);
    endLine();
}

void ProjectLineWriter::real(double value)
{
    AppendProjectReal(lines_.lineText(), value, numbers_);
    endLine();
}

void ProjectLineWriter::reals(std::initializer_list<double> values)
{
    for (double value : values)
        real(value);
}

void WriteSchemeMatrices(ProjectLineWriter& out, const TSystema& system, bool withRowUnits)
{
    const int n = system.UnitCount;
    const NumberFormat& numbers = out.numbers();
    const MatrixShape links = LinksShape(n), a = ShapeA(n), b = ShapeB(n);
    const auto reals = [&](const TMatrFloat& matrix, const MatrixShape& shape) {
        AppendFloatMatrix(out.lineText(), matrix, shape.rows, shape.columns, itemSeparator, numbers);
        out.endLine();
    };
    // The link and name matrices share the links shape, the cells are n × n, horizontal lengths
    // and diameters take shape A and vertical ones shape B; a matrix smaller than its shape makes
    // at() throw.
    AppendIntMatrix(out.lineText(), system.Links, links.rows, links.columns, itemSeparator);
    out.endLine();
    reals(system.Cells, MatrixShape{n, n});
    AppendNameMatrix(out.lineText(), system.CellNames, links.rows, links.columns, itemSeparator);
    out.endLine();
    reals(system.HLengths, a);
    reals(system.VLengths, b);
    reals(system.HLiquidDia, a);
    reals(system.HGasDia, a);
    reals(system.VLiquidDia, b);
    reals(system.VGasDia, b);
    // Each row list gives UnitCount items.
    AppendIntList(out.lineText(), system.RowSlot, n, itemSeparator);
    out.endLine();
    if (withRowUnits) {
        AppendIntList(out.lineText(), system.RowUnit, n, itemSeparator);
        out.endLine();
    }
}

void WriteSystemHead(ProjectLineWriter& out, const TSystema& system, int number)
{
    out.label(QStringLiteral("system%1").arg(number));
    out.text(system.Name);
    out.text(system.SysType);
    out.text(system.Series);
}

void WriteUnitRatings(ProjectLineWriter& out, const TBlocks& unit)
{
    out.reals({unit.Total, unit.Sensible, unit.Heating, unit.Price});
    out.uncompared();
    // Each coefficient is converted to double for writing, one per line.
    for (Extended coef : unit.Coefs)
        out.real(double(coef));
    out.reals({unit.Extra1, unit.Extra2, unit.Extra3, unit.Extra4});
    out.compared();
}

void WriteUnitLimits(ProjectLineWriter& out, const TSystema& system)
{
    out.text(system.OutdoorModel);
    out.real(system.IndexSum);
    out.integer(system.UnitCount);
    out.reals({system.MaxIndexSum, system.MinIndexSum});
    out.uncompared();
    // The load limits alone in this section are passed over by the change check.
    out.reals({system.MaxLoad, system.MinLoad});
    out.compared();
    // Comparing is back on for the unit count limits.
    out.integer(system.MaxUnits);
    out.integer(system.MinUnits);
}

void WriteSystemEnd(ProjectLineWriter& out, const TSystema& system)
{
    writeOutdoorData(out, system);
    // Options and report texts go through OneLineText, so a line break in them becomes a blank.
    out.text(system.OptCodes);
    out.text(system.OptQuantities);
    out.real(system.OptTotal);
    out.text(system.ProjectText);
    out.text(system.CustomerText);
    out.text(system.ExecutorText);
}
