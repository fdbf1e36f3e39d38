#pragma once

#include "MailSettings.h"
#include "SmtpSender.h"

#include <QString>
#include <QStringList>

// A letter sent from the user's own mailbox login@domain to the settings' recipient.
struct MailboxLetter {
    QString login;     // the mailbox name without the domain; also the SMTP user name
    QString domain;    // one of the settings' domains
    QString password;  // used for this sending only
    QString subject;
    QStringList bodyLines;
    QString attachmentPath;  // attached when the file exists
    QString mailer;
};

// Sends the letter through the server of its domain. A domain outside the settings' list gives
// UnknownDomain and contacts no server; a sender or recipient that is not a plain mailbox
// address gives InvalidAddress. Blocks the calling thread, which may be any thread.
MailResult SendFromMailbox(const MailSettings& settings, const MailboxLetter& letter, const SmtpLimits& limits = {});
