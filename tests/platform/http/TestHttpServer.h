#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 for tests, answering from its own thread so that a blocking
// download in the test's thread can reach it. Unknown paths get 404. One request is served at a
// time.
class TestHttpServer {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray extraHeaders;  // e.g. "Location: ...\r\n"
        bool held = false;        // answered only after release(), as by a stalled server
    };

    TestHttpServer();
    ~TestHttpServer();

    // Set replies before the requests that use them are made.
    void setReply(const QString& path, Reply reply);
    QString url(const QString& path) const;

    // An address on 127.0.0.1 where nothing listens.
    static QString refusedUrl();

    // Lets the held answers go, this one and all later ones.
    void release();
    // Requests received so far.
    int requests() const { return requests_; }
    // Held requests whose client closed the connection before the answer.
    int abandoned() const { return abandoned_; }

private:
    void serve();

    Reply replyFor(const QString& path);

    std::mutex mutex_;
    QMap<QString, Reply> replies_;
    // Waits until the answer may go; false when the client went away first.
    bool waitForRelease(QTcpSocket& socket);

    std::atomic<bool> stopping_{false};
    std::atomic<bool> released_{false};
    std::atomic<int> requests_{0};
    std::atomic<int> abandoned_{0};
    std::atomic<int> port_{0};
    std::thread thread_;
};
