/*
 * Pure start-up rules that turn the screen dpi, the settings line, the pages in front and the
 * folders into values; none of them touches a window.
 */
#include "StartupRules.h"

#include <QDir>

int FontCorrectionFor(int dotsPerInch)
{
    switch (dotsPerInch) {
    case 72: return -3;
    case 96: return 0;
    case 120: return 2;
    case 144: return 3;
    case 192: return 5;
    default: return 0;
    }
}

bool LargeFontWarningDue(int dotsPerInch) { return dotsPerInch != 96; }

QString LogoPathFrom(const QString& firstLine, const QString& programDir)
{
    if (!firstLine.isEmpty())
        return firstLine;
    return QDir(programDir).filePath(QStringLiteral("Bmp/VORMAK.bmp"));
}

int HelpContextFor(const Edition& edition, int pc1Page, int pc2Page)
{
    if (edition.isQuick()) {
        // Quick pages 0 to 3 map to contexts 6, 8, 9 and 10: page 2 gives 9, and page 4 gives 0.
        static const int quickContexts[] = {6, 8, 9, 10};
        return pc2Page >= 0 && pc2Page < 4 ? quickContexts[pc2Page] : 0;
    }
    switch (pc1Page) {
    case 0: return 4;
    // Planner selection pages count up from 6: page 3 gives 9.
    case 1: return pc2Page >= 0 && pc2Page < 4 ? 6 + pc2Page : 0;
    case 2: return 10;
    default: return 0;
    }
}

QString UnsavedDocumentsFolder(const QString& cacheDir, const QString& dataDir)
{
    return QDir(cacheDir.isEmpty() ? dataDir : cacheDir).filePath(QStringLiteral("documents"));
}
