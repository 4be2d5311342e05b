#include "platform/download.h"

#include "platform/program_folder.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

namespace {

DownloadResult failure(const QString& reason)
{
    DownloadResult result;
    result.error = reason;
    return result;
}

} // namespace

DownloadResult downloadFile(const QString& address, const QString& folder, int stallMs)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return failure(QStringLiteral("not an http or https address: %1").arg(address));
    // The name comes from outside: it may only name a file directly inside the folder.
    const QString target = childPath(folder, url.fileName());
    if (target.isEmpty())
        return failure(QStringLiteral("the address names no file: %1").arg(address));
    if (!QDir().mkpath(folder))
        return failure(QStringLiteral("%1: the folder cannot be created").arg(folder));

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return failure(QStringLiteral("%1: %2").arg(target, file.errorString()));

    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setTransferTimeout(stallMs);
    QNetworkReply* reply = network.get(request);
    QString writeError;
    qint64 received = 0;
    const auto store = [&] {
        const QByteArray bytes = reply->readAll();
        received += bytes.size();
        if (file.write(bytes) < 0) {
            writeError = file.errorString();
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, store);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (writeError.isEmpty() && reply->isOpen())
        store();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString reason;
    if (!writeError.isEmpty())
        reason = QStringLiteral("%1: %2").arg(target, writeError);
    else if (reply->error() != QNetworkReply::NoError)
        reason = reply->errorString();
    else if (status < 200 || status > 299)
        reason = QStringLiteral("HTTP status %1").arg(status);
    else if (received == 0)
        reason = QStringLiteral("the server sent an empty file");
    else if (const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
             length.isValid() && length.toLongLong() != received)
        reason = QStringLiteral("the server sent %1 of %2 bytes").arg(received).arg(length.toLongLong());
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return failure(reason);
    }
    if (!file.commit())
        return failure(QStringLiteral("%1: %2").arg(target, file.errorString()));
    DownloadResult result;
    result.ok = true;
    result.path = target;
    return result;
}
