#pragma once

#include <QList>
#include <QString>

struct Context;

// The CVs offered for writing before all changed CVs are written: every CV whose value in the
// table differs from the value read back from the decoder.

struct ConfirmationLine
{
    int cv = 0;
    QString text; // "CV5 Alt = 200 Neu = 180", in the user's language
};

// Builds the lines from cv_tabelle and cv_rueckgelesen by the family, firmware generation,
// option byte and the answer to the question before the list (abfrage_antwort); a CV without a
// read or read-back value is never listed. Records in abfrage_spalte which column each line
// shows, and normalises column 2 of the CVs looked at where the family's row asks for it.
QList<ConfirmationLine> confirmationLines(Context& ctx);

// Queues exactly the marked CVs in cv_sende_liste, each with the table text of the column its
// line showed; entries 1 to 200 are emptied first.
void queueMarked(Context& ctx, const QList<int>& markedCvs);
