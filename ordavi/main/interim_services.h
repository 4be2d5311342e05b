#pragma once

#include "main/main_services.h"

struct Context;

// The main window's calls into the link, read-out and language subsystems until those are
// wired in: pauses wait, transactions report that nothing was written, the language keeps the
// tables as they are.
class InterimServices : public MainServices
{
  public:
    explicit InterimServices(Context& ctx) : ctx_(ctx) {}

    bool schreibe_cv(int value) override;
    void decoder_rueck_lesen() override {}
    void lese_alle_cv() override {}
    void lese_ram() override {}
    void warte_sekunden(double seconds) override;
    void zeige_korrektur40() override {}
    void zeige_korrektur41() override {}
    void zeige_sprachauswahl() override;
    bool lade_sprache(int sprach_index) override;
    void setze_menu_texte() override {}

  private:
    Context& ctx_;
};
