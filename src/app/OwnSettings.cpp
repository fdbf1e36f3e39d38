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

// The sender domains domain1, domain2, ... up to the first one missing, each with its serverN.
MailSettings mailSettings(const QString& programDir, const QString& dataDir)
{
    MailSettings mail;
    for (int n = 1;; ++n) {
        const QString domain = value(programDir, dataDir, QStringLiteral("mail/domain%1").arg(n));
        if (domain.isEmpty())
            break;
        mail.domains << domain;
        mail.servers << value(programDir, dataDir, QStringLiteral("mail/server%1").arg(n));
    }
    mail.orderDesk = value(programDir, dataDir, QStringLiteral("mail/orderdesk"));
    return mail;
}

}  // namespace

OwnSettings OwnSettings::load(const QString& programDir, const QString& dataDir)
{
    return {value(programDir, dataDir, QStringLiteral("news/url")),
            value(programDir, dataDir, QStringLiteral("support/email")), mailSettings(programDir, dataDir),
            value(programDir, dataDir, QStringLiteral("distributor/telephone")),
            value(programDir, dataDir, QStringLiteral("distributor/fax"))};
}
