#pragma once

class Decoding;

// The decoder whose identification step runs: the two 512-byte decoders, and the four kinds of
// the 1 KB decoders.
enum class KennungForm
{
    Bild512,
    Mv0708,
    Fw4,
    Fw6,
    Akku
};

// The identification-block step of the vehicle decoders. For the 1 KB kinds it is the whole
// closing sequence: after the identification lines the maintenance text of bytes 545 to 560, the
// CV chooser, the status lines and the vehicle menus.
void fill_list_kennung(Decoding& d, KennungForm form);
