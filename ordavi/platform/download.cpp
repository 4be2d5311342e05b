/*
 * Downloads an http or https address into a folder, streaming the body into a temporary file
 * beside the target that replaces the target only once the transfer succeeded and the body is a
 * ZIP archive. downloadFile checks the address and folder, opens a StagedFile, and runs a local
 * event loop until the reply finishes, while each readyRead chunk goes to the staged file; then it
 * judges the reply. Disk failures come back with their system cause in diskRefused, while network
 * and content failures carry only a reason.
 */
#include "platform/download.h"

#include "platform/program_folder.h"
#include "platform/system_calls.h"
#include "platform/text_file.h"
#include "platform/zip_archive.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

// Carries only the reason; every other field keeps its default.
DownloadResult failure(const QString& reason)
{
    DownloadResult result;
    result.error = reason;
    return result;
}

// Names the path the disk refused and keeps the system cause, so a caller can tell a disk failure
// from a network one.
DownloadResult refused(const QString& path, const SystemError& cause)
{
    DownloadResult result;
    result.path = path;
    result.error = QStringLiteral("%1: %2").arg(path, cause.words);
    result.diskRefused = cause;
    return result;
}

// The body on its way to the disk: a temporary file beside the target, which replaces the target
// on commit and is removed otherwise. Every write is checked on the raw descriptor, so a full
// disk is seen with its cause.
class StagedFile
{
  public:
    explicit StagedFile(const QString& target) : target_(target)
    {
        SystemError error;
        temporary_ = temporaryFileBeside(target, &error);
        if (temporary_.isEmpty()) {
            refusal_ = error;
            return;
        }
        // Opened without O_CREAT, so the temporary file must already exist; O_CLOEXEC keeps the
        // descriptor out of child processes.
        fd_ = ::open(QFile::encodeName(temporary_).constData(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0)
            refusal_ = systemErrorOf(errno);
    }
    ~StagedFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!temporary_.isEmpty())
            ::unlink(QFile::encodeName(temporary_).constData());
    }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool write(const QByteArray& bytes)
    {
        // Once refused, later writes and the commit fail at once, and the first cause is kept.
        if (refusal_)
            return false;
        if (const int number = writeAllBytes(fd_, bytes.constData(), bytes.size()); number != 0)
            refusal_ = systemErrorOf(number);
        return !refusal_;
    }

    bool commit()
    {
        if (refusal_)
            return false;
        // The descriptor is taken out first, so the destructor does not close it again even when
        // the sync fails.
        const int number = syncAndClose(std::exchange(fd_, -1));
        if (number != 0) {
            refusal_ = systemErrorOf(number);
            return false;
        }
        SystemError error;
        // Cleared before the replace, so the destructor will not unlink the file.
        const QString temporary = std::exchange(temporary_, QString());
        if (!replaceFile(temporary, target_, &error))
            refusal_ = error;
        return !refusal_;
    }

    const std::optional<SystemError>& refusal() const { return refusal_; }
    const QString& path() const { return temporary_; }

  private:
    QString target_;
    QString temporary_;
    int fd_ = -1;
    std::optional<SystemError> refusal_;
};

} // namespace

DownloadResult downloadFile(const QString& address, const QString& folder, int stallMs)
{
    // StrictMode rejects addresses with invalid characters instead of correcting them.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return failure(QStringLiteral("not an http or https address: %1").arg(address));
    // The name comes from outside: it may only name a file directly inside the folder.
    const QString target = childPath(folder, url.fileName());
    if (target.isEmpty())
        return failure(QStringLiteral("the address names no file: %1").arg(address));
    std::error_code folderError;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), folderError);
    if (folderError)
        return refused(folder, systemErrorOf(folderError.value()));

    StagedFile file(target);
    if (file.refusal())
        return refused(target, *file.refusal());

    QNetworkAccessManager network;
    QNetworkRequest request(url);
    // The transfer aborts when no bytes move for stallMs milliseconds, not after a total time.
    request.setTransferTimeout(stallMs);
    QNetworkReply* reply = network.get(request);
    qint64 received = 0;
    const auto store = [&] {
        const QByteArray bytes = reply->readAll();
        received += bytes.size();
        // A failed disk write aborts the reply, which then finishes and ends the loop.
        if (!file.write(bytes))
            reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, store);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished is not waited on, since its finished signal has already
    // gone out; user input is held back while waiting.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Collects bytes still buffered in the reply that no last readyRead delivered.
    if (!file.refusal() && reply->isOpen())
        store();

    if (file.refusal())
        return refused(target, *file.refusal());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString reason;
    // The first cause found wins: a 200 with no body reports the empty file, and 500 of 1000
    // announced bytes reports "the server sent 500 of 1000 bytes".
    if (reply->error() != QNetworkReply::NoError)
        reason = reply->errorString();
    else if (status < 200 || status > 299)
        reason = QStringLiteral("HTTP status %1").arg(status);
    else if (received == 0)
        reason = QStringLiteral("the server sent an empty file");
    else if (const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
             length.isValid() && length.toLongLong() != received)
        reason = QStringLiteral("the server sent %1 of %2 bytes").arg(received).arg(length.toLongLong());
    if (!reason.isEmpty())
        return failure(reason);
    // A proxy or the sign-in page of a network answers 200 with a page of its own, and a body
    // without a length may have stopped early: only an archive may replace the update.
    if (!isZipArchive(file.path())) {
        DownloadResult result = failure(QStringLiteral("the server sent no ZIP archive"));
        // The target path is reported although the target stays as it was and the staged file is
        // removed.
        result.path = target;
        result.notAnArchive = true;
        return result;
    }
    // Only here does the target change: the staged file is synced, closed and moved over it.
    if (!file.commit())
        return refused(target, *file.refusal());
    DownloadResult result;
    result.ok = true;
    result.path = target;
    return result;
}
