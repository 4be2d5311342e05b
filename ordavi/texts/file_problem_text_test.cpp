// What a user reads when a reader refuses a file or the system refuses a file or port, from the
// shipped language files.
#include "app/system_error_text.h"
#include "texts/file_problem_text.h"
#include "texts/language_files.h"
#include "texts/texts_test_support.h"

#include <QSet>

namespace {

// Reader faults whose texts come from numbered messages; Unreadable is left out because its text
// is the system's cause.
constexpr FileFault kReaderFaults[] = {
    FileFault::MoreThan256Lines,
    FileFault::MoreThan550Lines,
    FileFault::MoreThan256Cvs,
    FileFault::MoreThan16Fields,
    FileFault::MoreThan256Blocks,
    FileFault::BlockHeaderWithoutCount,
    FileFault::MoreThan70BlockLines,
    FileFault::BlockCutShort,
    FileFault::NoCv160Block,
    FileFault::FewerBlocksThanReplaced,
    FileFault::FewerLinesThanReplaced,
    FileFault::LinesBeyondList,
    FileFault::LineTooShortForValues,
    FileFault::NoEndOfCvs,
    FileFault::NoFirmwareNumber,
    FileFault::FamilyNotNumber,
    FileFault::ListVersionNotNumber,
    FileFault::SecondEndOfCvs,
    FileFault::NoCvLines,
    FileFault::CvValueNotNumber,
    FileFault::CvValueNotHeld,
    FileFault::EmptyFile,
    FileFault::MoreThan28DataLines,
    FileFault::DataLineMissing,
    FileFault::NoCvNumber,
    FileFault::NoSemicolon,
    FileFault::ValueNotByte,
    FileFault::MainListTooLong,
    FileFault::CurrentValueNotNumber,
};

// All of these get the same detail text, so two reasons can differ only through their fault.
constexpr SystemFault kSystemFaults[] = {SystemFault::NotFound, SystemFault::NoPermission,
                                         SystemFault::IsFolder, SystemFault::DiskFull,
                                         SystemFault::ReadOnly, SystemFault::NoPortChosen,
                                         SystemFault::InUse,    SystemFault::ExclusiveWithoutLock};

class ProblemTexts : public testing::Test, public TextsFixture
{
  protected:
    // Collects reader faults first, then system faults, so index i names the same fault in every
    // language.
    QStringList reasonsIn(const char* language)
    {
        loadLanguageFiles(ctx, QLatin1String(language), programFolder());
        QStringList reasons;
        for (const FileFault fault : kReaderFaults)
            reasons << fileFaultText(ctx, FileProblem{{}, fault, 1});
        for (const SystemFault fault : kSystemFaults)
            reasons << systemErrorText(ctx, SystemError{fault, QStringLiteral("words")});
        return reasons;
    }
};

TEST_F(ProblemTexts, EveryReasonHasWordsOfItsOwnInEveryLanguage)
{
    const QStringList german = reasonsIn("Deutsch");
    // German is also checked against itself, which tests only its count, distinctness and
    // emptiness.
    for (const char* language : {"Deutsch", "Dutch", "English", "Spanisch", "Franz"}) {
        const QStringList reasons = reasonsIn(language);
        ASSERT_EQ(reasons.size(), german.size());
        // Building a set drops duplicates, so a set smaller than the list means two faults share a
        // text.
        EXPECT_EQ(QSet<QString>(reasons.begin(), reasons.end()).size(), reasons.size())
            << language << ": two reasons read alike";
        for (int i = 0; i < reasons.size(); ++i) {
            EXPECT_FALSE(reasons[i].isEmpty()) << language << " reason " << i;
            if (QLatin1String(language) != QLatin1String("Deutsch")) {
                // A reason equal to the German one at the same index counts as left in German.
                EXPECT_NE(reasons[i], german[i]) << language << " reason " << i << " is German";
            }
        }
    }
}

TEST_F(ProblemTexts, MessagesNameTheFileTheLineAndTheCause)
{
    loadLanguageFiles(ctx, QStringLiteral("English"), programFolder());
    const QString path = QStringLiteral("/home/u/CV_exp.txt");
    // The unreadable form: the path between messages 1 and 2, then CR LF and the system's cause
    // for NotFound.
    EXPECT_EQ(
        fileProblemMessage(ctx, FileProblem{path, FileFault::Unreadable, 0, {SystemFault::NotFound, {}}}),
        QStringLiteral("The file /home/u/CV_exp.txt cannot be opened!\r\nNo such file, folder or device."));
    EXPECT_EQ(fileProblemMessage(ctx, FileProblem{path, FileFault::BlockHeaderWithoutCount, 12}),
              QStringLiteral("The file /home/u/CV_exp.txt is faulty:\r\n"
                             "Line 12: The block header gives no valid line count."));
    // SystemFault::Other shows the system's own detail text in parentheses.
    EXPECT_EQ(systemErrorText(ctx, SystemError{SystemFault::Other, QStringLiteral("Input/output error")}),
              QStringLiteral("The operating system reports an error (Input/output error)"));

    EXPECT_EQ(
        portErrorText(ctx, QStringLiteral("/dev/pts/3"), SystemError{SystemFault::ExclusiveWithoutLock, {}}),
        QStringLiteral("/dev/pts/3: Reserved for exclusive use, but no program holds its lock: it stays so "
                       "until every program that has the port open closes it, or its adapter is unplugged."));

    // Loading French after English replaces the tables, so the port texts come out in French.
    loadLanguageFiles(ctx, QStringLiteral("Franz"), programFolder());
    EXPECT_EQ(portErrorText(ctx, QStringLiteral("/dev/ttyUSB0"), SystemError{SystemFault::NoPermission, {}}),
              QStringLiteral("/dev/ttyUSB0: Accès non autorisé."));
    // With no port chosen there is no path, so no "path: " prefix appears.
    EXPECT_EQ(portErrorText(ctx, {}, SystemError{SystemFault::NoPortChosen, {}}),
              QStringLiteral("Aucun port série n'est choisi."));
}

} // namespace
