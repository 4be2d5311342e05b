#pragma once

class MainControls;
struct Context;

// Opens the interface port when it is closed; when it cannot be opened, asks whether to go on
// without it (message 35): No ends the program, Yes abandons the transaction (false).
bool portOpenOrAsk(Context& ctx);

// The transfer that opens every read of all CVs: the port is opened when closed (a port that
// cannot be opened asks whether the program goes on), the decoder is identified with "%", its
// memory image fetched with "ER" and checked against its check byte. Returns true with the
// image in empfangs_puffer and speicher_bild, and the decoder's identification in decoder_typ,
// kennung_zahl and kennung_rueck; every failure has been reported, has left the main window ready
// for another try and the identification of the decoder known before.
bool takeDecoderImage(Context& ctx, MainControls& haupt);
