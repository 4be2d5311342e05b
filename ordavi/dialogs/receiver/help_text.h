#pragma once

#include "platform/system_error.h"

#include <QString>
#include <QStringList>
#include <functional>

struct Context;

// A help file as the receiver's help viewers show it: its lines, each ended by CR LF, or why the
// system refused it.
struct HelpFile
{
    bool ok = false;
    QString text;
    SystemError error;
};

// Reads a help file in the Windows ANSI code page. A line ends at CR, CR LF or LF; a last line
// without an end counts as well.
HelpFile readHelpFile(const QString& path);

// The line (counted from 0) where the help text's section of a language begins: its heading
// "[Deutsch]", "[Nederlands]", "[English]", "[Español]" or "[Français]" (1 German to 5 French), as
// the help files are written. 0 when the text has no heading for the language.
int languageSectionLine(const QString& text, int sprach_index);

// The message of an unreadable help file: its first line, an empty line, then the system's cause
// in the user's language.
QString helpFailureMessage(const Context& ctx, const QString& firstLine, const HelpFile& failed);

// A line cut into pieces no wider than `width` as `measure` gives widths: at the last blank that
// fits, or inside a word longer than the width. An empty line stays one empty piece.
QStringList wrapLine(const QString& line, int width, const std::function<int(const QString&)>& measure);

