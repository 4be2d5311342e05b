#pragma once

#include <QString>

// Qt's own words (the buttons of message boxes, the file and print dialogs) in the program's
// language: installs Qt's catalogue for the language ("de", "nl", "en", "es", "fr") in place of
// the one installed before. Without a catalogue for the language Qt speaks English. Returns
// whether a catalogue was found.
bool useQtLanguage(const QString& language);
