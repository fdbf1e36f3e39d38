#pragma once

#include <QString>

#include <functional>

class QAbstractItemDelegate;
class QLineEdit;

// An in-cell editor whose text the records take as it is typed: each change of the editor's text
// goes to `typed`. Escape abandons the edit and the cell shows again the text it had when the
// editor opened (`cellText`), so `typed` is given that text once more and the records hold what
// the cell shows. `delegate` is the one that made the editor.
void ReportCellTyping(const QAbstractItemDelegate& delegate, QLineEdit& editor, const QString& cellText,
                      std::function<void(const QString& text)> typed);
