#include "platform/settings_store.h"
#include "platform/system_info.h"
#include "tests/support/scoped_env.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SystemInfo : public ::testing::Test
{
  protected:
    // A program that leaves a file beside it when it runs.
    static QString tool(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\n: > '%1.ran'\n").arg(file.fileName()).toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file.fileName();
    }

    // Whether the program ran; it runs on its own, so give it a moment.
    bool ran(const QString& path) const
    {
        QDeadlineTimer deadline(5000);
        while (!QFile::exists(path + QStringLiteral(".ran")) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return QFile::exists(path + QStringLiteral(".ran"));
    }

    QTemporaryDir dir;
    QTemporaryDir searchPath;
    ScopedEnv path{"PATH", searchPath.path()};
    SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
};

TEST_F(SystemInfo, TheSettingsProgramFirstThenAKnownTool)
{
    EXPECT_TRUE(systemInfoTool().isEmpty());
    EXPECT_FALSE(startSystemInfo(settings));

    const QString chosen = tool(dir.filePath(QStringLiteral("chosen")));
    settings.setValue(QStringLiteral("SysInfo"), chosen);
    EXPECT_TRUE(startSystemInfo(settings));
    EXPECT_TRUE(ran(chosen));

    // A setting naming no program that starts leaves the known tools.
    const QString known = tool(searchPath.filePath(QStringLiteral("kinfocenter")));
    EXPECT_EQ(systemInfoTool(), known);
    settings.setValue(QStringLiteral("SysInfo"), dir.filePath(QStringLiteral("missing")));
    EXPECT_TRUE(startSystemInfo(settings));
    EXPECT_TRUE(ran(known));
}

// The setting names the program itself: no shell reads it.
TEST_F(SystemInfo, ACommandLineInTheSettingRunsNothing)
{
    const QString chosen = tool(dir.filePath(QStringLiteral("chosen")));
    settings.setValue(QStringLiteral("SysInfo"), chosen + QStringLiteral("; ") + chosen);
    EXPECT_FALSE(startSystemInfo(settings));
    EXPECT_FALSE(QFile::exists(chosen + QStringLiteral(".ran")));
}

} // namespace
