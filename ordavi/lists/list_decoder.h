#pragma once

struct Context;

// The decoder a saved list without trailer belongs to. Such a list records no decoder, so nothing
// of another list or of a standard list loaded before it may become its identity: it is the list
// of the decoder read in this session, whose kept image gives that identity again, or, before any
// read, the list of no decoder, which follows the rules of the start-up list and is saved without a
// trailer, as it was opened.

// Whether a decoder's image was read in this session.
bool decoderWasRead(const Context& ctx);

// The family a list without trailer is judged by when it opens and when it is saved: the family of
// the decoder read; before any read, the rules of a table that records no decoder (the start-up
// list, or such a list opened before), else those of the start-up list.
int familyOfListWithoutTrailer(const Context& ctx);

// As a list without trailer opens: the decoder read becomes the table's decoder again, with the
// family, identification and identity its image holds (processor, list version, layout, identity
// texts and signature), in place of whatever a list or standard list opened since left; before any
// read the table records no decoder and no identity.
void takeDecoderOfListWithoutTrailer(Context& ctx);

// Whether the table belongs to the decoder read: what a new trailer records is that decoder's.
bool tableIsDecoderRead(const Context& ctx);
