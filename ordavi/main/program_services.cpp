/*
 * Forwards each MainServices call to the free function of the same name, passing the program's
 * Context and the main window's controls or the window itself as set by setWindow. The link calls
 * dereference haupt_ unchecked, so setWindow must come before any of them. The language calls
 * check window_ first.
 */
#include "main/program_services.h"

#include "app/context.h"
#include "link/helpers.h"
#include "link/korrektur_dialog.h"
#include "link/ram_lesen.h"
#include "link/rueck_lesen.h"
#include "link/schreibe_cv.h"
#include "readout/lese_alle_cv.h"
#include "texts/captions.h"
#include "texts/language_loaders.h"
#include "texts/language_window.h"

#include <QMainWindow>

bool ProgramServices::schreibe_cv(int value)
{
    return ::schreibe_cv(ctx_, *haupt_, value);
}

bool ProgramServices::measureForSeries(int firstCv)
{
    return ::measureForSeries(ctx_, *haupt_, firstCv);
}

ReadBack ProgramServices::decoder_rueck_lesen()
{
    return ::decoder_rueck_lesen(ctx_, *haupt_);
}

bool ProgramServices::lese_alle_cv()
{
    return ::lese_alle_cv(ctx_, *haupt_);
}

void ProgramServices::lese_ram()
{
    ::lese_ram(ctx_, *haupt_);
}

void ProgramServices::warte_sekunden(double seconds)
{
    ::warte_sekunden(seconds);
}

void ProgramServices::zeige_korrektur40()
{
    ::zeige_korrektur40(ctx_, *haupt_);
}

void ProgramServices::zeige_korrektur41()
{
    ::zeige_korrektur41(ctx_, *haupt_);
}

// The window goes through as a pointer, null when setWindow has not run.
void ProgramServices::zeige_sprachauswahl()
{
    ::zeige_sprachauswahl(ctx_, window_);
}

bool ProgramServices::lade_sprache(int sprach_index)
{
    // Returns false without a window; the && skips the load then.
    return window_ && ::lade_sprache(ctx_, *window_, sprach_index);
}

void ProgramServices::setze_menu_texte()
{
    if (window_)
        ::setze_menu_texte(ctx_, *window_);
}
