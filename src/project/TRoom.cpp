/*
 * Turns wall orientations by 45° steps by finding a text's index in OrientationTexts and moving
 * around the eight-entry ring.
 */
#include "TRoom.h"

std::optional<int> OrientationIndex(const QString& orientation)
{
    for (int i = 0; i < 8; ++i) {
        if (OrientationTexts[static_cast<std::size_t>(i)] == orientation)
            return i;
    }
    return std::nullopt;
}

QString OrientationStep(const QString& orientation, int steps)
{
    const std::optional<int> index = OrientationIndex(orientation);
    if (!index)
        return orientation;
    // The double modulo wraps both ways: index 1 with steps −3 gives (−2 % 8 + 8) % 8 = 6.
    const int turned = ((*index + steps) % 8 + 8) % 8;
    return OrientationTexts[static_cast<std::size_t>(turned)];
}
