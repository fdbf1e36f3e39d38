#pragma once

#include <QColor>

// The colour of a candidate's row by its mark or status: 2 yellow, 3 lime, 4 light blue,
// 5 medium grey, anything else white.
inline QColor MarkColour(int mark)
{
    switch (mark) {
    case 2: return QColor(Qt::yellow);
    case 3: return QColor(0, 255, 0);
    case 4: return QColor(52, 165, 239);
    case 5: return QColor(160, 160, 160);
    default: return QColor(Qt::white);
    }
}
