#pragma once

#include "main/main_services.h"

class MainControls;
class QMainWindow;
struct Context;

// The main window's calls as the program makes them: the transactions of the interface link, the
// read of all CVs and the text tables, on the program's state. The language calls work on the
// window given by setWindow.
class ProgramServices : public MainServices
{
  public:
    explicit ProgramServices(Context& ctx) : ctx_(ctx) {}

    // The main window and its controls, which the transactions report to.
    void setWindow(QMainWindow* window, MainControls* haupt)
    {
        window_ = window;
        haupt_ = haupt;
    }

    bool schreibe_cv(int value) override;
    ReadBack decoder_rueck_lesen() override;
    bool measureForSeries(int firstCv) override;
    bool lese_alle_cv() override;
    void lese_ram() override;
    void warte_sekunden(double seconds) override;
    void zeige_korrektur40() override;
    void zeige_korrektur41() override;
    void zeige_sprachauswahl() override;
    bool lade_sprache(int sprach_index) override;
    void setze_menu_texte() override;

  private:
    Context& ctx_;
    QMainWindow* window_ = nullptr;
    MainControls* haupt_ = nullptr;
};
