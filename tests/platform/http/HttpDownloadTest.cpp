#include "TestHttpServer.h"
#include "platform/http/HttpDownload.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class HttpDownload : public ::testing::Test {
protected:
    void SetUp() override
    {
        target = dir.filePath("rss.xml");
        writeFile(target, "old copy");
        server.setReply("/feed", {200, "<rss/>", {}});
        server.setReply("/big", {200, QByteArray(5000, 'x'), {}});
        server.setReply("/moved", {302, {}, "Location: " + server.url("/feed").toUtf8() + "\r\n"});
        server.setReply("/to-file", {302, {}, "Location: file:///etc/passwd\r\n"});
    }

    QTemporaryDir dir;
    QString target;
    TestHttpServer server;
};

TEST_F(HttpDownload, WritesTheBodyOfASuccessfulAnswer)
{
    for (const char* path : {"/feed", "/moved"}) {
        writeFile(target, "old copy");
        EXPECT_TRUE(DownloadToFile(server.url(path), target).ok) << path;
        EXPECT_EQ(readAll(target), "<rss/>") << path;
    }
}

// Every failure leaves the previous copy as it was.
TEST_F(HttpDownload, FailuresKeepThePreviousFile)
{
    HttpLimits small;
    small.maxBytes = 1000;
    const struct {
        QString url;
        HttpLimits limits;
    } cases[] = {
        {server.url("/missing"), {}},          // 404
        {TestHttpServer::refusedUrl(), {}},    // nothing listens
        {server.url("/big"), small},           // over the size limit
        {server.url("/to-file"), {}},          // redirected to a local file
        {"file://" + target, {}},              // not a web address
        {"", {}},
    };
    for (const auto& c : cases) {
        const HttpResult result = DownloadToFile(c.url, target, c.limits);
        EXPECT_FALSE(result.ok) << c.url.toStdString();
        EXPECT_FALSE(result.error.isEmpty()) << c.url.toStdString();
        EXPECT_EQ(readAll(target), "old copy") << c.url.toStdString();
    }
}

// A download waiting for a stalled server ends as soon as another thread cancels it (its time
// limit here is an hour), failed and with the previous copy kept; a cancelled download does not
// start again.
TEST_F(HttpDownload, ACancelEndsADownloadUnderWayAtOnce)
{
    server.setReply("/stalled", {200, "<rss/>", {}, true});
    HttpLimits patient;
    patient.totalTimeoutMs = 3600 * 1000;
    DownloadCancel cancel;
    HttpResult result{true, {}};
    std::thread download([&] { result = DownloadToFile(server.url("/stalled"), target, patient, &cancel); });
    while (server.requests() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    cancel.cancel();
    download.join();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(readAll(target), "old copy");
    EXPECT_FALSE(DownloadToFile(server.url("/feed"), target, {}, &cancel).ok);
    EXPECT_EQ(server.requests(), 1);
}

}  // namespace
