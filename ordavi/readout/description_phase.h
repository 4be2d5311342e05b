#pragma once

#include "readout/file_choice.h"

#include <QStringList>

struct Context;
struct EditorState;

// What the choice of the description files takes from the decoder just read.
DecoderKey decoderKeyOf(const Context& ctx);

// The description files of the decoder just read: chooses the explanation file and the standard
// list by family, firmware, list version and language, reads them with their supplements into
// `erklaerungen`, `listen_zeilen` and `cv_tabelle`, and tells the user in one message about any
// file that is missing, unusable or has no match. The decoder's values stay in any case.
// `listVersion` is image byte 192 of this read.
void readDescriptionFiles(Context& ctx, int listVersion);

// The standard list that readDescriptionFiles chooses for the decoder `ctx` describes, with its
// supplements, read into the tables of `into` (its values kept); returns what could not be read.
QStringList readDecoderStandardList(const Context& ctx, EditorState& into);

// The description files of the decoder read, once more in the language now chosen; the values stay.
// A file that cannot be read leaves every description as it was; returns what could not be read.
// A firmware without an explanation file of its own was told at the read and is not told again.
QStringList describeReadDecoderAgain(Context& ctx);
