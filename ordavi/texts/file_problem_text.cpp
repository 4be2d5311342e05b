/*
 * Turns a refused file into text in the user's language. faultTextNumber maps each reader fault to
 * a message number. fileFaultText looks that number up, or, for an unreadable file, takes the
 * system's cause from systemErrorText instead. fileProblemMessage puts the file name in front and,
 * for a faulty file, the line number. fileNotWrittenText builds the matching opening for a file
 * that was not written.
 */
#include "texts/file_problem_text.h"

#include "app/system_error_text.h"
#include "app/texts_by_number.h"

namespace {

// CR LF separates the heading from the cause, as the tests expect.
const QString kBreak = QStringLiteral("\r\n");

// Unreadable has no message number here and falls through to 0; fileFaultText never asks for it,
// since it uses the system's cause instead.
int faultTextNumber(FileFault fault)
{
    switch (fault) {
    case FileFault::Unreadable:
        break;
    case FileFault::MoreThan256Lines:
        return 810;
    case FileFault::MoreThan550Lines:
        return 702;
    case FileFault::MoreThan256Cvs:
        return 703;
    case FileFault::MoreThan16Fields:
        return 704;
    case FileFault::MoreThan256Blocks:
        return 811;
    case FileFault::BlockHeaderWithoutCount:
        return 721;
    case FileFault::MoreThan70BlockLines:
        return 722;
    case FileFault::BlockCutShort:
        return 723;
    case FileFault::NoCv160Block:
        return 720;
    case FileFault::FewerBlocksThanReplaced:
        return 812;
    case FileFault::FewerLinesThanReplaced:
        return 821;
    case FileFault::LinesBeyondList:
        return 822;
    case FileFault::LineTooShortForValues:
        return 823;
    case FileFault::NoEndOfCvs:
        return 705;
    case FileFault::NoFirmwareNumber:
        return 706;
    case FileFault::FamilyNotNumber:
        return 707;
    case FileFault::ListVersionNotNumber:
        return 708;
    case FileFault::SecondEndOfCvs:
        return 740;
    case FileFault::NoCvLines:
        return 741;
    case FileFault::CvValueNotNumber:
        return 711;
    case FileFault::CvValueNotHeld:
        return 713;
    case FileFault::StepOrBrakeList:
        return 940;
    case FileFault::EmptyFile:
        return 813;
    case FileFault::MoreThan28DataLines:
        return 814;
    case FileFault::DataLineMissing:
        return 815;
    case FileFault::NoCvNumber:
        return 816;
    case FileFault::NoSemicolon:
        return 817;
    case FileFault::ValueNotByte:
        return 818;
    case FileFault::MainListTooLong:
        return 819;
    case FileFault::CurrentValueNotNumber:
        return 820;
    }
    // Reached for Unreadable and for any value the switch does not name; messageText then gets
    // number 0.
    return 0;
}

} // namespace

QString fileFaultText(const Context& ctx, const FileProblem& problem)
{
    // An unreadable file has no reader fault, so its text comes from problem.system.
    if (problem.fault == FileFault::Unreadable)
        return systemErrorText(ctx, problem.system);
    return messageText(ctx, faultTextNumber(problem.fault));
}

QString fileProblemMessage(const Context& ctx, const FileProblem& problem)
{
    // Both forms open with message 1, a blank, the path and a blank, e.g. "The file
    // /home/u/CV_exp.txt ".
    const QString file = messageText(ctx, 1) + QLatin1Char(' ') + problem.path + QLatin1Char(' ');
    if (problem.fault == FileFault::Unreadable)
        return file + messageText(ctx, 2) + kBreak + fileFaultText(ctx, problem);
    return file + messageText(ctx, 700) + kBreak + messageText(ctx, 701) + QLatin1Char(' ') +
           QString::number(problem.line) + QStringLiteral(": ") + fileFaultText(ctx, problem);
}

QString fileNotWrittenText(const Context& ctx, const QString& path)
{
    // Uses the same opening as fileProblemMessage, with message 94 after the path and no line
    // break.
    return messageText(ctx, 1) + QLatin1Char(' ') + path + QLatin1Char(' ') + messageText(ctx, 94);
}
