#pragma once

// Systems with their piping scheme set up, for the tests and benchmarks of the piping
// computation (header only: whoever includes it links the project library).

#include "project/TSystema.h"

#include <QString>

#include <vector>

// A system of series "S" with outdoor unit "OUT-1" and one indoor unit per given capacity
// index, its scheme set up as the selection tab sets it up: every row r ≥ 1 turned up into
// column 0, the last column of Cells holding the units' indices, everything else empty.
inline TSystema schemeSystem(const std::vector<double>& indices)
{
    const int n = int(indices.size());
    const int h = n == 1 ? 1 : n - 1;
    TSystema s;
    s.Name = QStringLiteral("Система 1");
    s.Series = QStringLiteral("S");
    s.OutdoorModel = QStringLiteral("OUT-1");
    s.UnitCount = n;
    s.Cells.resize(n, n);
    s.Links.resize(n, n - 1);
    s.CellNames.resize(n, n - 1);
    for (TMatrFloat* m : {&s.HLengths, &s.HLiquidDia, &s.HGasDia})
        m->resize(n, h);
    for (TMatrFloat* m : {&s.VLengths, &s.VLiquidDia, &s.VGasDia})
        m->resize(n - 1, n - 1);
    for (int r = 0; r < n; ++r) {
        s.Cells[r][n - 1] = indices[std::size_t(r)];
        s.IndexSum += indices[std::size_t(r)];
        if (r >= 1)
            s.Links[r][0] = 1;
    }
    return s;
}

// Turns row up into column instead of where it turned up before.
inline void turnUpInto(TSystema& s, int row, int column)
{
    for (int j = 0; j < s.Links.columnCount(); ++j)
        s.Links[row][j] = j == column ? 1 : 0;
}

// A length on the main line and on every pipe section that the computation sized: `across` on
// the horizontal sections, `along` on the vertical ones.
inline void EnterEveryPipeLength(TSystema& s, double mainLength, double across, double along)
{
    s.MainLength = mainLength;
    for (int r = 0; r < s.HLengths.rowCount(); ++r)
        for (int c = 0; c < s.HLengths.columnCount(); ++c)
            s.HLengths[r][c] = s.HLiquidDia[r][c] > 0 ? across : 0;
    for (int r = 0; r < s.VLengths.rowCount(); ++r)
        for (int c = 0; c < s.VLengths.columnCount(); ++c)
            s.VLengths[r][c] = s.VLiquidDia[r][c] > 0 ? along : 0;
}
