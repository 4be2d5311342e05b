#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct Context;

// The lines of the main list as they name the CV whose value they show.

// The CV of a CV line: "CV", the number, blanks and "=" ("CV48 = 20", "CV1  = 3").
std::optional<int> cvOfListLine(const QString& line);

// The CV of a step line at `row` of the speed table that opens the list: message text 301, the
// step right-aligned in three characters, " = " and the value; step k stands on line k below the
// table's heading (`heading`), else on line k - 1, and shows CV 98 - k.
std::optional<int> cvOfStepLine(const Context& ctx, const QString& line, int row, bool heading);

// Whether `firstLine`, the first line of the main list, is the speed table's heading.
bool isStepTableHeading(const Context& ctx, const QString& firstLine);

// The first line of a main list that shows CV `cv`'s value: its CV line or its step line; -1 when
// none does.
int listLineOfCv(const Context& ctx, const QStringList& lines, int cv);
