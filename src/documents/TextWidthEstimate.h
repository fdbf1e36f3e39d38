#pragma once

#include <QChar>
#include <QString>

// How wide a text comes out in the documents' serif font, estimated from the widths of its
// letters without laying it out: for giving a table column the room its longest word needs.
// The letters are taken at about the widths of their kind; a column gets a little more for the
// estimate's sake.

// The width of one character at the font size, in points.
double CharacterWidth(QChar character, double fontSize, bool bold = false);

// The widest word of the text in points, a word ending at a blank. The text reads on from a word
// `current` points wide; `current` becomes the width of the word the text ends in. For the words
// of every table cell of a document at once, faster than CharacterWidth character by character.
double WidestWord(QStringView text, double fontSize, bool bold, double& current);

// The width of the text on one line, in points.
double TextWidth(const QString& text, double fontSize, bool bold = false);
