#pragma once

#include <QList>
#include <QString>

struct Context;
struct RefusedValues;

// The CVs offered for writing before all changed CVs are written: every CV whose value in the
// table differs from the value read back from the decoder.

struct ConfirmationLine
{
    int cv = 0;
    QString text; // "CV5 Alt = 200 Neu = 180", in the user's language
};

// Builds the lines from cv_tabelle and cv_rueckgelesen by the family, firmware generation,
// option byte and the answer to the question before the list (abfrage_antwort); a CV the
// read-back gave no value, or whose value to write is no number, is never listed, except the
// module's CVs that its read leaves out of the main list (CV23 of the first modules, CV24 of those
// before 2016): their value is their byte of the image read back, and a value typed for them is
// offered, as the single write writes it. A line offers
// the CV's pending value where one waits (column 15, differing from column 2), also for a CV the
// read or the list left without a value, else its current value, whenever that differs from the
// decoder's; while the table is the start-up list only the pending values (a saved list's own
// values are offered, also where the list records no decoder). A value that no write frame carries
// (frameValue, main/write_plan.h), or that would make the decoder show the other memory layout
// (link/layout_mark.h), is not offered either, nor a battery CV while neither the decoder's CV22 nor
// the CV22 offered switches the battery part on (batteryPartRefuses): its CV goes to `refused`,
// where write-all names it with that reason, and with the note that an opened list keeps it where
// the value is the list's own. Records in abfrage_spalte which column each line shows, and normalises column
// 2 of the CVs looked at where the family's row asks for it.
QList<ConfirmationLine> confirmationLines(Context& ctx, RefusedValues* refused = nullptr);

// The CVs whose pending edit the lines leave out though the user did not choose so: a CV of the
// list whose pending value differs from its current value and from the decoder's, and that has no
// line. The speed steps CV70 to CV97 count as the user's choice when `speedStepsDeclined`: the
// user answered No to taking them into the list.
QList<int> editsNotOffered(const Context& ctx, const QList<ConfirmationLine>& lines, bool speedStepsDeclined);

// Queues exactly the marked CVs in cv_sende_liste, each with the table text of the column its
// line showed; entries 1 to 200 are emptied first.
void queueMarked(Context& ctx, const QList<int>& markedCvs);
