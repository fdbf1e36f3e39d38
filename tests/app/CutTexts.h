#pragma once

#include <QStringList>

class QWidget;

// The texts that the visible controls under `root` cannot show whole in their own font: captions
// of labels, buttons and check boxes, the text of line edits and combo boxes, and the header and
// cell texts of grids and trees. Each entry names the control and the text.
QStringList CutTexts(const QWidget& root);
