#include "TestHttpServer.h"
#include "platform/http/HttpDownload.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

}  // namespace
