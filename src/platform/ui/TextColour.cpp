/*
 * Recolours the given palette roles of a widget, in its active and inactive groups only.
 */
#include "TextColour.h"

#include <QWidget>

void ColourText(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour)
{
    QPalette palette = widget.palette();
    for (QPalette::ColorRole role : roles)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, colour);
    // Edits to the copy take effect only when set back here.
    widget.setPalette(palette);
}
