#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

// A small HTTP server on 127.0.0.1 for tests, answering from its own thread so that a blocking
// download in the test's thread can reach it. Unknown paths get 404.
class TestHttpServer {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray extraHeaders;  // e.g. "Location: ...\r\n"
    };

    TestHttpServer();
    ~TestHttpServer();

    // Set replies before the requests that use them are made.
    void setReply(const QString& path, Reply reply);
    QString url(const QString& path) const;

    // An address on 127.0.0.1 where nothing listens.
    static QString refusedUrl();

private:
    void serve();

    Reply replyFor(const QString& path);

    std::mutex mutex_;
    QMap<QString, Reply> replies_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> port_{0};
    std::thread thread_;
};
