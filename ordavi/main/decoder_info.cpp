/*
 * Builds the decoder information as CR LF separated lines, each a numbered message text followed
 * by a value from the decoder state. The family line depends on decoder_typ, and the list-version
 * line depends on whether the type is below 80. The tail depends on firmware_nr: the standard and
 * supplement file names, or, for firmware 6, two file paths under programFolder.
 */
#include "main/decoder_info.h"

#include "app/context.h"
#include "app/shown_text.h"
#include "app/texts_by_number.h"
#include "link/family_texts.h"
#include "readout/supplement_files.h"

#include <QDir>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// The vehicle decoders by their family name, the XT module of the first kind by its own line; the
// other decoders have none.
QString familyLine(const Context& ctx)
{
    // Type 80 gets text 848 alone. Types 3 and above 8 other than 80 get an empty string, which
    // still leaves an empty CR LF line.
    switch (const int family = ctx.decoder.decoder_typ) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        return messageText(ctx, 847) + QStringLiteral(" = ") + familyName(ctx, family);
    case 80:
        return messageText(ctx, 848);
    default:
        return {};
    }
}
} // namespace

QString decoderInfoText(const Context& ctx, const QString& programFolder)
{
    QString text =
        messageText(ctx, 15) + QStringLiteral(" ") + shownText(ctx.decoding.ident_feld_a.left(6)) + kCrLf;
    text += messageText(ctx, 16) + QStringLiteral(" = ") + QString::number(ctx.decoder.firmware_nr) + kCrLf;
    text += familyLine(ctx) + kCrLf;
    text += messageText(ctx, 17) +
            (ctx.decoder.ist_atmega168 ? QStringLiteral(" = ATmega168") : QStringLiteral(" = ATmega328")) +
            kCrLf;
    // From 80 up, xt_version follows text 18 directly, without " = ".
    if (ctx.decoder.decoder_typ < 80)
        text += messageText(ctx, 18) + QStringLiteral(" = ") + QString::number(ctx.decoder.listen_version) +
                kCrLf;
    else
        text += messageText(ctx, 18) + QString::number(ctx.decoder.xt_version) + kCrLf;

    if (ctx.decoder.firmware_nr != 6)
        return text + messageText(ctx, 19) + QStringLiteral(" = ") + kCrLf + ctx.editor.standard_datei +
               kCrLf + ctx.editor.zusatz_datei + kCrLf;

    QString explanation;
    QString list;
    // Only types 7 and 8 get file names. For firmware 6 with any other type, the tail is the bare
    // folder path twice.
    if (ctx.decoder.decoder_typ == 7 || ctx.decoder.decoder_typ == 8) {
        explanation = laneControlExplanationFile(ctx.decoder.decoder_typ, ctx.texts.sprach_index);
        list = laneControlListFile(ctx.decoder.decoder_typ, ctx.texts.sprach_index);
    }
    const QString folder = QDir::toNativeSeparators(programFolder) + QDir::separator();
    return text + folder + explanation + kCrLf + folder + list;
}
