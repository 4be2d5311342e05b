#pragma once

#include <QString>

// A text as the windows show it: every character below 32 becomes one blank. A decoder's identity
// texts are its raw bytes, 0 where nothing was ever set and control bytes where a text was written
// with them; shown as they are they turn into boxes. One blank for one byte keeps padded fields
// lined up. The program's own values (the identity variables, a saved list's lines, the image
// built from a list) keep the bytes: only what a person reads is blanked.
QString shownText(QString text);
