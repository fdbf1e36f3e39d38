#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// An SMTP server reached with TLS from the first byte of the connection.
struct MailServer {
    QString host;
    int port = 465;
};

// Where the programs send mail: the sender domains offered to the user, in the order shown, each
// with the server that sends its mail, and the one recipient address. caFile names the
// certificates that the servers' certificates must chain to; empty means the system's store.
struct MailSettings {
    QStringList domains;
    QStringList servers;  // servers[i] serves domains[i]: "host" or "host:port"
    QString orderDesk;
    QString caFile;
};

// A server entry "host" or "host:port"; nullopt when the host is empty or not a plain host name
// or address, or the port is not a number from 1 to 65535.
std::optional<MailServer> ParseMailServer(const QString& entry);

// The server for a sender domain, which must be one of the settings' domains (compared without
// regard to case and surrounding blanks). nullopt for any other domain or a domain whose server
// entry is missing or malformed: mail is never handed to a server meant for another domain.
std::optional<MailServer> ServerForDomain(const MailSettings& settings, const QString& domain);

// The index of a sender domain in the settings' list, compared as ServerForDomain does; -1 when
// it is not one of them.
qsizetype DomainIndex(const MailSettings& settings, const QString& domain);
