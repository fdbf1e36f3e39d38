/*
 * End-to-end tests of SendFromMailbox against a TestSmtpServer started for each test. A letter
 * with a random attachment must arrive with its login, envelope, subject, body and bytes intact. A
 * failed login followed by a good one must deliver a single message, built anew. Each broken
 * setting must fail with its own MailFailure kind, deliver nothing and keep the password out of
 * the result detail. The fixture points all three domains at the same server and trusts its
 * certificate, so only the change made in each case can cause a failure.
 */
#include "TestSmtpServer.h"
#include "platform/mail/MailboxSending.h"

#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Random bytes over the full range 0 to 255, so the byte-for-byte check of the received attachment
// also covers bytes outside plain text.
QByteArray someBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Turns a JSON array from the server record into a string list; a value that is not an array gives
// an empty list.
QStringList texts(const QJsonValue& array)
{
    QStringList list;
    for (const QJsonValue& value : array.toArray())
        list << value.toString();
    return list;
}

// A local TLS server trusted through its own certificate; every domain of the settings is
// served by it.
class SmtpSending : public ::testing::Test {
protected:
    // The ASSERT stops the test when the server did not start, because every test needs its port.
    // The letter's domain is the second entry of domains, which is why the failure cases replace
    // servers[1].
    void SetUp() override
    {
        ASSERT_TRUE(server.started()) << server.error().toStdString();
        settings.domains = {"mail.example", "inbox.example", "post.example"};
        settings.servers = {server.serverEntry(), server.serverEntry(), server.serverEntry()};
        settings.orderDesk = "orders@vormak.example";
        settings.caFile = server.caFile();
        letter = {TestSmtpServer::user, "inbox.example", TestSmtpServer::password, "Заказ оборудования",
                  {"Добрый день!", "", "Заказ во вложении."}, dir.filePath("tek_zak.docx"), "QT MAX Planner"};
    }

    // Writes the attachment at the letter's path inside the temporary folder. When it is not
    // called, the letter goes without an attachment, as the second test expects.
    void writeAttachment(const QByteArray& bytes)
    {
        QFile file(letter.attachmentPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    TestSmtpServer server;
    QTemporaryDir dir;
    MailSettings settings;
    MailboxLetter letter;
};

TEST_F(SmtpSending, AnOrderArrivesWithItsSubjectLineAttachmentAndLogin)
{
    const QByteArray document = someBytes(50000);
    writeAttachment(document);
    const MailResult result = SendFromMailbox(settings, letter);
    ASSERT_TRUE(result.sent()) << MailFailureName(result.failure).toStdString() << ": " << result.detail.toStdString();

    // Exactly one record is expected, since the server keeps one per accepted message; a repeated
    // or doubled send would show up here.
    const QList<TestSmtpServer::Message> received = server.received();
    ASSERT_EQ(received.size(), 1);
    const QJsonObject& record = received[0].record;
    EXPECT_EQ(record["mechanism"].toString(), "LOGIN");
    EXPECT_EQ(record["login"].toString(), "dealer");
    EXPECT_EQ(record["mail_from"].toString(), "dealer@inbox.example");
    EXPECT_EQ(texts(record["rcpt_tos"]), QStringList({"orders@vormak.example"}));
    EXPECT_EQ(record["from"].toString(), "dealer@inbox.example");
    EXPECT_EQ(record["to"].toString(), "orders@vormak.example");
    EXPECT_EQ(texts(record["subject_lines"]), QStringList({"Subject: =?Windows-1251?B?x+Dq4Ocg7uHu8PPk7uLg7ej/?="}));
    EXPECT_EQ(record["content_type"].toString(), "multipart/mixed");
    EXPECT_EQ(record["text"].toString(), "Добрый день!\r\n\r\nЗаказ во вложении.");
    const QJsonArray attachments = record["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0]["filename"].toString(), "tek_zak.docx");
    EXPECT_EQ(attachments[0]["type"].toString(),
              "application/vnd.openxmlformats-officedocument.wordprocessingml.document");
    EXPECT_TRUE(received[0].attachments[0] == document);
}

// Without the document file the letter goes without attachment; a second sending after a failed
// one builds its message anew (one recipient, one subject line).
TEST_F(SmtpSending, WithoutTheDocumentAndAfterAFailureTheLetterIsBuiltAnew)
{
    // The wrong password fails first on the same server. Afterwards the server must hold only the
    // later message, with one recipient and one subject line, so nothing from the failed attempt
    // carries over.
    MailboxLetter wrong = letter;
    wrong.password = "wrong";
    EXPECT_EQ(SendFromMailbox(settings, wrong).failure, MailFailure::LoginDenied);
    // An empty subject still gives an encoded word, with an empty payload ("\?" is just an escaped
    // '?').
    letter.subject.clear();
    ASSERT_TRUE(SendFromMailbox(settings, letter).sent());

    const QList<TestSmtpServer::Message> received = server.received();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(texts(received[0].record["rcpt_tos"]), QStringList({"orders@vormak.example"}));
    EXPECT_EQ(texts(received[0].record["subject_lines"]), QStringList({"Subject: =?Windows-1251?B?\?="}));
    EXPECT_TRUE(received[0].record["attachments"].toArray().isEmpty());
}

// Every failure is told by its kind, reaches no mailbox and never names the password.
TEST_F(SmtpSending, FailuresAreToldByKindAndDeliverNothing)
{
    // Taken once before the cases: a local port that was free when probed, used by the refused
    // connection case.
    const int closedPort = TestSmtpServer::closedPort();
    const struct {
        const char* name;
        std::function<void(MailSettings&, MailboxLetter&)> change;
        MailFailure failure;
    } cases[] = {
        {"wrong password", [](MailSettings&, MailboxLetter& l) { l.password = "Secret 466"; },
         MailFailure::LoginDenied},
        {"unknown user", [](MailSettings&, MailboxLetter& l) { l.login = "someone"; }, MailFailure::LoginDenied},
        {"refused connection",
         [&](MailSettings& s, MailboxLetter&) { s.servers[1] = QStringLiteral("127.0.0.1:%1").arg(closedPort); },
         MailFailure::CannotConnect},
        {"untrusted certificate", [](MailSettings& s, MailboxLetter&) { s.caFile.clear(); }, MailFailure::Certificate},
        {"certificate for another host",
         [&](MailSettings& s, MailboxLetter&) { s.servers[1] = QStringLiteral("localhost:%1").arg(server.port()); },
         MailFailure::Certificate},
        {"unknown domain", [](MailSettings&, MailboxLetter& l) { l.domain = "elsewhere.example"; },
         MailFailure::UnknownDomain},
        {"login with a line break",
         [](MailSettings&, MailboxLetter& l) { l.login = "dealer>\r\nRCPT TO:<x@elsewhere.example"; },
         MailFailure::InvalidAddress},
    };
    // Each case starts from fresh copies of the fixture's settings and letter, so no change leaks
    // into the next case.
    for (const auto& c : cases) {
        MailSettings settings = this->settings;
        MailboxLetter letter = this->letter;
        c.change(settings, letter);
        const MailResult result = SendFromMailbox(settings, letter);
        EXPECT_EQ(result.failure, c.failure) << c.name << ": " << result.detail.toStdString();
        // The check uses the password of the letter actually sent, which is the changed one in the
        // wrong password case.
        EXPECT_FALSE(result.detail.contains(letter.password)) << c.name;
    }
    // After all the cases, including the login with a line break that would add a recipient, the
    // server holds nothing.
    EXPECT_TRUE(server.received().isEmpty());
}

}  // namespace
