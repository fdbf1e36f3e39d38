#pragma once

class QTableWidget;

// Keeps the header and cell texts of a grid whole. Whenever the grid's texts change, a column too
// narrow for its widest text takes the room it needs from the columns that have room to spare, so
// that the grid keeps its width; only when no column can spare enough does the grid grow. Columns
// without a header (those that carry buttons or pictures) keep their widths. A grid that cannot
// scroll sideways never grows past its edge: there the longest texts share what room is left,
// cut short, and a cut text shows whole as the cell's tooltip. Installing it again on the same
// grid changes nothing.
void KeepColumnTextsWhole(QTableWidget& grid);

// One such fitting of the grid's columns to its present texts.
void FitColumnsToTexts(QTableWidget& grid);
