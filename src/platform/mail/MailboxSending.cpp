/*
 * Sends one letter. The domain must be listed and its server entry must parse, and the sender
 * login@domain and the recipient must be plain addresses. The MIME message is then built and
 * handed to SendSmtp, with the login as the SMTP user name.
 */
#include "MailboxSending.h"

#include "MailAddress.h"
#include "MimeMessage.h"

MailResult SendFromMailbox(const MailSettings& settings, const MailboxLetter& letter, const SmtpLimits& limits)
{
    // Looking up the index separately lets an unlisted domain report UnknownDomain, apart from a
    // listed domain whose server entry is bad.
    const qsizetype index = DomainIndex(settings, letter.domain);
    if (index < 0)
        return {MailFailure::UnknownDomain, letter.domain};
    const std::optional<MailServer> server = ServerForDomain(settings, letter.domain);
    if (!server)
        return {MailFailure::Other, QStringLiteral("no valid server entry for ") + letter.domain};
    // The sender takes the listed spelling of the domain, trimmed, not the letter's own spelling.
    const QString domain = settings.domains[index].trimmed();
    const QString sender = letter.login + QLatin1Char('@') + domain;
    if (!IsPlainMailAddress(sender) || !IsPlainMailAddress(settings.orderDesk))
        return {MailFailure::InvalidAddress, {}};

    MailContent content{sender, settings.orderDesk, letter.subject, letter.bodyLines, letter.attachmentPath,
                        letter.mailer};
    const MimeBuild built = BuildMimeMessage(content, QDateTime::currentDateTime());
    if (built.attachmentUnreadable)
        return {MailFailure::AttachmentUnreadable, letter.attachmentPath};
    return SendSmtp(*server, settings.caFile, {letter.login, letter.password}, {sender, settings.orderDesk},
                    built.message, limits);
}
