#pragma once

#include "app/context.h"

#include <QString>

class MainControls;

// The explanation of a CV as the read shows it first: its lines from line 1 on up to the first
// empty one (at most 70), each followed by two line breaks unless the second line is empty.
QString shortExplanation(const ExplanationTable& table, int row);

// The end of a complete read: the selected CV in the editor, the DCC address fields, the
// editing controls and menus enabled, the title and captions of the family kind, the main
// list's first view, and the correction writer started when the battery decoder asked for it. A
// change of language reads the decoder's description files again.
void showReadDecoder(Context& ctx, MainControls& haupt);
