#pragma once

#include <QByteArray>
#include <QtGlobal>

// Test and benchmark programs run offscreen, on a screen of a desktop's size (1600 x 1000) that
// the windows were made for, unless the platform is named with a screen of its own.
inline void UseOffscreenDesktop()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VRF_DESKTOP_SCREEN);
}
