#pragma once

#include <QString>

struct Context;

// The memory layout of the decoder the table belongs to (DecoderState::versionMessage) and its
// name in the language loaded (DecoderState::decoder_version). The layout is kept as the number
// of the message text that names it, so that a change of language changes nothing of it; the name
// is what a saved list's trailer stores.

// Sets the layout by the message text that names it: 299 or 298, or 0 for none (no name).
void setDecoderVersion(Context& ctx, int versionMessage);

// The layout a saved list's trailer names by `name`: `layout` (299 or 298, named anew in the
// language loaded), or, for 0, none, and the name stays as the list stored it.
void takeDecoderVersionName(Context& ctx, const QString& name, int layout);

// After a change of language: the layout named in the language now loaded. A name that no message
// text gave stays as it is.
void nameDecoderVersionAgain(Context& ctx);
