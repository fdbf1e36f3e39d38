#pragma once

#include <QString>

#include <map>
#include <utility>
#include <variant>

// What a cell holds: nothing, a text or a number.
using ExcelValue = std::variant<std::monostate, QString, double>;

// One worksheet held in memory. Cells are addressed as the spreadsheet counts them: row and
// column from 1. A text stays a text even when it looks like a number.
class ExcelWorksheet {
public:
    // Throws std::out_of_range for a row or column below 1 or beyond the sheet's limits
    // (1 048 576 rows, 16 384 columns); setNumber throws std::domain_error for an infinite or
    // undefined value, which a workbook cannot hold.
    void setText(int row, int column, const QString& text);
    void setNumber(int row, int column, double value);

    // The cell's value; an empty cell gives std::monostate.
    ExcelValue Cells(int row, int column) const;

    // Every cell written, by (row, column).
    const std::map<std::pair<int, int>, ExcelValue>& cells() const { return cells_; }

private:
    std::map<std::pair<int, int>, ExcelValue> cells_;
};
