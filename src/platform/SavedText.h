#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A text as a field whose text is saved in a project file takes it, typed, pasted or dropped
// alike: each line break (CR LF, CR or LF) becomes a blank, since the field and the file keep one
// line; nothing when a character of it is one the file's code page cannot hold, or a control
// character (the code page's mark for a character it lacks among them), which the field refuses.
std::optional<QString> SavedTextEntry(QStringView text);

// The first character of a text that such a field refuses (a character outside the code page,
// taken whole also when it is a pair of surrogates, or a control character other than a line
// break); nothing when the field takes the text.
std::optional<char32_t> CharacterNotSaved(QStringView text);
