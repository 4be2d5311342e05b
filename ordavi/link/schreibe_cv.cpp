#include "link/schreibe_cv.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "link/acknowledged_write.h"
#include "link/family_texts.h"
#include "link/image_read.h"
#include "link/layout_mark.h"
#include "link/link_frame.h"
#include "link/protocol.h"
#include "link/write_series.h"
#include "platform/ui.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

// The CV59 write resets the decoder: the user confirms it first.
bool resetConfirmed(Context& ctx, int wert)
{
    QString text =
        messageText(ctx, 88) + crlf + messageText(ctx, 89) + crlf + messageText(ctx, 90) + crlf + crlf;
    if (ctx.decoder.decoder_typ == 80) {
        text += messageText(ctx, 91);
    } else {
        text += messageText(ctx, 92) + QLatin1Char(' ') + QString::number(wert) + QLatin1Char(' ') +
                messageText(ctx, 93) + crlf + crlf + messageText(ctx, 91);
    }
    ctx.texts.meldung = text;
    ctx.texts.antwort = ctx.ui.message(text, Buttons::YesNo);
    return ctx.texts.antwort == Answer::Yes;
}

QString singleWriteCaption(const Context& ctx, int cv, bool xtCaptions)
{
    const int first = xtCaptions ? 902 : 900;
    return captionText(ctx, first) + QLatin1Char(' ') + QString::number(cv) + QLatin1Char(' ') +
           captionText(ctx, first + 1);
}

// A write is in progress: the write-all button names its CV, and neither a read nor write-all can
// start meanwhile.
void showWriting(Context& ctx, MainControls& haupt, int cv)
{
    haupt.setCaption(MainControl::Alle_speichern,
                     captionText(ctx, 888) + QLatin1Char(' ') + QString::number(cv));
    haupt.setEnabled(MainControl::Start, false);
    haupt.setEnabled(MainControl::Alle_speichern, false);
}

// After a failure before the data frame, before a box tells it. The write-all button drops its
// progress caption: nothing is being written any more.
void earlyReset(Context& ctx, MainControls& haupt, const QString& singleCaption)
{
    haupt.setCaption(MainControl::Einzelne_speichern, singleCaption);
    haupt.setCaption(MainControl::Alle_speichern, captionText(ctx, 873));
    haupt.setEnabled(MainControl::Start, true);
    haupt.setEnabled(MainControl::Alle_speichern, true);
}

void earlyReset(Context& ctx, MainControls& haupt, int cv)
{
    earlyReset(ctx, haupt, singleWriteCaption(ctx, cv, ctx.decoder.decoder_typ >= 80));
}

void lateReset(Context& ctx, MainControls& haupt)
{
    haupt.setCaption(MainControl::Alle_speichern, captionText(ctx, 873));
    haupt.setEnabled(MainControl::Alle_speichern, true);
    haupt.setEnabled(MainControl::Start, true);
    haupt.setEnabled(MainControl::Einzelne_speichern, true);
}

// After the reset the decoder holds other values than the window shows: editing stays locked
// until the decoder is read again.
void lockAfterReset(Context& ctx, MainControls& haupt)
{
    QString text = messageText(ctx, 85) + crlf;
    text += ctx.decoder.decoder_typ == 80 ? messageText(ctx, 86)
                                          : messageText(ctx, 87) + crlf + messageText(ctx, 86);
    showMessage(ctx, text);
    for (MainControl c : {MainControl::mnu_fahrstufen, MainControl::mnu_standart, MainControl::mnu_fzg})
        haupt.setEnabled(c, false);
    haupt.setEnabled(MainControl::mnu_reset, true);
    for (MainControl c :
         {MainControl::Alle_speichern, MainControl::Einzelne_speichern, MainControl::CV_Nummer,
          MainControl::CV_Wert, MainControl::CV_Fabrik, MainControl::Grenzwert})
        haupt.setEnabled(c, false);
    haupt.setLocked(MainControl::CV_Wert, true);
    haupt.clearList();
    for (MainControl c : {MainControl::Programm_Kennung, MainControl::CV_Zeile}) {
        haupt.setCaption(c, {});
        haupt.setVisible(c, false);
    }
    haupt.setEnabled(MainControl::mnu_save, false);
    haupt.setEnabled(MainControl::mnu_save_as, false);
}

// The accessory address entry writes CV248 and CV250 for the address pairs; after them the
// editor returns to CV entry.
void leaveAddressEntry(MainControls& haupt)
{
    haupt.setVisible(MainControl::CV_Nummer, true);
    haupt.setVisible(MainControl::CV_Wert, true);
    haupt.setVisible(MainControl::Label3_0, true);
    haupt.setCaption(MainControl::Label2, QStringLiteral("CV"));
    haupt.setVisible(MainControl::Servo_Addr, false);
    haupt.setVisible(MainControl::Label8, false);
}

void confirmWrite(Context& ctx, MainControls& haupt, int cv)
{
    if (ctx.link.serie_aktiv || ctx.link.ohne_meldung)
        return;
    // The module's own words, as its write buttons say.
    const QString written = messageText(ctx, ctx.decoder.decoder_typ >= 80 ? 891 : 297);
    if (haupt.isVisible(MainControl::Servo_Addr) && (cv == 248 || cv == 250)) {
        const QString pair = cv == 248 ? QStringLiteral("CV11 + CV12  ") : QStringLiteral("CV13 + CV14  ");
        ctx.texts.meldung = pair + written;
        leaveAddressEntry(haupt);
        showMessage(ctx, ctx.texts.meldung);
        return;
    }
    if (!haupt.isVisible(MainControl::Servo_Addr) && cv >= 243 && cv <= 246)
        return;
    showMessage(ctx, QStringLiteral("CV ") + QString::number(cv) + QStringLiteral("  ") + written);
}

// The family whose values are written: within a series the table's as the series began, else the
// table's.
int familyWritten(const Context& ctx)
{
    return ctx.link.series.running ? ctx.link.series.family : tableDecoder(ctx);
}

// The line failed before the data frame went out: a write of its own says that nothing was
// written; a series names the CVs it did not write.
void lostBeforeFrame(Context& ctx, const QString& reason)
{
    lineLost(ctx, ctx.link.series.running ? reason : reason + crlf + messageText(ctx, 215));
}

// The identification that opens every transaction of a write: the port, "%" and the family code of
// a decoder of the kind the values are meant for. Any other outcome is told (or left to the
// series' report) and ends the write before anything is written.
bool identifiedForWrite(Context& ctx, MainControls& haupt, int cv)
{
    QString portError;
    if (!openInterfacePort(ctx, &portError)) {
        // No reply of an earlier transaction stays behind to pass for this one's.
        ctx.link.empfangs_puffer.clear();
        earlyReset(ctx, haupt, cv);
        lostBeforeFrame(ctx, portError);
        return false;
    }
    ctx.link.empfangs_puffer = flushInput(ctx);

    if (!exchangeRequest(ctx, Protocol::Identify, 2, ctx.link.empfangs_puffer)) {
        earlyReset(ctx, haupt, cv);
        lostBeforeFrame(ctx, noAnswerText(ctx));
        return false;
    }
    const auto family = Protocol::familyOf(ctx.link.empfangs_puffer, Protocol::Families::WithoutXt81);
    if (!family) {
        haupt.setMousePointer(MousePointer::Default);
        earlyReset(ctx, haupt, singleWriteCaption(ctx, cv, false));
        lineLost(ctx, unknownDeviceText(ctx));
        return false;
    }
    // The values are the table's, and go into no other kind of decoder.
    if (anotherKindAnswered(ctx, familyWritten(ctx))) {
        haupt.setMousePointer(MousePointer::Default);
        const QString reply = QString::fromLatin1(ctx.link.empfangs_puffer);
        earlyReset(ctx, haupt, cv);
        lineLost(ctx, ctx.link.series.running ? otherDecoderText(ctx, familyWritten(ctx), reply)
                                              : mismatchText(ctx, reply, false));
        return false;
    }
    ctx.decoder.decoder_typ = *family;
    return true;
}

// Measures the decoder connected now, as write-all's read-back does, unless a measure holds
// already: its image tells its family, firmware and layout bytes. A measure that fails sends
// nothing; alone, its box says so.
bool measured(Context& ctx, MainControls& haupt, int cv)
{
    if (ctx.link.measured)
        return true;
    if (!identifiedForWrite(ctx, haupt, cv))
        return false;
    const int family = ctx.decoder.decoder_typ;
    const ImageRead read = fetchDecoderImage(ctx, haupt, imageLengthOf(family), OnFault::Quiet);
    if (read != ImageRead::Taken) {
        earlyReset(ctx, haupt, cv);
        lostBeforeFrame(ctx, read == ImageRead::TimedOut ? noAnswerText(ctx) : messageText(ctx, 273));
        return false;
    }
    ctx.link.measured = measuredDecoder(family, ctx.link.empfangs_puffer);
    return true;
}

// A write that may land in image byte 1 or 2 first measures the decoder connected now.
bool measuredForWrite(Context& ctx, MainControls& haupt, int cv)
{
    return !mayMoveLayoutMark(ctx, cv) || measured(ctx, haupt, cv);
}

bool writeCv(Context& ctx, MainControls& haupt, int wert)
{
    const int cv = ctx.editor.aktuelle_cv;
    if (cv < 1 || cv > 256 || wert < 0 || wert > 255 || seriesStopped(ctx))
        return false;
    LinkClaim claim(ctx);
    if (!claim.held())
        return false;

    if (cv == 59 && !resetConfirmed(ctx, wert))
        return false;
    if (cv == 99 && ctx.decoder.decoder_sublevel < 3) {
        showMessageNumber(ctx, 296);
        return false;
    }
    showWriting(ctx, haupt, cv);
    writeReachesLine(ctx);
    if (!measuredForWrite(ctx, haupt, cv))
        return false;
    if (writeMovesLayoutMark(ctx, cv, wert)) {
        // The question or the refusal is no write in progress.
        earlyReset(ctx, haupt, cv);
        if (!layoutMarkAllows(ctx, cv, wert))
            return false;
        showWriting(ctx, haupt, cv);
    }
    if (!identifiedForWrite(ctx, haupt, cv))
        return false;

    ctx.link.empfangs_puffer.clear();
    if (!exchangeRequest(ctx, Protocol::WriteCv, 1, ctx.link.empfangs_puffer)) {
        earlyReset(ctx, haupt, cv);
        lostBeforeFrame(ctx, noAnswerText(ctx));
        return false;
    }
    if (!Protocol::acknowledged(ctx.link.empfangs_puffer)) {
        earlyReset(ctx, haupt, cv);
        // Within a series the series goes on, and its report names the CV with the others.
        if (!ctx.link.series.running)
            showMessageNumber(ctx, 294);
        return false;
    }

    ctx.link.sende_puffer = Protocol::frameWithCheck(Protocol::bytes({cv - 1, wert}));
    const bool answered = exchange(ctx, 1, ctx.link.empfangs_puffer);
    // Whatever the answer, the write is over: the buttons show their captions again before a box
    // tells how it ended.
    lateReset(ctx, haupt);
    if (!answered) {
        lineLost(ctx, noAnswerText(ctx));
        return false;
    }
    if (!Protocol::acknowledged(ctx.link.empfangs_puffer)) {
        // A refused CV161 goes without a message; within a series the series' report names every
        // refused CV once, at its end.
        if (cv != 161 && !ctx.link.series.running) {
            showMessage(ctx, messageText(ctx, 83) + crlf + QStringLiteral("CV ") + QString::number(cv) +
                                 QLatin1Char(' ') + messageText(ctx, 94));
        }
        return false;
    }

    // The reset leaves the decoder with values nobody wrote: the table waits for the next read.
    if (cv == 59) {
        ctx.editor.cv_tabelle(cv, 15).clear();
        lockAfterReset(ctx, haupt);
        return true;
    }
    // What a window has just written is the user's latest word for the CV and the decoder's value
    // from now on, whether or not a read follows: a value typed for it earlier no longer waits,
    // and no later write-all puts either back over this one.
    takeAcknowledgedWrite(ctx, haupt, cv, wert);
    followLayoutWrite(ctx, cv, wert);
    confirmWrite(ctx, haupt, cv);
    return true;
}

} // namespace

bool schreibe_cv(Context& ctx, MainControls& haupt, int wert)
{
    ctx.link.layoutMarkRefused = false;
    const bool written = writeCv(ctx, haupt, wert);
    // A value refused for the layout mark is named with that reason, not as a write that failed.
    if (!written && !ctx.link.layoutMarkRefused)
        noteNotWritten(ctx, ctx.editor.aktuelle_cv);
    // A measure holds for one write, or for the series it was made in.
    if (!ctx.link.series.running)
        ctx.link.measured.reset();
    return written;
}

bool measureForSeries(Context& ctx, MainControls& haupt, int firstCv)
{
    if (seriesStopped(ctx))
        return false;
    LinkClaim claim(ctx);
    if (!claim.held())
        return false;
    showWriting(ctx, haupt, firstCv);
    writeReachesLine(ctx);
    if (!measured(ctx, haupt, firstCv))
        return false;
    // Nothing is being written until the series' first frame goes out.
    earlyReset(ctx, haupt, firstCv);
    return true;
}

bool refusedForAnotherDecoder(const Context& ctx)
{
    // A module of the second kind, which no write knows, is another decoder all the same.
    return anotherKindAnswered(ctx, familyWritten(ctx));
}

bool lineFailedInStep(const Context& ctx)
{
    return ctx.link.lineFailed || refusedForAnotherDecoder(ctx);
}

void beginStep(Context& ctx)
{
    ctx.link.lineFailed = false;
    ctx.link.measured.reset();
}
