#include "OwnSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace {

const QString fileName = QStringLiteral("vrf.ini");

// The values of both files, each file read once: the user's copy first, the program folder's
// file for every value the copy lacks.
class OwnSettingsFiles {
public:
    OwnSettingsFiles(const QString& programDir, const QString& dataDir)
        : own_(open(dataDir)), program_(open(programDir))
    {
    }

    QString value(const QString& key) const
    {
        const QString own = valueFrom(own_.get(), key);
        return own.isEmpty() ? valueFrom(program_.get(), key) : own;
    }

private:
    static std::unique_ptr<QSettings> open(const QString& folder)
    {
        const QString path = QDir(folder).filePath(fileName);
        if (folder.isEmpty() || !QFileInfo::exists(path))
            return nullptr;
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    }

    static QString valueFrom(const QSettings* settings, const QString& key)
    {
        return settings ? settings->value(key).toString() : QString();
    }

    std::unique_ptr<QSettings> own_;
    std::unique_ptr<QSettings> program_;
};

// The sender domains domain1, domain2, ... up to the first one missing, each with its serverN.
MailSettings mailSettings(const OwnSettingsFiles& files)
{
    MailSettings mail;
    for (int n = 1;; ++n) {
        const QString domain = files.value(QStringLiteral("mail/domain%1").arg(n));
        if (domain.isEmpty())
            break;
        mail.domains << domain;
        mail.servers << files.value(QStringLiteral("mail/server%1").arg(n));
    }
    mail.orderDesk = files.value(QStringLiteral("mail/orderdesk"));
    return mail;
}

}  // namespace

OwnSettings OwnSettings::load(const QString& programDir, const QString& dataDir)
{
    const OwnSettingsFiles files(programDir, dataDir);
    return {files.value(QStringLiteral("news/url")), files.value(QStringLiteral("support/email")),
            mailSettings(files), files.value(QStringLiteral("distributor/telephone")),
            files.value(QStringLiteral("distributor/fax"))};
}
