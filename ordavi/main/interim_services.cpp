#include "main/interim_services.h"

#include "app/context.h"
#include "platform/event_wait.h"
#include "texts/captions.h"
#include "texts/language_loaders.h"
#include "texts/language_window.h"

#include <QMainWindow>

bool InterimServices::schreibe_cv(int)
{
    return false;
}

void InterimServices::warte_sekunden(double seconds)
{
    pauseSeconds(seconds);
}

void InterimServices::zeige_sprachauswahl()
{
    ::zeige_sprachauswahl(ctx_, window_);
}

bool InterimServices::lade_sprache(int sprach_index)
{
    return window_ && ::lade_sprache(ctx_, *window_, sprach_index);
}

void InterimServices::setze_menu_texte()
{
    if (window_)
        ::setze_menu_texte(ctx_, *window_);
}
