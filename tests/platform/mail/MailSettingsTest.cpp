/*
 * Tests three mail helpers: the plain-address check, the parsing of "host[:port]" server entries,
 * and the choice of a server for a domain. The cases show that a missing port defaults to 465 and
 * that surrounding spaces are trimmed. A port of 0 or above 65535, a path, a user part or a
 * leading dash is refused. Domain lookup ignores case and outer spaces, and a domain uses the
 * server entry at its own index in the list.
 */
#include "platform/mail/MailAddress.h"
#include "platform/mail/MailSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(IsPlainMailAddress, AcceptsOnlyAddressesThatCannotEndOrExtendAHeader)
{
    // The refused cases include CR LF injection, angle brackets, quotes, spaces, a second "@", a
    // missing local or domain part, and a non-ASCII local part.
    const struct {
        QString address;
        bool plain;
    } cases[] = {
        {"dealer@mail.example", true},
        {"first.last+tag@sub.mail.example", true},
        {"", false},
        {"dealer", false},
        {"@mail.example", false},
        {"dealer@", false},
        {"a@b@mail.example", false},
        {"dea ler@mail.example", false},
        {"dealer@mail.example\r\nRCPT TO:<x@y>", false},
        {"dealer@mail.example>", false},
        {"<dealer@mail.example", false},
        {"\"dealer\"@mail.example", false},
        {"дилер@mail.example", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPlainMailAddress(c.address), c.plain) << c.address.toStdString();
}

TEST(ParseMailServer, ReadsHostAndOptionalPort)
{
    const struct {
        QString entry;
        QString host;  // empty: refused
        int port;
    } cases[] = {
        {"smtp.a.example", "smtp.a.example", 465},
        {" smtp.a.example ", "smtp.a.example", 465},
        {"127.0.0.1:2525", "127.0.0.1", 2525},
        {"smtp.a.example:0", "", 0},
        {"smtp.a.example:70000", "", 0},
        {"smtp.a.example:x", "", 0},
        {"", "", 0},
        {"smtp.a.example/path", "", 0},
        {"user@smtp.a.example", "", 0},
        {"-smtp.example", "", 0},
    };
    for (const auto& c : cases) {
        const std::optional<MailServer> server = ParseMailServer(c.entry);
        // The optional must hold a value exactly when the case expects a host.
        ASSERT_EQ(server.has_value(), !c.host.isEmpty()) << c.entry.toStdString();
        if (server) {
            EXPECT_EQ(server->host, c.host);
            EXPECT_EQ(server->port, c.port);
        }
    }
}

// Twelve domains on four servers: the first on A, the second on B, the next four on C, the
// last six on D.
MailSettings twelveDomains()
{
    MailSettings settings;
    for (int i = 0; i < 12; ++i) {
        settings.domains << QStringLiteral("d%1.example").arg(i);
        // servers[i] pairs with domains[i]: index 0 gets a, 1 gets b, 2 to 5 get c, and 6 to 11
        // get d.
        settings.servers << (i == 0 ? "a.example" : i == 1 ? "b.example" : i < 6 ? "c.example" : "d.example");
    }
    return settings;
}

TEST(ServerForDomain, ChoosesTheServerOfTheDomainsEntry)
{
    const MailSettings settings = twelveDomains();
    const struct {
        QString domain;
        QString host;  // empty: no server
    } cases[] = {
        {"d0.example", "a.example"},
        {"d1.example", "b.example"},
        {"d2.example", "c.example"},
        {"d3.example", "c.example"},
        {"d5.example", "c.example"},
        {"d6.example", "d.example"},
        {"d11.example", "d.example"},
        {" D3.Example ", "c.example"},
        {"d12.example", ""},
        {"other.example", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const std::optional<MailServer> server = ServerForDomain(settings, c.domain);
        EXPECT_EQ(server ? server->host : QString(), c.host) << c.domain.toStdString();
    }
}

// A domain whose server entry is missing or malformed gets no server, never another's.
TEST(ServerForDomain, ADomainWithoutAUsableEntryGetsNoServer)
{
    MailSettings settings = twelveDomains();
    // Entry 4 is made malformed and the list is cut to 10 entries, so d10 and d11 have no entry at
    // all.
    settings.servers[4] = "bad host";
    settings.servers.resize(10);
    EXPECT_FALSE(ServerForDomain(settings, "d4.example"));
    EXPECT_FALSE(ServerForDomain(settings, "d10.example"));
    EXPECT_FALSE(ServerForDomain(settings, "d11.example"));
    // DomainIndex still finds d11 at index 11, so the lookup fails because the entry is missing,
    // not because the domain is unknown.
    EXPECT_EQ(DomainIndex(settings, "d11.example"), 11);
}

}  // namespace
