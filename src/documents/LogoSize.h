#pragma once

#include <QSize>

// The logo of the report headers and of the reports tab fits a cell of 125 x 120 pixels: a
// picture wider or higher than that is refused.
inline constexpr int LogoMaxWidth = 125;
inline constexpr int LogoMaxHeight = 120;

bool LogoSizeAccepted(const QSize& size);
