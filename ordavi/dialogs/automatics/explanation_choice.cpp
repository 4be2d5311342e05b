/*
 * Chooses the explanation file for a preset load from the preset's type code. With the general
 * choice the type code decides directly, with no link traffic. With the decoder-dependent choice,
 * lese_decoder_firmware first identifies the connected decoder and reads its memory image under a
 * link claim. Its reply, compared with the type code, then picks the file or cancels the load.
 * Every path is resolved in the program folder, in the user's language where that file exists.
 */
#include "dialogs/automatics/explanation_choice.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "link/image_read.h"
#include "link/link_frame.h"
#include "link/protocol.h"
#include "loaders/shipped_language.h"
#include "platform/program_folder.h"
#include "readout/image_transfer.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The file in the program folder, in the user's language where it ships.
QString inProgramFolder(const Context& ctx, const QString& name)
{
    // An empty name gives an empty path, not the program folder, so a code without a file names no
    // file.
    return name.isEmpty() ? QString() : programFile(inLanguageWhereShipped(name, ctx.texts.sprach_index));
}

// A reply equal to the preset's code.
QString sameGenerationFile(const QString& code)
{
    // Codes 04 and 14 share one file.
    if (code == QLatin1String("04") || code == QLatin1String("14"))
        return QStringLiteral("CV_exp.txt");
    if (code == QLatin1String("15"))
        return QStringLiteral("CV_exp_v1_5.txt");
    if (code == QLatin1String("16"))
        return QStringLiteral("CV_exp_v1_6.txt");
    return {};
}

// A reply of the preset's family digit but another generation.
QString otherGenerationFile(const QString& code)
{
    if (code == QLatin1String("24"))
        return QStringLiteral("CV_exp_Mai10_4.txt");
    if (code == QLatin1String("25"))
        return QStringLiteral("CV_exp_Mai10_5.txt");
    if (code == QLatin1String("26"))
        return QStringLiteral("CV_exp_Mai10_6.txt");
    return {};
}

QChar familyDigit(const QString& code)
{
    // The second character of the code. "26" and "16" share the digit '6'. Any code shorter than
    // two characters gives a null QChar, so two such codes count as the same family.
    return code.size() >= 2 ? code.at(1) : QChar();
}

} // namespace

QString generalExplanationFile(const QString& typCode)
{
    const QString same = sameGenerationFile(typCode);
    // The same-generation file comes first, so a code found in neither table, such as "27", gives
    // an empty name.
    return same.isEmpty() ? otherGenerationFile(typCode) : same;
}

bool lese_decoder_firmware(Context& ctx, MainControls& haupt)
{
    // The claim holds the link until the function returns, including every early return.
    LinkClaim claim(ctx);
    if (!claim.held())
        return false;
    haupt.setEnabled(MainControl::Alle_speichern, false);
    haupt.setCaption(MainControl::Alle_speichern, captionText(ctx, 262));
    // Elements 1 to 1030 of the image are cleared first, so a failed read leaves no earlier image
    // behind.
    for (int p = 1; p <= 1030; ++p)
        ctx.decoder.speicher_bild[p] = 0;
    if (!portOpenOrAsk(ctx))
        return false;

    QByteArray reply;
    if (!identifyDecoder(ctx, haupt, reply))
        return false;
    ctx.link.kennung_rueck = QString::fromLatin1(reply);
    const std::optional<int> family = Protocol::familyOf(reply);
    if (!family) {
        reportUnknownDevice(ctx, haupt);
        return false;
    }
    // The image length comes from the family of this fresh reply, not from the decoder type read
    // before.
    const ImageRead read = fetchDecoderImage(ctx, haupt, imageLengthOf(*family));
    // The choice reads no more from the decoder: its reply time is the usual one again.
    ctx.link.Timer1.setInterval(ctx.link.replyTimeMs);
    // Only a complete image with the right check byte counts as identified.
    return read == ImageRead::Taken;
}

ExplanationResult chooseExplanation(Context& ctx, MainControls& haupt, ExplanationChoice choice,
                                    const QString& typCode)
{
    ExplanationResult result;
    if (choice == ExplanationChoice::General) {
        result.path = inProgramFolder(ctx, generalExplanationFile(typCode));
        return result;
    }
    // The None choice gives an empty path without cancelling.
    if (choice != ExplanationChoice::DecoderDependent)
        return result;

    showMessage(ctx, messageText(ctx, 105) + kCrLf + kCrLf);
    // Cleared first, so pruefung_ok is false for as long as the identification runs.
    ctx.link.pruefung_ok = false;
    ctx.link.pruefung_ok = lese_decoder_firmware(ctx, haupt);
    if (!ctx.link.pruefung_ok) {
        showMessage(ctx, messageText(ctx, 111) + kCrLf + messageText(ctx, 110));
        result.abbruch = true;
        return result;
    }
    const QString reply = ctx.link.kennung_rueck;
    // An exact match takes the reply's same-generation file. A matching digit takes the reply's
    // other-generation file: reply "26" with code "16" gives CV_exp_Mai10_6.txt. Reply "14" with
    // code "04" finds no file there and leaves the path empty without cancelling. Different digits
    // name both digits in the message and cancel.
    if (reply == typCode) {
        result.path = inProgramFolder(ctx, sameGenerationFile(reply));
    } else if (familyDigit(reply) == familyDigit(typCode)) {
        result.path = inProgramFolder(ctx, otherGenerationFile(reply));
    } else {
        showMessage(ctx, messageText(ctx, 106) + familyDigit(typCode) + QLatin1Char(' ') +
                             messageText(ctx, 107) + kCrLf + messageText(ctx, 108) + familyDigit(reply) +
                             QLatin1Char(' ') + messageText(ctx, 109) + kCrLf + kCrLf +
                             messageText(ctx, 110));
        result.abbruch = true;
    }
    return result;
}
