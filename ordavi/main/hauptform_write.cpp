// Writing all changed CVs (directly or after a read-back and the confirmation list) and a
// taken-over speed table, the steps of a write plan, and the turnout check that follows writes of
// CV39 to CV41.
#include "app/context.h"
#include "app/texts_by_number.h"
#include "formats/main_list_lines.h"
#include "formats/number_text.h"
#include "link/family_texts.h"
#include "link/schreibe_cv.h"
#include "link/step_scale.h"
#include "link/write_series.h"
#include "main/cv_abfrage.h"
#include "main/hauptform.h"
#include "main/hauptform_controls.h"
#include "main/main_services.h"
#include "main/refused_values.h"
#include "main/step_lines.h"
#include "main/tables_before_read.h"
#include "main/value_check.h"
#include "main/write_plan.h"
#include "main/write_steps.h"
#include "platform/ui.h"
#include "readout/dcc_address.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <utility>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

bool changed(const CvTable& table, int cv)
{
    return !table(cv, 15).isEmpty() && table(cv, 15) != table(cv, 2);
}

int lastListedCv(const Context& ctx)
{
    return std::min(ctx.editor.cv_anzahl, CvTable::rows - 1);
}

// What the direct mode writes into `cv`: its pending value, or the value that the main list shows
// for a step of a taken-over speed table, which the take-over put in place of the current one;
// empty when nothing waits.
QString directValue(const Context& ctx, int cv)
{
    const CvTable& table = ctx.editor.cv_tabelle;
    if (changed(table, cv))
        return table(cv, 15);
    if (ctx.editor.fahrstufen_uebernommen && cv >= 70 && cv <= 97)
        return table(cv, 2);
    return {};
}

// Whether a write-all in the direct mode writes a speed step.
bool writesSpeedSteps(const Context& ctx)
{
    if (!hasSpeedTable(tableDecoder(ctx)))
        return false;
    for (int cv = 70; cv <= std::min(97, lastListedCv(ctx)); ++cv) {
        if (holdsCvValue(directValue(ctx, cv)))
            return true;
    }
    return false;
}
} // namespace

bool Hauptform::writeOne(int cv, int value)
{
    ctx_.editor.aktuelle_cv = cv;
    const bool written = services_.schreibe_cv(value);
    // An address the decoder took is its address from now on: the read after the write may fail,
    // and the menu's write of the value box reads nothing.
    if (written && showsInDccAddresses(cv))
        showDccAddresses(ctx_, controls());
    return written;
}

bool Hauptform::runWriteSteps(const QList<WriteStep>& steps, std::optional<int> newCv40,
                              std::optional<int> newCv41)
{
    // The window's side of a plan: its writes and pauses, its read, its checks and its list.
    struct Host : WriteStepHost
    {
        Hauptform& form;
        std::optional<int> cv40, cv41;
        // A write of the plan found the line dead or another kind of decoder answering: the rest of
        // the plan is left out. Its writes and its read would only tell the fault again, and the
        // other decoder is not read in the table's place, which would drop the values typed for
        // the table's. So is the rest of a plan whose value the layout mark refused: nothing of it
        // reached the decoder.
        bool lineFailed = false;
        Host(Hauptform& f, std::optional<int> a, std::optional<int> b) : form(f), cv40(a), cv41(b) {}
        bool writeCv(int cv, int value) override
        {
            if (lineFailed)
                return false;
            const bool written = form.writeOne(cv, value);
            lineFailed = !written && (lineFailedInStep(form.ctx_) || form.ctx_.link.layoutMarkRefused);
            return written;
        }
        void pause(double seconds) override
        {
            if (!lineFailed)
                form.services_.warte_sekunden(seconds);
        }
        void readAll() override
        {
            if (!lineFailed)
                form.readAll();
        }
        void checkTurnout(bool batch) override
        {
            if (lineFailed)
                return;
            if (batch)
                form.turnoutCheck(true, cv40, cv41);
            else
                form.turnoutCheck(false, std::nullopt, std::nullopt);
        }
        void showBatteryBlock() override
        {
            if (!lineFailed)
                form.showBatteryBlock();
        }
    } host(*this, newCv40, newCv41);
    return ::runWriteSteps(ctx_, steps, host);
}

void Hauptform::showBatteryBlock()
{
    // The user is to set CV162 to CV175 next: the list opens at the first of them, wherever the
    // list of the decoder shows it. The write took CV22's value, which waits no more.
    const int line = listLineOfCv(ctx_, listLines(), 162);
    if (line < 0)
        return;
    List1->setCurrentRow(line);
    List1_DblClick();
}

void Hauptform::readAll(const TablesBeforeRead* emptied)
{
    const QStringList taken = ctx_.editor.fahrstufen_uebernommen ? tableSteps(ctx_) : QStringList();
    const QStringList shown = listLines();
    const bool complete = services_.lese_alle_cv();
    if (!complete && emptied)
        putBackTables(ctx_, *emptied);
    // The values that wait stay with the table, and write-all offers them: the list goes on marking
    // them, also where a damaged image emptied it.
    if (!complete && List1->count() == 0 && !shown.isEmpty())
        replaceListLines(shown);
    // The battery decoder changed a CV during the read: its values are read once more, after this
    // read has finished, and as this one, keeping what waits to be written. Another transaction may
    // wait for its reply by then (a write that follows this read in the same step): the read then
    // waits its turn on Timer3, whose tick comes again until the link is free, and which any read
    // that begins first stops.
    if (ctx_.decoding.neu_lesen_anstehend) {
        ctx_.decoding.neu_lesen_anstehend = false;
        QTimer::singleShot(0, this, [this] {
            if (ctx_.link.link_belegt)
                Timer3->setEnabled(true);
            else
                runAction([this] { readAll(); });
        });
    }
    // A read of another kind of decoder drops the taken-over table, a failed one changes nothing.
    if (!complete || !ctx_.editor.fahrstufen_uebernommen)
        return;
    // The steps not written show the user's values again; the list marks what waits as it
    // rebuilds a line.
    QStringList lines = listLines();
    const QStringList read = lines;
    keepTakenOverSteps(ctx_, lines, taken);
    for (int row = 0; row < lines.size(); ++row) {
        if (lines[row] != read[row])
            controls_->replaceListItem(row, lines[row]);
    }
    // While steps of the user's table wait, the button writes it.
    Einzelne_speichern->setText(singleWriteCaption());
}

void Hauptform::Alle_speichern_Click()
{
    // A click between two writes of a running series would start a second series on the wire.
    if (ctx_.editor.schreiben_laeuft)
        return;
    writeAllSucceeded_ = false;
    if (refusesModuleWrites())
        return;
    writeAllStopped_ = false;
    turnoutAsked_.clear();
    const int chosen = leadingInt(CV_Nummer->currentText());
    const QByteArray& image = ctx_.link.empfangs_puffer;
    if (image != QByteArray(1, '\x06') && chosen >= 11 && chosen <= 14 && image.size() >= 356 &&
        (image.at(353) != 0 || image.at(355) != 0))
        message(var(851));
    // The reset and the battery CVs are written on their own, and a battery CV only while the
    // battery part is on: the single write tells the same reason.
    const bool batteryCv = chosen <= 173 && batteryPartCv(ctx_, chosen);
    if (!CV_Nummer->currentText().isEmpty() && (chosen == 59 || batteryCv)) {
        if (chosen == 59)
            message(var(197));
        else
            message(batteryPartRefuses(ctx_, chosen, ctx_.editor.cv_tabelle(22, 2))
                        ? var(612) + kCrLf + var(215)
                        : var(524));
        Start->setEnabled(true);
        return;
    }
    controls_->setBackColor(MainControl::Alle_speichern, farbe_alle_speichern_);
    if (Alle_speichern->text() == cap(886))
        writeAllDirect();
    else if (!writeAllConfirmed())
        return;
    // A line that stopped the writes would stop a read as well; the report said what was not written.
    if (writeAllStopped_)
        return;
    message(var(onModule() ? 893 : 628) + kCrLf + var(629));
    readAll();
    Start->setEnabled(true);
}

void Hauptform::writeAllDirect()
{
    WriteSeries series(ctx_);
    ctx_.editor.schreiben_laeuft = true;
    Start->setEnabled(false);
    Einzelne_speichern->setEnabled(false);
    // The value box shows each value as it goes out, then the shown CV's again: a single write after
    // a write-all that the line stopped writes the value the fields show.
    const QString shownText = CV_Wert->text();
    const QString shownBefore = shownValue_;
    const auto showInValueBox = [this](const QString& text) {
        ctx_.editor.anzeige_aktiv = true;
        CV_Wert->setText(text);
        ctx_.editor.anzeige_aktiv = false;
    };
    QList<int> failed;
    QList<int> written;
    RefusedValues refused;
    // Speed steps go only to a decoder of the scale they were made in: the decoder connected is
    // measured before the first frame. A measure that fails stops the series, which sends nothing.
    if (writesSpeedSteps(ctx_))
        services_.measureForSeries(1);
    for (int cv = 1; cv <= lastListedCv(ctx_); ++cv) {
        const QString value = directValue(ctx_, cv);
        if (value.isEmpty())
            continue;
        showInValueBox(value);
        const WritePlan plan = writePlan(ctx_, {Writer::Direct, cv, CV_Wert->text(), std::nullopt});
        // A step of a taken-over table that holds no number has nothing to write; a value no
        // write sends goes to the report with its reason.
        if (plan.refusal == WriteRefusal::NoValue || refused.take(ctx_, plan.refusal, cv))
            continue;
        if (runWriteSteps(plan.steps))
            written << cv;
        else
            failed << cv;
    }
    showInValueBox(shownText);
    shownValue_ = shownBefore;
    finishWriteAll(failed, !written.isEmpty() || !failed.isEmpty(), {}, refused);
}

bool Hauptform::writeAllConfirmed()
{
    // The read-back measures the decoder for this write-all only.
    const auto forget = qScopeGuard([this] { ctx_.link.measured.reset(); });
    ctx_.link.pruefung_ok = false;
    const ReadBack readBack = services_.decoder_rueck_lesen();
    controls_->setMousePointer(MousePointer::Default);
    switch (readBack) {
    case ReadBack::Confirmed:
        break;
    case ReadBack::OtherLayout:
        showMismatch(notConfirmedText(ctx_, var(985)));
        return true;
    case ReadBack::NotConfirmed:
    case ReadBack::OtherDecoder:
        // Another kind, or one of the same kind the user declined. The values stay with the list of
        // the decoder they were typed for: reading the one that answered would put its values under
        // them and offer them, or its own, to the wrong decoder.
        showMismatch(mismatchText(ctx_, ctx_.link.kennung_rueck,
                                  readBack == ReadBack::NotConfirmed && ctx_.link.version_text == 299));
        return false;
    case ReadBack::LineFault:
    case ReadBack::NoWrites:
    case ReadBack::LinkBusy:
        // Told by the read-back, or nothing happened; a read would only meet the same line, or a
        // module that no write knows.
        return false;
    }
    // The question is for the decoders whose CV70 to CV97 are speed steps; the module of the
    // second kind gets no write at all.
    const bool asked = hasSpeedTable(ctx_.decoder.decoder_typ);
    if (asked) {
        ctx_.texts.meldung = var(200);
        ctx_.editor.abfrage_antwort =
            ctx_.ui.message(ctx_.texts.meldung, Buttons::YesNo, Icon::Question, Answer::No);
    } else {
        ctx_.editor.abfrage_antwort = Answer::No;
    }
    ctx_.results.abbruch = false;
    CV_Abfrage confirmation(ctx_, this);
    // A list without a line leaves the user nothing to choose, and would keep the report of what it
    // could not offer, and why, behind its save button: the report follows at once, as after
    // confirming the empty list.
    if (confirmation.lines().isEmpty())
        confirmation.Command3_Click();
    else
        ctx_.ui.showModal(confirmation);
    if (ctx_.results.abbruch) {
        Alle_speichern->setText(writeAllCaption(cap(873)));
        Alle_speichern->setEnabled(true);
        Start->setEnabled(true);
        Einzelne_speichern->setEnabled(true);
        Start->setFocus();
        ctx_.results.abbruch = false;
        return false;
    }
    // An edit whose value no write sends is named with its reason, not as one left out.
    const RefusedValues refused = confirmation.refused();
    QList<int> notOffered =
        editsNotOffered(ctx_, confirmation.lines(), asked && ctx_.editor.abfrage_antwort == Answer::No);
    notOffered.removeIf([&](int cv) { return refused.contains(cv); });
    writeBatch(notOffered, refused);
    return true;
}

void Hauptform::writeBatch(const QList<int>& notOffered, RefusedValues refused)
{
    WriteSeries series(ctx_);
    ctx_.editor.schreiben_laeuft = true;
    Alle_speichern->setText(cap(886));
    Start->setEnabled(false);
    Einzelne_speichern->setEnabled(false);
    std::optional<int> newCv40;
    std::optional<int> newCv41;
    QList<int> failed;
    QList<int> written;
    // A battery CV is judged by the CV22 the decoder holds as it goes out: the one read back, until
    // the batch has written CV22 (the table then holds what the decoder took) or read the decoder
    // again (which empties the read-back and fills the table from the decoder).
    bool cv22Written = false;
    for (int cv = 1; cv <= lastListedCv(ctx_); ++cv) {
        QString& queued = ctx_.editor.cv_sende_liste[cv];
        if (queued.isEmpty())
            continue;
        WriteRequest request{Writer::Batch, cv, queued, std::nullopt};
        if (const QString& readBack = ctx_.link.cv_rueckgelesen[22]; !cv22Written && !readBack.isEmpty())
            request.decoderCv22 = readBack;
        const WritePlan plan = writePlan(ctx_, request);
        if (plan.refusal == WriteRefusal::StaysQueued)
            continue;
        if (plan.refusal == WriteRefusal::NoValue) {
            queued.clear();
            continue;
        }
        // The value still waits; one of the opened list's own stays in the list.
        const auto& shownColumn = ctx_.editor.abfrage_spalte;
        if (refused.take(ctx_, plan.refusal, cv, shownColumn.contains(cv) ? shownColumn[cv] : 15)) {
            queued.clear();
            continue;
        }
        if (cv == 40)
            newCv40 = leadingInt(queued);
        if (cv == 41)
            newCv41 = leadingInt(queued);
        queued.clear();
        if (runWriteSteps(plan.steps, newCv40, newCv41)) {
            written << cv;
            cv22Written = cv22Written || cv == 22;
        } else {
            failed << cv;
        }
    }
    finishWriteAll(failed, !written.isEmpty() || !failed.isEmpty(), notOffered, refused);
}

void Hauptform::writeSpeedSteps()
{
    // The steps of the taken-over table that wait, as the main list shows them, one after another
    // like a series editor's CVs. A step the user did not take over holds the decoder's value:
    // sending it would only end the wait of a value typed for a CV of its byte.
    ctx_.editor.schreiben_laeuft = true;
    Start->setEnabled(false);
    Einzelne_speichern->setEnabled(false);
    bool attempted = false;
    {
        WriteSeries series(ctx_);
        QList<int> failed;
        RefusedValues refused;
        // The table goes only to a decoder of the scale it was made in: the decoder connected is
        // measured before the first step that waits, and the plans then refuse every step of the
        // other scale. A measure that fails stops the series, whose report says why.
        int first = 1;
        while (first <= 28 && !ctx_.editor.stepWaits(first))
            ++first;
        if (first <= 28 && hasSpeedTable(tableDecoder(ctx_)))
            services_.measureForSeries(98 - first);
        for (int step = first; step <= 28; ++step) {
            const int cv = 98 - step;
            if (!ctx_.editor.stepWaits(step))
                continue;
            // Once the line is gone the rest is neither sent nor waited for.
            if (series.stopped()) {
                failed << cv;
                continue;
            }
            const WritePlan plan =
                writePlan(ctx_, {Writer::Series, cv, ctx_.editor.cv_tabelle(cv, 2), std::nullopt});
            if (refused.take(ctx_, plan.refusal, cv))
                continue;
            if (std::exchange(attempted, true))
                services_.warte_sekunden(0.1);
            if (plan.refusal != WriteRefusal::None || !runWriteSteps(plan.steps))
                failed << cv;
        }
        // A step whose value would move the layout mark never goes out with the table: it waits no
        // more, so that the read after shows the decoder's value on its line, as on the line of the
        // CV that shares its byte. The report names it.
        refused.takeFromSeries(ctx_, failed);
        for (const int cv : std::as_const(refused.movesLayoutMark))
            ctx_.editor.stepsWaiting[98 - cv] = false;
        finishWriteAll(failed, attempted, {}, refused);
    }
    // The read finds which steps the decoder holds now; the others stay the user's. It is no part
    // of the series: a read that fails says so in its own box.
    if (attempted && !writeAllStopped_)
        readAll();
    Einzelne_speichern->setText(singleWriteCaption());
    Start->setEnabled(true);
}

void Hauptform::finishWriteAll(const QList<int>& failed, bool anyWritten, const QList<int>& notOffered,
                               RefusedValues refused)
{
    // The writes left the editor on the CV they tried last: the value box's rules, its bit boxes
    // and the value check are the shown CV's again, also when no read follows.
    ctx_.editor.aktuelle_cv = shownCv();
    controls_->setMousePointer(MousePointer::Default);
    // "Sent" only when every edit went out: a refused write and an edit the list could not offer
    // for the decoder connected are named instead, and stay pending.
    // The writes run as a series, which a lost line or another decoder stops at once: the
    // report then names why, instead of a box for every CV left.
    writeAllStopped_ = seriesStopped(ctx_);
    // No refused frame was told as it happened: the report names them all, those of writes a
    // plan makes besides its CV (a follower, a turnout correction) as well.
    QList<int> notWritten = failed;
    for (const int cv : ctx_.link.series.notWritten) {
        if (!notWritten.contains(cv))
            notWritten << cv;
    }
    // A value the layout mark refused as it was to be written went nowhere either.
    refused.takeFromSeries(ctx_, notWritten);
    // The writes are over: the buttons are back before the report tells how they went.
    Alle_speichern->setText(writeAllCaption(cap(873)));
    Alle_speichern->setEnabled(true);
    Start->setEnabled(true);
    Einzelne_speichern->setText(singleWriteCaption());
    Einzelne_speichern->setEnabled(true);
    QStringList report;
    if (!notWritten.isEmpty())
        report << notWrittenText(ctx_, notWritten);
    if (!notOffered.isEmpty())
        report << var(871) + kCrLf + notProcessedList(ctx_, notOffered);
    // Nothing was sent for these: no decoder is blamed for them.
    report << refusedValuesReport(ctx_, refused);
    if (report.isEmpty()) {
        message(var(!anyWritten ? 199 : onModule() ? 892 : 198));
        writeAllSucceeded_ = true;
    } else {
        message(report.join(kCrLf + kCrLf));
    }
    Start->setFocus();
    ctx_.editor.schreiben_laeuft = false;
}

void Hauptform::showMismatch(const QString& text)
{
    Alle_speichern->setText(cap(887));
    Alle_speichern->setEnabled(true);
    message(text);
}

void Hauptform::turnoutCheck(bool batch, std::optional<int> newCv40, std::optional<int> newCv41)
{
    const auto range = turnoutRange(ctx_.editor.cv_tabelle(39, 2));
    if (!range)
        return;
    const auto inside = [&](int v) { return range->lo <= v && v <= range->hi; };
    // A batch judges a position it has written by its new value, and one it has still to write
    // when it writes it: never by the old value the table holds (0 is a position too). False when
    // the correction met a failed line: nothing more is asked.
    const auto offer = [&](int cv, int messageNumber, std::optional<int> written) {
        if (batch && !written && !ctx_.editor.cv_sende_liste[cv].isEmpty())
            return true;
        const int position = batch && written ? *written : leadingInt(ctx_.editor.cv_tabelle(cv, 2));
        if (inside(position))
            return true;
        // Write-all checks after every CV: a question the user has answered is not put again by the
        // CVs that follow, only once the type or the position has changed.
        if (batch && !turnoutAsked_.insert({cv, ctx_.editor.cv_tabelle(39, 2), position}).second)
            return true;
        message(var(messageNumber));
        if (cv == 40)
            services_.zeige_korrektur40();
        else
            services_.zeige_korrektur41();
        bool lineFailed = false;
        if (ctx_.results.korrektur_ok) {
            if (ctx_.editor.decoder_gelesen)
                lineFailed =
                    !writeOne(cv, cv == 40 ? ctx_.results.korrektur_cv40 : ctx_.results.korrektur_cv41) &&
                    lineFailedInStep(ctx_);
            ctx_.results.korrektur_ok = false;
        }
        return !lineFailed;
    };
    if (offer(40, 178, newCv40) && offer(41, 179, newCv41))
        readAll();
}
