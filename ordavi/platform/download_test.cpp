#include "platform/download.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/http_test_server.h"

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

TEST_F(Download, CompleteReplyReplacesTheFileNamedByTheLastPathSegment)
{
    HttpTestServer server(HttpTestServer::reply("200 OK", "new update"));

    const DownloadResult result =
        downloadFile(server.url(QStringLiteral("files/v2/update.zip")), dir.path(), 2000);

    ASSERT_TRUE(result.ok) << qPrintable(result.error);
    EXPECT_EQ(result.path, dir.filePath(QStringLiteral("update.zip")));
    EXPECT_EQ(folderSnapshot(dir.path()),
              (QMap<QString, QByteArray>{{QStringLiteral("update.zip"), "new update"}}));
}

TEST_F(Download, FolderIsCreatedWhenMissing)
{
    HttpTestServer server(HttpTestServer::reply("200 OK", "data"));
    const QString folder = dir.filePath(QStringLiteral("Ordavi"));

    ASSERT_TRUE(downloadFile(server.url(QStringLiteral("a.bin")), folder, 2000).ok);

    EXPECT_EQ(folderSnapshot(folder), (QMap<QString, QByteArray>{{QStringLiteral("a.bin"), "data"}}));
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
