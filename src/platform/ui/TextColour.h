#pragma once

#include <QPalette>

#include <initializer_list>

class QColor;
class QWidget;

// Gives the texts of these roles (and those of the widget's children that take its palette) the
// colour while the widget is enabled. A disabled one keeps the desktop's colour for disabled
// text, so that it looks disabled: a button the user cannot press must not look like one that
// can be pressed.
void ColourText(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour);
