#include "ProjectFileWriter.h"

#include "ProjectFileFormat.h"
#include "ProjectLineCodecs.h"
#include "SchemeShapes.h"
#include "platform/TextFile.h"

#include <cmath>
#include <initializer_list>

namespace {

using namespace ProjectFileFormat;

const QChar itemSeparator(ItemSeparator);

// Whole values, the most common in a project, are written straight as integers: the general
// format writes them the same way up to 15 digits.
QString realText(long double value, const NumberFormat& numbers)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15L)
        return QString::number(static_cast<long long>(value));
    return numbers.toText(value);
}

QString flagText(std::uint8_t flag)
{
    return flag ? QStringLiteral("True") : QStringLiteral("False");
}

// Appends the lines of one project to a list.
// Lines written after uncompared() up to the next compared() are marked as lines the change
// check passes over.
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
    void real(long double value) { line(realText(value, numbers_)); }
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

QString wallLine(int number, const TWall& wall, const NumberFormat& numbers)
{
    QString line = QStringLiteral("S%1:").arg(number);
    const QString kind = wall.Kind.isNull() ? QString() : QString(wall.Kind);
    for (const QString& item : {realText(wall.Length, numbers), kind, OneLineText(wall.Orientation),
                                realText(wall.GlazingArea, numbers), flagText(wall.Blinds),
                                flagText(wall.NeighbourCooled)})
        line += item + itemSeparator;
    return line;
}

void writeRoom(LineWriter& out, const TRoom& room, int k, const QString& name)
{
    out.label(QStringLiteral("room%1").arg(k));
    out.integer(room.Number);
    out.text(name);
    out.integer(room.RoomType);
    out.reals({room.Area, room.Height, room.RoomTemp, room.OutdoorTemp, room.EquipmentGain, room.LightingGain});
    out.integer(room.FreshAir);
    out.integer(room.People);
    for (int w = 0; w < 4; ++w)
        out.line(wallLine(w + 1, room.Walls[w], out.numbers()));
    out.uncompared();
    out.reals({room.LoadK1, room.LoadK2, room.LoadK3, room.LoadK4, room.LoadK5, room.LoadK6});
    out.compared();
    out.integer(room.TotalGain);
    out.integer(room.SensibleGain);
    out.uncompared();
    for (const auto* outline : {&room.Outline1, &room.Outline2, &room.Outline3})
        out.line(PointListToText(*outline, OutlinePoints - 1, itemSeparator));
    for (const auto* marks : {&room.PlanMarks1, &room.PlanMarks2, &room.PlanMarks3, &room.PlanMarks4,
                              &room.PlanMarks5, &room.PlanMarks6})
        out.line(PointListToText(*marks, PlanMarkPoints - 1, itemSeparator));
    out.integer(room.PlanState);
    out.compared();
}

void writeUnit(LineWriter& out, const TBlocks& unit, int m)
{
    out.label(QStringLiteral("block%1").arg(m));
    out.text(unit.Mod);
    out.text(unit.Tip);
    out.reals({unit.Ind, unit.Total, unit.Sensible, unit.Heating, unit.Price});
    out.uncompared();
    for (Extended coef : unit.Coefs)
        out.real(coef);
    out.reals({unit.Extra1, unit.Extra2, unit.Extra3, unit.Extra4});
    out.compared();
}

void writeSlot(LineWriter& out, const TNum& slot, int j)
{
    out.label(QStringLiteral("roomsys%1").arg(j));
    out.integer(slot.Room);
    out.reals({slot.SlotTotal, slot.SlotSensible, slot.SlotHumidity});
    out.line(QStringLiteral("blocksys,s:%1").arg(slot.Blocks.size()));
    for (int m = 0; m < int(slot.Blocks.size()); ++m)
        writeUnit(out, slot.Blocks[m], m + 1);
    out.integer(slot.Verdict);
    out.integer(slot.Light);
    out.reals({slot.SlotLoad, slot.RoomEnthalpy});
    out.text(slot.VerdictText);
}

void writeMatrices(LineWriter& out, const TSystema& system)
{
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
    out.line(IntListToText(system.RowUnit, n, itemSeparator));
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
        const TOutdoorModule& module = system.Modules.at(k);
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
    out.line(QStringLiteral("roomsys,s:%1").arg(system.Slots.size()));
    for (int j = 0; j < int(system.Slots.size()); ++j)
        writeSlot(out, system.Slots[j], j + 1);
    out.text(system.OutdoorModel);
    out.real(system.IndexSum);
    out.integer(system.UnitCount);
    out.reals({system.MaxIndexSum, system.MinIndexSum});
    out.uncompared();
    out.reals({system.MaxLoad, system.MinLoad});
    out.compared();
    out.integer(system.MaxUnits);
    out.integer(system.MinUnits);
    out.integer(system.CalcEnabled ? 1 : 0);
    out.real(system.OutdoorPrice);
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

QString OneLineText(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

QStringList ProjectFileLines(const Project& project, const ProjectFileTexts& texts, const NumberFormat& numbers,
                             std::vector<bool>* compared)
{
    QStringList lines;
    LineWriter out(lines, numbers, compared);
    out.label(QChar(CurrentMark) + IntegerText(ProjectVersion));
    out.integer(project.City.CityIndex);
    out.line(QStringLiteral("rooms:%1").arg(project.Rooms.size()));
    for (int k = 0; k < int(project.Rooms.size()); ++k) {
        const TRoom& room = project.Rooms[k];
        const bool fromGrid = k < int(texts.roomNames.size());
        writeRoom(out, room, k + 1, fromGrid ? texts.roomNames[k] : room.Name.text());
    }
    out.line(QStringLiteral("systems:%1").arg(project.Systems.size()));
    for (int i = 0; i < int(project.Systems.size()); ++i) {
        const TSystema& system = project.Systems[i];
        const ReportTexts own{system.ProjectText, system.CustomerText, system.ExecutorText};
        writeSystem(out, system, i + 1, texts.reportTexts.value_or(own));
    }
    return lines;
}

void SaveInPpo(const QString& path, const Project& project, const ProjectFileTexts& texts,
               const NumberFormat& numbers)
{
    const QStringList lines = ProjectFileLines(project, texts, numbers);
    TextFileWriter writer(path);
    for (const QString& line : lines)
        writer.writeLine(line);
    writer.commit();
}
