#pragma once

#include "TSystema.h"

// The shapes the project file gives a system's scheme matrices for its n = UnitCount units:
// Links and CellNames n × (n−1); Cells n × n; shape A (HLengths, HLiquidDia, HGasDia) n × (n−1)
// when n ≥ 2, else n × n; shape B (VLengths, VLiquidDia, VGasDia) (n−1) × (n−1), none when n < 2.
struct MatrixShape {
    int rows = 0;
    int columns = 0;
};

MatrixShape LinksShape(int n);
MatrixShape CellsShape(int n);
MatrixShape ShapeA(int n);
MatrixShape ShapeB(int n);

// Whether the matrix has at least the rows and columns of the shape.
template <typename M>
bool Covers(const M& matrix, MatrixShape shape)
{
    return shape.rows == 0 || (matrix.rowCount() >= shape.rows && matrix.columnCount() >= shape.columns);
}

// Gives the row lists and every scheme matrix of the system at least the shapes of its unit
// count, without computing its piping: an empty or too small matrix gets the default content
// (Cells each row's capacity index in its last column, Links every row after the first turned up
// into column 0, 0 or empty text elsewhere), row lists that do not hold one row per unit are
// numbered afresh from the slots. Fitting matrices and lists are kept as they are.
void FitSchemeMatricesForSaving(TSystema& system);

// The row lists numbered from the slots: slot by slot, unit by unit, cut or padded (slot and
// unit 0) to UnitCount rows.
void NumberSchemeRows(TSystema& system);
