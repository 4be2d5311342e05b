#pragma once

#include "main/main_services.h"

struct Context;

// The main window's calls as the program makes them: the transactions of the interface link
// on the program's state. Reading all CVs and the language set-up are not wired in yet: the read
// leaves the window as it is, the language window takes the user's locale, and the text tables
// stay as they are.
class ProgramServices : public MainServices
{
  public:
    explicit ProgramServices(Context& ctx) : ctx_(ctx) {}

    bool schreibe_cv(int value) override;
    void decoder_rueck_lesen() override;
    void lese_alle_cv() override {}
    void lese_ram() override;
    void warte_sekunden(double seconds) override;
    void zeige_korrektur40() override;
    void zeige_korrektur41() override;
    void zeige_sprachauswahl() override;
    bool lade_sprache(int sprach_index) override;
    void setze_menu_texte() override {}

  private:
    Context& ctx_;
};
