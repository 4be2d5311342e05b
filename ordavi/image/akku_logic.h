#pragma once

#include <functional>

class Decoding;

// What the battery decoder needs of the interface link. Both are plain transactions; neither
// starts a read of all CVs.
struct AkkuLink
{
    // Reads the four RAM speed tables into ctx.link.ram_puffer.
    std::function<void()> leseRamTabellen;
    // Writes one CV (ctx.editor.aktuelle_cv is set to it first).
    std::function<void(int cv, int value)> schreibeCv;
};

// How the battery readings ended, which decides the decoder's next step.
enum class AkkuEnd
{
    Normal,     // go on with CV174 and later
    Warning,    // a battery warning listed CV163 to CV175 plainly: go on with the reset table
    ZeroSecond, // the second reading is 0: go on with the identification lines
    Rewritten,  // CV162 or CV172 was written: the decoding ends and a fresh read is due
};

// The battery logic: the CV162 question, both readings with their voltages and checks, the lines
// of CV163 to CV173, keeping CV162 and CV172 equal, and new thresholds after the user wrote CV162.
AkkuEnd akku_auswertung(Decoding& d, const AkkuLink& link);
