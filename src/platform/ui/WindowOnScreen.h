#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Windows on a screen that may be smaller than the size they were made for (a laptop, or a
// desktop scaled to 125 or 150 %). A window stands wholly inside the screen's available area (the
// screen less its panels) and is never larger than it; what no longer fits then scrolls. On a
// screen large enough nothing changes: the window keeps its size and stands centred.

// The outer size, frame included, that a window made for `designed` takes on the available area.
// A window whose content scrolls where the window is cut takes, where the screen has the room, a
// scroll bar's width (`scrollBar`) more beside a cut height and below a cut width, so that the
// bar that comes does not make the content scroll the other way too.
QSize SizeOnScreen(const QSize& designed, const QRect& available, int scrollBar = 0);

// The top left corner of a window's outer rectangle `frame` centred on the available area, moved
// back into it wherever it would stand out (the top left corner first, so the title bar stays).
QPoint PlaceOnScreen(const QRect& frame, const QRect& available);

// The available area of the screen the window stands on, or of the primary screen; empty when
// there is no screen.
QRect AvailableArea(const QWidget& window);

// Centres a top-level window on its screen, cut to the available area, frame included, where it
// is larger. Its minimum size gives way where the screen is smaller. A window not yet framed by
// the desktop (before it first shows, and on some desktops a moment after) is given the frame of
// the window it belongs to, so that it opens wholly on the screen.
void FitOnScreen(QWidget& window);

// Moves a child window (a panel over a page) into the part of its parent that can be seen, as far
// as it fits there, so that it does not open cut off at an edge of the window or a scrolled area.
void KeepInView(QWidget& child);
