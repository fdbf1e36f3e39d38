#include "OwnSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString fileName = QStringLiteral("vrf.ini");

QString valueFrom(const QString& folder, const QString& key)
{
    const QString path = QDir(folder).filePath(fileName);
    if (folder.isEmpty() || !QFileInfo::exists(path))
        return {};
    return QSettings(path, QSettings::IniFormat).value(key).toString();
}

QString value(const QString& programDir, const QString& dataDir, const QString& key)
{
    const QString own = valueFrom(dataDir, key);
    return own.isEmpty() ? valueFrom(programDir, key) : own;
}

}  // namespace

OwnSettings OwnSettings::load(const QString& programDir, const QString& dataDir)
{
    return {value(programDir, dataDir, QStringLiteral("news/url")),
            value(programDir, dataDir, QStringLiteral("support/email"))};
}
