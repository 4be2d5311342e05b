#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// Why a file could not be read, or not read whole. A reader never shows it: the window that
// asked for the read decides what to tell the user.
struct FileProblem
{
    QString path;
    QString reason;
    // The 1-based line of the file where the problem lies, the line after the last when lines
    // are missing; 0 when the file could not be read at all.
    int line = 0;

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

// The lines of a text file of the program's kind (CP1252, any line ends); the system's reason
// when it cannot be read.
FileRead<QStringList> readFileLines(const QString& path);
