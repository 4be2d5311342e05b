#include "platform/download.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/http_test_server.h"
#include "tests/support/zip_bytes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Download : public ::testing::Test
{
  protected:
    Download()
    {
        QFile old(dir.filePath(QStringLiteral("update.zip")));
        old.open(QIODevice::WriteOnly);
        old.write("the update of last year");
    }

    QTemporaryDir dir;
};

const QByteArray kArchive = zipBytes({{"CV_Standart180.txt", "the new list"}});

TEST_F(Download, CompleteReplyReplacesTheFileNamedByTheLastPathSegment)
{
    HttpTestServer server(HttpTestServer::reply("200 OK", kArchive));

    const DownloadResult result =
        downloadFile(server.url(QStringLiteral("files/v2/update.zip")), dir.path(), 2000);

    ASSERT_TRUE(result.ok) << qPrintable(result.error);
    EXPECT_EQ(result.path, dir.filePath(QStringLiteral("update.zip")));
    EXPECT_EQ(folderSnapshot(dir.path()),
              (QMap<QString, QByteArray>{{QStringLiteral("update.zip"), kArchive}}));
}

TEST_F(Download, FolderIsCreatedWhenMissing)
{
    HttpTestServer server(HttpTestServer::reply("200 OK", kArchive));
    const QString folder = dir.filePath(QStringLiteral("Ordavi"));

    ASSERT_TRUE(downloadFile(server.url(QStringLiteral("a.zip")), folder, 2000).ok);

    EXPECT_EQ(folderSnapshot(folder), (QMap<QString, QByteArray>{{QStringLiteral("a.zip"), kArchive}}));
}

// The temporary file beside the target must not lengthen its name: a name of the most bytes the
// file system takes is stored too.
TEST_F(Download, ANameOfTheLongestLengthIsStored)
{
    HttpTestServer server(HttpTestServer::reply("200 OK", kArchive));
    const QString name = QString(251, QLatin1Char('u')) + QStringLiteral(".zip");

    const DownloadResult result = downloadFile(server.url(name), dir.path(), 2000);

    ASSERT_TRUE(result.ok) << qPrintable(result.error);
    EXPECT_EQ(folderSnapshot(dir.path()),
              (QMap<QString, QByteArray>{{name, kArchive},
                                         {QStringLiteral("update.zip"), "the update of last year"}}));
}

// A reply that is complete by its HTTP framing but holds no update archive (a sign-in page of a
// network, a body without a length that stopped early) replaces nothing: the unzip that follows
// would refuse it, and the good file would be gone.
TEST_F(Download, AReplyThatIsNoArchiveKeepsTheOldFile)
{
    const auto before = folderSnapshot(dir.path());
    const QByteArray page = "<html><body>Please sign in to use this network</body></html>";
    HttpTestServer portal(HttpTestServer::reply("200 OK", page));
    HttpTestServer portalUntilClosed("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + page);
    HttpTestServer halfArchive("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" +
                               kArchive.left(kArchive.size() / 2));
    const struct
    {
        const char* what;
        const HttpTestServer& server;
    } cases[] = {
        {"a page", portal},
        {"a page without a length", portalUntilClosed},
        {"half an archive without a length", halfArchive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DownloadResult result =
            downloadFile(c.server.url(QStringLiteral("update.zip")), dir.path(), 2000);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.notAnArchive);
        EXPECT_EQ(result.path, dir.filePath(QStringLiteral("update.zip")));
        EXPECT_FALSE(result.diskRefused);
        EXPECT_EQ(folderSnapshot(dir.path()), before);
    }
}

TEST_F(Download, FailuresLeaveTheFolderAsItWas)
{
    const auto before = folderSnapshot(dir.path());
    HttpTestServer missing(HttpTestServer::reply("404 Not Found", "no such file"));
    // The header promises 100 bytes; the server hangs up after 9.
    HttpTestServer cut("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part");
    HttpTestServer empty(HttpTestServer::reply("200 OK", {}));
    // No length at all: the body ends when the server hangs up, here at once.
    HttpTestServer emptyUntilClosed("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    HttpTestServer silent({});
    // A body without a length goes on until the server hangs up, which this one never does: all
    // that came is an archive, but whether it is all of it nobody can tell.
    HttpTestServer openEnded("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kArchive,
                             HttpTestServer::AfterReply::FallSilent);
    // A chunk that stops half way: the server hung up in the middle of the archive. (The network
    // layer may take such a hang-up for the end of the body; then the half archive is refused.)
    HttpTestServer chunkedCut("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                              QByteArray::number(kArchive.size(), 16) + "\r\n" +
                              kArchive.left(kArchive.size() / 2));
    const QString nobody = QStringLiteral("http://127.0.0.1:%1/update.zip").arg(closedLocalPort());

    const struct
    {
        const char* what;
        QString address;
    } cases[] = {
        {"404", missing.url(QStringLiteral("update.zip"))},
        {"cut body", cut.url(QStringLiteral("update.zip"))},
        {"empty body", empty.url(QStringLiteral("update.zip"))},
        {"empty body without a length", emptyUntilClosed.url(QStringLiteral("update.zip"))},
        {"silent server", silent.url(QStringLiteral("update.zip"))},
        {"body without a length that stops", openEnded.url(QStringLiteral("update.zip"))},
        {"chunked body cut", chunkedCut.url(QStringLiteral("update.zip"))},
        {"no server", nobody},
        {"not http", QStringLiteral("ftp://127.0.0.1/update.zip")},
        {"no file name", missing.url({})},
        {"a name that climbs out", missing.url(QStringLiteral("a/.."))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DownloadResult result = downloadFile(c.address, dir.path(), 300);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_FALSE(result.diskRefused) << "the disk is not to blame";
        EXPECT_EQ(folderSnapshot(dir.path()), before);
    }
    EXPECT_EQ(missing.requests(), 1);
}

} // namespace
