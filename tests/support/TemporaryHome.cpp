/*
 * Swaps HOME for its own temporary folder for its lifetime and puts the earlier value back on
 * destruction.
 */
#include "TemporaryHome.h"

#include <QDir>

TemporaryHome::TemporaryHome(bool withDocuments) : previous_(qgetenv("HOME"))
{
    if (withDocuments)
        QDir(dir_.path()).mkdir(QStringLiteral("Documents"));
    qputenv("HOME", dir_.path().toLocal8Bit());
}

TemporaryHome::~TemporaryHome()
{
    qputenv("HOME", previous_);
}
