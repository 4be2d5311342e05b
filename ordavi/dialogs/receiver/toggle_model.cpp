/*
 * Maps a CV100 value to the preselected toggle option (bit 32 before bit 64) and builds the save's
 * seven fixed CV writes.
 */
#include "dialogs/receiver/toggle_model.h"

int toggleOption(int cv100)
{
    if (cv100 & 32)
        return 1;
    if (cv100 & 64)
        return 2;
    return 0;
}

QList<CvWrite> toggleWrites(int option)
{
    const int cv98 = option ? 32 : 0;
    const int cv100 = option == 1 ? 32 : option == 2 ? 64 : 0;
    return {{39, 2}, {40, 0}, {41, 0}, {42, 1}, {98, cv98}, {99, 0}, {100, cv100}};
}
