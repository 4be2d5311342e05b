#pragma once

#include <functional>

class MainControls;
struct Context;

// warte_antwort_byte: waits for the interface module's reply to whatever the caller has sent on
// the interface port, at least one byte, against the reply timer. A non-zero flag returns at once.
// Everything that arrived is left in empfangs_puffer. A time-out closes the port, restores the
// mouse pointer, shows the time-out (noAnswerText) and gives the Start button back (caption 884, enabled); a
// first byte of 15 is the decoder's refusal of a firmware update: the progress window is closed
// (`schliesse_ablauf`) and messages 83 and 321 to 323 are shown. Returns true when a reply other
// than 15 arrived. Does nothing while another transaction holds the link.
bool warte_antwort_byte(Context& ctx, MainControls& haupt, int flag,
                        const std::function<void()>& schliesse_ablauf = {});
