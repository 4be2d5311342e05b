#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

// A web server on 127.0.0.1 for the download tests: every request it takes is answered with the
// given raw response (status line, headers and body as they go on the wire), after which it hangs
// up, or keeps the connection open and says no more. An empty response keeps it silent. It serves
// from the event loop the download waits in.
class HttpTestServer
{
  public:
    enum class AfterReply
    {
        HangUp,
        FallSilent, // the connection stays open: a body without a length seems to go on
    };

    explicit HttpTestServer(QByteArray response, AfterReply after = AfterReply::HangUp)
        : response_(std::move(response)), after_(after)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                serve(socket);
        });
    }

    // A complete reply: the status line, a content length and the body.
    static QByteArray reply(const QByteArray& status, const QByteArray& body)
    {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(server_.serverPort()).arg(path);
    }
    int requests() const { return requests_; }

  private:
    void serve(QTcpSocket* socket)
    {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            request_ += socket->readAll();
            if (!request_.contains("\r\n\r\n") || response_.isEmpty())
                return;
            request_.clear();
            ++requests_;
            socket->write(response_);
            if (after_ == AfterReply::HangUp)
                socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer server_;
    QByteArray response_;
    AfterReply after_;
    QByteArray request_;
    int requests_ = 0;
};

// A port on 127.0.0.1 where nobody listens.
inline quint16 closedLocalPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
