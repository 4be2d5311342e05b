#include "platform/system_info.h"
#include "tests/support/scoped_env.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SystemInfo, FoundOnTheSearchPathOrReportedMissing)
{
    QTemporaryDir dir;
    ScopedEnv path("PATH", dir.path());
    EXPECT_TRUE(systemInfoTool().isEmpty());
    EXPECT_FALSE(startSystemInfo());

    QFile tool(dir.filePath(QStringLiteral("kinfocenter")));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\nexit 0\n");
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(systemInfoTool(), tool.fileName());
    EXPECT_TRUE(startSystemInfo());
}
