#pragma once

#include "readout/file_choice.h"

struct Context;

// What the choice of the description files takes from the decoder just read.
DecoderKey decoderKeyOf(const Context& ctx);

// The description files of the decoder just read: chooses the explanation file and the standard
// list by family, firmware, list version and language, reads them with their supplements into
// `erklaerungen`, `listen_zeilen` and `cv_tabelle`, and tells the user in one message about any
// file that is missing, unusable or has no match. The decoder's values stay in any case.
// `listVersion` is image byte 192 of this read.
void readDescriptionFiles(Context& ctx, int listVersion);
