#pragma once

#include "platform/system_error.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// Why a reader refused a file, or stopped before its end. Readers name the fault; the window
// that asked for the read words it in the user's language.
enum class FileFault
{
    Unreadable, // the system refused the file: FileProblem::system says why
    // Lists of CV lines (standard lists, saved lists, presets)
    MoreThan256Lines,
    MoreThan550Lines,
    MoreThan256Cvs,
    MoreThan16Fields,
    // Explanation files
    MoreThan256Blocks,
    BlockHeaderWithoutCount,
    MoreThan70BlockLines,
    BlockCutShort,
    NoCv160Block,
    FewerBlocksThanReplaced, // a replacement file without a block for each row it replaces
    // Lines a decoder's read puts into the standard list
    FewerLinesThanReplaced, // a replacement file without a line for each line it replaces
    LinesBeyondList,        // a supplement's lines would land beyond the list's last line
    LineTooShortForValues,  // a line too short to take the firmware's permitted values
    // Saved vehicle lists
    NoEndOfCvs,
    NoFirmwareNumber,
    FamilyNotNumber,
    ListVersionNotNumber,
    SecondEndOfCvs,
    NoCvLines,        // no line between the header and the trailer holds a ";"
    CvValueNotNumber, // a CV line whose value field is neither empty nor a number
    CvValueNotHeld,   // a CV line whose value is a number its CV never holds
    StepOrBrakeList,  // a speed-step or brake list, no CV list
    // Speed-step and brake lists
    EmptyFile,
    MoreThan28DataLines,
    DataLineMissing,
    NoCvNumber,
    NoSemicolon,
    ValueNotByte,
    MainListTooLong,       // the main list the entries go to holds more than 601 lines
    CurrentValueNotNumber, // the CV of the entry holds no number to compare with
};

// Why a file could not be read, or not read whole. A reader never shows it: the window that
// asked for the read decides what to tell the user.
struct FileProblem
{
    QString path;
    FileFault fault = FileFault::Unreadable;
    // The 1-based line of the file where the problem lies, the line after the last when lines
    // are missing; 0 when the file could not be read at all.
    int line = 0;
    SystemError system{}; // for a file that could not be read

    bool operator==(const FileProblem&) const = default;
};

// What a reader that produces a value returns: the value, or the problem that kept it from one.
// Readers that fill tables the caller owns return std::optional<FileProblem> instead: none when
// the file was read whole; the tables keep what was read before the problem.
template <typename T> class FileRead
{
  public:
    FileRead(T value) : value_(std::move(value)) {}
    FileRead(FileProblem problem) : problem_(std::move(problem)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return &*value_; }
    // Only meaningful when the read failed.
    const FileProblem& problem() const { return problem_; }

  private:
    std::optional<T> value_;
    FileProblem problem_;
};

// The lines of a text file of the program's kind (CP1252, any line ends); why the system refused
// it when it cannot be read.
FileRead<QStringList> readFileLines(const QString& path);
// The whole text of such a file, line ends included, for a reader that splits it into lines itself.
FileRead<QString> readFileText(const QString& path);
