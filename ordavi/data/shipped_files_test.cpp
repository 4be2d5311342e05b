#include "main/description_files.h"
#include "platform/program_folder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList shipped(const QString& pattern)
{
    return QDir(programFolder()).entryList({pattern}, QDir::Files, QDir::Name);
}

} // namespace

// Every description file the program ships is read by the program's own readers without a
// complaint, so no decoder family meets a broken file at run time.
TEST(ShippedFiles, EveryStandardListReadsCleanly)
{
    const QStringList names = shipped(QStringLiteral("CV_Standart*.txt"));
    ASSERT_GT(names.size(), 50);
    for (const QString& name : names) {
        auto table = std::make_unique<CvTable>();
        auto lines = std::make_unique<ListLines>();
        int count = 0;
        const DescriptionRead read = readStandardListFile(programFile(name), *lines, count, *table);
        EXPECT_TRUE(read.ok()) << name.toStdString() << ":" << read.line << ": " << read.problem.toStdString();
        EXPECT_GT(count, 1) << name.toStdString();
    }
}

TEST(ShippedFiles, EveryExplanationFileReadsCleanly)
{
    const QStringList names = shipped(QStringLiteral("CV_exp*.txt"));
    ASSERT_GT(names.size(), 50);
    for (const QString& name : names) {
        auto table = std::make_unique<ExplanationTable>();
        const DescriptionRead read = readExplanationFile(programFile(name), *table);
        EXPECT_TRUE(read.ok()) << name.toStdString() << ":" << read.line << ": " << read.problem.toStdString();
        EXPECT_FALSE((*table)(1, 0).isEmpty()) << name.toStdString() << " has no first block";
    }
}
