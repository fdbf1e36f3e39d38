#pragma once

#include "platform/Edition.h"

#include <QString>

// The start-up's rules that need no window.

// Correction added to the font sizes of controls made at run time, by the screen's horizontal
// resolution: 72 dpi -3, 96 0, 120 2, 144 3, 192 5, any other 0.
int FontCorrectionFor(int dotsPerInch);

// Whether the screen's resolution calls for the large-font warning (anything but 96 dpi).
bool LargeFontWarningDue(int dotsPerInch);

// The logo named by the settings file's first line, or the default logo of the program folder.
QString LogoPathFrom(const QString& firstLine, const QString& programDir);

// Where the documents shown unsaved (the heat-gain tab's report) are written: a folder of the
// user's cache, or of the data folder when there is no cache folder. They outlive the program.
QString UnsavedDocumentsFolder(const QString& cacheDir, const QString& dataDir);

// The help context of the page in front. pc1Page is the page of the planner's main page
// control (ignored in the quick editions); pc2Page the page of the selection page control
// (the quick editions' only one). 0 when the page has no context.
int HelpContextFor(const Edition& edition, int pc1Page, int pc2Page);
