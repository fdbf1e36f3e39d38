#pragma once

#include "platform/mail/MailSettings.h"

#include <QString>

// Values of our own choosing that the programs read from "vrf.ini": the news feed's address, the
// support address named in messages, the order e-mail's domains, servers and recipient, and the
// distributor's telephone and fax. The program folder's file holds them; a copy in the per-user
// data folder overrides each value it holds. A missing file or value reads as empty.
struct OwnSettings {
    QString newsUrl;
    QString supportEmail;
    MailSettings mail;  // caFile stays empty: the system's certificate store
    QString distributorTelephone;  // printed in the equipment order
    QString distributorFax;

    static OwnSettings load(const QString& programDir, const QString& dataDir);
};
