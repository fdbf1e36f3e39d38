#include "QuickProjectFileWriter.h"

#include "QuickProjectFileFormat.h"
#include "QuickSchemeForSaving.h"
#include "project/ProjectLineCodecs.h"
#include "project/SchemeShapes.h"
#include "platform/TextFile.h"

#include <initializer_list>
#include <stdexcept>

namespace {

using namespace QuickProjectFileFormat;

const QChar itemSeparator(ItemSeparator);

// Appends the lines of one project to a list. Lines written between uncompared() and the next
// compared() are marked as lines the change check passes over.
class LineWriter {
public:
    LineWriter(QStringList& lines, const NumberFormat& numbers, std::vector<bool>* compared)
        : lines_(lines), numbers_(numbers), compared_(compared) {}

    void line(const QString& text)
    {
        lines_.append(text);
        if (compared_)
            compared_->push_back(comparing_);
    }
    void label(const QString& text)
    {
        uncompared();
        line(text);
        compared();
    }
    void text(const QString& value) { line(OneLineText(value)); }
    void integer(long long value) { line(IntegerText(value)); }
    void real(long double value) { line(numbers_.toText(value)); }
    void reals(std::initializer_list<double> values)
    {
        for (double value : values)
            real(value);
    }
    void uncompared() { comparing_ = false; }
    void compared() { comparing_ = true; }
    const NumberFormat& numbers() const { return numbers_; }

private:
    QStringList& lines_;
    const NumberFormat& numbers_;
    std::vector<bool>* compared_;
    bool comparing_ = true;
};

// The model line: the model alone, or the model, ';' and the place the unit serves.
QString modelLine(const TBlocks& unit)
{
    return unit.PlaceName.isEmpty() ? unit.Mod : unit.Mod + itemSeparator + unit.PlaceName.text();
}

void writeUnit(LineWriter& out, const TBlocks& unit, int j)
{
    out.label(QStringLiteral("block%1").arg(j));
    out.text(modelLine(unit));
    out.text(unit.Tip);
    out.real(unit.Ind);
    out.integer(unit.RequiredCap);
    out.reals({unit.Total, unit.Sensible, unit.Heating, unit.Price});
    out.uncompared();
    for (Extended coef : unit.Coefs)
        out.real(coef);
    out.reals({unit.Extra1, unit.Extra2, unit.Extra3, unit.Extra4});
    out.compared();
}

void writeConditions(LineWriter& out, const TSystema& system)
{
    out.reals({system.CapacitySum, system.SpareReal, system.IndoorTemp, system.OutdoorTemp});
    out.integer(system.HumidityPct);
    out.real(system.IndoorAirEnthalpy);
}

void writeOutdoorLimits(LineWriter& out, const TSystema& system)
{
    out.integer(system.EmptiedMark);
    out.text(system.OutdoorModel);
    out.real(system.IndexSum);
    out.integer(system.UnitCount);
    out.reals({system.MaxIndexSum, system.MinIndexSum});
    out.uncompared();
    out.reals({system.MaxLoad, system.MinLoad});
    out.compared();
    out.integer(system.MaxUnits);
    out.integer(system.MinUnits);
    out.real(system.OutdoorPrice);
}

void writeMatrices(LineWriter& out, const TSystema& system)
{
    if (!QuickSchemeFits(system))
        throw std::out_of_range("scheme arrays do not fit the system's units");
    const int n = system.UnitCount;
    const NumberFormat& numbers = out.numbers();
    const MatrixShape links = LinksShape(n), a = ShapeA(n), b = ShapeB(n);
    out.line(IntMatrixToText(system.Links, links.rows, links.columns, itemSeparator));
    out.line(FloatMatrixToText(system.Cells, n, n, itemSeparator, numbers));
    out.line(NameMatrixToText(system.CellNames, links.rows, links.columns, itemSeparator));
    out.line(FloatMatrixToText(system.HLengths, a.rows, a.columns, itemSeparator, numbers));
    out.line(FloatMatrixToText(system.VLengths, b.rows, b.columns, itemSeparator, numbers));
    out.line(FloatMatrixToText(system.HLiquidDia, a.rows, a.columns, itemSeparator, numbers));
    out.line(FloatMatrixToText(system.HGasDia, a.rows, a.columns, itemSeparator, numbers));
    out.line(FloatMatrixToText(system.VLiquidDia, b.rows, b.columns, itemSeparator, numbers));
    out.line(FloatMatrixToText(system.VGasDia, b.rows, b.columns, itemSeparator, numbers));
    out.line(IntListToText(system.RowSlot, n, itemSeparator));
}

void writeOutdoorData(LineWriter& out, const TSystema& system)
{
    out.real(system.MainLength);
    out.text(system.OutdoorPos14);
    out.reals({system.OutdoorPos15, system.OutdoorPos16});
    out.integer(system.Combined);
    out.text(system.OutdoorPos18);
    out.reals({system.OutdoorPos19, system.OutdoorPos20});
    out.integer(system.ModuleCount);
    for (int k = 0; k < system.ModuleCount; ++k) {
        const TOutdoorModule& module = system.Modules.at(std::size_t(k));
        out.text(module.ModuleModel);
        out.reals({module.ModuleValue1, module.ModuleValue2});
    }
    out.reals({system.OutdoorPos35, system.OutdoorPos37, system.OutdoorPos40, system.OutdoorPos41,
               system.OutdoorPos38, system.OutdoorPos39});
    out.reals({system.MaxTotalLength, system.MaxOutdoorToFar, system.MaxBranchToFar});
    out.real(system.SysPrice);
}

void writeSystem(LineWriter& out, const TSystema& system, int i, const ReportTexts& texts)
{
    out.label(QStringLiteral("system%1").arg(i));
    out.text(system.Name);
    out.text(system.SysType);
    out.text(system.Series);
    writeConditions(out, system);
    out.line(QStringLiteral("blocksys,s:%1").arg(system.Blocks.size()));
    for (int j = 0; j < int(system.Blocks.size()); ++j)
        writeUnit(out, system.Blocks[std::size_t(j)], j + 1);
    writeOutdoorLimits(out, system);
    writeMatrices(out, system);
    writeOutdoorData(out, system);
    out.text(system.OptCodes);
    out.text(system.OptQuantities);
    out.real(system.OptTotal);
    out.text(texts.project);
    out.text(texts.customer);
    out.text(texts.executor);
}

}  // namespace

namespace QuickProjectFile {

QStringList ProjectLines(const Project& project, const std::optional<ReportTexts>& reportTexts,
                         const NumberFormat& numbers, std::vector<bool>* compared)
{
    QStringList lines;
    LineWriter out(lines, numbers, compared);
    out.label(QChar(CurrentMark) + IntegerText(ProjectVersion));
    out.line(QStringLiteral("systems:%1").arg(project.Systems.size()));
    for (int i = 0; i < int(project.Systems.size()); ++i) {
        const TSystema& system = project.Systems[std::size_t(i)];
        const ReportTexts own{system.ProjectText, system.CustomerText, system.ExecutorText};
        writeSystem(out, system, i + 1, reportTexts.value_or(own));
    }
    return lines;
}

void SaveInPpo(const QString& path, const Project& project, const std::optional<ReportTexts>& reportTexts,
               const NumberFormat& numbers)
{
    const QStringList lines = ProjectLines(project, reportTexts, numbers);
    TextFileWriter writer(path);
    for (const QString& line : lines)
        writer.writeLine(line);
    writer.commit();
}

}  // namespace QuickProjectFile
