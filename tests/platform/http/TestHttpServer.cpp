#include "TestHttpServer.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>

namespace {

QByteArray statusText(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
    }
}

QByteArray requestPath(QTcpSocket& socket)
{
    QByteArray request;
    // Reads only until the blank line that ends the headers, or until 2 s pass with no new data;
    // any request body is ignored.
    while (!request.contains("\r\n\r\n") && socket.waitForReadyRead(2000))
        request += socket.readAll();
    // The path is the second word of the request line, so "GET /feed HTTP/1.1" gives "/feed". A
    // line with fewer words gives an empty path, which then gets the 404 reply.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    return words.size() >= 2 ? words[1] : QByteArray();
}

}  // namespace

TestHttpServer::TestHttpServer()
{
    thread_ = std::thread([this] { serve(); });
    // Spins until serve() sets the port. A listen failure sets -1, which also ends the wait, so
    // url() then names port -1.
    while (port_ == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestHttpServer::~TestHttpServer()
{
    stopping_ = true;
    thread_.join();
}

void TestHttpServer::setReply(const QString& path, Reply reply)
{
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

TestHttpServer::Reply TestHttpServer::replyFor(const QString& path)
{
    std::lock_guard lock(mutex_);
    return replies_.value(path, Reply{404, "not found", {}});
}

QString TestHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_.load()).arg(path);
}

void TestHttpServer::release()
{
    released_ = true;
}

bool TestHttpServer::waitForRelease(QTcpSocket& socket)
{
    while (!released_ && !stopping_) {
        // Polls in 10 ms steps so that a release, a stop or a closed client is noticed quickly.
        socket.waitForReadyRead(10);
        if (socket.state() != QAbstractSocket::ConnectedState) {
            ++abandoned_;
            return false;
        }
    }
    return true;
}

QString TestHttpServer::refusedUrl()
{
    // Binds a free ephemeral port and closes it again, so the address is one where nothing
    // listened a moment ago.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/rss.xml").arg(port);
}

void TestHttpServer::serve()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost)) {
        port_ = -1;
        return;
    }
    port_ = server.serverPort();
    while (!stopping_) {
        // The 20 ms timeout lets the loop check stopping_ regularly instead of blocking on accept.
        if (!server.waitForNewConnection(20))
            continue;
        std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        const QString path = QString::fromUtf8(requestPath(*socket));
        // Counted before any holding, so requests() rises as soon as a request arrives; the cancel
        // test waits on this.
        ++requests_;
        const Reply reply = replyFor(path);
        // A held request whose client left is dropped without any answer and counted in
        // abandoned_.
        if (reply.held && !waitForRelease(*socket))
            continue;
        // extraHeaders goes between Content-Length and Connection, so each of its headers must end
        // in CRLF.
        socket->write("HTTP/1.0 " + QByteArray::number(reply.status) + ' ' + statusText(reply.status) + "\r\n"
                      + "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n" + reply.extraHeaders
                      + "Connection: close\r\n\r\n" + reply.body);
        socket->waitForBytesWritten(2000);
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(2000);
    }
}
