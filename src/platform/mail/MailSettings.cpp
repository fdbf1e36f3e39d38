/*
 * Parses server entries and finds a sender domain's server by position: the domain's index in
 * domains picks the entry at the same index in servers, and ParseMailServer turns that entry into
 * a host and port.
 */
#include "MailSettings.h"

#include <QRegularExpression>

namespace {

bool isPlainHost(const QString& host)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    return pattern.match(host).hasMatch();
}

}  // namespace

std::optional<MailServer> ParseMailServer(const QString& entry)
{
    MailServer server;
    server.host = entry.trimmed();
    // The last colon splits off the port, so "smtp.host:587" gives port 587; an entry without a
    // colon keeps the default 465.
    const qsizetype colon = server.host.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        bool isNumber = false;
        server.port = server.host.mid(colon + 1).toInt(&isNumber);
        if (!isNumber || server.port < 1 || server.port > 65535)
            return std::nullopt;
        server.host.truncate(colon);
    }
    if (!isPlainHost(server.host))
        return std::nullopt;
    return server;
}

qsizetype DomainIndex(const MailSettings& settings, const QString& domain)
{
    const QString wanted = domain.trimmed();
    for (qsizetype i = 0; i < settings.domains.size(); ++i) {
        // An empty wanted domain matches nothing, not even an empty list entry.
        if (!wanted.isEmpty() && settings.domains[i].trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<MailServer> ServerForDomain(const MailSettings& settings, const QString& domain)
{
    const qsizetype index = DomainIndex(settings, domain);
    // A listed domain whose index lies beyond the servers list has no server.
    if (index < 0 || index >= settings.servers.size())
        return std::nullopt;
    return ParseMailServer(settings.servers[index]);
}
