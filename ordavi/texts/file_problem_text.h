#pragma once

#include "formats/file_problem.h"

#include <QString>

struct Context;

// Why a reader refused a file, in the user's language; for a file the system refused, the
// system's cause.
QString fileFaultText(const Context& ctx, const FileProblem& problem);

// The message about a refused file: "The file <path> cannot be opened!" and the system's cause,
// or "The file <path> is faulty:" and, on the next line, the faulty line's number and the fault.
QString fileProblemMessage(const Context& ctx, const FileProblem& problem);

// The line about a file that was not written: "The file <path> – not processed."; the caller adds
// the system's cause.
QString fileNotWrittenText(const Context& ctx, const QString& path);
