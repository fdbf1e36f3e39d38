/*
 * Points PATH at the object's own temporary folder for its lifetime. Given a script, it writes an
 * executable xdg-open there that first saves its arguments to the file "arguments", which
 * arguments() reads back.
 */
#include "StandInDesktopOpener.h"

#include <QFile>

StandInDesktopOpener::StandInDesktopOpener(const QByteArray& script, const QByteArray& interpreter)
    : previous_(qgetenv("PATH"))
{
    qputenv("PATH", QFile::encodeName(dir_.path()));
    if (script.isEmpty())
        return;
    QFile opener(dir_.filePath(QStringLiteral("xdg-open")));
    if (!opener.open(QIODevice::WriteOnly))
        return;
    // printf puts each argument on a line of its own, and > overwrites the file on each run, so
    // only the last run's arguments remain.
    opener.write("#!" + interpreter + "\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(dir_.filePath("arguments"))
                 + "'\n" + script + "\n");
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

StandInDesktopOpener::~StandInDesktopOpener()
{
    qputenv("PATH", previous_);
}

QStringList StandInDesktopOpener::arguments() const
{
    QFile noted(dir_.filePath(QStringLiteral("arguments")));
    if (!noted.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLocal8Bit(noted.readAll()).split(QLatin1Char('\n'));
    lines.removeLast();  // after the last line's end
    return lines;
}
