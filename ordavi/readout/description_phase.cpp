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
    key.layout299 = ctx.decoder.decoder_version == messageText(ctx, 299);
    return key;
}

void readDescriptionFiles(Context& ctx, int listVersion)
{
    ctx.decoder.listen_version = listVersion;
    const DecoderKey key = decoderKeyOf(ctx);
    QStringList messages;

    const ExplanationChoice explanation = chooseExplanationFile(key);
    if (explanation.firmwareRefused)
        tellFirmwareRefused(ctx);
    ExplanationPaths explanationPaths;
    if (explanation.file.isEmpty()) {
        messages << noFileFor(ctx, QStringLiteral("CV_exp*.txt"));
    } else {
        explanationPaths.main = programFile(explanation.file);
        if (explanation.showInInfo)
            ctx.editor.zusatz_datei = explanationPaths.main;
        if (!explanation.second.isEmpty())
            ctx.editor.erklaerung_datei = explanationPaths.cv160 = programFile(explanation.second);
    }
    for (const FileProblem& problem : readExplanations(ctx, programFolder(), explanationPaths))
        messages << fileProblemMessage(ctx, problem);

    const StandardListChoice list = chooseStandardList(key);
    ListPaths listPaths;
    if (list.file.isEmpty()) {
        messages << noFileFor(ctx, QStringLiteral("CV_Standart*.txt"));
    } else {
        ctx.editor.standard_datei = listPaths.main = programFile(list.file);
        if (!list.second.isEmpty())
            ctx.editor.erklaerung_datei = listPaths.second = programFile(list.second);
    }
    for (const FileProblem& problem : readStandardList(ctx, programFolder(), listPaths))
        messages << fileProblemMessage(ctx, problem);

    if (!messages.isEmpty()) {
        ctx.texts.meldung = messages.join(kBreak + kBreak);
        ctx.ui.message(ctx.texts.meldung);
    }
}
