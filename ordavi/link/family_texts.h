#pragma once

#include <QString>
#include <optional>

struct Context;

// The line that names the decoder that answered with identification `reply`, in every box that
// refuses it (message texts 205 to 214, 746 for the trailer decoder, 796 for the module of the
// second kind, 234 for a device of no known code); empty where the code of a later decoder meets
// layout B, which none of them has. `layoutB` tells, where the reply leaves it open, that the
// decoder shows the memory layout of message text 299.
QString connectedDecoderText(const Context& ctx, const QString& reply, bool layoutB);

// The name of a decoder family (decoder_typ): "MV04" ... "MV08", "MV-XT", the trailer decoder.
QString familyName(const Context& ctx, int decoderTyp);

// Why a write stopped before it began: the connected decoder (identification reply `reply`) is
// not of the family the window's values are for. Message text 744, then 745 with the window's
// family, then the connected decoder's line (connectedDecoderText).
QString otherDecoderText(const Context& ctx, int windowFamily, const QString& reply);

// The decoder the CV table belongs to (tableDecoder), as a refusal
// names it: the two generations of MV04 lists by the type code of the last standard list loaded,
// every other family by its name.
QString listedDecoderName(const Context& ctx);

// Whether the identification in the receive buffer names a known decoder of another kind than
// `meantFor`, the family the values are for.
bool anotherKindAnswered(const Context& ctx, int meantFor);

// Why the decoder that answered with identification `reply` gets nothing: message 201, then the
// decoder the table belongs to (202; a list that names no decoder says so and to read the decoder
// first, 939) and the one that answered (connectedDecoderText), then 215 (nothing was written).
QString mismatchText(const Context& ctx, const QString& reply, bool layoutB);

// Message 201, `reason` in place of the two decoders, then 215: the decoder that answered is the
// one the table belongs to, but it cannot be confirmed for it.
QString notConfirmedText(const Context& ctx, const QString& reason);
