/*
 * Answers the main window's service calls without a decoder link: writes report failure, pauses
 * wait, and the user's locale picks the language index.
 */
#include "main/interim_services.h"

#include "app/context.h"
#include "platform/event_wait.h"
#include "platform/locale_info.h"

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
    ctx_.sprach_index = languageIndexFor(userLocale());
}

bool InterimServices::lade_sprache(int sprach_index)
{
    // Accepts only indices 1 to 5 and changes nothing, so 0 or 6 return false.
    return sprach_index >= 1 && sprach_index <= 5;
}
