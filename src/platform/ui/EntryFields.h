#pragma once

#include <functional>

class QLineEdit;

// One rule for every entry field of the programs whose leaving is taken as its Enter: a field
// left with the text it showed (the text the program last put into it, or the one last entered)
// stores nothing and re-derives nothing; only a text the user changed is entered. Enter itself
// enters the field as it stands.

// Watches the text the field shows: what the program puts into it counts as shown, what the
// user types or pastes does not. Installed once on a field, which owns the watcher.
void WatchShownText(QLineEdit& field);

// Whether the user has changed the field's text from the one it showed. A field without a
// watcher: whether the user has edited it since the program last put a text into it.
bool ChangedFromShown(const QLineEdit& field);

// The field's text, as it stands, counts as shown: it has been entered.
void MarkShown(QLineEdit& field);

// Runs `entered` when Enter is pressed in the field, and when the field is left (as
// QLineEdit::editingFinished tells) with a text other than the one it showed; then the field's
// text counts as shown. Installs the watcher.
void ConnectEntry(QLineEdit& field, std::function<void()> entered);
