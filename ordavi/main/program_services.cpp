#include "main/program_services.h"

#include "app/context.h"
#include "link/helpers.h"
#include "link/korrektur_dialog.h"
#include "link/ram_lesen.h"
#include "link/rueck_lesen.h"
#include "link/schreibe_cv.h"
#include "platform/locale_info.h"

bool ProgramServices::schreibe_cv(int value)
{
    return ::schreibe_cv(ctx_, value);
}

void ProgramServices::decoder_rueck_lesen()
{
    ::decoder_rueck_lesen(ctx_);
}

void ProgramServices::lese_ram()
{
    ::lese_ram(ctx_);
}

void ProgramServices::warte_sekunden(double seconds)
{
    ::warte_sekunden(seconds);
}

void ProgramServices::zeige_korrektur40()
{
    ::zeige_korrektur40(ctx_);
}

void ProgramServices::zeige_korrektur41()
{
    ::zeige_korrektur41(ctx_);
}

void ProgramServices::zeige_sprachauswahl()
{
    ctx_.sprach_index = languageIndexFor(userLocale());
}

bool ProgramServices::lade_sprache(int sprach_index)
{
    return sprach_index >= 1 && sprach_index <= 5;
}
