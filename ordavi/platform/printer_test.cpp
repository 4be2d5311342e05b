/*
 * Checks that a PDF printout cut short by a size limit leaves the earlier file untouched with no
 * temporary file beside it, and that a run without the limit replaces the file.
 */
#include "platform/printer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_snapshot.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Printer, PdfReplacesTheEarlierFileOnlyWhenWrittenCompletely)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printout.pdf"));
    {
        QFile earlier(pdf);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier printout");
    }
    const auto print = [&pdf] {
        Printer printer(pdf);
        bool ok = true;
        for (int i = 1; i <= 300; ++i)
            ok = printer.printLine(QStringLiteral("CV %1\t\tWert= %2").arg(i).arg(i % 7)) && ok;
        return printer.endDoc() && ok;
    };

    {
        // Room for a few kilobytes only: the printout is cut short.
        const FileSizeLimit nearlyFull(4096);
        // The limit ends with this block, so the second run below writes without it.
        EXPECT_FALSE(print());
    }
    EXPECT_EQ(folderSnapshot(dir.path()),
              (QMap<QString, QByteArray>{{QStringLiteral("printout.pdf"), "earlier printout"}}));

    EXPECT_TRUE(print());
    const QMap<QString, QByteArray> after = folderSnapshot(dir.path());
    EXPECT_EQ(after.keys(), QStringList{QStringLiteral("printout.pdf")});
    EXPECT_TRUE(after.value(QStringLiteral("printout.pdf")).startsWith("%PDF"));
}

} // namespace
