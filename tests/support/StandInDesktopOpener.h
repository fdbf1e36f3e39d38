#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// While it lives, the search path (PATH) names only a fresh folder of its own, which holds a
// stand-in for the desktop's opener "xdg-open": a script of the given text run by `interpreter`,
// after it has noted the arguments it was given. With no script the folder is empty: there is
// no opener at all. The real xdg-open exits 3 when it finds no application for the file.
class StandInDesktopOpener {
public:
    explicit StandInDesktopOpener(const QByteArray& script, const QByteArray& interpreter = "/bin/sh");
    ~StandInDesktopOpener();
    StandInDesktopOpener(const StandInDesktopOpener&) = delete;
    StandInDesktopOpener& operator=(const StandInDesktopOpener&) = delete;

    // The arguments of the last run, one an item; empty before it ran.
    QStringList arguments() const;

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};
