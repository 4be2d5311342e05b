#pragma once

#include <QString>
#include <QStringList>
#include <functional>


// A help file as the receiver's help viewers show it: its lines, each ended by CR LF, or the
// system's error number and text when it cannot be read.
struct HelpFile
{
    bool ok = false;
    QString text;
    int errorNumber = 0;
    QString errorText;
};

// Reads a help file in the Windows ANSI code page. A line ends at CR, CR LF or LF; a last line
// without an end counts as well.
HelpFile readHelpFile(const QString& path);

// The line (counted from 0) where the help text's section of a language begins: its heading
// "[Deutsch]", "[Nederlands]", "[English]", "[Español]" or "[Français]" (1 German to 5 French), as
// the help files are written. 0 when the text has no heading for the language.
int languageSectionLine(const QString& text, int sprach_index);

// The message of an unreadable help file: its first line, an empty line, then the error number,
// two blanks and the error text.
QString helpFailureMessage(const QString& firstLine, const HelpFile& failed);

// A line cut into pieces no wider than `width` as `measure` gives widths: at the last blank that
// fits, or inside a word longer than the width. An empty line stays one empty piece.
QStringList wrapLine(const QString& line, int width, const std::function<int(const QString&)>& measure);

