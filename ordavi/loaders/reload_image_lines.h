#pragma once

#include <QStringList>

struct Context;

// The reload's lines of an MV07/MV08 decoder and of the XT module, decoded from the image kept
// from the last read with the image module's maps and blocks, so that each value equals what the
// read showed; each listed value is also written into column 2 of its CV. Both need the image of
// a read of the current family; without it they return nothing and change nothing.

// standart_liste_mv0708: speed steps, CV1 to CV159, CV99 at sublevel 3, CV160 for a firmware
// variant above 0, CV161 for sub-variant 1, the reset speed table; then listen_version and
// decoder_version from the image.
bool standart_liste_mv0708(Context& ctx, QStringList& lines);

// standart_liste_xt: the XT module's CVs without CV23, CV24, CV28 and CV92; then the processor
// flags, listen_version and decoder_version from the image (memoryLayout: a module marks no layout).
bool standart_liste_xt(Context& ctx, QStringList& lines);
