/*
 * Keeps a worksheet's cells in a map ordered by (row, column). Both setters check the address
 * before writing. A later write to the same cell replaces its value, whether text or number.
 */
#include "platform/xlsx/ExcelWorksheet.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr int MaxRows = 1048576;
constexpr int MaxColumns = 16384;

std::pair<int, int> checkedAddress(int row, int column)
{
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        throw std::out_of_range("cell address outside the worksheet");
    return {row, column};
}

}  // namespace

void ExcelWorksheet::setText(int row, int column, const QString& text)
{
    cells_[checkedAddress(row, column)] = text;
}

void ExcelWorksheet::setNumber(int row, int column, double value)
{
    if (!std::isfinite(value))
        throw std::domain_error("a cell cannot hold an infinite or undefined number");
    cells_[checkedAddress(row, column)] = value;
}

ExcelValue ExcelWorksheet::Cells(int row, int column) const
{
    // Reading checks no address, so any address never written gives an empty value, even one off
    // the sheet.
    const auto cell = cells_.find({row, column});
    return cell == cells_.end() ? ExcelValue{} : cell->second;
}
