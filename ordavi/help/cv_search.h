#pragma once

#include "app/context.h"

#include <QStringList>
#include <optional>

// The CV help text in the program folder, one file for every language.
inline const QString helpFileName = QStringLiteral("CV_Hilfe.txt");

// --- Search by CV number

// One line per explained CV: the three-character CV field of its block header, two blanks and
// the first line of its explanation, from row 1 up to the first empty header. The tables of the
// first families (decoder_typ below 7) are listed to CV139 at most.
QStringList indexLines(const ExplanationTable& erklaerungen, int decoder_typ);

// The CV of such a line: the whole part of the number in its first three characters; nullopt
// when they hold none (a damaged explanation file).
std::optional<int> indexLineCv(const QString& line);

// --- Search in the help text

// The lines of the help text that contain `text`, whatever its case. A line that begins with
// "CV" (in any case) heads the help of one CV; the first matching line under a heading is led by
// the heading's first six characters. Matching lines before the first heading stand alone.
QStringList searchHelpLines(const QStringList& helpLines, const QString& text);

// The explanation lines that contain `text`, whatever its case; each CV's group is led by a
// blank entry and "CV " with the three-character CV field of its block header.
QStringList searchExplanations(const ExplanationTable& erklaerungen, const QString& text);

// The CV a result line chooses: its last three characters as a number whose whole part is 1 to
// 255; nullopt for any other line.
std::optional<int> resultLineCv(const QString& line);

// The CV number of a main-list line: the number between its third character and its first "=",
// when that "=" stands at the seventh character or before.
std::optional<int> mainListLineCv(const QString& line);

// The index of the main-list line of `cv`; the last line's index when none is, -1 for no lines.
int mainListIndexOf(const QStringList& lines, int cv);

// --- The help of one CV

// The help of `cv`: its heading line and the lines after it up to the next line that begins
// with "CV"; empty when the help text has no heading for it.
QStringList helpSection(const QStringList& helpLines, int cv);
