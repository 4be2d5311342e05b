#include "link/wartung.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "link/family_texts.h"
#include "link/link_frame.h"
#include "link/protocol.h"
#include "link/write_series.h"
#include "platform/text_file.h"

#include <QRegularExpression>

namespace {

// The header lives at EEPROM address 0x0228.
const QByteArray headerAddress = Protocol::bytes({0x02, 0x28});

// The payload of the entry's frame, or nothing when the text does not fit it: a frame built from
// a wrong text would put stray bytes into the decoder's log.
QByteArray entryPayload(const Context& ctx, bool header, const QString& text)
{
    const QByteArray code = toCp1252(ctx.link.wartung_zusatz);
    if (code.size() != 2)
        return {};
    if (ctx.link.wartung_lang) {
        if (text.size() != 6)
            return {};
        return headerAddress + toCp1252(text) + code;
    }
    static const QRegularExpression date(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d\\d\\d$"));
    if (header || !date.match(text).hasMatch())
        return {};
    const QByteArray digits = toCp1252(text);
    return digits.mid(0, 2) + digits.mid(3, 2) + digits.mid(8, 2) + code;
}

} // namespace

bool wartung_schreiben(Context& ctx, const QString& eintragZeile, const QString& eintragText)
{
    LinkClaim claim(ctx);
    if (!claim.held())
        return false;
    const bool header = eintragZeile.startsWith(QLatin1Char('0'));
    const QByteArray payload = entryPayload(ctx, header, eintragText);
    if (payload.isEmpty()) {
        showMessageNumber(ctx, 573);
        return false;
    }

    // A failed line and another decoder are told as the single write tells them, and nothing
    // more of the step is asked of the line (lineFailedInStep): not the read that follows.
    writeReachesLine(ctx);
    QString portError;
    if (!openInterfacePort(ctx, &portError)) {
        lineLost(ctx, portError);
        return false;
    }
    ctx.link.empfangs_puffer = flushInput(ctx);
    // Any two characters answer: the log is written whatever the family, but not into another kind
    // of decoder than the one whose list is shown, which is not the decoder the entry is about.
    if (!exchangeRequest(ctx, Protocol::Identify, 2, ctx.link.empfangs_puffer)) {
        lineLost(ctx, noAnswerText(ctx));
        return false;
    }
    if (anotherKindAnswered(ctx, tableDecoder(ctx))) {
        lineLost(ctx, mismatchText(ctx, QString::fromLatin1(ctx.link.empfangs_puffer), false));
        return false;
    }
    ctx.link.empfangs_puffer.clear();
    const QByteArray command = header ? Protocol::LogHeader : Protocol::LogEntry;
    if (!exchangeRequest(ctx, command, 1, ctx.link.empfangs_puffer)) {
        lineLost(ctx, noAnswerText(ctx));
        return false;
    }
    if (!Protocol::acknowledged(ctx.link.empfangs_puffer)) {
        showMessageNumber(ctx, 294);
        return false;
    }

    ctx.link.sende_puffer = Protocol::frameWithCheck(payload);
    if (!exchange(ctx, 1, ctx.link.empfangs_puffer)) {
        lineLost(ctx, noAnswerText(ctx));
        return false;
    }
    if (!Protocol::acknowledged(ctx.link.empfangs_puffer)) {
        showMessage(ctx, messageText(ctx, 83) + QStringLiteral("\r\n") + messageText(ctx, 84));
        return false;
    }
    if (!ctx.link.serie_aktiv && !ctx.link.ohne_meldung)
        showMessageNumber(ctx, 295);
    return true;
}
