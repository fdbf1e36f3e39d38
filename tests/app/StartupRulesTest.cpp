/*
 * Checks the start-up rules against tables of cases, and how the two settings files are merged.
 * The rules map a screen resolution to a font correction and a warning flag, and map an edition's
 * pair of page indices to a help context. OwnSettings::load is given a program folder and a data
 * folder, each of which may hold vrf.ini. The tests expect the data folder's values to win one key
 * at a time, while keys found only in the program folder's file stay.
 */
#include "app/StartupRules.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

TEST(StartupRules, FontCorrectionFollowsTheScreenResolution)
{
    // Only 96 dpi goes without a warning: 110 gets no correction and still warns.
    const struct {
        int dpi;
        int correction;
        bool warns;
    } cases[] = {{72, -3, true}, {96, 0, false}, {120, 2, true}, {144, 3, true}, {192, 5, true}, {110, 0, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(FontCorrectionFor(c.dpi), c.correction) << c.dpi;
        EXPECT_EQ(LargeFontWarningDue(c.dpi), c.warns) << c.dpi;
    }
}

TEST(StartupRules, HelpContextOfThePageInFront)
{
    // The quick editions' cases all give -1 for pc1, so only pc2 varies among them.
    const struct {
        const Edition& edition;
        int pc1;
        int pc2;
        int context;
    } cases[] = {
        {Edition::planner(), 0, 3, 4},     {Edition::planner(), 1, 0, 6},    {Edition::planner(), 1, 1, 7},
        {Edition::planner(), 1, 2, 8},     {Edition::planner(), 1, 3, 9},    {Edition::planner(), 2, 0, 10},
        {Edition::peloraQuick(), -1, 0, 6}, {Edition::qtmaxQuick(), -1, 1, 8}, {Edition::qtmaxQuick(), -1, 2, 9},
        {Edition::peloraQuick(), -1, 3, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpContextFor(c.edition, c.pc1, c.pc2), c.context) << c.pc1 << "/" << c.pc2;
}

}  // namespace

#include "app/OwnSettings.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

void writeIni(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // A failed ASSERT here returns only from writeIni, and the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The user's copy overrides value by value; a missing file or value reads as empty.
TEST(OwnSettings, TheUsersCopyOverridesTheProgramFoldersValues)
{
    QTemporaryDir program, data;
    EXPECT_EQ(OwnSettings::load(program.path(), data.path()).newsUrl, "");
    writeIni(program.filePath("vrf.ini"), "[news]\nurl=https://news.example.ru/vrf/rss.xml\n[support]\nemail=a@example.ru\n");
    writeIni(data.filePath("vrf.ini"), "[support]\nemail=b@example.ru\n");
    const OwnSettings settings = OwnSettings::load(program.path(), data.path());
    EXPECT_EQ(settings.newsUrl, "https://news.example.ru/vrf/rss.xml");
    EXPECT_EQ(settings.supportEmail, "b@example.ru");
}

// Every mail domain of a long list is read, each with its server, the user's copy overriding
// single values; the list ends at the first number without a domain.
TEST(OwnSettings, ReadsAllMailDomainsOfALongList)
{
    QTemporaryDir program, data;
    QByteArray text = "[mail]\norderdesk=order@example.ru\n";
    const int count = 3000;
    for (int n = 1; n <= count; ++n)
        text += QStringLiteral("domain%1=d%1.ru\nserver%1=smtp.d%1.ru\n").arg(n).toUtf8();
    // Number 3001 has no domain, so reading stops after 3000 and this entry is never counted,
    // which the size checks below hold.
    text += "domain3002=after.gap.ru\n";
    writeIni(program.filePath("vrf.ini"), text);
    writeIni(data.filePath("vrf.ini"), "[mail]\nserver2=smtp.own.ru\n");
    const MailSettings mail = OwnSettings::load(program.path(), data.path()).mail;
    ASSERT_EQ(mail.domains.size(), count);
    ASSERT_EQ(mail.servers.size(), count);
    EXPECT_EQ(mail.domains.first(), "d1.ru");
    EXPECT_EQ(mail.domains.last(), "d3000.ru");
    // servers[1] is server2, taken from the data folder's copy, while the last server still comes
    // from the program folder.
    EXPECT_EQ(mail.servers[1], "smtp.own.ru");
    EXPECT_EQ(mail.servers.last(), "smtp.d3000.ru");
    EXPECT_EQ(mail.orderDesk, "order@example.ru");
}

}  // namespace
