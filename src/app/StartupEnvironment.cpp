/*
 * Fills a StartupEnvironment from the running program: Qt's application folder, the per-user data
 * and cache locations, the primary screen's rounded logical dpi, the system locale's decimal
 * separator, and the command-line arguments after the program's name.
 */
#include "StartupEnvironment.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>

#include <cmath>

StartupEnvironment StartupEnvironment::fromSystem(InstanceGuard& guard)
{
    StartupEnvironment environment;
    environment.programDir = QCoreApplication::applicationDirPath();
    environment.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    environment.cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Without a primary screen the default of 96 stays.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        environment.screenDpi = int(std::lround(screen->logicalDotsPerInchX()));
    const QString separator = QLocale::system().decimalPoint();
    if (!separator.isEmpty())
        environment.decimalSeparator = separator.at(0);
    environment.arguments = QCoreApplication::arguments().mid(1);
    environment.guard = &guard;
    return environment;
}
