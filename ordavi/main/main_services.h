#pragma once

#include "link/rueck_lesen.h"

// What the main window calls of the other subsystems: the transactions of the interface link
// and the read-out, and the language set-up. The window holds one; the program wires the real
// subsystems in, tests a double.
class MainServices
{
  public:
    virtual ~MainServices() = default;

    // --- Interface link and read-out
    // Writes `value` to the CV in aktuelle_cv; true when the decoder acknowledged it.
    virtual bool schreibe_cv(int value) = 0;
    // Reads the decoder back into cv_rueckgelesen and sets pruefung_ok; says how it ended.
    virtual ReadBack decoder_rueck_lesen() = 0;
    // Measures the decoder connected for the running series before its first frame (firstCv).
    virtual bool measureForSeries(int firstCv) = 0;
    // Reads all CVs; true when the table now holds the decoder's values.
    virtual bool lese_alle_cv() = 0;
    virtual void lese_ram() = 0;
    virtual void warte_sekunden(double seconds) = 0;
    virtual void zeige_korrektur40() = 0;
    virtual void zeige_korrektur41() = 0;

    // --- Language
    // Shows the language window; it sets sprach_index from the user's locale (Cancel ends
    // the program).
    virtual void zeige_sprachauswahl() = 0;
    // Loads the three text tables of sprach_index and sets the window's captions; false when
    // a failure should fall back to German. A missing language file ends the program.
    virtual bool lade_sprache(int sprach_index) = 0;
    virtual void setze_menu_texte() = 0;
};
