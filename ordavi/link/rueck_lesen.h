#pragma once

class MainControls;
struct Context;

// Reads the connected decoder back before all changed CVs are written: "%" (kept in kennung_rueck)
// and "ER" (the whole image with its check byte, into speicher_bild), decodes it into
// cv_rueckgelesen, asks when another decoder answers, and sets pruefung_ok when the decoder's
// memory layout still fits the loaded lists. The caller clears pruefung_ok first and writes only
// when it is set afterwards. A family without a known image length is refused; nothing happens
// while another transaction holds the link.
void decoder_rueck_lesen(Context& ctx, MainControls& haupt);
