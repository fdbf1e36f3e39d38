/*
 * Tests the loading of mail settings and the order-mail dialog TForm7. The OwnSettings tests read
 * vrf.ini from the program folder and optionally from a data folder, checking which server serves
 * each shipped domain and that a user's copy replaces a single entry. The OrderMailDialog fixture
 * points every domain at a local TLS test server and writes a 16-byte document to attach. Its
 * tests type into the dialog, click its buttons, collect message boxes with MessageBoxRecorder and
 * read what the server received. The lifecycle test ties the dialog to the main window TForm1
 * through setForms.
 */
#include "ProgramFolder.h"
#include "TestSmtpServer.h"
#include "app/OwnSettings.h"
#include "app/TForm1.h"
#include "app/TForm7.h"
#include "app/messages.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The shipped vrf.ini offers twelve domains on four servers: the first domain on one server, the
// second on another, the next four on a third and the last six on a fourth.
TEST(OwnSettings, TheShippedMailSettingsGiveTwelveDomainsOnFourServers)
{
    // An empty data path means only the shipped vrf.ini is read.
    const MailSettings mail = OwnSettings::load(VRF_PROGRAM_DIR, {}).mail;
    ASSERT_EQ(mail.domains.size(), 12);
    QStringList hosts;
    for (const QString& domain : mail.domains) {
        // Every domain must resolve to a server; the streamed domain names the one that fails.
        const std::optional<MailServer> server = ServerForDomain(mail, domain);
        ASSERT_TRUE(server) << domain.toStdString();
        EXPECT_EQ(server->port, 465);
        EXPECT_TRUE(domain.endsWith(".example") && server->host.endsWith(".example"));
        hosts << server->host;
    }
    // Indices 0, 1, 2 and 6 are the first host of each group, so the expected list is one, one,
    // four and six hosts, twelve in all.
    const QStringList a{hosts[0]}, b{hosts[1]}, c{hosts[2]}, d{hosts[6]};
    EXPECT_EQ(hosts, a + b + c + c + c + c + d + d + d + d + d + d);
    // removeDuplicates returns how many entries it dropped, so 0 proves the four group hosts are
    // distinct.
    EXPECT_EQ(QStringList({hosts[0], hosts[1], hosts[2], hosts[6]}).removeDuplicates(), 0);
    EXPECT_EQ(mail.orderDesk, "orders@vormak.example");
    EXPECT_TRUE(mail.caFile.isEmpty());
}

TEST(OwnSettings, TheUsersCopyOverridesAMailServer)
{
    QTemporaryDir data;
    QFile file(data.filePath("vrf.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only server4 is written, so every other server entry must come from the shipped file.
    file.write("[mail]\nserver4=smtp.own.example:2465\n");
    file.close();
    const MailSettings mail = OwnSettings::load(VRF_PROGRAM_DIR, data.path()).mail;
    // Still twelve entries: the user's copy is merged over the shipped list, and server4 lands at
    // index 3.
    ASSERT_EQ(mail.servers.size(), 12);
    EXPECT_EQ(mail.servers[3], "smtp.own.example:2465");
    // Entries 2 and 4 stay shipped and equal, because both belong to the group of four domains on
    // the third server.
    EXPECT_EQ(mail.servers[2], mail.servers[4]);
}

// The dialog against a local TLS server that every listed domain is served by.
class OrderMailDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The streamed error says why the local server could not start.
        ASSERT_TRUE(server.started()) << server.error().toStdString();
        MailSettings settings;
        settings.domains = {"mail.example", "inbox.example", "post.example"};
        // One entry per domain, all for the same local server, so any chosen domain reaches it.
        settings.servers = {server.serverEntry(), server.serverEntry(), server.serverEntry()};
        settings.orderDesk = "orders@vormak.example";
        // With this CA file the dialog trusts the test server's certificate. The failure test
        // clears it to get the untrusted case.
        settings.caFile = server.caFile();
        form.setMailSettings(settings);
        QFile file(document());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The send test compares the received attachment byte for byte with this same 16-byte
        // array.
        file.write(QByteArray("PK\x03\x04 order form", 16));
    }

    QString document() const { return dir.filePath("tek_zak.docx"); }

    void fillIn(const QString& password)
    {
        QTest::keyClicks(form.Edit1, TestSmtpServer::user);
        QTest::keyClicks(form.Edit2, password);
        form.Edit3->setText("Заказ");  // QTest types ASCII only
        form.Memo1->setPlainText("Добрый день!");
    }

    // Presses "Отправить" and waits for the sending on the worker thread to end.
    void send()
    {
        // The spy is created before the click so that a quick finish on the worker thread is still
        // caught.
        QSignalSpy finished(&form, &TForm7::sendingFinished);
        form.Button1->click();
        // While sending, both buttons are disabled and the progress bar is shown. After
        // sendingFinished they return to normal.
        ASSERT_TRUE(form.isSending());
        EXPECT_FALSE(form.Button1->isEnabled());
        EXPECT_FALSE(form.Button2->isEnabled());
        EXPECT_FALSE(form.ProgressBar1->isHidden());
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_TRUE(form.Button1->isEnabled());
        EXPECT_TRUE(form.ProgressBar1->isHidden());
    }

    // Members are destroyed in reverse order, so the form goes first, before the temporary folder
    // and the server it uses.
    TestSmtpServer server;
    QTemporaryDir dir;
    TForm7 form;
};

TEST_F(OrderMailDialog, OpensEmptyWithTheFirstDomain)
{
    // The typing, domain change and hide below check that a second showForOrder resets the user
    // and the domain.
    form.showForOrder(document());
    QTest::keyClicks(form.Edit1, "someone");
    form.ComboBox1->setCurrentIndex(2);
    form.hide();
    form.showForOrder(document());
    EXPECT_EQ(form.windowTitle(), "Отправка заказа на оборудование в Вормак");
    EXPECT_EQ(form.ComboBox1->currentText(), "mail.example");
    EXPECT_TRUE(form.ComboBox1->isEditable());
    EXPECT_EQ(form.ComboBox1->count(), 3);
    EXPECT_TRUE(form.Edit1->text().isEmpty());
    EXPECT_EQ(form.Edit2->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.Button1->text(), "Отправить");
    EXPECT_EQ(form.Button2->text(), "Отмена");
    EXPECT_TRUE(form.ProgressBar1->isHidden());
}

TEST_F(OrderMailDialog, SendsTheOrderThenHidesAfterTheSuccessMessage)
{
    MessageBoxRecorder boxes;
    QSignalSpy hidden(&form, &TForm7::hidden);
    form.showForOrder(document());
    // Index 1 is inbox.example, which the sender address checked below reflects.
    form.ComboBox1->setCurrentIndex(1);
    fillIn(TestSmtpServer::password);
    send();

    ASSERT_EQ(boxes.records().size(), 1);
    // Success is reported through a Warning-kind box, and the dialog hides only after it.
    EXPECT_EQ(boxes.records()[0].kind, MessageKind::Warning);
    EXPECT_EQ(boxes.records()[0].text, "Заявка успешно отправлена.");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(hidden.size(), 1);
    // The password is cleared once the order is sent.
    EXPECT_TRUE(form.Edit2->text().isEmpty());

    const QList<TestSmtpServer::Message> received = server.received();
    ASSERT_EQ(received.size(), 1);
    const QJsonObject& record = received[0].record;
    EXPECT_EQ(record["mechanism"].toString(), "LOGIN");
    EXPECT_EQ(record["mail_from"].toString(), "dealer@inbox.example");
    // The Cyrillic subject must reach the server as a Windows-1251 base64 encoded word.
    EXPECT_EQ(record["subject_lines"].toArray().at(0).toString(), "Subject: =?Windows-1251?B?x+Dq4Oc=?=");
    EXPECT_EQ(record["text"].toString(), "Добрый день!");
    EXPECT_EQ(record["attachments"].toArray().at(0)["filename"].toString(), "tek_zak.docx");
    EXPECT_EQ(received[0].attachments.value(0), QByteArray("PK\x03\x04 order form", 16));
}

// A failure of the sending gives the one long message, or, when the server's certificate is not
// trusted, the message that no secure connection to the server could be made; the dialog stays
// open with what was typed, so the dealer can correct it and send again.
TEST_F(OrderMailDialog, AFailureKeepsTheDialogOpenWithWhatWasTyped)
{
    // The refused-connection case points at this port on the local host.
    const int closedPort = TestSmtpServer::closedPort();
    // The host of the test server is the name the no-secure-connection message must carry.
    const QString testServer = ParseMailServer(server.serverEntry())->host;
    const struct {
        const char* name;
        QString password;
        QString server;  // empty: the test server
        bool trusted;
        QString message;
    } cases[] = {
        {"wrong password", "wrong", {}, true, AppMessages::orderMailFailed},
        {"refused connection", TestSmtpServer::password, QStringLiteral("127.0.0.1:%1").arg(closedPort), true,
         AppMessages::orderMailFailed},
        {"untrusted certificate", TestSmtpServer::password, {}, false,
         AppMessages::orderMailNoSecureConnection(testServer)},
    };
    for (const auto& c : cases) {
        MailSettings settings = form.mailSettings();
        // Only servers[0] changes, because showForOrder resets the domain to the first one.
        settings.servers[0] = c.server.isEmpty() ? server.serverEntry() : c.server;
        // An empty CA file leaves the test server's certificate untrusted.
        settings.caFile = c.trusted ? server.caFile() : QString();
        form.setMailSettings(settings);
        MessageBoxRecorder boxes;
        QSignalSpy hidden(&form, &TForm7::hidden);
        form.showForOrder(document());
        fillIn(c.password);
        send();
        ASSERT_EQ(boxes.records().size(), 1) << c.name;
        EXPECT_EQ(boxes.records()[0].text, c.message) << c.name;
        EXPECT_TRUE(form.isVisible()) << c.name;
        EXPECT_TRUE(hidden.isEmpty()) << c.name;
        EXPECT_EQ(form.Edit1->text(), "dealer") << c.name;
        EXPECT_EQ(form.Edit3->text(), "Заказ") << c.name;
        EXPECT_EQ(form.Memo1->toPlainText(), "Добрый день!") << c.name;
        // The form is hidden so that the next case starts with a fresh showForOrder.
        form.hide();
    }
    // None of the three failures delivered a message to the server.
    EXPECT_TRUE(server.received().isEmpty());
}

// A typed domain outside the list is refused with its own message; no server is contacted.
TEST_F(OrderMailDialog, ATypedDomainOutsideTheListIsRefused)
{
    MessageBoxRecorder boxes;
    form.showForOrder(document());
    fillIn(TestSmtpServer::password);
    // The combo box is editable, so a domain outside the list can be typed over the first one.
    form.ComboBox1->setEditText("elsewhere.example");
    form.Button1->click();
    // The refusal happens before any sending starts, so there is nothing to wait for.
    EXPECT_FALSE(form.isSending());
    ASSERT_EQ(boxes.records().size(), 1);
    EXPECT_EQ(boxes.records()[0].text, AppMessages::orderMailUnknownDomain("elsewhere.example"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(server.received().isEmpty());
}

// "Отмена", Escape and the window frame hide the dialog and drop the password; the main window,
// disabled while the dialog is open, is enabled again.
TEST(OrderMailDialogLifecycle, CancellingHidesTheDialogAndEnablesTheMainWindow)
{
    ProgramFolder folder(Edition::planner());
    // The planner folder gets the shipped vrf.ini, so its twelve domains reach the dialog.
    QFile::copy(QDir(VRF_PROGRAM_DIR).filePath("vrf.ini"), folder.path("vrf.ini"));
    TForm1 main(Edition::planner(), folder.environment());
    TForm7 form;
    main.setForms(nullptr, nullptr, &form);
    // Twelve entries after setForms show that the main window passes its mail settings to the
    // dialog.
    EXPECT_EQ(form.ComboBox1->count(), 12);

    // Each of the three ways to close runs the same open, type and check sequence.
    for (const auto& close : std::initializer_list<std::function<void()>>{
             [&] { form.Button2->click(); }, [&] { QTest::keyClick(&form, Qt::Key_Escape); }, [&] { form.close(); }}) {
        // The main window is disabled here by the test, so the check after closing shows the
        // dialog enabling it again.
        main.setEnabled(false);
        form.showForOrder(folder.path("tek_zak.docx"));
        QTest::keyClicks(form.Edit2, "secret");
        close();
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(main.isEnabled());
        EXPECT_TRUE(form.Edit2->text().isEmpty());
    }
}

}  // namespace
