#include "dialogs/automatics/automatic_records.h"

namespace {

constexpr int Current = 2;
// The bits of CV21 that choose the LCIR source.
constexpr int LcirField = 4 | 8 | 16;

void put(CvTable& cv_tabelle, int cv, int value)
{
    cv_tabelle(cv, Current) = QString::number(value);
}

} // namespace

void setze_cv(CvTable& cv_tabelle, const AutomaticRecord& werte)
{
    put(cv_tabelle, 110, werte[1]);
    put(cv_tabelle, 105, werte[2]);
    put(cv_tabelle, 109, werte[3]);
    put(cv_tabelle, 103, werte[4]);
    put(cv_tabelle, 104, werte[5]);
    put(cv_tabelle, 106, werte[6]);
    put(cv_tabelle, 111, werte[7] == 1 ? 123 : 1);

    int lights = 0;
    const int blinkerCodes[] = {1, 2, 3};
    for (int i = 0; i < 3; ++i)
        if (werte[8 + i] == -1)
            lights += blinkerCodes[i];
    for (int i = 0; i < 6; ++i)
        if (werte[11 + i] == 1)
            lights += 4 << i;
    put(cv_tabelle, 112, lights);

    // One source at most: the last selected of the three wins, the dialogs select only one.
    int source = -1;
    const int sourceCodes[] = {4, 8, 24};
    for (int i = 0; i < 3; ++i)
        if (werte[17 + i] == -1)
            source = sourceCodes[i];
    if (source < 0)
        return;
    bool isNumber = false;
    const int present = cv_tabelle(21, Current).trimmed().toInt(&isNumber);
    if (isNumber)
        put(cv_tabelle, 21, (present & ~LcirField) | source);
}
