#pragma once

#include <QString>

// Values of our own choosing that the programs read from "vrf.ini": the news feed's address and
// the support address named in messages. The program folder's file holds them; a copy in the
// per-user data folder overrides each value it holds. A missing file or value reads as empty.
struct OwnSettings {
    QString newsUrl;
    QString supportEmail;

    static OwnSettings load(const QString& programDir, const QString& dataDir);
};
