#pragma once

class QAbstractItemView;

// Ctrl+V (or Shift+Insert) on a cell of the view whose editor is closed opens the cell's editor
// and pastes into it over the cell's text, as a typed key does, so that a value copied elsewhere
// goes into a cell without a double click first. A number cell takes the paste as typing would
// (NumberPaste); a paste it refuses closes the editor again, the cell keeping its value, and the
// user is told why.
void PasteOpensCellEditors(QAbstractItemView& view);
