#pragma once

class MainControls;
struct Context;

// How the read-back before writing all ended.
enum class ReadBack
{
    // The decoder read before, with the memory layout the loaded lists were chosen for, or, while the
    // table records no decoder (the start-up list, a saved list without trailer opened before any
    // read), any decoder of its kind: pruefung_ok is set and cv_rueckgelesen holds its values.
    Confirmed,
    // A decoder of the table's kind answered that cannot be confirmed: No to the question about
    // another identification. The caller reports the mismatch.
    NotConfirmed,
    // The decoder read before answered, but its image shows another memory layout or list version
    // than the loaded lists were chosen for (version_text names the layout found). The caller says
    // so.
    OtherLayout,
    // The identification names another kind of decoder than the one the CV table belongs to (or
    // none the program knows): nothing more was asked of it. kennung_rueck says who answered; the
    // caller reports it.
    OtherDecoder,
    // A fault of the line: the port could not be opened, the decoder did not answer in time, or its
    // image failed its check byte. Told here in one box that also says nothing was written; the
    // write-all button is restored and the screen left as it was.
    LineFault,
    // The table's module of the second kind answered, which no write knows: nothing more was asked
    // of it. Told here in one box with the unknown device and that nothing was written; the
    // write-all button is restored and the screen left as it was.
    NoWrites,
    // Another transaction holds the link: nothing happened.
    LinkBusy,
};

// Reads the connected decoder back before all changed CVs are written: "%" (kept in kennung_rueck)
// and "ER" (the whole image with its check byte, into speicher_bild), decodes it into
// cv_rueckgelesen, asks when a decoder of the same kind with another identification answers, and
// sets pruefung_ok when the decoder's memory layout still fits the loaded lists. The caller clears
// pruefung_ok first and writes only when the read-back is Confirmed.
ReadBack decoder_rueck_lesen(Context& ctx, MainControls& haupt);
