#include "readout/description_phase.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "platform/program_folder.h"
#include "platform/ui.h"
#include "readout/explanation_reading.h"
#include "readout/file_choice.h"
#include "readout/standard_list_reading.h"
#include "texts/file_problem_text.h"

namespace {

const QString kBreak = QStringLiteral("\r\n");

// What a read looked for but the program has no file for.
QString noFileFor(const Context& ctx, const QString& pattern)
{
    return messageText(ctx, 1) + QLatin1Char(' ') + pattern +
           QStringLiteral(" (%1, %2 %3, %4 %5)")
               .arg(ctx.link.kennung_rueck, messageText(ctx, 841))
               .arg(ctx.decoder.decoder_sublevel)
               .arg(messageText(ctx, 16))
               .arg(ctx.decoder.firmware_nr) +
           QLatin1Char(' ') + messageText(ctx, 2);
}

// The refusal of a firmware without an explanation file of its own; the read goes on with the
// family's nearest file.
void tellFirmwareRefused(Context& ctx)
{
    ctx.texts.meldung = messageText(ctx, 630) + kBreak + kBreak + messageText(ctx, 631) +
                        QStringLiteral(" = ") + QString::number(ctx.decoder.firmware_nr);
    ctx.ui.message(ctx.texts.meldung);
}

} // namespace

DecoderKey decoderKeyOf(const Context& ctx)
{
    DecoderKey key;
    key.decoder_typ = ctx.decoder.decoder_typ;
    key.decoder_sublevel = ctx.decoder.decoder_sublevel;
    key.firmware_nr = ctx.decoder.firmware_nr;
    key.variante = ctx.decoder.variante;
    key.xt_version = ctx.decoder.xt_version;
    key.listen_version = ctx.decoder.listen_version;
    key.sprach_index = ctx.texts.sprach_index;
    key.layout299 = ctx.decoder.versionMessage == 299;
    return key;
}

QStringList readDecoderStandardList(const Context& ctx, EditorState& into)
{
    const StandardListChoice list = chooseStandardList(decoderKeyOf(ctx));
    QStringList messages;
    ListPaths paths;
    if (list.file.isEmpty()) {
        messages << noFileFor(ctx, QStringLiteral("CV_Standart*.txt"));
    } else {
        into.standard_datei = paths.main = programFile(list.file);
        if (!list.second.isEmpty())
            into.erklaerung_datei = paths.second = programFile(list.second);
    }
    for (const FileProblem& problem : readStandardList(ctx, into, programFolder(), paths))
        messages << fileProblemMessage(ctx, problem);
    return messages;
}

namespace {

// The explanation file of the decoder, chosen and read into `erklaerungen`; the user is told at
// once of a firmware without a file of its own when `tellRefusal`. Returns what could not be read.
QStringList readDecoderExplanations(Context& ctx, bool tellRefusal)
{
    const ExplanationChoice explanation = chooseExplanationFile(decoderKeyOf(ctx));
    if (explanation.firmwareRefused && tellRefusal)
        tellFirmwareRefused(ctx);
    QStringList messages;
    ExplanationPaths paths;
    if (explanation.file.isEmpty()) {
        messages << noFileFor(ctx, QStringLiteral("CV_exp*.txt"));
    } else {
        paths.main = programFile(explanation.file);
        if (explanation.showInInfo)
            ctx.editor.zusatz_datei = paths.main;
        if (!explanation.second.isEmpty())
            ctx.editor.erklaerung_datei = paths.cv160 = programFile(explanation.second);
    }
    for (const FileProblem& problem : readExplanations(ctx, programFolder(), paths))
        messages << fileProblemMessage(ctx, problem);
    return messages;
}

QStringList readAllDescriptions(Context& ctx, int listVersion, bool tellRefusal)
{
    ctx.decoder.listen_version = listVersion;
    // The explanations first: the list empties the rows of CV22 that its firmware no longer has.
    QStringList messages = readDecoderExplanations(ctx, tellRefusal);
    messages << readDecoderStandardList(ctx, ctx.editor);
    return messages;
}

} // namespace

void readDescriptionFiles(Context& ctx, int listVersion)
{
    const QStringList messages = readAllDescriptions(ctx, listVersion, true);
    if (!messages.isEmpty()) {
        ctx.texts.meldung = messages.join(kBreak + kBreak);
        ctx.ui.message(ctx.texts.meldung);
    }
}

QStringList describeReadDecoderAgain(Context& ctx)
{
    // A file of the new language that cannot be read leaves every description as it was.
    const EditorState before = ctx.editor;
    const QStringList messages = readAllDescriptions(ctx, ctx.decoder.listen_version, false);
    if (!messages.isEmpty())
        ctx.editor = before;
    return messages;
}
